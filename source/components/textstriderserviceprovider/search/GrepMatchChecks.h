#pragma once

#include <deque>

#include "host/text/ITextModel.h"
#include "search/GrepText.h"
#include "search/GrepTokens.h"

// What the engine cannot know from the characters of a range: the kinds of its markers, and the text around it.
namespace FindChangeStriderUtils {

/// A group that a MarkedPattern puts around a marker of the pattern, or a class that names markers: its number among
/// the groups of the marked pattern, and the codes of which any one may stand for a marker that it matches, or, for a
/// negated class, none.
struct MarkerGroup {
    int32_t number = 0;
    WideString codes;
    bool excludes = false;
};

/// A pattern whose markers each stand in a group of their own, with the repeat that follows them, so that a match
/// shows where each one lies. Back-references are numbered anew. The tokens may be views of `texts`.
struct MarkedPattern {
    std::vector<GrepToken> tokens;
    std::vector<MarkerGroup> groups;
    std::deque<WideString> texts;
};

/// `codes` are the marker codes that the pattern's writer resolved to markers; those of notes are left as they are.
MarkedPattern MarkMarkers(std::span<const GrepToken> tokens, WideStringView codes);

/// What the engine matched, and the text in which it did.
struct EngineMatch {
    const RegularExpression::Subject& subject;
    const RegularExpression::Group& whole;
    const GrepTextWindow& window;
};

/// The engine sees every break as U+000D, every page number and variable as U+0018, and both kinds of note as U+0004.
/// This tells whether a match has the very ones that its pattern names. The marked pattern, compiled as the search's
/// own, is matched again where the match begins: it takes the same way through the text, and its groups show which
/// markers the match holds, and where.
class GrepMarkerCheck {
public:
    GrepMarkerCheck() = default;
    /// `markedExpression` is the engine's text of the marked pattern, whose groups are `groups`. `codes` are those of
    /// the pattern's marker codes that stand for a marker of the match.
    GrepMarkerCheck(WideStringView markedExpression, std::vector<MarkerGroup> groups, WideStringView codes);

    /// Where the first marker of the match stands that is of no kind that the pattern names there, or the match's start
    /// for a note of the wrong kind; nothing when the match has the very markers that its pattern names.
    std::optional<TextIndex> FindWrongMarker(const ITextModel* story, const StoryText& text, RangeData match,
                                             const EngineMatch& engine) const;

private:
    std::optional<TextIndex> FindWrongKind(const ITextModel* story, const StoryText& text,
                                           const EngineMatch& engine) const;
    bool AcceptsNote(const ITextModel* story, const StoryText& text, RangeData match) const;

    std::optional<RegularExpression> fMarked;
    std::vector<MarkerGroup> fGroups;
    WideString fNoteCodes;
};

/// Tells the engine what follows the subject's end, at which `next` stands. An anchor then holds there only if it holds
/// in the story, whichever alternative it belongs to. A thread's text ends before its closing U+000D.
void CheckGrepAnchors(RegularExpression::Subject& subject, const FCTextIterator& next, RangeData thread);

}  // namespace FindChangeStriderUtils
