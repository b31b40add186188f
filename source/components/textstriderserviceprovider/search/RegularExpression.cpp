#include "search/RegularExpression.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <boost/regex/icu.hpp>
#include <variant>

#include "search/BacktrackingBound.h"
#include "search/EngineSyntax.h"
#include "search/PerlClassSyntax.h"

#define PCRE2_CODE_UNIT_WIDTH 32
#include <pcre2.h>

#include "search/PerlClasses.h"

namespace {

using Character = RegularExpression::Character;

/// The ICU traits, with the classes of the Latin-1 characters in a table, and Perl's members for the classes that it
/// reads otherwise: "\w", which "\b" and the word anchors go by too, and the POSIX classes.
class TabulatedTraits : public boost::icu_regex_traits {
public:
    TabulatedTraits() {
        for (Character c = 0; c < kTableSize; ++c) {
            for (char_class_type bit = 1; bit != 0; bit <<= 1U) {
                if (Classify(c, bit)) fClasses[c] |= bit;
            }
        }
    }

    char_class_type lookup_classname(const Character* first, const Character* last) const {
        const std::u32string name(first, last);
        const std::optional<size_t> perl = FindPerlClass(name);
        return perl ? kFirstPerlClass << *perl : icu_regex_traits::lookup_classname(first, last);
    }

    bool isctype(Character c, char_class_type classes) const {
        return c >= 0 && c < kTableSize ? (fClasses[c] & classes) != 0 : Classify(c, classes);
    }

private:
    static constexpr Character kTableSize = 256;
    /// Perl's classes take bits of their own, beyond those of the ICU traits.
    static constexpr char_class_type kFirstPerlClass = char_class_type{1} << 48U;
    static constexpr char_class_type kPerlClasses = ((kFirstPerlClass << kPerlClassCount) - 1) & ~(kFirstPerlClass - 1);

    bool Classify(Character c, char_class_type classes) const {
        for (size_t index = 0; index < kPerlClassCount; ++index) {
            const bool asked = (classes & (kFirstPerlClass << index)) != 0;
            if (asked && IsInPerlClass(index, static_cast<UTF32TextChar>(c))) return true;
        }
        return icu_regex_traits::isctype(c, classes & ~kPerlClasses);
    }

    std::array<char_class_type, kTableSize> fClasses{};
};

/// The engine of last resort, for the few patterns that only it reads.
struct FallbackEngine {
    boost::basic_regex<Character, TabulatedTraits> regex;
    /// Kept so that a search allocates nothing. An expression is used by one thread only.
    mutable boost::match_results<const Character*> match;
};

boost::match_flag_type FallbackFlags(const RegularExpression::Subject& subject) {
    boost::match_flag_type flags = boost::match_not_dot_newline | boost::match_not_dot_null;
    if (!subject.contextStartsText) flags |= boost::match_not_bob;
    if (!subject.endsText) flags |= boost::match_not_eob;
    if (!subject.endsLine) flags |= boost::match_not_eol;
    if (!subject.endsWord) flags |= boost::match_not_eow;
    if (!subject.allowsEmptyMatchAtBegin) flags |= boost::regex_constants::match_not_initial_null;
    if (subject.anchored) flags |= boost::match_continuous;
    return flags;
}

/// Compile options: Unicode classes, and "^" and "$" at every line end, which is any of the line separators; a line
/// starts even behind the last.
constexpr uint32_t kCompileOptions =
    PCRE2_UTF | PCRE2_UCP | PCRE2_MULTILINE | PCRE2_ALT_CIRCUMFLEX | PCRE2_DUPNAMES | PCRE2_MATCH_INVALID_UTF;
/// A match's own text may hold the sign that the match is "too complex", and more than this is no reason.
constexpr size_t kErrorMessageLength = 256;
/// The stack of compiled matching, which a deep backtrack may fill: a failure to match that is reported as too complex.
constexpr size_t kLeastJITStack = size_t{64} << 10;
constexpr size_t kMostJITStack = size_t{256} << 20;

struct CodeDeleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
struct MatchContextDeleter {
    void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
};
struct JITStackDeleter {
    void operator()(pcre2_jit_stack* stack) const { pcre2_jit_stack_free(stack); }
};

/// Per thread, since a search uses it only while it runs.
pcre2_jit_stack* GetThreadJITStack() {
    thread_local const std::unique_ptr<pcre2_jit_stack, JITStackDeleter> stack(
        pcre2_jit_stack_create(kLeastJITStack, kMostJITStack, nullptr));
    return stack.get();
}

/// What the engine's callouts must know of the subject: what lies beyond its ends.
struct CalloutData {
    const RegularExpression::Subject* subject = nullptr;
};

int CheckBoundary(pcre2_callout_block* block, void* data) {
    const RegularExpression::Subject& subject = *static_cast<CalloutData*>(data)->subject;
    const bool atEnd = block->current_position == block->subject_length;
    switch (static_cast<EngineSyntax::Callout>(block->callout_number)) {
        case EngineSyntax::Callout::kTextStart:
            return block->current_position > 0 || subject.contextStartsText ? 0 : 1;
        case EngineSyntax::Callout::kTextEnd:
            return subject.endsText ? 0 : 1;
        case EngineSyntax::Callout::kWordEdge:
            return atEnd && !subject.endsWord ? 1 : 0;
    }
    return 0;
}

std::string DescribeError(int code) {
    std::array<PCRE2_UCHAR, kErrorMessageLength> message{};
    const int length = pcre2_get_error_message(code, message.data(), message.size());
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>(message[i] < 0x80 ? message[i] : '?');
    return text;
}

bool IsExhaustion(int code) {
    return code == PCRE2_ERROR_MATCHLIMIT || code == PCRE2_ERROR_DEPTHLIMIT || code == PCRE2_ERROR_HEAPLIMIT ||
           code == PCRE2_ERROR_JIT_STACKLIMIT || code == PCRE2_ERROR_NOMEMORY;
}

/// How far the bound looks for the ends of a paragraph, each way. The work that it allows for so many characters is
/// more than any pattern that Perl answers needs at one start, and looking no further keeps a search for hit after hit
/// in one long paragraph from reading the paragraph again for each of them.
constexpr int64_t kLongestLook = 4096;

bool IsLineSeparator(Character c) {
    return RegularExpression::IsLineSeparator(static_cast<UTF32TextChar>(c));
}

/// The characters from which a match may start, for the bound on the engine's work: a search that must match at its
/// start may take as much as that start's paragraph allows.
int64_t SearchedLength(const RegularExpression::Subject& subject) {
    if (!subject.anchored) return subject.end - subject.begin;
    const Character* first = subject.begin;
    const Character* const firstLooked = subject.begin - std::min(kLongestLook, subject.begin - subject.context);
    while (first > firstLooked && !IsLineSeparator(first[-1])) --first;
    const Character* last = subject.begin;
    const Character* const lastLooked = subject.begin + std::min(kLongestLook, subject.end - subject.begin);
    while (last < lastLooked && !IsLineSeparator(*last)) ++last;
    return last - first;
}

/// Whether the characters are all code points that Unicode may assign: this matcher cannot pass over others.
bool IsValidText(const Character* begin, const Character* end) {
    constexpr Character kFirstSurrogate = 0xD800;
    constexpr Character kLastSurrogate = 0xDFFF;
    constexpr Character kLastCodePoint = 0x10FFFF;
    bool valid = true;
    // Without an early exit, so that the loop is vectorised.
    for (const Character* c = begin; c < end; ++c) {
        valid &= *c >= 0 && *c <= kLastCodePoint && (*c < kFirstSurrogate || *c > kLastSurrogate);
    }
    return valid;
}

/// Where the leftmost match starts, as the engine's matcher that follows every way at once finds it.
class StartFinder {
public:
    explicit StartFinder(std::unique_ptr<pcre2_code, CodeDeleter> code)
        : fCode(std::move(code)),
          fMatch(pcre2_match_data_create(1, nullptr)),
          fContext(pcre2_match_context_create(nullptr)),
          fWorkspace(kWorkspaceSize) {
        pcre2_set_heap_limit(fContext.get(), BacktrackingBound::kHeapKibibytes);
    }

    /// Nil where no match starts; nothing if the matcher gave up.
    std::optional<const Character*> Find(const RegularExpression::Subject& subject, CalloutData& callout) const {
        if (!IsValidText(subject.context, subject.end)) return std::nullopt;
        callout.subject = &subject;
        pcre2_set_callout(fContext.get(), CheckBoundary, &callout);
        const auto work = static_cast<uint32_t>(
            BacktrackingBound::SearchBudget::Allow(BacktrackingBound::WorkFor(SearchedLength(subject))));
        pcre2_set_match_limit(fContext.get(), work);
        pcre2_set_depth_limit(fContext.get(), work);
        const auto* text = reinterpret_cast<PCRE2_SPTR>(subject.context);  // NOLINT: the same code units
        uint32_t options = PCRE2_DFA_SHORTEST | PCRE2_NO_UTF_CHECK;
        if (!subject.contextStartsText) options |= PCRE2_NOTBOL;
        if (!subject.endsLine) options |= PCRE2_NOTEOL;
        if (!subject.allowsEmptyMatchAtBegin) options |= PCRE2_NOTEMPTY_ATSTART;
        if (subject.anchored) options |= PCRE2_ANCHORED;
        const int result = pcre2_dfa_match(fCode.get(), text, static_cast<PCRE2_SIZE>(subject.end - subject.context),
                                           static_cast<PCRE2_SIZE>(subject.begin - subject.context), options,
                                           fMatch.get(), fContext.get(), fWorkspace.data(), fWorkspace.size());
        // It passes over the text as far as the start that it finds each time, which the engine does not count. The
        // start is read only from a match: otherwise it is unset.
        const Character* start =
            result >= 0 ? subject.context + pcre2_get_ovector_pointer(fMatch.get())[0] : subject.end;
        BacktrackingBound::SearchBudget::Charge(start - subject.begin + 1);
        if (result == PCRE2_ERROR_NOMATCH) return nullptr;
        if (result < 0) return std::nullopt;
        return start;
    }

private:
    static constexpr size_t kWorkspaceSize = 4096;

    std::unique_ptr<pcre2_code, CodeDeleter> fCode;
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> fMatch;
    std::unique_ptr<pcre2_match_context, MatchContextDeleter> fContext;
    mutable std::vector<int> fWorkspace;
};

/// The engine, compiled to machine code where it can be.
struct PerlEngine {
    std::unique_ptr<pcre2_code, CodeDeleter> code;
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> match;
    std::unique_ptr<pcre2_match_context, MatchContextDeleter> context;
    WideString pattern;  ///< in the engine's syntax
    uint32_t options = 0;
    /// Compiled code cannot be told to match only at the start, so it is compiled so once more, when first needed.
    mutable std::unique_ptr<PerlEngine> anchored;

    /// For a pattern that may backtrack for long, the engine's other matcher, which follows every way through the text
    /// at once, and so tells in polynomial time where the leftmost match starts. It is nil for one that it cannot read
    /// as the backtracking matcher does, with atomic groups or references.
    std::unique_ptr<StartFinder> starts;

    /// Apart, so that its address stays that which the match context was given.
    std::unique_ptr<CalloutData> callout = std::make_unique<CalloutData>();
    bool isCompiled = false;

    bool Search(const RegularExpression::Subject& subject, std::vector<RegularExpression::Group>& groups) const {
        if (!starts) return Backtrack(subject, groups);
        // The backtracking matcher decides the match, at the start found, and goes on behind it if it finds none there.
        for (RegularExpression::Subject rest = subject;;) {
            const std::optional<const Character*> start = starts->Find(rest, *callout);
            if (!start) return Backtrack(rest, groups);  // the other matcher gave up
            if (!*start) return false;
            RegularExpression::Subject at = rest;
            at.begin = *start;
            at.anchored = true;
            at.allowsEmptyMatchAtBegin = rest.allowsEmptyMatchAtBegin || *start > rest.begin;
            if (Backtrack(at, groups)) return true;
            if (rest.anchored || *start == rest.end) return false;
            rest.begin = *start + 1;
            rest.allowsEmptyMatchAtBegin = true;
        }
    }

    /// A pattern that may backtrack for long is tried one paragraph of starts at a time, so that the work that one
    /// paragraph may take is bounded by its own length, and a refusal names it.
    bool Backtrack(const RegularExpression::Subject& subject, std::vector<RegularExpression::Group>& groups) const {
        if (subject.anchored || (options & PCRE2_USE_OFFSET_LIMIT) == 0) return BacktrackOnce(subject, groups, {});
        // A paragraph longer than the bound looks is tried a stretch of its starts at a time.
        for (RegularExpression::Subject paragraph = subject;;) {
            const Character* const lastLooked = paragraph.begin + std::min(kLongestLook, subject.end - paragraph.begin);
            const Character* last = std::find_if(paragraph.begin, lastLooked, IsLineSeparator);
            if (BacktrackOnce(paragraph, groups, last)) return true;
            if (last == subject.end) return false;
            paragraph.begin = last + 1;
            paragraph.allowsEmptyMatchAtBegin = true;
        }
    }

    /// Searches for a match that starts no further than `lastStart`, if given.
    bool BacktrackOnce(const RegularExpression::Subject& subject, std::vector<RegularExpression::Group>& groups,
                       std::optional<const Character*> lastStart) const {
        if (subject.anchored && isCompiled && (options & PCRE2_ANCHORED) == 0) {
            return Anchored().BacktrackOnce(subject, groups, {});
        }
        callout->subject = &subject;
        const auto length = static_cast<PCRE2_SIZE>(subject.end - subject.context);
        const auto start = static_cast<PCRE2_SIZE>(subject.begin - subject.context);
        const int64_t starts = lastStart ? *lastStart - subject.begin + 1 : SearchedLength(subject);
        const int64_t steps = BacktrackingBound::SearchBudget::Allow(BacktrackingBound::WorkFor(starts));
        if (steps == 0) {
            BacktrackingBound::SearchBudget::SpendAll();
            throw RegularExpression::TooComplex("the search has spent its work", subject.begin);
        }
        pcre2_set_match_limit(context.get(), static_cast<uint32_t>(steps));
        pcre2_set_depth_limit(context.get(), static_cast<uint32_t>(steps));
        if ((options & PCRE2_USE_OFFSET_LIMIT) != 0) {
            pcre2_set_offset_limit(context.get(),
                                   lastStart ? static_cast<PCRE2_SIZE>(*lastStart - subject.context) : PCRE2_UNSET);
        }
        const auto* text = reinterpret_cast<PCRE2_SPTR>(subject.context);  // NOLINT: the same code units
        const int result =
            isCompiled ? pcre2_jit_match(code.get(), text, length, start, Options(subject), match.get(), context.get())
                       : pcre2_match(code.get(), text, length, start, Options(subject), match.get(), context.get());
        // Each start that the engine tried counts, beside the steps that it does not say.
        const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(match.get());
        const int64_t tried = subject.anchored ? 1
                              : result >= 0    ? static_cast<int64_t>(offsets[0] - start) + 1
                                               : starts;
        BacktrackingBound::SearchBudget::Charge(tried);
        if (result == PCRE2_ERROR_NOMATCH) return false;
        if (IsExhaustion(result)) {
            BacktrackingBound::SearchBudget::Charge(steps);
            // Within one paragraph of starts, that paragraph is the one to name.
            const bool inOneParagraph = lastStart || subject.anchored;
            throw RegularExpression::TooComplex(DescribeError(result), inOneParagraph ? subject.begin : nullptr);
        }
        if (result < 0) return false;
        const uint32_t count = pcre2_get_ovector_count(match.get());
        groups.clear();
        for (uint32_t group = 0; group < count && group <= CaptureCount(); ++group) {
            const PCRE2_SIZE first = offsets[2 * group];
            groups.push_back(first == PCRE2_UNSET ? RegularExpression::Group{}
                                                  : RegularExpression::Group{subject.context + first,
                                                                             subject.context + offsets[2 * group + 1]});
        }
        return true;
    }

    const PerlEngine& Anchored() const;

    uint32_t CaptureCount() const {
        uint32_t count = 0;
        pcre2_pattern_info(code.get(), PCRE2_INFO_CAPTURECOUNT, &count);
        return count;
    }

    static uint32_t Options(const RegularExpression::Subject& subject) {
        uint32_t options = 0;
        if (!subject.contextStartsText) options |= PCRE2_NOTBOL;
        if (!subject.endsLine) options |= PCRE2_NOTEOL;
        if (!subject.allowsEmptyMatchAtBegin) options |= PCRE2_NOTEMPTY_ATSTART;
        if (subject.anchored) options |= PCRE2_ANCHORED;
        return options;
    }
};

/// Nothing, with the reason, if the engine refuses the pattern.
std::variant<PerlEngine, std::string> CompileTranslated(const WideString& pattern, uint32_t options) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    PerlEngine engine;
    const std::unique_ptr<pcre2_compile_context, void (*)(pcre2_compile_context*)> compileContext(
        pcre2_compile_context_create(nullptr), pcre2_compile_context_free);
    pcre2_set_newline(compileContext.get(), PCRE2_NEWLINE_ANY);
    pcre2_set_compile_extra_options(compileContext.get(), PCRE2_EXTRA_ALLOW_LOOKAROUND_BSK);
    engine.code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()),  // NOLINT: the same code units
                                    pattern.size(), options, &error, &offset, compileContext.get()));
    if (!engine.code) return DescribeError(error);
    engine.pattern = pattern;
    engine.options = options;
    engine.isCompiled = pcre2_jit_compile(engine.code.get(), PCRE2_JIT_COMPLETE) == 0;
    engine.match.reset(pcre2_match_data_create_from_pattern(engine.code.get(), nullptr));
    engine.context.reset(pcre2_match_context_create(nullptr));
    pcre2_set_callout(engine.context.get(), CheckBoundary, engine.callout.get());
    pcre2_set_heap_limit(engine.context.get(), BacktrackingBound::kHeapKibibytes);
    if (engine.isCompiled) pcre2_jit_stack_assign(engine.context.get(), nullptr, GetThreadJITStack());
    return engine;
}

std::unique_ptr<StartFinder> MakeStartFinder(const WideString& pattern, uint32_t options) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    const std::unique_ptr<pcre2_compile_context, void (*)(pcre2_compile_context*)> compileContext(
        pcre2_compile_context_create(nullptr), pcre2_compile_context_free);
    pcre2_set_newline(compileContext.get(), PCRE2_NEWLINE_ANY);
    std::unique_ptr<pcre2_code, CodeDeleter> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()),  // NOLINT: the same code units
                      pattern.size(), options, &error, &offset, compileContext.get()));
    return code ? std::make_unique<StartFinder>(std::move(code)) : nullptr;
}

const PerlEngine& PerlEngine::Anchored() const {
    if (!anchored) {
        anchored =
            std::make_unique<PerlEngine>(std::get<PerlEngine>(CompileTranslated(pattern, options | PCRE2_ANCHORED)));
    }
    return *anchored;
}

/// A pattern that may backtrack for long is tried at every start, without the shortcuts by which the engine tells at
/// once that a text lacks a character that every match has: so that the work that a paragraph takes, and whether it is
/// too complex, is the same whatever text follows it.
std::variant<PerlEngine, std::string> CompilePerlEngine(WideStringView text) {
    const bool mayBacktrackForLong = EngineSyntax::MayBacktrackForLong(text);
    const WideString pattern = EngineSyntax::Translate(PerlClassSyntax::Translate(text));
    auto compiled = CompileTranslated(
        pattern, kCompileOptions | (mayBacktrackForLong ? PCRE2_NO_START_OPTIMIZE | PCRE2_USE_OFFSET_LIMIT : 0));
    auto* engine = std::get_if<PerlEngine>(&compiled);
    if (engine && mayBacktrackForLong && EngineSyntax::FollowsEveryWayAlike(text)) {
        engine->starts = MakeStartFinder(pattern, kCompileOptions & ~PCRE2_MATCH_INVALID_UTF);
    }
    return compiled;
}

}  // namespace

struct RegularExpression::Compiled {
    std::variant<PerlEngine, FallbackEngine> engine;
};

RegularExpression::RegularExpression(WideStringView text) {
    auto perl = CompilePerlEngine(text);
    if (auto* engine = std::get_if<PerlEngine>(&perl)) {
        fCompiled = std::make_shared<Compiled>(Compiled{std::move(*engine)});
        return;
    }
    std::vector<Character> characters(text.begin(), text.end());
    characters.push_back(0);  // so that even an empty text has an address
    try {
        FallbackEngine fallback;
        fallback.regex.assign(characters.data(), text.size(), boost::regex_constants::perl);
        fCompiled = std::make_shared<Compiled>(Compiled{std::move(fallback)});
    } catch (const std::exception& error) {
        fError = error.what();
    }
}

bool RegularExpression::Search(const Subject& subject, std::vector<Group>& groups) const {
    if (!fCompiled) return false;
    if (const auto* perl = std::get_if<PerlEngine>(&fCompiled->engine)) return perl->Search(subject, groups);
    const auto& [regex, match] = std::get<FallbackEngine>(fCompiled->engine);
    try {
        if (!boost::regex_search(subject.begin, subject.end, match, regex, FallbackFlags(subject), subject.context)) {
            return false;
        }
    } catch (const std::exception& error) {
        throw TooComplex(error.what());
    }
    groups.clear();
    for (const auto& group : match) groups.push_back(group.matched ? Group{group.first, group.second} : Group{});
    return true;
}

bool RegularExpression::IsWordCharacter(UTF32TextChar c) {
    return IsPerlWordCharacter(c);
}

bool RegularExpression::IsLineSeparator(UTF32TextChar c) {
    return c == U'\n' || c == U'\v' || c == U'\f' || c == U'\r' || c == U'\u0085' || c == U'\u2028' || c == U'\u2029';
}
