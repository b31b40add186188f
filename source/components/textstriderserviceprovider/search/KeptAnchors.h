#pragma once

#include <vector>

#include "host/text/OwnedItems.h"
#include "search/GrepExpander.h"

/// Whether a note or hidden text is anchored at `position`. Nothing names these in a find string.
bool IsNoteAnchor(const IOwnedItemStrand* items, TextIndex position);

/// The anchors of footnotes, endnotes, notes and hidden text that a change keeps wherever its hit takes them in and its
/// new text does not copy them: a user who changes a word does not mean to delete the note in it. Only a find string
/// that names footnotes or endnotes leaves those to the change string.
class KeptAnchors {
public:
    /// Without `keepsFootnotes` only notes and hidden text are kept.
    KeptAnchors(const ITextModel* story, bool keepsFootnotes);

    /// Those in `range`, ascending. They are valid until the next call.
    std::span<const TextIndex> FindIn(RangeData range);

    /// Appends `piece` to `out`, cut at the kept anchors in its range. Text in front of an anchor that the new text
    /// begins with stays as it is; the rest of the new text takes the place of the first character that goes, and the
    /// rest of the range around the anchors is deleted. So anchors at the start of the piece stay in front of the new
    /// text, and the others where the text around them stays, or else behind the new text.
    void AppendCut(const ReplacementPiece& piece, std::vector<ReplacementPiece>& out);

private:
    bool IsKept(UTF32TextChar c, TextIndex position) const;

    InterfacePtr<ITextStrand> fStrand;
    InterfacePtr<IOwnedItemStrand> fItems;
    bool fKeepsFootnotes;
    std::vector<TextIndex> fFound;
};
