#pragma once

#include "host/core/DataInterfaces.h"

using TextIndexID = TypedID<struct TextIndexMarkerKind>;
using ITextIndexIDListData = IData<std::vector<TextIndexID>, 0x102F>;

/// On a story: positions that follow its edits, cheap enough to have one for every hit of a change-all. A marker at the
/// end of replaced text, or at an insertion point, ends up behind the new text.
class ITextIndexMarkers : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x102D};

    /// No ID for a position outside the story.
    virtual TextIndexID AddMarker(TextIndex position) = 0;
    /// kInvalidTextIndex for an unknown marker.
    virtual TextIndex GetMarkerPosition(TextIndexID marker) const = 0;
    virtual void ReleaseMarker(TextIndexID marker) = 0;
    virtual int32_t CountMarkers() const = 0;
};
