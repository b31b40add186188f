/*
 * Finds the anchor characters in a story that a replacement must leave standing, and cuts the
 * replacement into pieces that go around them. AppendCut asks FindIn for the anchors in its range,
 * and FindIn tests character by character with IsKept, which looks at what the story owns at that
 * position.
 */
#include "search/KeptAnchors.h"

#include <algorithm>

#include "host/text/TextChar.h"
#include "search/ChangeFormatting.h"

KeptAnchors::KeptAnchors(const ITextModel* story, bool keepsFootnotes)
    : fStrand(story), fItems(story), fKeepsFootnotes(keepsFootnotes) {}

bool IsNoteAnchor(const IOwnedItemStrand* items, TextIndex position) {
    const ClassID kind = items ? items->GetOwnedItem(position).kind : kInvalidClass;
    return kind == kNoteBoss || kind == kHiddenTextBoss;
}

// The result is a view of fFound, which the next call clears and fills again.
std::span<const TextIndex> KeptAnchors::FindIn(RangeData range) {
    fFound.clear();
    if (!fStrand || !fItems) return fFound;
    const StoryText text = fStrand->GetText();
    const TextIndex end = std::min(range.end, text.Length());
    for (TextIndex position = std::max(range.start, 0); position < end; ++position) {
        if (IsKept(text[position], position)) fFound.push_back(position);
    }
    return fFound;
}

bool KeptAnchors::IsKept(UTF32TextChar c, TextIndex position) const {
    if (c == kTextChar_ZeroWidthNoBreakSpace) return IsNoteAnchor(fItems, position);
    // The number of an endnote, in the story of the endnotes, owns nothing.
    return c == kTextChar_FootnoteMarker && fKeepsFootnotes && fItems->GetOwnedItem(position).uid != kInvalidUID;
}

void KeptAnchors::AppendCut(const ReplacementPiece& piece, std::vector<ReplacementPiece>& out) {
    const std::span<const TextIndex> anchors =
        piece.range.IsEmpty() ? std::span<const TextIndex>() : FindIn(piece.range);
    if (anchors.empty()) {
        out.push_back(piece);
        return;
    }
    const StoryText text = fStrand->GetText();
    TextIndex start = piece.range.start;
    WideStringView rest = piece.text;
    // Text in front of an anchor that the new text begins with stays, and the anchor with it. Copied codes would have
    // to be counted anew, so text that holds some is not matched.
    bool isMatching = piece.copiedCodes.empty();
    bool hasText = false;
    // The first piece made here takes all the text that is left, with the copied codes. Later ones
    // are empty and only delete what lies between anchors.
    const auto appendUpTo = [&](TextIndex end) {
        out.push_back(hasText ? ReplacementPiece{{start, end}, {}}
                              : ReplacementPiece{{start, end}, rest, piece.copiedCodes});
        hasText = true;
    };
    for (const TextIndex anchor : anchors) {
        const auto length = static_cast<size_t>(anchor - start);
        // With the range 10 to 15, the anchor at 12 and the new text "abcd", a story that already
        // holds "ab" at 10 gives "ab" for 10 to 12 and "cd" for 13 to 15. Otherwise 10 to 12 gets
        // "abcd" and 13 to 15 nothing.
        if (isMatching && length > 0 &&
            FindChangeStriderUtils::AlreadyHolds(text, {start, anchor}, rest.substr(0, length))) {
            out.push_back({{start, anchor}, rest.substr(0, length)});
            rest.remove_prefix(length);
        } else if (anchor > start) {
            isMatching = false;
            appendUpTo(anchor);
        }
        start = anchor + 1;
    }
    // If the last anchor ends the range and no piece has taken the remaining text yet, an empty
    // range behind that anchor still carries it.
    if (start < piece.range.end || !hasText) appendUpTo(piece.range.end);
}
