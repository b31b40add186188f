#include "search/KeptAnchors.h"

#include <algorithm>

#include "host/text/TextChar.h"

KeptAnchors::KeptAnchors(const ITextModel* story, bool keepsFootnotes)
    : fStrand(story), fItems(story), fKeepsFootnotes(keepsFootnotes) {}

bool KeptAnchors::IsNoteAnchor(TextIndex position) const {
    const ClassID kind = fItems ? fItems->GetOwnedItem(position).kind : kInvalidClass;
    return kind == kNoteBoss || kind == kHiddenTextBoss;
}

std::span<const TextIndex> KeptAnchors::FindIn(RangeData range) {
    fFound.clear();
    if (!fStrand || !fItems) return fFound;
    const StoryText text = fStrand->GetText();
    const TextIndex end = std::min(range.end, text.Length());
    for (TextIndex position = std::max(range.start, 0); position < end; ++position) {
        const UTF32TextChar c = text[position];
        if (c == kTextChar_ZeroWidthNoBreakSpace ? IsNoteAnchor(position)
                                                 : c == kTextChar_FootnoteMarker && fKeepsFootnotes &&
                                                       fItems->GetOwnedItem(position).uid != kInvalidUID) {
            fFound.push_back(position);
        }
    }
    return fFound;
}

void KeptAnchors::AppendCut(const ReplacementPiece& piece, std::vector<ReplacementPiece>& out) {
    const std::span<const TextIndex> anchors =
        piece.range.IsEmpty() ? std::span<const TextIndex>() : FindIn(piece.range);
    if (anchors.empty()) {
        out.push_back(piece);
        return;
    }
    TextIndex start = piece.range.start;
    bool hasText = false;
    const auto appendUpTo = [&](TextIndex end) {
        out.push_back(hasText ? ReplacementPiece{{start, end}, {}}
                              : ReplacementPiece{{start, end}, piece.text, piece.copiedCodes});
        hasText = true;
    };
    for (const TextIndex anchor : anchors) {
        if (anchor > start) appendUpTo(anchor);
        start = anchor + 1;
    }
    if (start < piece.range.end || !hasText) appendUpTo(piece.range.end);
}
