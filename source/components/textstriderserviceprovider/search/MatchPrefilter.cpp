#include "search/MatchPrefilter.h"

#include <re2/re2.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <numeric>
#include <tuple>

#include "host/core/StringUtils.h"
#include "search/GrepTokens.h"

namespace {

using Character = RegularExpression::Character;
/// For each character below a limit, whether it is one.
using Members = std::vector<bool>;

constexpr Character kFirstWide = 0x80;
constexpr Character kFirstAstral = 0x10000;
constexpr Character kLastCodePoint = 0x10FFFF;
constexpr Character kFirstSurrogate = 0xD800;
constexpr Character kLastSurrogate = 0xDFFF;
constexpr char32_t kReplacementCharacter = U'\uFFFD';
/// The second engine refuses larger counts, and they would make its automaton huge.
constexpr int kMostRepeats = 1000;
/// Its automaton may take this much memory; with less, a long alternation would make it fall back to a slow search.
constexpr int64_t kProgramMemory = int64_t{128} << 20;

bool IsValidCodePoint(Character c) {
    return c >= 0 && c <= kLastCodePoint && (c < kFirstSurrogate || c > kLastSurrogate);
}

void AppendUTF8(std::string& out, char32_t c) {
    constexpr int kSixBits = 6;
    constexpr char32_t kLow = 0x3F;
    constexpr char32_t kFollower = 0x80;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> kSixBits));
        out += static_cast<char>(kFollower | (c & kLow));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> (2 * kSixBits)));
        out += static_cast<char>(kFollower | ((c >> kSixBits) & kLow));
        out += static_cast<char>(kFollower | (c & kLow));
    } else {
        out += static_cast<char>(0xF0 | (c >> (3 * kSixBits)));
        out += static_cast<char>(kFollower | ((c >> (2 * kSixBits)) & kLow));
        out += static_cast<char>(kFollower | ((c >> kSixBits) & kLow));
        out += static_cast<char>(kFollower | (c & kLow));
    }
}

/// What the mirror holds for a character: one line feed for every line separator.
/// Word characters beyond ASCII all become this one, since the second engine takes only ASCII letters for words.
constexpr char kWideWordStandIn = '_';

bool IsWideWordCharacter(Character c) {
    return c >= kFirstWide && RegularExpression::IsWordCharacter(static_cast<UTF32TextChar>(c));
}

/// What the mirror holds for a character: one line feed for every line separator, and one stand-in for every word
/// character beyond ASCII.
char32_t MirroredCharacter(Character c) {
    if (RegularExpression::IsLineSeparator(static_cast<UTF32TextChar>(c))) return U'\n';
    if (IsWideWordCharacter(c)) return kWideWordStandIn;
    return IsValidCodePoint(c) ? static_cast<char32_t>(c) : kReplacementCharacter;
}

std::string HexEscape(Character c) {
    std::array<char, 8> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<uint32_t>(c), 16).ptr;
    return "\\x{" + std::string(digits.data(), end) + "}";
}

/// The characters below `limit` that one piece of the first engine's syntax, which stands for one character, matches,
/// as the first engine itself says. Nothing when the piece may match something else than one character.
std::optional<Members> AskMembers(WideStringView piece, bool ignoresCase, Character limit) {
    const RegularExpression regex((ignoresCase ? U"(?i)(?:" : U"(?:") + WideString(piece) + U")");
    if (regex.GetError()) return std::nullopt;
    Members members(static_cast<size_t>(limit));
    std::vector<RegularExpression::Group> groups;
    for (Character c = 0; c < limit; ++c) {
        if (c >= kFirstSurrogate && c <= kLastSurrogate) continue;
        const std::array<Character, 2> text{c, 0};
        const RegularExpression::Subject subject{.context = text.data(), .begin = text.data(), .end = &text[1]};
        if (!regex.Search(subject, groups)) continue;
        if (groups.front().begin != text.data() || groups.front().end != &text[1]) return std::nullopt;
        members[c] = true;
    }
    return members;
}

/// The same, asked only once a thread for each piece: the answer over all the characters below 65536 takes a while.
const std::optional<Members>& AskMembersOnce(WideStringView piece, bool ignoresCase, Character limit) {
    thread_local std::map<std::tuple<WideString, bool, Character>, std::optional<Members>> answers;
    const auto key = std::make_tuple(WideString(piece), ignoresCase, limit);
    auto found = answers.find(key);
    if (found == answers.end()) found = answers.emplace(key, AskMembers(piece, ignoresCase, limit)).first;
    return found->second;
}

/// Members in the second engine's syntax, over the mirrored text: any line separator is the line feed there, and any
/// word character beyond ASCII the stand-in. With `andBeyond`, every character from the limit of the members on too.
std::string ClassOf(Members members, bool andBeyond = false) {
    for (Character c = kFirstWide; c < std::ssize(members); ++c) {
        if (!members[c] || !IsWideWordCharacter(c)) continue;
        members[kWideWordStandIn] = true;
        members[c] = false;
    }
    for (const Character separator :
         {Character{'\f'}, Character{'\r'}, Character{0x85}, Character{0x2028}, Character{0x2029}}) {
        if (separator >= std::ssize(members) || !members[separator]) continue;
        members['\n'] = true;
        members[separator] = false;
    }
    std::string text;
    for (Character c = 0; c < std::ssize(members);) {
        if (!members[c]) {
            ++c;
            continue;
        }
        Character last = c;
        while (last + 1 < std::ssize(members) && members[last + 1]) ++last;
        text += last == c ? HexEscape(c) : HexEscape(c) + "-" + HexEscape(last);
        c = last + 1;
    }
    if (andBeyond) text += HexEscape(static_cast<Character>(members.size())) + "-" + HexEscape(kLastCodePoint);
    return text.empty() ? "[^\\x00-\\x{10ffff}]" : "[" + text + "]";
}

/// Whether the first engine's word characters among ASCII are the second engine's, which "\b" goes by there.
bool HasSameASCIIWords() {
    static const bool same = [] {
        Members expected(kFirstWide);
        for (Character c = 0; c < kFirstWide; ++c) {
            expected[c] = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        }
        return AskMembers(U"\\w", false, kFirstWide) == expected;
    }();
    return same;
}

/// Rewrites an expression of the first engine for the second, construct by construct, and gives up at the first that
/// has no counterpart.
class Translator {
public:
    /// Classes are read for the characters below `classLimit` only, and text with others is not for the translation.
    Translator(WideStringView expression, Character classLimit)
        : fExpression(expression), fTokens(TokenizeGrepPattern(expression)), fClassLimit(classLimit) {}

    bool Run() {
        for (fIndex = 0; fIndex < fTokens.size(); ++fIndex) {
            if (!TranslateToken(fTokens[fIndex])) return false;
        }
        return fFrames.size() == 1;
    }

    const std::string& GetText() const { return fText; }
    bool ReadsUnicodeAlike() const { return fReadsUnicodeAlike; }
    bool RepeatsChoices() const { return fRepeatsChoices; }
    bool ReadsBeyondMatch() const { return fReadsBeyondMatch; }

private:
    enum class Last { kNothing, kAtom, kAssertion, kRepeat, kLazyRepeat };

    size_t OffsetOf(const GrepToken& token) const { return token.text.data() - fExpression.data(); }
    WideStringView Rest() const { return fExpression.substr(OffsetOf(fTokens[fIndex])); }

    /// Moves past the tokens that make up the next `length` characters, less the one that the loop steps over.
    void Skip(size_t length) {
        const size_t end = OffsetOf(fTokens[fIndex]) + length;
        while (fIndex + 1 < fTokens.size() && OffsetOf(fTokens[fIndex + 1]) < end) ++fIndex;
    }

    bool TranslateToken(const GrepToken& token) {
        if (token.character) return AppendLiteral(*token.character);
        const WideStringView text = token.text;
        if (text == U"\\Q" || text == U"\\E" || text.starts_with(U"(?#")) return true;
        if (text == U"[" || text == U"[^") return AppendBracketClass();
        if (text == U"(") return OpenGroup();
        if (text == U")") return CloseGroup();
        if (text == U"|") {
            fFrames.back().holdsChoice = true;
            return Append("|", Last::kNothing);
        }
        if (text == U"*" || text == U"+" || text == U"?") return AppendRepeat(text);
        if (text == U"{") return AppendCountedRepeat();
        if (text == U".") return Append("[^\\n]", Last::kAtom);
        if (text == U"^") return Append("(?m:^)", Last::kAssertion);
        if (text == U"$") return Append("(?m:$)", Last::kAssertion);
        if (text.size() == 2 && text[0] == U'\\') return AppendEscape(text);
        return false;
    }

    bool Append(std::string_view text, Last last) {
        fLastGroupHoldsChoice = false;
        fText += text;
        fLast = last;
        return true;
    }

    bool AppendLiteral(UTF32TextChar c) {
        const auto character = static_cast<Character>(c);
        if (!IsValidCodePoint(character)) return false;
        if (RegularExpression::IsLineSeparator(c)) return Append("\\n", Last::kAtom);
        const bool isPlain = (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
        if (isPlain) return Append(std::string(1, static_cast<char>(c)), Last::kAtom);
        if (c < kFirstWide) return Append(HexEscape(character), Last::kAtom);
        if (IsWideWordCharacter(character)) return Append(HexEscape(kWideWordStandIn), Last::kAtom);
        std::string bytes;
        AppendUTF8(bytes, c);
        return Append(bytes, Last::kAtom);
    }

    /// The members of a class are asked of the first engine, which leaves no doubt about what it means; that answer
    /// holds for ASCII only.
    bool AppendClass(WideStringView piece) {
        const std::optional<Members>& members = AskMembersOnce(piece, fIgnoresCase, fClassLimit);
        fReadsUnicodeAlike = false;
        return members && Append(ClassOf(*members), Last::kAtom);
    }

    bool AppendBracketClass() {
        const size_t start = OffsetOf(fTokens[fIndex]);
        for (size_t end = fIndex + 1; end < fTokens.size(); ++end) {
            const GrepToken& token = fTokens[end];
            if (token.context != GrepToken::Context::kPlain || !token.IsSyntax(U"]")) continue;
            fIndex = end;
            return AppendClass(fExpression.substr(start, OffsetOf(token) + 1 - start));
        }
        return false;
    }

    bool AppendEscape(WideStringView text) {
        switch (text[1]) {
            case U'b':
            case U'B':
            case U'<':
            case U'>':
                // A word's start or end is a word boundary all the same.
                fReadsUnicodeAlike = false;
                return HasSameASCIIWords() && Append(text[1] == U'B' ? "\\B" : "\\b", Last::kAssertion);
            case U'A':
            case U'`':
                return Append("\\A", Last::kAssertion);
            case U'z':
            case U'\'':
                return Append("\\z", Last::kAssertion);
            case U'd':
            case U'D':
            case U'w':
            case U'W':
            case U's':
            case U'S':
            case U'h':
            case U'H':
            case U'v':
            case U'V':
                return AppendClass(text);
            default:
                return text[1] >= U'1' && text[1] <= U'9' && AppendBackReference(text[1] - U'0');
        }
    }

    /// What a group captured matches the group, unless the group took no part; so the group's own translation, made
    /// optional, stands for it. A reference whose group is not yet closed, or that reads case otherwise, is refused,
    /// and so is one that a digit follows, which the engines may read as a larger number.
    bool AppendBackReference(size_t number) {
        if (fIndex + 1 < fTokens.size()) {
            const std::optional<UTF32TextChar> next = fTokens[fIndex + 1].character;
            if (next.value_or(0) >= U'0' && next.value_or(0) <= U'9') return false;
        }
        if (number >= fCaptures.size()) return false;
        const std::optional<Capture>& capture = fCaptures[number];
        if (!capture || capture->ignoresCase != fIgnoresCase) return false;
        Append("(?:(?:" + capture->text + ")?)", Last::kAtom);
        fLastGroupHoldsChoice = true;
        return true;
    }

    /// Whether the group that opens here closes with the last token.
    bool EndsExpression() const {
        size_t depth = 0;
        for (size_t i = fIndex; i < fTokens.size(); ++i) {
            const GrepToken& token = fTokens[i];
            if (token.context != GrepToken::Context::kPlain) continue;
            if (token.IsSyntax(U"(")) ++depth;
            if (token.IsSyntax(U")") && --depth == 0) return i + 1 == fTokens.size();
        }
        return false;
    }

    /// A look-around is read as if it always held, which every match of the engine's still does. Groups within it
    /// are counted, for the references that follow, but cannot be referred to.
    bool SkipLookAround() {
        size_t depth = 0;
        for (; fIndex < fTokens.size(); ++fIndex) {
            const GrepToken& token = fTokens[fIndex];
            if (token.context != GrepToken::Context::kPlain) continue;
            if (token.IsSyntax(U"(")) {
                ++depth;
                const WideStringView rest = Rest();
                if (!rest.starts_with(U"(?")) {
                    fCaptures.emplace_back();
                } else if (std::ranges::none_of(kLookArounds, [&](WideStringView s) { return rest.starts_with(s); }) &&
                           !rest.starts_with(U"(?:")) {
                    return false;
                }
            } else if (token.IsSyntax(U")") && --depth == 0) {
                return Append("", Last::kAssertion);
            }
        }
        return false;
    }

    /// A negative look-ahead of one character at the end is a character outside it, or the end, which the second engine
    /// reads as taking part in the match: so that it rules out the starts of those that the look-ahead fails. At the
    /// end of a subject that the text goes on behind, the end stands for the character that follows, more loosely.
    bool AppendLastNegativeLookAhead() {
        const size_t open = fIndex;
        const WideStringView inside = Rest().substr(3, OffsetOf(fTokens.back()) - OffsetOf(fTokens[open]) - 3);
        const std::vector<GrepToken> tokens = TokenizeGrepPattern(inside);
        const bool isBracketClass =
            !tokens.empty() && (tokens.front().IsSyntax(U"[") || tokens.front().IsSyntax(U"[^")) &&
            tokens.back().IsSyntax(U"]") && tokens.back().context == GrepToken::Context::kPlain &&
            std::ranges::all_of(std::span(tokens).subspan(1, tokens.size() - 2),
                                [](const GrepToken& token) { return token.IsInClass(); });
        const std::optional<Members>& members =
            tokens.size() == 1 || isBracketClass ? AskMembersOnce(inside, fIgnoresCase, fClassLimit) : std::nullopt;
        if (!members) return SkipLookAround();
        Members outside(members->size());
        for (Character c = 0; c < std::ssize(outside); ++c) {
            outside[c] = !(*members)[c] && (c < kFirstSurrogate || c > kLastSurrogate);
        }
        fReadsUnicodeAlike = false;
        fReadsBeyondMatch = true;
        fIndex = fTokens.size() - 1;
        return Append("(?:" + ClassOf(outside, true) + "|\\z)", Last::kAtom);
    }

    /// Groups capture nothing in the second engine; of the flags only case folding has a counterpart.
    bool OpenGroup() {
        const WideStringView rest = Rest();
        if (rest.starts_with(U"(*")) return false;
        if (!rest.starts_with(U"(?")) {
            OpenFrame();
            fFrames.back().capture = fCaptures.size();
            fCaptures.emplace_back();
            Append("(", Last::kNothing);
            fFrames.back().textStart = fText.size();
            return true;
        }
        if (rest.starts_with(U"(?=") && fFrames.size() == 1 && EndsExpression()) {
            // What follows the match then need not be kept apart from it.
            Skip(3);
            OpenFrame();
            return Append("(?:", Last::kNothing);
        }
        if (rest.starts_with(U"(?!") && fFrames.size() == 1 && EndsExpression()) return AppendLastNegativeLookAhead();
        if (std::ranges::any_of(kLookArounds, [&](WideStringView s) { return rest.starts_with(s); }))
            return SkipLookAround();
        if (rest.starts_with(U"(?:")) {
            Skip(3);
            OpenFrame();
            return Append("(?:", Last::kNothing);
        }
        for (const auto& [flags, ignoresCase, opensGroup] : kCaseFlags) {
            if (!rest.starts_with(flags)) continue;
            // The engines fold the case of some characters beyond ASCII differently.
            if (fClassLimit > kFirstWide) return false;
            Skip(flags.size());
            fReadsUnicodeAlike = false;
            if (opensGroup) OpenFrame();
            fIgnoresCase = ignoresCase;
            return Append(ToUTF8(flags), Last::kNothing);
        }
        return false;
    }

    bool CloseGroup() {
        if (fFrames.size() == 1) return false;
        const Frame group = fFrames.back();
        fFrames.pop_back();
        fIgnoresCase = group.ignoresCase;
        fFrames.back().holdsChoice = fFrames.back().holdsChoice || group.holdsChoice;
        if (group.capture)
            fCaptures[*group.capture] =
                Capture{.text = fText.substr(group.textStart), .ignoresCase = group.ignoresCase};
        Append(")", Last::kAtom);
        fLastGroupHoldsChoice = group.holdsChoice;
        return true;
    }

    /// Notes a repeat of the last atom.
    void NoteRepeat() {
        fRepeatsChoices = fRepeatsChoices || fLastGroupHoldsChoice;
        fFrames.back().holdsChoice = true;
    }

    void OpenFrame() { fFrames.push_back({.ignoresCase = fIgnoresCase}); }

    /// A repeat of a repeat is lazy with "?" and possessive otherwise, which the second engine has not; nor does
    /// it repeat an assertion.
    bool AppendRepeat(WideStringView text) {
        if (fLast == Last::kRepeat && text == U"?") return Append("?", Last::kLazyRepeat);
        if (fLast != Last::kAtom) return false;
        NoteRepeat();
        return Append(ToUTF8(text), Last::kRepeat);
    }

    /// Only "{n}", "{n,}" and "{n,m}" are taken: the engines differ on what else a brace may begin.
    bool AppendCountedRepeat() {
        if (fLast != Last::kAtom) return false;
        const WideStringView rest = Rest();
        const size_t close = rest.find(U'}');
        if (close == WideStringView::npos) return false;
        const ZQString inside = ToUTF8(rest.substr(1, close - 1));
        const size_t comma = inside.find(',');
        const auto readCount = [](std::string_view digits) -> std::optional<int> {
            int value = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
            return value <= kMostRepeats ? std::optional(value) : std::nullopt;
        };
        const std::string_view whole(inside);
        const auto least = readCount(whole.substr(0, comma));
        if (!least) return false;
        if (comma != std::string_view::npos && comma + 1 < whole.size()) {
            const auto most = readCount(whole.substr(comma + 1));
            if (!most || *most < *least) return false;
        }
        Skip(close + 1);
        NoteRepeat();
        return Append("{" + inside + "}", Last::kRepeat);
    }

    struct CaseFlags {
        WideStringView text;
        bool ignoresCase;
        bool opensGroup;
    };
    static constexpr std::array kCaseFlags{
        CaseFlags{U"(?i)", true, false},
        CaseFlags{U"(?-i)", false, false},
        CaseFlags{U"(?i:", true, true},
        CaseFlags{U"(?-i:", false, true},
    };

    WideStringView fExpression;
    std::vector<GrepToken> fTokens;
    size_t fIndex = 0;
    std::string fText;
    /// Each group that is open, the outermost first, with the case folding from before it.
    struct Frame {
        bool ignoresCase = false;
        bool holdsChoice = false;
        std::optional<size_t> capture;  ///< its number, if it captures
        size_t textStart = 0;           ///< where its translation begins
    };
    static constexpr std::array<WideStringView, 4> kLookArounds{U"(?=", U"(?!", U"(?<=", U"(?<!"};
    /// The translation of each capturing group, by number, once it is closed.
    struct Capture {
        std::string text;
        bool ignoresCase = false;
    };
    std::vector<std::optional<Capture>> fCaptures{std::nullopt};

    Last fLast = Last::kNothing;
    bool fIgnoresCase = false;
    std::vector<Frame> fFrames{Frame{}};
    bool fLastGroupHoldsChoice = false;  ///< of the atom just written, if it is a group
    bool fRepeatsChoices = false;
    bool fReadsBeyondMatch = false;
    Character fClassLimit;
    bool fReadsUnicodeAlike = true;
};

}  // namespace

void PrefilterText::Mirror(std::span<const Character> characters, uint64_t generation) {
    if (fGeneration == generation) return;
    fGeneration = generation;
    fBytes.clear();
    fBytes.reserve(characters.size());
    for (std::vector<int32_t>& indices : fIndicesOfKind) indices.clear();
    fExtraBytesBefore.assign(1, 0);
    for (size_t i = 0; i < characters.size(); ++i) {
        const Character c = characters[i];
        if (c >= 0 && c < kFirstWide) [[likely]] {
            fBytes += c == '\f' || c == '\r' ? '\n' : static_cast<char>(c);
            continue;
        }
        const size_t before = fBytes.size();
        AppendUTF8(fBytes, MirroredCharacter(c));
        const auto index = static_cast<int32_t>(i);
        fIndicesOfKind[kWide].push_back(index);
        if (!IsValidCodePoint(c) || c >= kFirstAstral) fIndicesOfKind[kAstral].push_back(index);
        fExtraBytesBefore.push_back(fExtraBytesBefore.back() + static_cast<int32_t>(fBytes.size() - before - 1));
    }
}

bool PrefilterText::Holds(Kind kind, int32_t first, int32_t last) const {
    const std::vector<int32_t>& indices = fIndicesOfKind[static_cast<size_t>(kind)];
    const auto found = std::ranges::lower_bound(indices, first);
    return found != indices.end() && *found < last;
}

int32_t PrefilterText::ByteOf(int32_t index) const {
    const auto wideBefore = std::ranges::lower_bound(WideIndices(), index) - WideIndices().begin();
    return index + fExtraBytesBefore[wideBefore];
}

int32_t PrefilterText::IndexOf(int32_t byte) const {
    // How many wide characters begin before the byte, each of which takes the bytes after it one index further.
    size_t low = 0;
    size_t high = WideIndices().size();
    while (low < high) {
        const size_t middle = std::midpoint(low, high);
        if (WideIndices()[middle] + fExtraBytesBefore[middle] < byte) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return byte - fExtraBytesBefore[low];
}

std::unique_ptr<re2::RE2> CompileForPrefilter(const std::string& text) {
    RE2::Options options;
    options.set_encoding(RE2::Options::EncodingUTF8);
    options.set_log_errors(false);
    options.set_never_capture(true);
    options.set_max_mem(kProgramMemory);
    auto program = std::make_unique<RE2>(text, options);
    return program->ok() ? std::move(program) : nullptr;
}

std::unique_ptr<const MatchPrefilter> MatchPrefilter::Make(WideStringView expression) {
    Translator translator(expression, kFirstWide);
    if (!translator.Run()) return nullptr;
    auto program = CompileForPrefilter(translator.GetText());
    if (!program) return nullptr;
    return std::make_unique<const MatchPrefilter>(expression, std::move(program), translator.ReadsUnicodeAlike(),
                                                  translator.RepeatsChoices(), translator.ReadsBeyondMatch());
}

MatchPrefilter::MatchPrefilter(WideStringView expression, std::unique_ptr<re2::RE2> program, bool readsUnicodeAlike,
                               bool repeatsChoices, bool readsBeyondMatch)
    : fExpression(expression),
      fProgram(std::move(program)),
      fReadsUnicodeAlike(readsUnicodeAlike),
      fRepeatsChoices(repeatsChoices),
      fReadsBeyondMatch(readsBeyondMatch) {}

const re2::RE2* MatchPrefilter::GetWideProgram() const {
    if (!fWideProgram) {
        Translator translator(fExpression, kFirstAstral);
        fWideProgram = translator.Run() ? CompileForPrefilter(translator.GetText()) : nullptr;
    }
    return fWideProgram->get();
}

MatchPrefilter::~MatchPrefilter() = default;

const std::string& MatchPrefilter::GetTranslation() const {
    return fProgram->pattern();
}

MatchPrefilter::Start MatchPrefilter::FindStart(const PrefilterText& text, std::span<const Character> characters,
                                                const RegularExpression::Subject& subject) const {
    const auto indexOf = [&](const Character* c) { return static_cast<int32_t>(c - characters.data()); };
    const int32_t context = indexOf(subject.context);
    const int32_t begin = indexOf(subject.begin);
    const int32_t end = indexOf(subject.end);
    // The second engine knows what lies beyond the end only by seeing it: then all three flags must come from the
    // character that follows.
    const bool seesNext = !subject.endsText;
    if (!seesNext && (!subject.endsLine || !subject.endsWord)) return {};
    const int32_t last = seesNext ? end + 1 : end;
    if (last > std::ssize(characters) || (begin == context && !subject.contextStartsText)) return {};
    const re2::RE2* program = fProgram.get();
    if (!fReadsUnicodeAlike && text.Holds(PrefilterText::kWide, context, last)) {
        program = GetWideProgram();
        if (!program || text.Holds(PrefilterText::kAstral, context, last)) return {};
    }

    const int32_t contextByte = text.ByteOf(context);
    const re2::StringPiece whole(text.Bytes().data() + contextByte, text.ByteOf(last) - contextByte);
    re2::StringPiece match;
    // The second engine steps through bytes before a match, and so may find an empty one within a character. No match
    // of the first can start there, nor before the next character, since the second would have found that first.
    int32_t start = begin;
    // A match that ends at the subject's end may take in the character behind it.
    const int32_t reach = fReadsBeyondMatch ? last : end;
    for (;;) {
        if (!program->Match(whole, text.ByteOf(start) - contextByte, text.ByteOf(reach) - contextByte, RE2::UNANCHORED,
                            &match, 1)) {
            return {.verdict = Verdict::kNoMatch};
        }
        const auto startByte = static_cast<int32_t>(match.data() - text.Bytes().data());
        start = text.IndexOf(startByte);
        while (text.ByteOf(start) < startByte) ++start;
        if (text.ByteOf(start) == startByte) break;
    }
    if (start > end) return {.verdict = Verdict::kNoMatch};
    return {.verdict = Verdict::kMayStart, .at = characters.data() + start};
}
