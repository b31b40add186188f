#pragma once

#include "host/text/ITextModel.h"
#include "host/text/ITextStrand.h"

/// Says where a forward search goes on after a hit of a prepared pattern: at the next place where the pattern's anchor
/// can match anew. Make one for each story; the story may be edited between two questions.
class GrepContinuation {
public:
    GrepContinuation(const ITextModel* story, WideStringView pattern);

    /// `position` is the end of the hit. The answer lies between it and `rangeEnd`, unless it was beyond already. It
    /// may be `position` itself, so refusing an empty hit there once more is up to the caller.
    TextIndex NextPosition(TextIndex position, TextIndex rangeEnd) const;

private:
    enum class Anchor { kNone, kStoryStart, kLoneLineStart, kLoneLineEnd, kLineStart, kLineEnd, kWordStart };

    static Anchor FindAnchor(WideStringView pattern);

    InterfacePtr<ITextStrand> fStrand;
    Anchor fAnchor;
};

/// One question to a GrepContinuation.
TextIndex NextGrepPosition(const ITextModel* story, WideStringView pattern, TextIndex position, TextIndex rangeEnd);

/// Whether the pattern holds `character` as a member of a bracketed class.
bool IsInsideCharacterClass(UTF32TextChar character, WideStringView pattern);
