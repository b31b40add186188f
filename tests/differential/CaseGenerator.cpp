#include "differential/CaseGenerator.h"

#include <array>
#include <cctype>
#include <random>
#include <stdexcept>
#include <vector>

#include "differential/StoryThreads.h"
#include "host/core/StringUtils.h"

namespace {

constexpr std::array<std::string_view, static_cast<size_t>(Feature::kCount)> kNames{
    "paragraphs",   "footnote",     "note",           "table",          "formats",       "quotes",
    "privateUse",   "ignored",      "emptyGroups",    "emptyHits",      "anchors",       "lookArounds",
    "alternations", "properties",   "markers",        "caseEscapes",    "nestedRepeats", "backReferences",
    "literal",      "scriptRanges", "anchorCopies",   "newTextFormats", "lazyCounts",    "assertionRepeats",
    "atomicGroups", "astral",       "longParagraphs", "scripts"};

/// Draws from a seeded sequence that is the same on every machine.
class Draw {
public:
    explicit Draw(uint64_t seed) : fEngine(seed) {}

    int32_t Below(int32_t n) { return static_cast<int32_t>(fEngine() % static_cast<uint64_t>(n)); }
    bool OneIn(int32_t n) { return Below(n) == 0; }
    template <class T, size_t kSize>
    const T& Of(const std::array<T, kSize>& choices) {
        return choices[static_cast<size_t>(Below(kSize))];
    }
    template <class T>
    const T& Of(const std::vector<T>& choices) {
        return choices[static_cast<size_t>(Below(static_cast<int32_t>(choices.size())))];
    }

private:
    std::mt19937_64 fEngine;
};

// The words carry what the patterns below look for: endings, units, digits, capitals, accents and another script.
constexpr std::array<std::string_view, 18> kWords{"walking", "px",  "2px", "the", "wo",  "rd",  "word", "cat",   "Cat",
                                                  "12",      "345", "a",   "b",   "ing", "abc", "été",  "Ωμέγα", "x"};
constexpr std::array<std::string_view, 5> kGaps{" ", " ", "-", ", ", "  "};
constexpr std::array<std::string_view, 7> kQuoteMarks{"'", "\u2019", "\u2018", "`", "\"", "\u201C", "\u201D"};
constexpr std::array<std::string_view, 3> kPrivateUse{"\uE00B", "\uE025", "\uE000"};
constexpr std::array<std::string_view, 3> kIgnored{"\u00AD", "\u200B", std::string_view("\0", 1)};
/// Above U+FFFF: ideographs and a cuneiform sign whose low bits are those of U+0085, U+2028 and U+2029, a letter, an
/// emoji with its skin tone.
constexpr std::array<std::string_view, 6> kAstral{"\U00020085", "\U00012028",           "\U00022029",
                                                  "\U0001D400", "\U0001F44D\U0001F3FD", "a\U00020085b"};

class StoryMaker {
public:
    StoryMaker(Draw& draw, const Features& features) : fDraw(draw), fFeatures(features) {}

    /// Which of the groups the story holds.
    Features classes;

    Json Make() {
        const WideString text = ToWide(MainText());
        // Objects and format runs go at cuts that may fall inside a word.
        std::vector<size_t> cuts{0, text.size()};
        for (int32_t n = fDraw.Below(4); n > 0; --n) {
            cuts.push_back(static_cast<size_t>(fDraw.Below(static_cast<int32_t>(text.size()) + 1)));
        }
        std::ranges::sort(cuts);
        Json content = Json::array();
        std::vector<Json> objects = Objects();
        for (size_t i = 0; i + 1 < cuts.size(); ++i) {
            if (i > 0 && !objects.empty()) {
                content.push_back(objects.back());
                objects.pop_back();
            }
            const WideString piece = text.substr(cuts[i], cuts[i + 1] - cuts[i]);
            if (!piece.empty()) content.push_back(Formatted(ToUTF8(piece)));
        }
        for (const Json& object : objects) content.push_back(object);
        if (content.empty()) content.push_back("");
        return content;
    }

private:
    bool Has(Feature feature) const { return fFeatures[static_cast<size_t>(feature)]; }

    std::string MainText() {
        std::string text;
        const bool isLong = Has(Feature::kLongParagraphs) && fDraw.OneIn(8);
        if (isLong) classes.set(static_cast<size_t>(Feature::kLongParagraphs));
        for (int32_t n = isLong ? 200 + fDraw.Below(200) : 2 + fDraw.Below(8); n > 0; --n) {
            text += Token();
            if (n > 1) text += Gap();
        }
        return text;
    }

    std::string Token() {
        if (Has(Feature::kQuotes) && fDraw.OneIn(4)) {
            return std::string(fDraw.Of(kQuoteMarks)) + std::string(fDraw.Of(kWords)) +
                   std::string(fDraw.Of(kQuoteMarks));
        }
        if (Has(Feature::kAstral) && fDraw.OneIn(6)) {
            classes.set(static_cast<size_t>(Feature::kAstral));
            return std::string(fDraw.Of(kAstral));
        }
        std::string word(fDraw.Of(kWords));
        if (Has(Feature::kPrivateUse) && fDraw.OneIn(4)) {
            word.insert(fDraw.OneIn(2) ? 0 : word.size(), fDraw.Of(kPrivateUse));
        }
        if (Has(Feature::kIgnored) && fDraw.OneIn(4)) {
            WideString wide = ToWide(word);
            wide.insert(wide.size() / 2, ToWide(fDraw.Of(kIgnored)));
            word = ToUTF8(wide);
        }
        return word;
    }

    std::string Gap() {
        if (Has(Feature::kParagraphs) && fDraw.OneIn(4)) return fDraw.OneIn(4) ? "\r\r" : "\r";
        return std::string(fDraw.Of(kGaps));
    }

    Json Formatted(std::string piece) {
        if (!Has(Feature::kFormats) || fDraw.OneIn(2)) return piece;
        if (fDraw.OneIn(2)) return {{"text", std::move(piece)}, {"characterStyle", "Strong"}};
        return {{"text", std::move(piece)}, {"attributes", {{"size", 20}}}};
    }

    Json Cell() { return Json::array({std::string(fDraw.Of(kWords)) + (fDraw.OneIn(2) ? " px" : "")}); }

    std::vector<Json> Objects() {
        std::vector<Json> objects;
        if (Has(Feature::kFootnote) && fDraw.OneIn(2)) objects.push_back({{"footnote", Cell()}});
        if (Has(Feature::kNote) && fDraw.OneIn(2)) objects.push_back({{"note", Cell()}});
        if (Has(Feature::kTable) && fDraw.OneIn(3)) {
            Json rows = Json::array();
            const int32_t columns = 1 + fDraw.Below(2);
            for (int32_t row = 1 + fDraw.Below(2); row > 0; --row) {
                Json cells = Json::array();
                for (int32_t cell = columns; cell > 0; --cell) cells.push_back(Cell());
                rows.push_back(cells);
            }
            objects.push_back({{"table", rows}});
        }
        if (Has(Feature::kMarkers) && fDraw.OneIn(3)) {
            objects.push_back({{"text", "\r"}, {"attributes", {{"break", 1}}}});
        }
        return objects;
    }

    Draw& fDraw;
    const Features& fFeatures;
};

/// A piece of a pattern in both spellings, and whether it can match nothing.
struct Part {
    std::string find;
    std::string perl;
    bool nullable = false;
    bool perlShares = true;
    bool looksBehind = false;  // at text before the match, which a change just made may have changed
    bool looksAhead = false;
    bool repeats = false;  // holds a quantifier or alternatives, which a repeat of it may try in many ways

    Part& operator+=(const Part& next) {
        find += next.find;
        perl += next.perl;
        nullable = nullable && next.nullable;
        perlShares = perlShares && next.perlShares;
        looksBehind = looksBehind || next.looksBehind;
        looksAhead = looksAhead || next.looksAhead;
        repeats = repeats || next.repeats;
        return *this;
    }

    /// The part inside a group or a look-around.
    Part Within(const std::string& open, const std::string& close = ")") const {
        Part within = *this;
        within.find = open + find + close;
        within.perl = open + perl + close;
        return within;
    }
};

Part Same(const std::string& text, bool nullable = false) {
    return {text, text, nullable};
}

class PatternMaker {
public:
    PatternMaker(Draw& draw, const Features& features) : fDraw(draw), fFeatures(features) {}

    /// `forLongText` for a story of long paragraphs, in which other patterns would find too many hits.
    GeneratedPattern Make(bool forLongText) {
        if (forLongText || (Has(Feature::kLongParagraphs) && fDraw.OneIn(6))) return BesideALookAround();
        Part top = Has(Feature::kMarkers) && fDraw.OneIn(4) ? AfterColumnBreak() : Alternation(0);
        if (top.nullable && !Has(Feature::kEmptyHits)) top = NotEmpty(top);
        // Such a pattern hits a word once, where perl would go on within it after a quote or a hyphen.
        if (top.find.starts_with("\\b") && top.find.find('|') == std::string::npos) top.perlShares = false;
        return {top.find, top.perl, top.perlShares, fGroups, top.looksBehind, top.looksAhead, fClasses};
    }

private:
    bool Has(Feature feature) const { return fFeatures[static_cast<size_t>(feature)]; }

    Part Alternation(int32_t depth) {
        Part first = Sequence(depth);
        if (!Has(Feature::kAlternations) || !fDraw.OneIn(3)) return first;
        const Part second = Sequence(depth);
        const bool nullable = first.nullable || second.nullable;
        first += second.Within("|", "");
        first.nullable = nullable;
        first.repeats = true;
        return first;
    }

    Part Sequence(int32_t depth) {
        Part sequence{"", "", true};
        for (int32_t n = 1 + fDraw.Below(depth == 0 ? 3 : 2); n > 0; --n) sequence += Quantified(depth);
        return sequence;
    }

    void Note(Feature feature) { fClasses.set(static_cast<size_t>(feature)); }

    /// Nested repeats that a backtracking engine takes exponential time over, beside a look-around that a match must
    /// meet: so that many places look like the start of a match that none is.
    GeneratedPattern BesideALookAround() {
        Note(Feature::kLongParagraphs);
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kPatterns{{
            {R"((\w+\s?)+,(?!\s))", R"((\w+[\s\x{F8F0}]?)+,(?![\s\x{F8F0}]))"},
            {R"((\w+\s?)+$(?<=g))", R"((\w+[\s\x{F8F0}]?)+(?![^\n\x{F8F0}])(?<=g))"},
            {R"((\w+\s?)+$(?<=x))", R"((\w+[\s\x{F8F0}]?)+(?![^\n\x{F8F0}])(?<=x))"},
            {R"((\w+[\s-]?)+-(?=\d))", R"((\w+[\s\x{F8F0}-]?)+-(?=\d))"},
            {R"((\w+\s?)*ing(?!\w))", R"((\w+[\s\x{F8F0}]?)*ing(?!\w))"},
            {R"((.*,){3})", R"(([^\n\x{F8F0}\x{F8F1}]*,){3})"},
            {R"((?<=\s)(\w+\s?)+x(?=,))", R"((?<=[\s\x{F8F0}])(\w+[\s\x{F8F0}]?)+x(?=,))"},
        }};
        const auto& [find, perl] = fDraw.Of(kPatterns);
        const bool behind = find.find("(?<") != std::string_view::npos;
        return {std::string(find), std::string(perl), true, 1, behind, true, fClasses};
    }

    /// An alternation of an assertion and a character, repeated, and a character behind it.
    Part RepeatedAssertion() {
        Note(Feature::kAssertionRepeats);
        static constexpr std::array<std::string_view, 3> kRepeats{"{2}", "+", "{1,3}"};
        Part repeated = Anchor();
        repeated += Literal().Within("|", "");
        repeated = repeated.Within("(?:");
        const std::string_view repeat = fDraw.Of(kRepeats);
        repeated.find += repeat;
        repeated.perl += repeat;
        return repeated;
    }

    Part Quantified(int32_t depth) {
        if (Has(Feature::kAssertionRepeats) && fDraw.OneIn(12)) {
            Part repeated = RepeatedAssertion();
            repeated.nullable = false;
            repeated.repeats = true;
            return repeated += Literal();
        }
        if (Has(Feature::kAnchors) && fDraw.OneIn(7)) return Anchor();
        if (Has(Feature::kLookArounds) && depth < 2 && fDraw.OneIn(8)) return LookAround(depth);
        const bool group = depth < 2 && fDraw.OneIn(4);
        Part atom = group ? Group(depth) : Atom();
        static constexpr std::array<std::string_view, 12> kQuantifiers{"",  "",      "",    "",   "*",  "+",
                                                                       "?", "{1,2}", "{2}", "*?", "+?", "??"};
        static constexpr std::array<std::string_view, 5> kLazyCounts{"{1,3}?", "{2,}?", "{,2}", "{0,2}?", "{1,}?"};
        const bool isLazyCount = Has(Feature::kLazyCounts) && fDraw.OneIn(5);
        if (isLazyCount) Note(Feature::kLazyCounts);
        const std::string_view quantifier = isLazyCount ? fDraw.Of(kLazyCounts) : fDraw.Of(kQuantifiers);
        if (quantifier.empty()) return atom;
        const bool toNothing =
            quantifier.find_first_of("*?") == 0 || quantifier.starts_with("{0") || quantifier.starts_with("{,");
        if (group && toNothing && fCapturing && !Has(Feature::kEmptyGroups)) return atom;
        if (atom.repeats && !Has(Feature::kNestedRepeats)) return atom;
        // Engines differ on how often a repeat may match nothing, so perl is not asked about such repeats.
        if (atom.nullable && quantifier != "?" && quantifier != "??") atom.perlShares = false;
        atom.find += quantifier;
        atom.perl += quantifier;
        atom.nullable = atom.nullable || toNothing;
        atom.repeats = true;
        return atom;
    }

    /// A group that captures within a possessive repeat or an atomic group, which a match may give up as a whole.
    Part AtomicGroup(int32_t depth) {
        Note(Feature::kAtomicGroups);
        ++fGroups;
        const int32_t number = fGroups;
        Part inner = Alternation(depth + 1);
        if (inner.nullable) inner = NotEmpty(inner);
        fClosed.push_back(number);
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kForms{
            {{"(?:(", ")?+)"}, {"(?:(", ")++)"}, {"(?>(", ")|)"}, {"(?>(", "))"}}};
        const auto& [open, close] = fDraw.Of(kForms);
        Part atomic = inner.Within(std::string(open), std::string(close));
        atomic.nullable = close != "))" && close != ")++)";
        atomic.repeats = true;
        return atomic;
    }

    Part Group(int32_t depth) {
        if (Has(Feature::kAtomicGroups) && fDraw.OneIn(5)) return AtomicGroup(depth);
        if (Has(Feature::kEmptyGroups) && fDraw.OneIn(4)) {
            // An empty group, or one that may be, as (\d*) is at the start of "px".
            ++fGroups;
            fCapturing = true;
            if (fDraw.OneIn(3)) return Same("()", true);
            Part optional = Atom();
            optional.find += fDraw.OneIn(2) ? "*" : "?";
            optional.perl += optional.find.back();
            optional.nullable = optional.repeats = true;
            return optional.Within("(");
        }
        const bool capturing = !fDraw.OneIn(3);
        if (capturing) ++fGroups;
        const int32_t number = fGroups;
        Part inner = Alternation(depth + 1);
        if (capturing && inner.nullable && !Has(Feature::kEmptyGroups)) inner = NotEmpty(inner);
        fCapturing = capturing;
        if (capturing) fClosed.push_back(number);
        return inner.Within(capturing ? "(" : "(?:");
    }

    /// The part followed by a character, so that it cannot match nothing.
    Part NotEmpty(const Part& part) {
        Part required = part.Within("(?:");
        required.nullable = false;
        return required += Literal();
    }

    Part Literal() {
        static constexpr std::array<std::string_view, 14> kLetters{"a", "t", "i", "n", "g", "p", "x",
                                                                   "2", " ", "-", "w", "o", "r", "e"};
        static constexpr std::array<std::string_view, 5> kPieces{"px", "ing", "wo", "rd", "cat"};
        return Same(std::string(fDraw.OneIn(5) ? fDraw.Of(kPieces) : fDraw.Of(kLetters)));
    }

    Part Atom() {
        switch (fDraw.Below(10)) {
            case 0:
            case 1:
                return Literal();
            case 2:
            case 3:
                return Class();
            case 4:
                if (Has(Feature::kParagraphs)) return {"\\r", "[\\n\\x{F8F0}]"};
                return Atom();
            case 5:
                if (Has(Feature::kQuotes)) return Quote();
                return Literal();
            case 6:
                if (Has(Feature::kProperties)) return Property();
                return Atom();
            case 7:
                if (Has(Feature::kMarkers)) return Marker();
                return Literal();
            case 8:
                // What a group took, once it is closed; it may have taken nothing.
                if (Has(Feature::kBackReferences) && !fClosed.empty()) {
                    // Wrapped, so that a digit after it is not read as part of its number.
                    return Same("(?:\\" + std::to_string(fDraw.Of(fClosed)) + ")", true);
                }
                return Same(std::string(fDraw.Of(kWords).substr(0, 2)));
            default:
                return Class();
        }
    }

    Part Class() {
        // Perl reads a column break as U+F8F0, which ends a paragraph as a newline does, and a table's anchor as
        // U+F8F1, which no hit takes in.
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kClasses{{
            {"\\d", "\\d"},
            {"\\w", "\\w"},
            {"\\s", "[\\s\\x{F8F0}]"},
            {".", "[^\\n\\x{F8F0}\\x{F8F1}]"},
            {"\\W", "[^\\w\\x{F8F1}]"},
            {"[a-c]", "[a-c]"},
            {"[^ a]", "[^ a\\x{F8F1}]"},
            {"[\\d-]", "[\\d-]"},
            {"[^\\w ]", "[^\\w \\x{F8F1}]"},
        }};
        const auto& [find, perl] = fDraw.Of(kClasses);
        return {std::string(find), std::string(perl)};
    }

    Part Quote() {
        // A plain quote finds every quote of its kind, straight or typographic.
        if (fDraw.OneIn(2)) return {"'", "['\u2018\u2019\u201A\u201B\u2039\u203A]"};
        return {"\"", "[\"\u201C\u201D\u201E\u201F\u00AB\u00BB]"};
    }

    Part Property() {
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kProperties{{
            {"\\p{L}", "\\p{L}"},
            {"\\p{Lu}", "\\p{Lu}"},
            {"\\p{Ll}", "\\p{Ll}"},
            {"\\p{Nd}", "\\p{Nd}"},
            {"\\p{Letter}", "\\p{Letter}"},
            {"\\p{Latin}", "\\p{Latin}"},
            {"\\p{Greek}", "\\p{Greek}"},
            {"\\P{L}", "[^\\p{L}\\x{F8F1}]"},
            {"[\\p{L}\\d]", "[\\p{L}\\d]"},
            {"[^\\p{L} ]", "[^\\p{L} \\x{F8F1}]"},
            {"\\p{Uppercase_Letter}", "\\p{Uppercase_Letter}"},
            {"\\p{Zs}", "\\p{Zs}"},
        }};
        const auto& [find, perl] = fDraw.Of(kProperties);
        return {std::string(find), std::string(perl)};
    }

    Part Marker() { return {"~F", "\\x04"}; }

    /// The kind of a break is looked for where it would be if each item before it matched one character.
    Part AfterColumnBreak() {
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kOneCharacter{
            {{"a", "a"},
             {"\\d", "\\d"},
             {"\\w", "\\w"},
             {".", "[^\\n\\x{F8F0}\\x{F8F1}]"},
             {"[^ a]", "[^ a\\x{F8F1}]"},
             {"\\r", "[\\n\\x{F8F0}]"}}};
        Part marked{.nullable = true};
        for (int32_t n = fDraw.Below(3); n > 0; --n) {
            const auto& [find, perl] = fDraw.Of(kOneCharacter);
            marked += Part{std::string(find), std::string(perl)};
        }
        marked += Part{"~C", "\\x{F8F0}"};
        if (fDraw.OneIn(2)) marked += Sequence(1);
        return marked;
    }

    Part Anchor() {
        switch (fDraw.Below(6)) {
            case 0:
                // A paragraph's start and end; the perl text has a newline where the story has a paragraph end.
                return {.find = "^", .perl = "(?<![^\\n\\x{F8F0}])", .nullable = true, .looksBehind = true};
            case 1:
                return {.find = "$", .perl = "(?![^\\n\\x{F8F0}])", .nullable = true, .looksAhead = true};
            case 2:
            case 3: {
                Part boundary = Same(fDraw.OneIn(2) ? "\\b" : "\\B", true);
                boundary.looksBehind = boundary.looksAhead = true;
                return boundary;
            }
            case 4:
                // Once the text before a hit is gone, the next find starts at the start of the text again.
                return {.find = "\\A", .perl = "\\A", .nullable = true, .looksBehind = true};
            default:
                return {.find = "\\z", .perl = "\\z", .nullable = true, .looksAhead = true};
        }
    }

    Part LookAround(int32_t depth) {
        const int32_t kind = fDraw.Below(4);
        if (kind < 2) {
            const int32_t groupsBefore = fGroups;
            Part ahead = Sequence(depth + 1);
            // Perl's optimiser loses matches behind a look-ahead that may match nothing, as (?=i*?)\w*w, and
            // perl may keep what a group within a negative look-ahead took before it failed.
            if (ahead.nullable || (kind == 1 && fGroups > groupsBefore)) ahead.perlShares = false;
            ahead = ahead.Within(kind == 0 ? "(?=" : "(?!");
            ahead.nullable = ahead.looksAhead = true;
            return ahead;
        }
        // Behind, only what has one length.
        Part behind =
            (fDraw.OneIn(2) ? Literal() : Same(fDraw.OneIn(2) ? "\\d" : "\\w")).Within(kind == 2 ? "(?<=" : "(?<!");
        behind.nullable = behind.looksBehind = true;
        return behind;
    }

    Draw& fDraw;
    const Features& fFeatures;
    int32_t fGroups = 0;
    std::vector<int32_t> fClosed;  // the groups that a back-reference may name
    bool fCapturing = false;
    Features fClasses;
};

std::string ChangeLiteral(Draw& draw) {
    static constexpr std::array<std::string_view, 7> kLiterals{"[", "]", "x", "-", "ed", " ", "\\t"};
    return std::string(draw.Of(kLiterals));
}

std::string Reference(Draw& draw, const Features& features, int32_t groups) {
    std::string reference;
    if (features[static_cast<size_t>(Feature::kCaseEscapes)] && draw.OneIn(3)) {
        static constexpr std::array<std::string_view, 4> kEscapes{"\\u", "\\U", "\\l", "\\L"};
        reference += draw.Of(kEscapes);
    }
    // Groups are mostly those of the pattern; one past the last stays as typed.
    return reference + "$" + std::to_string(groups == 0 ? draw.Below(2) : draw.Below(groups + 2));
}

std::string MakeChange(Draw& draw, const Features& features, int32_t groups) {
    if (draw.OneIn(8)) return "";
    // One reference with text around it keeps the text of the group where it is.
    if (draw.OneIn(3)) return ChangeLiteral(draw) + Reference(draw, features, groups) + ChangeLiteral(draw);
    std::string change;
    for (int32_t n = 1 + draw.Below(3); n > 0; --n) {
        switch (draw.Below(6)) {
            case 0:
            case 1:
                change += ChangeLiteral(draw);
                break;
            case 2:
                change += draw.OneIn(6) ? "\\$1" : "$0";
                break;
            default:
                change += Reference(draw, features, groups);
        }
    }
    if (features[static_cast<size_t>(Feature::kParagraphs)] && draw.OneIn(8)) change += "\\r";
    return change;
}

/// Whether a text search reads the character as itself: not a quote, which finds every quote of its kind, nor an
/// anchor, nor a private-use character, which may stand for a special character.
bool IsPlain(UTF32TextChar c) {
    static constexpr std::u32string_view kQuotes = U"'\"`\u2018\u2019\u201C\u201D";
    const bool privateUse = c >= U'\uE000' && c <= U'\uF8FF';
    return c >= U' ' && kQuotes.find(c) == std::u32string_view::npos && !privateUse && !IsSteppedOver(c) &&
           c != U'\uFFFC';
}

/// Up to four characters of the story's main text, with what a search steps over left out.
GeneratedPattern PieceOfText(Draw& draw, const WideString& main) {
    WideString plain;
    for (const UTF32TextChar c : main) {
        if (c == U'\r' || IsPlain(c)) plain += c;
    }
    GeneratedPattern pattern{.find = "x", .perl = "x"};
    if (plain.empty()) return pattern;
    const auto start = static_cast<size_t>(draw.Below(static_cast<int32_t>(plain.size())));
    const WideString piece = plain.substr(start, 1 + draw.Below(4));
    pattern.find.clear();
    pattern.perl.clear();
    for (const UTF32TextChar c : piece) {
        if (c == U'\r') {
            pattern.find += "^p";
            pattern.perl += "[\\n\\x{F8F0}]";
            continue;
        }
        const std::string one = ToUTF8(WideString(1, c));
        pattern.find += one;
        pattern.perl += (c < 0x80 && std::isalnum(static_cast<int>(c)) == 0 ? "\\" : "") + one;
    }
    return pattern;
}

void MakeTextChange(Draw& draw, GeneratedCase& generated) {
    // The text escapes, and how a GREP change string spells them.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kPieces{
        {{"[", "["}, {"]", "]"}, {"x", "x"}, {"-", "-"}, {"ed", "ed"}, {" ", " "}, {"^t", "\\t"}, {"^p", "\\r"}}};
    if (draw.OneIn(8)) return;
    for (int32_t n = 1 + draw.Below(3); n > 0; --n) {
        const auto& [text, grep] = draw.Of(kPieces);
        generated.change += text;
        generated.perlChange += grep;
    }
}

/// Whether the content is text and formats alone, with no object or break, beside which empty hits go their own way.
bool HoldsTextAlone(const Json& content) {
    return std::ranges::all_of(content, [](const Json& piece) {
        return piece.is_string() ||
               (piece.contains("text") && !piece.value("attributes", Json::object()).contains("break"));
    });
}

// Words whose letters Perl takes for word characters where a narrower reading would not: spacing and other marks,
// joiners between letters; and words that fold or change case to more characters than they have.
constexpr std::array<std::string_view, 16> kScriptWords{"हिन्दी",   "नमस्ते",    "कि",  "مَرْحَبًا", "كتاب", "Straße",
                                                        "STRASSE", "strasse", "ﬁnd", "FIND",  "ǆem",  "日本",
                                                        "한국",    "Ωμέγα",   "ÉTÉ", "a1"};
constexpr std::array<std::string_view, 6> kScriptGaps{" ", ", ", " - ", "|", "=", " (x) "};

Json ScriptStory(Draw& draw) {
    std::string text;
    for (int32_t n = 2 + draw.Below(6); n > 0; --n) {
        text += draw.Of(kScriptWords);
        if (n > 1) text += draw.Of(kScriptGaps);
    }
    return Json::array({text});
}

GeneratedPattern ScriptPattern(Draw& draw) {
    // Patterns that start with "\\b" hit a word once, as no other engine does, and so are left out. Each with the
    // number of its groups.
    static constexpr std::array<std::pair<std::string_view, int32_t>, 26> kPatterns{{
        {"\\w+", 0},
        {"\\W+", 0},
        {"(\\w+)\\b", 1},
        {"\\w\\b\\W", 0},
        {"\\B\\w+", 0},
        {"\\w\\B.", 0},
        {"[[:alpha:]]+", 0},
        {"[[:^alpha:]]+", 0},
        {"[[:punct:]]", 0},
        {"[[:alnum:]]+\\b", 0},
        {"(?i)[[:upper:]]", 0},
        {"(?i)[[:lower:]]+", 0},
        {"[[:upper:]]\\w*", 0},
        {"[[:word:]]+", 0},
        {"(?i)strasse", 0},
        {"(?i)STRASSE", 0},
        {"(?i)ß", 0},
        {"(?i)s(s)", 1},
        {"(?i)fi\\w*", 0},
        {"(?i)ﬁ", 0},
        {"(?i)ǅ\\w", 0},
        {"(?i)ss\\b", 0},
        {"x[[:space:]]\\S", 0},
        {"(?i)(é)t", 1},
        {"(?i)[a-zß-]+", 0},
        {"(?i)[^ß ]+", 0},
    }};
    const auto& [pattern, groups] = draw.Of(kPatterns);
    return {.find = std::string(pattern), .perl = std::string(pattern), .groups = groups};
}

std::string ScriptChange(Draw& draw, int32_t groups) {
    static constexpr std::array<std::string_view, 6> kEscapes{"\\U", "\\L", "\\u", "\\l", "", "["};
    const std::string_view escape = draw.Of(kEscapes);
    const std::string group = "$" + std::to_string(draw.Below(groups + 1));
    return escape == "[" ? "[" + group + "]" : std::string(escape) + group + (draw.OneIn(2) ? "-" : "");
}

/// A case of the scripts group in the place of the one drawn.
void MakeScriptCase(Draw& draw, GeneratedCase& generated) {
    generated.content = ScriptStory(draw);
    generated.grep = true;
    generated.pattern = ScriptPattern(draw);
    generated.change = generated.perlChange = ScriptChange(draw, generated.pattern.groups);
}

}  // namespace

Features ParseFeatures(std::string_view text, Features base) {
    // A bare list names every group of the run; signs change the given ones.
    if (!text.empty() && text[0] != '+' && text[0] != '-') base.reset();
    while (!text.empty()) {
        const size_t comma = text.find(',');
        std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        const bool off = item.starts_with('-');
        if (off || item.starts_with('+')) item.remove_prefix(1);
        if (item == "all" || item == "none") {
            (item == "all") != off ? base.set() : base.reset();
            continue;
        }
        const auto found = std::ranges::find(kNames, item);
        if (found == kNames.end()) throw std::invalid_argument("no such group: " + std::string(item));
        base.set(static_cast<size_t>(found - kNames.begin()), !off);
    }
    return base;
}

std::string DescribeFeatures(const Features& features) {
    std::string names;
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (features[i]) names += (names.empty() ? "" : ",") + std::string(kNames[i]);
    }
    return names.empty() ? "none" : names;
}

GeneratedCase GenerateCase(uint64_t seed, const Features& features) {
    Draw draw(seed);
    GeneratedCase generated{.seed = seed};
    StoryMaker story(draw, features);
    generated.content = story.Make();
    generated.classes = story.classes;
    const bool longParagraphs = generated.classes[static_cast<size_t>(Feature::kLongParagraphs)];
    generated.grep = !features[static_cast<size_t>(Feature::kLiteral)] || !draw.OneIn(3) || longParagraphs;
    if (generated.grep && !longParagraphs && features[static_cast<size_t>(Feature::kNewTextFormats)] &&
        HoldsTextAlone(generated.content) && draw.OneIn(8)) {
        // A repeat that may match nothing hits a run of text and then the empty place behind it, where two formats
        // may meet.
        static constexpr std::array<std::string_view, 3> kRunsThenEmpty{"[^\\r]*", "\\w*", "[a-z ]*"};
        const std::string run(draw.Of(kRunsThenEmpty));
        generated.pattern = {run, run == "[^\\r]*" ? "[^\\n]*" : run};
        // Not empty: a change after each find that deletes a whole paragraph misses the empty place behind it.
        generated.change = generated.perlChange = MakeChange(draw, features, 0);
        if (generated.change.empty()) generated.change = generated.perlChange = "x";
    } else if (generated.grep) {
        generated.pattern = PatternMaker(draw, features).Make(longParagraphs);
        generated.classes |= generated.pattern.classes;
        generated.change = generated.perlChange = MakeChange(draw, features, generated.pattern.groups);
    } else {
        generated.pattern = PieceOfText(draw, ThreadsOf(generated.content).front().text);
        MakeTextChange(draw, generated);
    }
    generated.footnotes = !features[static_cast<size_t>(Feature::kFootnote)] || draw.OneIn(2);
    generated.widths = !features[static_cast<size_t>(Feature::kBackReferences)] || draw.OneIn(2);
    if (features[static_cast<size_t>(Feature::kScripts)] && draw.OneIn(4)) MakeScriptCase(draw, generated);
    return generated;
}
