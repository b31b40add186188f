#include <memory>
#include <set>
#include <stdexcept>

#include "Comparisons.h"
#include "Corpus.h"
#include "Reference.h"
#include "Session.h"
#include "host/core/StringUtils.h"

// Patterns that a backtracking engine finds hard, changed all over the start of the dictionary, against perl or
// grep -P on the same text. Each row also checks that both find the same number of hits.

namespace {

constexpr size_t kTextLength = 1'000'000;
/// The most that a change-all may cost, as a multiple of the reference.
constexpr double kReferenceLimit = 10;
constexpr size_t kRunsOfA = 2000;
constexpr size_t kLengthOfRun = 40;

WideStringView GetText() {
    return GetCorpus().substr(0, kTextLength);
}

/// `\b(?:…)\b` of the first `count` different words of three letters or more in the text.
std::string MakeAlternation(size_t count) {
    const std::string text = ToUTF8(GetText());
    std::set<std::string> seen;
    std::string alternation;
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (size_t i = 0; i < text.size() && seen.size() < count;) {
        size_t end = i;
        while (end < text.size() && isLetter(text[end])) ++end;
        if (end - i >= 3 && seen.insert(text.substr(i, end - i)).second) {
            alternation += (alternation.empty() ? "" : "|") + text.substr(i, end - i);
        }
        i = std::max(end, i + 1);
    }
    return R"(\b(?:)" + alternation + R"()\b)";
}

/// Paragraphs of nothing but "a", in which "(a*)*b" has nothing to find.
const WideString& GetRunsOfA() {
    static const WideString text = [] {
        WideString runs;
        for (size_t i = 0; i < kRunsOfA; ++i) runs += WideString(kLengthOfRun, U'a') + U'\r';
        return runs;
    }();
    return text;
}

enum class Reference { kPerl, kGrep };

struct GrepRow {
    const char* name;
    std::string pattern;
    Reference reference = Reference::kPerl;
    WideStringView (*text)() = GetText;
};

Comparison MakeComparison(const GrepRow& row) {
    const auto referenceHits = std::make_shared<size_t>(0);
    const auto baseline = [row, referenceHits] {
        const ReferenceRun run =
            row.reference == Reference::kPerl ? RunPerl(row.pattern, row.text()) : RunGrep(row.pattern, row.text());
        *referenceHits = run.hits;
        return run.seconds;
    };
    const auto subject = [row, referenceHits] {
        Session session(row.text());
        session.Do({{"do", "options"}, {"mode", "grep"}, {"find", row.pattern}, {"change", "X"}});
        Json answer;
        const double seconds = Time([&] { answer = session.Do({{"do", "changeAll"}}); });
        if (!answer.contains("count") || answer["count"] != *referenceHits) {
            throw std::runtime_error(std::string(row.name) + ": " + answer.dump() + " where the reference found " +
                                     std::to_string(*referenceHits));
        }
        return seconds;
    };
    return {std::string("grep/") + row.name, subject, baseline, kReferenceLimit};
}

std::vector<Comparison> MakeRows() {
    const GrepRow rows[] = {
        {"alternation-100-words", MakeAlternation(100)},
        {"alternation-3000-words", MakeAlternation(3000)},
        {"alternation-10000-words", MakeAlternation(10000)},
        {"nested-repeats", R"((\w+\s?)+;)"},
        {"nested-repeats-behind-a-look-ahead", R"((?=\w)(\w+\s?)+;)"},
        {"nested-repeats-with-a-reference", R"((\w)\1(\w+\s?)+;)"},
        {"no-match-nested-repeats", "(a*)*b", Reference::kPerl, [] { return WideStringView(GetRunsOfA()); }},
        {"repeated-group-grep-P", "(.*,){12}", Reference::kGrep},
        // Perl remembers where a repeat has failed; the engine is told where a match can start by its other matcher.
        {"nested-repeats-beside-a-negative-look-ahead", R"((\w+\s?)+;(?!\s))"},
        {"nested-repeats-beside-a-look-behind", R"((\w+\s?)+$(?<=\.))"},
        {"repeated-group", "(.*,){12}"},
    };
    std::vector<Comparison> comparisons;
    for (const GrepRow& row : rows) comparisons.push_back(MakeComparison(row));
    return comparisons;
}

const ComparisonTable kRows(MakeRows());

}  // namespace
