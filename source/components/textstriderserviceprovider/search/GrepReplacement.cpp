#include "search/GrepReplacement.h"

#include "ITextStrider.h"
#include "host/command/CmdUtils.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "host/text/ITextModelCmds.h"
#include "host/text/ITextUtils.h"
#include "search/ChangeFormatting.h"
#include "search/GrepExpander.h"

namespace FindChangeStriderUtils {
namespace {

/// Characters that can look the same and still differ: by the kind of break, or by the quote that typing gives.
constexpr WideStringView kAlwaysReplaced = U"\r\"'";

/// Applies ascending pieces from the last to the first, so that none moves another, and selects `newText` at `start`.
ErrorCode ApplyPieces(std::span<const ReplacementPiece> pieces, ITextStrider* strider, ITextModel* story,
                      TextIndex start, WideStringView newText) {
    {
        const LiftedReadLock unlocked(strider->QueryScope());
        const InterfacePtr<ITextModelCmds> commands(story);
        for (size_t i = pieces.size(); i-- > 0;) {
            const ReplacementPiece& piece = pieces[i];
            if (piece.range.IsEmpty() && piece.text.empty()) continue;
            const ErrorCode error = CmdUtils::ProcessCommand(commands->ReplaceCmd(piece.range, WideString(piece.text)));
            if (error != kSuccess) return error;
        }
    }
    strider->SetPosition(start + Length(newText));
    strider->SetClientSelection(start, Length(newText));
    return kSuccess;
}

ErrorCode ReplaceRange(RangeData hit, WideStringView text, ITextStrider* strider, ITextModel* story) {
    UtilsBoss::QueryUtils<ITextUtils>()->ExcludeOuterNoteAnchors(story, hit);
    const ReplacementPiece piece{hit, text};
    return ApplyPieces({&piece, 1}, strider, story, hit.start, text);
}

/// Edits only around the group, which so keeps its formats and whatever is anchored in it.
ErrorCode ReplaceAroundGroup(RangeData hit, const GrepExpander::KeptGroup& kept, WideString& change,
                             std::vector<int32_t>& copiedCodes, ITextStrider* strider, ITextModel* story) {
    const RangeData group = kept.group;
    change = kept.before + InterfacePtr<IComposeScanner>(story)->CopyText(group.start, group.Length()) + kept.after;
    for (int32_t i = Length(kept.before); i < Length(change) - Length(kept.after); ++i) {
        if (IsInChangeCodes(change[i])) copiedCodes.push_back(i);
    }
    // The deletions come before the insertions: the new text takes the formats of its neighbour, not of what went.
    const ReplacementPiece pieces[] = {
        {{hit.start, hit.start}, kept.before},
        {{hit.start, group.start}, {}},
        {{group.end, group.end}, kept.after},
        {{group.end, hit.end}, {}},
    };
    return ApplyPieces(pieces, strider, story, hit.start, change);
}

/// Text that stays as it is keeps its formats, as in a change-all; the change of case that follows is made in place.
bool IsUnchanged(WideStringView found, WideStringView change, std::optional<CaseMode> caseMode) {
    if (found.empty() || found.find_first_of(kAlwaysReplaced) != WideStringView::npos) return false;
    if (!caseMode || found == change) return found == change;
    WideString casedFound(found);
    WideString casedChange(change);
    ChangeCaseOfText(casedFound, *caseMode);
    ChangeCaseOfText(casedChange, *caseMode);
    return casedFound == casedChange;
}

ErrorCode KeepText(RangeData hit, WideStringView change, ITextStrider* strider) {
    strider->SetPosition(hit.start + Length(change));
    return kSuccess;
}

ErrorCode ReplaceGrepHit(WideStringView found, RangeData hit, WideString& change, std::vector<int32_t>& copiedCodes,
                         ITextStrider* strider, ITextModel* story, std::optional<CaseMode> caseMode) {
    const GrepCaptures& captures = GetThreadGrepMatchRanges();
    GrepExpander expander(story, change);
    const bool keepsGroup = !caseMode && !HasGrepEscapes(change);
    if (const auto kept = keepsGroup ? expander.FindKeptGroup(hit, captures) : std::nullopt) {
        return ReplaceAroundGroup(hit, *kept, change, copiedCodes, strider, story);
    }

    const std::span<const ReplacementPiece> pieces = expander.Expand(hit, captures);
    change.clear();
    for (const ReplacementPiece& piece : pieces) {
        if (&piece != &pieces.front()) change += kTextChar_FootnoteMarker;
        for (const int32_t offset : piece.copiedCodes) copiedCodes.push_back(Length(change) + offset);
        change += piece.text;
    }
    if (pieces.size() == 1) {
        return IsUnchanged(found, change, caseMode) ? KeepText(hit, change, strider)
                                                    : ReplaceRange(hit, change, strider, story);
    }
    return ApplyPieces(pieces, strider, story, hit.start, change);
}

}  // namespace

ErrorCode BuildGrepReplacement(WideStringView found, WideString& change, std::vector<int32_t>& copiedCodes,
                               ITextStrider* strider, ITextModel* story, bool caseSensitive, FindChangeSearchMode mode,
                               std::optional<int32_t> lengthOverride, std::optional<CaseMode> caseMode) {
    copiedCodes.clear();
    const Quillara::TextRange selection = strider->GetClientSelection();
    if (selection.start == kInvalidTextIndex) return kSuccess;
    const RangeData hit{selection.start, selection.start + lengthOverride.value_or(selection.length)};

    if (mode == kGrepSearchMode) {
        if (!GetThreadGrepMatchRanges().empty())
            return ReplaceGrepHit(found, hit, change, copiedCodes, strider, story, caseMode);
    } else if (IsUnchanged(found, change, caseMode)) {
        return KeepText(hit, change, strider);
    } else if (!caseSensitive && mode != kGlyphSearchMode) {
        MatchFoundCase(story, hit, change);
    }
    return ReplaceRange(hit, change, strider, story);
}

}  // namespace FindChangeStriderUtils
