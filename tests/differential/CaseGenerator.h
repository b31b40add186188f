#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "Json.h"

/// What a generated case may hold. Each switch widens the stories or the patterns that the generator makes.
enum class Feature {
    kParagraphs,        // paragraph ends in the text and \r in patterns
    kFootnote,          // a footnote in the story
    kNote,              // a note in the story
    kTable,             // a table in the story
    kFormats,           // runs with a character style or a point size
    kQuotes,            // typographic quotes and a grave accent in the text, ' and " in patterns
    kPrivateUse,        // private-use characters in the text
    kIgnored,           // soft hyphens, zero-width spaces and NULs in the text
    kEmptyGroups,       // groups that may match nothing within a hit
    kEmptyHits,         // patterns that may match nothing at all
    kAnchors,           // ^ $ \A \z \b \B
    kLookArounds,       // (?=) (?!) (?<=) (?<!)
    kAlternations,      // a|b
    kProperties,        // \p{...}, also inside brackets
    kMarkers,           // ~F and column breaks
    kCaseEscapes,       // \u \U \l \L in change strings
    kNestedRepeats,     // a repeat of what holds a repeat or alternatives, as (a*b)+ or (a|.)+
    kBackReferences,    // \1 to a group before it, and searches that ignore widths
    kLiteral,           // text searches for a piece of the story's text, instead of a GREP pattern
    kScriptRanges,      // compares where a script's change-all says that its changes are
    kAnchorCopies,      // checks that a change leaves no anchor's character in the text without what it anchors
    kNewTextFormats,    // compares the formats of new text, besides the texts, with those of a change after each find
    kLazyCounts,        // counted repeats that are lazy or have no least count, as a{1,3}? and a{,2}
    kAssertionRepeats,  // repeats of alternatives that hold an assertion, as (?:\b|x){2}
    kAtomicGroups,      // groups that capture within possessive repeats and atomic groups, as (a)?+ and (?>(a)|)
    kAstral,            // characters above U+FFFF in the text, some of whose low bits are a line separator's
    kLongParagraphs,    // paragraphs of a few hundred words, searched by nested repeats beside a look-around
    kScripts,  // Indic, Arabic and mixed words, ß and ligatures, with word and POSIX classes, folds and case escapes
    kCount
};

using Features = std::bitset<static_cast<size_t>(Feature::kCount)>;

/// Reads a list of groups such as "paragraphs,formats", which names them all, or changes to `base` such as
/// "+emptyHits,-formats"; "all" and "none" may stand in either. Throws std::invalid_argument.
Features ParseFeatures(std::string_view text, Features base);
std::string DescribeFeatures(const Features& features);

/// A pattern, and how perl spells the same meaning.
struct GeneratedPattern {
    std::string find;  // for the engine, UTF-8
    std::string perl;  // the same meaning for perl, when `perlShares`
    bool perlShares = true;
    int32_t groups = 0;
    bool looksBehind = false;  // at what stands before a match: \b, ^, (?<=)
    bool looksAhead = false;
    Features classes;  // which of the groups the pattern holds
};

/// One story, one pattern and one change string.
struct GeneratedCase {
    uint64_t seed = 0;
    Json content;      // as in a document file
    bool grep = true;  // or a text search, which is told to match case
    GeneratedPattern pattern;
    std::string change;
    std::string perlChange;  // the change as a GREP change string
    bool footnotes = true;   // whether the search looks into footnotes
    bool widths = true;      // whether the search tells full-width forms from others; the stories hold none
    Features classes;        // which of the groups the story and the pattern hold
};

GeneratedCase GenerateCase(uint64_t seed, const Features& features);
