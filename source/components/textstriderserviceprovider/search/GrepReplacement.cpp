#include "search/GrepReplacement.h"

#include "ITextStrider.h"
#include "host/command/CmdUtils.h"
#include "host/core/StringUtils.h"
#include "host/text/ITextModelCmds.h"
#include "search/ChangeFormatting.h"
#include "search/GrepExpander.h"
#include "search/KeptAnchors.h"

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

/// Cuts the pieces at the anchors that stay, and applies them. The new text is theirs, with what lies between them in
/// the hit; `change` becomes it, and `copiedCodes` the offsets in it of characters that the story held and that look
/// like codes.
ErrorCode ReplacePieces(RangeData hit, std::span<const ReplacementPiece> given, KeptAnchors& kept, WideString& change,
                        std::vector<int32_t>& copiedCodes, ITextStrider* strider, ITextModel* story) {
    std::vector<ReplacementPiece> pieces;
    for (const ReplacementPiece& piece : given) kept.AppendCut(piece, pieces);
    const StoryText text = InterfacePtr<ITextStrand>(story)->GetText();
    WideString newText;
    copiedCodes.clear();
    TextIndex position = hit.start;
    const auto keepUpTo = [&](TextIndex end) {
        for (; position < end; ++position) {
            if (IsInChangeCodes(text[position])) copiedCodes.push_back(Length(newText));
            newText += text[position];
        }
    };
    for (const ReplacementPiece& piece : pieces) {
        keepUpTo(piece.range.start);
        for (const int32_t offset : piece.copiedCodes) copiedCodes.push_back(Length(newText) + offset);
        newText += piece.text;
        position = std::max(position, piece.range.end);
    }
    keepUpTo(hit.end);
    // Text that already reads as its new text keeps its formats, as in a change-all.
    std::erase_if(pieces, [&](const ReplacementPiece& piece) { return AlreadyHolds(text, piece.range, piece.text); });
    // The pieces may be views of `change`.
    const ErrorCode error = ApplyPieces(pieces, strider, story, hit.start, newText);
    change = std::move(newText);
    return error;
}

ErrorCode ReplaceRange(RangeData hit, WideString& change, std::vector<int32_t>& copiedCodes, KeptAnchors& kept,
                       ITextStrider* strider, ITextModel* story) {
    const ReplacementPiece piece{hit, change};
    return ReplacePieces(hit, {&piece, 1}, kept, change, copiedCodes, strider, story);
}

/// Edits only around the group, which so keeps its formats and whatever is anchored in it.
ErrorCode ReplaceAroundGroup(RangeData hit, const GrepExpander::KeptGroup& group, WideString& change,
                             std::vector<int32_t>& copiedCodes, KeptAnchors& kept, ITextStrider* strider,
                             ITextModel* story) {
    // The text in front of the group takes the place of the hit's text there, and so the formats of the hit's first
    // character. Behind the group, the deletion comes before the insertion, which so follows the group.
    const ReplacementPiece pieces[] = {
        {{hit.start, group.group.start}, group.before},
        {{group.group.end, group.group.end}, group.after},
        {{group.group.end, hit.end}, {}},
    };
    return ReplacePieces(hit, pieces, kept, change, copiedCodes, strider, story);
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
                         KeptAnchors& kept, ITextStrider* strider, ITextModel* story,
                         std::optional<CaseMode> caseMode) {
    const GrepCaptures& captures = GetThreadGrepMatchRanges();
    GrepExpander expander(story, change);
    const bool keepsGroup = !caseMode && !HasGrepEscapes(change);
    if (const auto group = keepsGroup ? expander.FindKeptGroup(hit, captures) : std::nullopt) {
        return ReplaceAroundGroup(hit, *group, change, copiedCodes, kept, strider, story);
    }
    const std::span<const ReplacementPiece> pieces = expander.Expand(hit, captures);
    if (pieces.size() == 1 && IsUnchanged(found, pieces.front().text, caseMode)) {
        copiedCodes.assign(pieces.front().copiedCodes.begin(), pieces.front().copiedCodes.end());
        change = pieces.front().text;
        return KeepText(hit, change, strider);
    }
    return ReplacePieces(hit, pieces, kept, change, copiedCodes, strider, story);
}

}  // namespace

ErrorCode BuildGrepReplacement(WideStringView found, WideString& change, std::vector<int32_t>& copiedCodes,
                               ITextStrider* strider, ITextModel* story, bool caseSensitive, FindChangeSearchMode mode,
                               bool keepsFootnotes, std::optional<int32_t> lengthOverride,
                               std::optional<CaseMode> caseMode) {
    copiedCodes.clear();
    const Quillara::TextRange selection = strider->GetClientSelection();
    if (selection.start == kInvalidTextIndex) return kSuccess;
    const RangeData hit{selection.start, selection.start + lengthOverride.value_or(selection.length)};
    KeptAnchors kept(story, keepsFootnotes);

    if (mode == kGrepSearchMode) {
        if (!GetThreadGrepMatchRanges().empty())
            return ReplaceGrepHit(found, hit, change, copiedCodes, kept, strider, story, caseMode);
    } else if (IsUnchanged(found, change, caseMode)) {
        return KeepText(hit, change, strider);
    } else if (!caseSensitive && mode != kGlyphSearchMode) {
        MatchFoundCase(story, hit, change);
    }
    return ReplaceRange(hit, change, copiedCodes, kept, strider, story);
}

}  // namespace FindChangeStriderUtils
