#pragma once

#include "host/text/ITextModel.h"
#include "search/GrepText.h"

// What the engine cannot know from the characters of a range: the kinds of its markers, and the text around it.
namespace FindChangeStriderUtils {

/// How far behind the start of a match the pattern's character at `index` lands. Brackets, braces, parentheses and
/// backslashes aside, each character of the pattern is taken to match one of the story.
int32_t OffsetInMatch(WideStringView pattern, size_t index);

/// The engine sees every break as U+000D, every page number and variable as U+0018, and both kinds of note as U+0004.
/// This tells whether a match has the very ones that its pattern names.
class GrepMarkerCheck {
public:
    /// `codes` are those of the pattern's marker codes that stand for a marker of the match.
    GrepMarkerCheck(WideStringView pattern, WideStringView codes);

    bool Accepts(const ITextModel* story, const StoryText& text, RangeData match) const;

private:
    struct Place {
        UTF32TextChar code;
        int32_t offset;
    };

    bool AcceptsNote(const ITextModel* story, const StoryText& text, RangeData match) const;

    std::vector<Place> fPlaces;
    WideString fNoteCodes;
};

/// Tells the engine what follows the subject's end, at which `next` stands. An anchor then holds there only if it holds
/// in the story, whichever alternative it belongs to. A thread's text ends before its closing U+000D.
void CheckGrepAnchors(RegularExpression::Subject& subject, const FCTextIterator& next, RangeData thread);

}  // namespace FindChangeStriderUtils
