/*
 * Turns a job into the engine's options request, and runs the same job on a plain string to give
 * the time it is compared with. Replace picks the way: Boost's regular expressions for grep,
 * otherwise a Horspool search whose hits ReplaceLiteral copies around.
 */
#include "Jobs.h"

#include <benchmark/benchmark.h>

#include <boost/regex/icu.hpp>
#include <functional>

#include "Comparisons.h"
#include "Corpus.h"
#include "host/core/StringUtils.h"

namespace {

UTF32TextChar Fold(UTF32TextChar c) {
    return static_cast<UTF32TextChar>(u_toupper(static_cast<UChar32>(c)));
}

// An index before the start has wrapped round to a huge size_t, so the one bounds check covers
// both ends of the text.
bool IsWordAt(WideStringView text, size_t index) {
    return index < text.size() && u_isalnum(static_cast<UChar32>(text[index]));
}

template <class Searcher>
WideString ReplaceLiteral(WideStringView text, const Searcher& searcher, WideStringView change, bool wholeWord) {
    WideString result;
    result.reserve(text.size());
    auto copied = text.begin();
    for (auto hit = searcher(text.begin(), text.end()); hit.first != text.end();
         hit = searcher(hit.second, text.end())) {
        // In "other" the hit "the" has "o" before it and is passed over. `copied` stays put, so
        // the rejected hit is copied along with the next stretch.
        if (wholeWord && (IsWordAt(text, hit.first - text.begin() - 1) || IsWordAt(text, hit.second - text.begin()))) {
            continue;
        }
        result.append(copied, hit.first).append(change);
        copied = hit.second;
    }
    // append returns an lvalue reference, which would be copied without the move.
    return std::move(result.append(copied, text.end()));
}

WideString ReplaceMatches(WideStringView text, const Job& job) {
    WideString result;
    result.reserve(text.size());
    boost::u32regex_replace(std::back_inserter(result), text.begin(), text.end(), boost::make_u32regex(job.find),
                            ToWide(job.change));
    return result;
}

WideString Replace(WideStringView text, const Job& job) {
    if (job.isGrep) return ReplaceMatches(text, job);
    const WideString find = ToWide(job.find);
    if (!job.isAnyCaseWholeWord) {
        return ReplaceLiteral(text, std::boyer_moore_horspool_searcher(find.begin(), find.end()), ToWide(job.change),
                              false);
    }
    // Hash and equality must fold alike: if "T" and "t" hashed apart, the skip table could jump
    // over a hit. The searcher holds iterators into `find`, which has to outlive it.
    const std::boyer_moore_horspool_searcher searcher(
        find.begin(), find.end(), [](UTF32TextChar c) -> size_t { return Fold(c); },
        [](UTF32TextChar a, UTF32TextChar b) { return Fold(a) == Fold(b); });
    return ReplaceLiteral(text, searcher, ToWide(job.change), true);
}

}  // namespace

Json Job::GetOptions() const {
    return {{"do", "options"},  {"mode", isGrep ? "grep" : "text"},     {"find", find},
            {"change", change}, {"caseSensitive", !isAnyCaseWholeWord}, {"wholeWord", isAnyCaseWholeWord}};
}

double TimeOnFlatBuffer(const Job& job) {
    // Fetched outside the timed work, so that a first call's reading of the dictionary is not
    // counted.
    const WideStringView text = GetCorpus();
    return Time([&] { benchmark::DoNotOptimize(Replace(text, job)); });
}
