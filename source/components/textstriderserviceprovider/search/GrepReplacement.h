#pragma once

#include <optional>
#include <vector>

#include "FindChangeTypes.h"
#include "host/text/ITextModel.h"
#include "host/text/ITextModelCmds.h"

class ITextStrider;

namespace FindChangeStriderUtils {

/// Replaces the strider's client selection, whose text is `found`, and moves the selection over the new text and the
/// position behind it. In GREP mode `change` is expanded from this thread's captures; in a case-insensitive text or
/// transliterate search it takes the case of `found`. Afterwards `change` is the new text, character for character as
/// it stands in the story, and `copiedCodes` lists the offsets in it of characters that came from the story and only
/// look like codes. Without a selection nothing happens. After a failure the caller aborts its sequence.
///
/// Text around one group is put around it, so that the group keeps its formats, unless a change of case follows, in
/// `caseMode`: that must see the new text as a whole. Found text that reads as the new text, once the case is
/// changed, stays with its formats.
///
/// The anchors of notes in the hit stay, and those of footnotes and endnotes unless `keepsFootnotes` is false, as
/// KeptAnchors says; they belong to the new text.
ErrorCode BuildGrepReplacement(WideStringView found, WideString& change, std::vector<int32_t>& copiedCodes,
                               ITextStrider* strider, ITextModel* story, bool caseSensitive, FindChangeSearchMode mode,
                               bool keepsFootnotes, std::optional<int32_t> lengthOverride = std::nullopt,
                               std::optional<CaseMode> caseMode = std::nullopt);

}  // namespace FindChangeStriderUtils
