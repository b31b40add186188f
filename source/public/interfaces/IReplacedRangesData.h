#pragma once

#include "host/text/RangeData.h"

/// On a client boss whose user wants to know what a change-all changed. When the walk ends it holds a range for each
/// changed hit, story by story and in text order: its new text, as it stood once its story was finished. After a
/// change-all that was taken back it is empty.
///
/// While the IBoolData of the strider's boss is set, the boss's ITextIndexIDListData gets a marker for each range,
/// which stands at the end of the new text and follows later edits. The user releases the markers.
using IReplacedRangesData = IData<std::vector<Quillara::TextRange>, 0x841C>;

inline constexpr ZQIID IID_IREPLACEDRANGESDATA = IReplacedRangesData::kIID;
