/*
 * Finds the codes in a hit's new text that stand for something plain text cannot hold, and
 * replaces them in the story once the text is there. FindSpecialCodes works on the string alone
 * and gives offsets; InsertSpecialCharacters takes these with the range in the story, tags the
 * range if asked to, and sends each code through ReplaceCode to the insertion that suits it. The
 * end of the range is corrected after each step by the length that ReplaceCode reports, so that
 * length must be right. Most command results are not passed on, as a failure stays in the global
 * error code.
 */
#include "service/SpecialCharacters.h"

#include <algorithm>
#include <ranges>

#include "host/attribute/TextAttributeIDs.h"
#include "host/command/CmdUtils.h"
#include "host/core/ErrorUtils.h"
#include "host/core/Locale.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "host/layout/IDocument.h"
#include "host/layout/ITextPreferences.h"
#include "host/selection/IClipboard.h"
#include "host/text/IComposeScanner.h"
#include "host/text/ITextModelCmds.h"
#include "host/text/ITextStrand.h"
#include "host/text/OwnedItems.h"
#include "host/xml/XMLElements.h"
#include "search/ChangeFormatting.h"
#include "search/StoryMarkers.h"
#include "service/Replacement.h"

using namespace FindChangeStriderUtils;

namespace {

bool IsClipboardCode(UTF32TextChar c) {
    return c == kCode_ClipboardWithChangeFormat || c == kCode_ClipboardWithOwnFormat;
}

bool IsBreakCode(UTF32TextChar c) {
    // A code without a break kind and one mapped to kNone both count as no break.
    return BreakKindOfCode(c).value_or(BreakKind::kNone) != BreakKind::kNone;
}

bool IsStraightQuoteCode(UTF32TextChar c) {
    return c == kCode_StraightDoubleQuote || c == kCode_StraightSingleQuote;
}

bool IsSpecialCode(UTF32TextChar c) {
    if (!IsInChangeCodes(c)) return false;
    // Default quotes are enough for this test, since it only matters whether the code stands for a
    // quote. GetQuote finds the actual character at insertion.
    return IsBreakCode(c) || PageNumberKindOfCode(c) || IsClipboardCode(c) || IsStraightQuoteCode(c) ||
           QuoteOfCode(c, LanguageQuotes());
}

ErrorCode InsertBreakCharacter(const ITextModel* story, RangeData range, BreakKind kind) {
    return CmdUtils::ProcessCommand(InterfacePtr<ITextModelCmds>(story)->InsertBreakCmd(range, kind));
}

ErrorCode InsertSpecialCharPageNum(const ITextModel* story, RangeData range, PageNumberKind kind) {
    const InterfacePtr<ITextModelCmds> editing(story);
    // The marker character has to be in the story before the attribute that makes it a page number
    // can go on it. If this command fails, the next one does not run either.
    CmdUtils::ProcessCommand(editing->ReplaceCmd(range, {kTextChar_ObjectMarker}));
    return CmdUtils::ProcessCommand(
        editing->ApplyAttributesCmd({range.start, range.start + 1}, StyleStrand::kCharacter,
                                    {{kTextAttrPageNumberBoss, static_cast<int32_t>(kind)}}));
}

/// The document must not turn the quote into another while it is typed.
ErrorCode InsertTypographerQuote(const ITextModel* story, RangeData range, UTF32TextChar quote) {
    const InterfacePtr<ICommand> typing = InterfacePtr<ITextModelCmds>(story)->ReplaceCmd(range, {quote});
    const InterfacePtr<ITextPreferences> preferences(QueryWorkspaceOf(GetDataBase(story)));
    // With the preference off or out of reach nothing would convert the quote, so it is typed
    // directly.
    if (!preferences || !preferences->GetUseTypographersQuotes()) return CmdUtils::ProcessCommand(typing);

    CmdUtils::ProcessCommand(preferences->SetUseTypographersQuotesCmd(false));
    // No command runs after a failure, so this one's is held back until the preference has been restored.
    const ErrorCode error = CmdUtils::TryCommand(typing);
    const ErrorCode restoreError = CmdUtils::ProcessCommand(preferences->SetUseTypographersQuotesCmd(true));
    // An error in typing outranks one in restoring. As TryCommand held it back, it must be put in
    // the global error code here, or the caller would not see it.
    if (error == kSuccess) return restoreError;
    ErrorUtils::ZQSetGlobalErrorCode(error);
    return error;
}

UTF32TextChar GetQuote(const ITextModel* story, TextIndex at, UTF32TextChar code) {
    if (IsStraightQuoteCode(code)) return code == kCode_StraightDoubleQuote ? U'"' : U'\'';
    // Quotes differ by language, so they are taken from the position in the story. If the code
    // yields no quote, the code itself is typed.
    return QuoteOfCode(code, GetQuotesAt(story, at)).value_or(code);
}

/// With nothing to paste the code just goes. Answers with the length of what took its place.
int32_t PasteClipboard(const ITextModel* story, RangeData range, UTF32TextChar code, const ReplacementInfo& info) {
    const auto clipboard = QuerySessionInterface<IClipboard>();
    if (!clipboard || clipboard->IsEmpty() || WLocaleSetting::GetLocale().HasProduct(Product::kServer)) {
        CmdUtils::ProcessCommand(InterfacePtr<ITextModelCmds>(story)->DeleteCmd(range));
        return 0;
    }
    CmdUtils::ProcessCommand(clipboard->PasteCmd(GetUIDRef(story), range));
    // The code for the clipboard's own format skips this step and leaves the pasted text as it
    // came.
    if (code == kCode_ClipboardWithChangeFormat) {
        ApplyInsertionFormats(story, {range.start, range.start + clipboard->GetLength()}, info);
    }
    return clipboard->GetLength();
}

/// Answers with the length of what took the code's place.
int32_t ReplaceCode(const ITextModel* story, TextIndex at, UTF32TextChar code, const ReplacementInfo& info) {
    const RangeData range{at, at + 1};
    if (IsClipboardCode(code)) return PasteClipboard(story, range, code, info);
    // The clipboard has been dealt with above, so what reaches the last branch is a quote. These
    // three kinds put one character in place of one, hence the fixed length at the end.
    if (const std::optional<BreakKind> breakKind = BreakKindOfCode(code)) {
        InsertBreakCharacter(story, range, *breakKind);
    } else if (const std::optional<PageNumberKind> pageNumberKind = PageNumberKindOfCode(code)) {
        InsertSpecialCharPageNum(story, range, *pageNumberKind);
    } else {
        InsertTypographerQuote(story, range, GetQuote(story, at, code));
    }
    return 1;
}

/// Whether a footnote or an inline object is anchored there.
bool IsOwnedItemAt(const ITextModel* story, TextIndex at) {
    // The upper bound is exclusive: a position equal to the total length has no character and so
    // no owned item.
    if (at < 0 || at >= story->TotalLength()) return false;
    const ClassID kind = InterfacePtr<IOwnedItemStrand>(story)->GetOwnedItem(at).kind;
    return kind == kFootnoteBoss || kind == kInlineAnchorBoss;
}

RangeData TagText(const ITextModel* story, RangeData text, const ReplacementInfo& info) {
    const auto xmlUtils = UtilsBoss::QueryUtils<IXMLUtils>();
    const UID tag = xmlUtils->FindOrCreateTag(GetDataBase(story), info.xmlTag);
    // Without a usable tag, or with a note or inline object at the start, the text stays untagged
    // and its range unchanged.
    if (!tag || IsOwnedItemAt(story, text.start)) return text;

    // A pattern easily matches across one end of an element. Such a hit cannot be tagged, and does not stop the others.
    const auto process = info.searchMode == kGrepSearchMode ? CmdUtils::TryCommand : CmdUtils::ProcessCommand;
    if (process(xmlUtils->TagTextCmd(GetUIDRef(story), text, tag)) != kSuccess) return text;
    // The tag puts a marker character in front of the text, so a range from 10 to 15 becomes 11 to
    // 16. The length is the same, and offsets counted from the start remain valid.
    return {text.start + 1, text.end + 1};
}

}  // namespace

std::vector<int32_t> FindSpecialCodes(WideStringView newText, const ReplacementInfo& info,
                                      std::span<const int32_t> copiedCodes) {
    std::vector<int32_t> codes;
    // In the other modes the new text is taken literally, even where a character looks like a
    // code.
    if (info.searchMode != kTextSearchMode && info.searchMode != kGrepSearchMode) return codes;
    auto copied = copiedCodes.begin();
    for (int32_t offset = 0; offset < Length(newText); ++offset) {
        if (!IsSpecialCode(newText[offset])) continue;
        while (copied != copiedCodes.end() && *copied < offset) ++copied;
        // Both lists run in ascending order, so one pass is enough, and copiedCodes must be
        // sorted. With codes at 2, 5 and 9 and a copied one at 5, the result is 2 and 9.
        if (copied == copiedCodes.end() || *copied != offset) codes.push_back(offset);
    }
    return codes;
}

bool HasSpecialCodes(WideStringView newText, const ReplacementInfo& info, std::span<const int32_t> copiedCodes) {
    return !FindSpecialCodes(newText, info, copiedCodes).empty();
}

RangeData InsertSpecialCharacters(ITextModel* story, RangeData text, std::span<const int32_t> codes,
                                  const ReplacementInfo& info) {
    // Tagging moves the start of the text, so it comes before positions are worked out from the
    // offsets. It is done even when there are no codes.
    if (!info.xmlTag.empty()) text = TagText(story, text, info);
    if (codes.empty()) return text;

    // From the end, so that a paste moves none of the codes that are still to come.
    const InterfacePtr<ITextStrand> strand(story);
    for (const int32_t offset : std::views::reverse(codes)) {
        const TextIndex at = text.start + offset;
        const UTF32TextChar c = strand->GetText().At(at);
        // The character is read afresh, so an offset that no longer holds a code is skipped. Take
        // text from 100 to 110 with codes at 2 and 6: pasting 4 characters at 106 moves the end to
        // 113, and a break at 102 leaves it there. A code that is just deleted has length 0 and
        // moves the end back by one.
        if (at < text.end && IsSpecialCode(c)) text.end += ReplaceCode(story, at, c, info) - 1;
    }
    return text;
}
