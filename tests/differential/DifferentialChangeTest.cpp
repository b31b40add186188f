// Small generated stories and patterns, each changed in several ways that must agree: a change-all and a change
// after each find, in both directions; the same pattern in perl; and a script's change-all, whose texts must be
// where the changes went. A seed gives the cases, so that each disagreement can be run again on its own.
//
// DIFFERENTIAL_SEED (the first case's seed), DIFFERENTIAL_CASES (how many), DIFFERENTIAL_SECONDS (run on until then
// instead) and DIFFERENTIAL_GROUPS (what the cases may hold: "paragraphs,note" for those alone, "+emptyHits,-formats"
// to change the default run, or "all") set a run.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

#include "differential/CaseGenerator.h"
#include "differential/PerlReference.h"
#include "differential/StoryThreads.h"
#include "support/EngineTest.h"

namespace {

using Range = std::pair<TextIndex, TextIndex>;

Features DefaultFeatures() {
    Features features;
    features.set();
    // Left out until the engine gets them right:
    for (const Feature wrong : {
             Feature::kEmptyHits,  // empty hits beside a table differ between the ways
         }) {
        features.reset(static_cast<size_t>(wrong));
    }
    return features;
}

struct Settings {
    uint64_t seed = 1;
    int32_t cases = 0;
    double seconds = 0;
    Features features = DefaultFeatures();
};

Settings ReadSettings() {
#if defined(__SANITIZE_ADDRESS__)
    constexpr int32_t kDefaultCases = 150;  // the sanitizers make each case some ten times slower
#else
    constexpr int32_t kDefaultCases = 800;
#endif
    Settings settings{.cases = kDefaultCases};
    if (const char* seed = std::getenv("DIFFERENTIAL_SEED")) settings.seed = std::stoull(seed);
    if (const char* cases = std::getenv("DIFFERENTIAL_CASES")) settings.cases = std::stoi(cases);
    if (const char* seconds = std::getenv("DIFFERENTIAL_SECONDS")) settings.seconds = std::stod(seconds);
    if (const char* groups = std::getenv("DIFFERENTIAL_GROUPS")) {
        settings.features = ParseFeatures(groups, settings.features);
    }
    return settings;
}

/// JSON in ASCII, so that private-use and invisible characters show.
std::string Shown(const Json& json) {
    return json.dump(-1, ' ', true);
}

std::string Describe(const std::vector<Range>& ranges) {
    std::string text;
    for (const auto& [start, end] : ranges) {
        text += (text.empty() ? "" : " ") + std::to_string(start) + "-" + std::to_string(end);
    }
    return text.empty() ? "none" : text;
}

/// What the engine did to one case.
struct Changed;
bool SameTexts(const Changed& one, const Changed& other);

/// What the engine did to one case.
struct Changed {
    std::string error;
    Json before;
    Json content;
    int32_t count = 0;
    std::vector<Range> ranges;      // of each change, when it was made, or of a script's answer
    std::vector<WideString> texts;  // what stood there then
    bool undone = true;

    std::string Describe() const { return error.empty() ? Shown(content) : "error: " + error; }
};

bool SameTexts(const Changed& one, const Changed& other) {
    const auto texts = [](const Changed& changed) {
        std::vector<WideString> texts;
        for (const StoryThread& thread : ThreadsOf(changed.content)) texts.push_back(thread.text);
        return texts;
    };
    return texts(one) == texts(other);
}

class DifferentialChange : public EngineTest {
protected:
    void SetUp() override { fSettings = ReadSettings(); }

    void TearDown() override {
        std::string kinds;
        for (const auto& [what, count] : fKinds) kinds += "\n  " + std::to_string(count) + " " + what;
        EXPECT_EQ(fDisagreements, 0) << kinds << "\nof " << fRun << " cases from seed " << fSettings.seed
                                     << " with the groups " << DescribeFeatures(fSettings.features);
        std::cout << "[ cases    ] " << fRun << " from seed " << fSettings.seed;
        if (fCompared > 0) {
            std::cout << ", " << fCompared << " compared with perl, " << fWithHits << " of them with hits";
        }
        for (const auto& [feature, count] : fComparedByClass) {
            Features one;
            one.set(static_cast<size_t>(feature));
            std::cout << (feature == fComparedByClass.begin()->first ? "; of them " : ", ") << count << " "
                      << DescribeFeatures(one);
        }
        std::cout << "\n";
    }

    /// Runs `check` on each case, with perl's answers when `withPerl`, in batches.
    void ForEachCase(bool withPerl, const std::function<void(const GeneratedCase&, const PerlAnswer*)>& check) {
        const auto began = std::chrono::steady_clock::now();
        const auto timeLeft = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() < fSettings.seconds;
        };
        constexpr int32_t kBatch = 200;
        for (uint64_t next = fSettings.seed; fSettings.seconds > 0 ? timeLeft() : fRun < fSettings.cases;) {
            const int32_t size = fSettings.seconds > 0 ? kBatch : std::min(kBatch, fSettings.cases - fRun);
            std::vector<GeneratedCase> batch;
            batch.reserve(size);
            for (int32_t i = 0; i < size; ++i) batch.push_back(GenerateCase(next++, fSettings.features));
            std::vector<PerlAnswer> answers;
            if (withPerl) answers = AskPerl(PerlQuestions(batch));
            for (size_t i = 0; i < batch.size(); ++i) {
                fCase = &batch[i];
                check(batch[i], withPerl ? &answers[i] : nullptr);
                CheckAssertions();
                ++fRun;
            }
            fCase = nullptr;
        }
    }

    /// Reports one disagreement of the current case, with all that it takes to see it again.
    void Disagree(const std::string& what, const std::string& expected, const std::string& actual) {
        ++fKinds[what];
        if (++fDisagreements > kMostReported) return;
        const GeneratedCase& each = *fCase;
        std::ostringstream message;
        message << what << "\n  again:    DIFFERENTIAL_SEED=" << each.seed
                << " DIFFERENTIAL_CASES=1 DIFFERENTIAL_GROUPS=" << DescribeFeatures(fSettings.features);
        message << " build/tests_runner --gtest_filter='"
                << testing::UnitTest::GetInstance()->current_test_suite()->name() << "."
                << testing::UnitTest::GetInstance()->current_test_info()->name() << "'"
                << "\n  story:    " << Shown(each.content) << "\n  find:     " << Shown(Json(each.pattern.find))
                << (each.grep ? "" : " in a text search");
        if (each.pattern.perlShares) message << "  (perl " << Shown(Json(each.pattern.perl)) << ")";
        message << "\n  change:   " << Shown(Json(each.change)) << (each.footnotes ? "" : ", footnotes left out")
                << (each.widths ? "" : ", widths ignored") << "\n  expected: " << expected
                << "\n  actual:   " << actual;
        ADD_FAILURE() << message.str();
    }

    Changed ChangeAll(const GeneratedCase& each, bool backwards) {
        Changed changed;
        Open(each, backwards);
        changed.before = Content();
        Attempt(changed, [&] { changed.count = Do(R"({"do": "changeAll"})")["count"]; });
        changed.content = Content();
        if (changed.content != changed.before) {
            Attempt(changed, [&] { Do(R"({"do": "undo"})"); });
            changed.undone = Content() == changed.before;
        }
        Close();
        return changed;
    }

    /// A change after each find, as far as the finds go.
    Changed ChangeOneByOne(const GeneratedCase& each, bool backwards) {
        constexpr int32_t kMostChanges = 300;
        Changed changed;
        Open(each, backwards);
        Attempt(changed, [&] {
            for (Json found = Do(R"({"do": "find"})"); found["result"] == 1; found = Do(R"({"do": "find"})")) {
                const Json answer = Do(R"({"do": "change"})");
                changed.ranges.emplace_back(answer["start"], answer["end"]);
                changed.texts.push_back(TextAt(changed.ranges.back()));
                if (static_cast<int32_t>(changed.ranges.size()) == kMostChanges) throw InputError("it does not end");
            }
        });
        changed.count = static_cast<int32_t>(changed.ranges.size());
        changed.content = Content();
        Close();
        return changed;
    }

    std::vector<Range> FindAll(const GeneratedCase& each, std::string& error) {
        constexpr int32_t kMostHits = 300;
        std::vector<Range> hits;
        Open(each, false);
        Changed failed;
        Attempt(failed, [&] {
            for (Json found = Do(R"({"do": "find"})"); found["result"] == 1; found = Do(R"({"do": "find"})")) {
                hits.emplace_back(found["start"], found["end"]);
                if (static_cast<int32_t>(hits.size()) == kMostHits) throw InputError("it does not end");
            }
        });
        error = failed.error;
        Close();
        return hits;
    }

    /// The script's answer and, in `texts`, what each of its texts holds after the change.
    Changed ScriptChangeAll(const GeneratedCase& each) {
        Changed changed;
        Open(each, false);
        Attempt(changed, [&] {
            const Json answer =
                Do({{"do", "script"}, {"method", each.grep ? "FCGp" : "ChgT"}, {"target", {{"story", "s"}}}});
            if (answer["code"] != 0) throw InputError("code " + answer["code"].dump());
            for (const Json& text : answer["value"]) changed.ranges.emplace_back(text["start"], text["end"]);
        });
        for (const Range& range : changed.ranges) changed.texts.push_back(TextAt(range));
        changed.content = Content();
        Close();
        return changed;
    }

    static constexpr int32_t kMostReported = 10;
    Settings fSettings;
    int32_t fCompared = 0;  // cases that perl was asked about
    int32_t fWithHits = 0;
    std::map<Feature, int32_t> fComparedByClass;  // of the groups that a case may hold alone

private:
    void Open(const GeneratedCase& each, bool backwards) {
        const Json story{{"id", "s"}, {"content", each.content}};
        Do({{"do", "open"},
            {"document",
             {{"characterStyles", {{"Strong", {{"fontStyle", "Bold"}}}}}, {"stories", Json::array({story})}}}});
        Do({{"do", "options"},
            {"mode", each.grep ? "grep" : "text"},
            {"caseSensitive", true},
            {"find", each.pattern.find},
            {"change", each.change},
            {"scope", "document"},
            {"backwards", backwards},
            {"footnotes", each.footnotes},
            {"widthSensitive", each.widths}});
    }
    void Close() { Do(R"({"do": "close"})"); }

    Json Content() { return Do(R"({"do": "dump"})")["document"]["stories"][0].value("content", Json::array({""})); }

    WideString TextAt(Range range) {
        const WideString text = ToWide(Do(R"({"do": "text", "story": "s"})")["text"].get<std::string>());
        if (range.first < 0 || range.second < range.first || range.second > static_cast<TextIndex>(text.size())) {
            return U"(out of the story)";
        }
        return text.substr(range.first, range.second - range.first);
    }

    static void Attempt(Changed& changed, const std::function<void()>& step) {
        if (!changed.error.empty()) return;
        try {
            step();
        } catch (const InputError& error) {
            changed.error = error.what();
        }
    }

    void CheckAssertions() {
        for (const standin::Assertion& assertion : std::exchange(Recorded().assertions, {})) {
            Disagree("an assertion", "none", assertion.message);
        }
    }

    std::vector<PerlQuestion> PerlQuestions(const std::vector<GeneratedCase>& batch) const {
        std::vector<PerlQuestion> questions;
        for (const GeneratedCase& each : batch) {
            PerlQuestion& question = questions.emplace_back(each.pattern.perl, each.perlChange, each.pattern.groups);
            if (!each.pattern.perlShares) continue;
            for (const StoryThread& thread : ThreadsOf(each.content)) {
                question.texts.push_back(ViewForPerl(thread.text).text);
            }
        }
        return questions;
    }

    const GeneratedCase* fCase = nullptr;
    int32_t fRun = 0;
    int32_t fDisagreements = 0;
    std::map<std::string, int32_t> fKinds;
};

TEST_F(DifferentialChange, ChangeAllDoesWhatAChangeAfterEachFindDoes) {
    ForEachCase(false, [&](const GeneratedCase& each, const PerlAnswer*) {
        for (const bool backwards : {false, true}) {
            // Each find after a change sees the changed text, on the side of the hit where the changes are made.
            if (backwards ? each.pattern.looksAhead : each.pattern.looksBehind) continue;
            const Changed all = ChangeAll(each, backwards);
            const Changed one = ChangeOneByOne(each, backwards);
            const char* way = backwards ? "backwards" : "forwards";
            const bool formats = fSettings.features[static_cast<size_t>(Feature::kNewTextFormats)];
            // A change after each find keeps the changes made before a search fails; a change-all keeps none.
            const bool failed = !all.error.empty();
            if (all.error != one.error || (!failed && (formats ? all.content != one.content : !SameTexts(all, one)))) {
                Disagree(std::string("a change-all and a change after each find, ") + way, one.Describe(),
                         all.Describe());
            } else if (!each.change.empty() && all.error.empty() && all.count != one.count &&
                       ThreadsOf(all.content).size() == ThreadsOf(all.before).size()) {
                // A change-all counts a hit in a footnote that a change around its anchor then deletes.
                Disagree(std::string("the count of a change-all, ") + way, std::to_string(one.count),
                         std::to_string(all.count));
            }
            if (!all.undone) Disagree(std::string("an undone change-all, ") + way, "the story as it was", "another");
            if (fSettings.features[static_cast<size_t>(Feature::kAnchorCopies)]) {
                for (const Changed* changed : {&all, &one}) {
                    if (!HoldsStrayAnchor(changed->content)) continue;
                    Disagree(std::string("an anchor's character left as text, ") + way, Shown(changed->before),
                             Shown(changed->content));
                    break;
                }
            }
        }
    });
}

/// What perl's matches make of the searched threads, and the hits that they stand for in the story.
struct PerlExpectation {
    // The hits' ranges, each between `least` and `most`: an empty hit next to a stepped-over character may stand on
    // either side of it.
    std::vector<Range> least;
    std::vector<Range> most;
    std::vector<WideString> texts;  // each thread afterwards, as perl reads it; empty for those not searched
    bool anchorsCovered = false;    // a hit covers a note or a table, whose texts the change may take along
    bool footnotesCovered = false;  // a hit covers a footnote's anchor, which one copy at most keeps
    bool unchanged = true;          // each hit's text is its replacement, and kept with its formats
};

/// Whether a change puts the hit's text in anew although it reads the same, so that it takes the formats of new
/// text: a paragraph end, a straight quote or what looks like a code of a change string in it, or what a search steps
/// over, which perl does not see.
bool IsPutInAnew(const PerlView& view, const PerlMatch& match) {
    const auto anew = [](UTF32TextChar c) {
        return c == U'\n' || c == U'"' || c == U'\'' || (c >= U'\uE000' && c <= U'\uF8FF');
    };
    if (std::ranges::any_of(view.text.substr(match.start, match.end - match.start), anew)) return true;
    return match.end > match.start && view.at[match.end - 1] - view.at[match.start] != match.end - match.start - 1;
}

PerlExpectation ExpectFromPerl(const std::vector<StoryThread>& threads, const PerlAnswer& answer, bool footnotes) {
    PerlExpectation expected;
    const std::vector<TextIndex> starts = ThreadStarts(threads);
    for (size_t t = 0; t < threads.size(); ++t) {
        const PerlView view = ViewForPerl(threads[t].text);
        WideString& after = expected.texts.emplace_back();
        if (threads[t].footnote && !footnotes) continue;
        const auto size = static_cast<int32_t>(view.text.size());
        int32_t copied = 0;
        for (const PerlMatch& match : answer.matches[t]) {
            after += view.text.substr(copied, match.start - copied) + match.replacement;
            const WideString found = view.text.substr(match.start, match.end - match.start);
            expected.unchanged = expected.unchanged && match.replacement == found && !IsPutInAnew(view, match);
            copied = match.end;
            const TextIndex start = starts[t];
            const TextIndex length = static_cast<TextIndex>(threads[t].text.size());
            if (found.find(U'\u0004') != WideString::npos) expected.footnotesCovered = true;
            if (match.end > match.start) {
                const Range hit{start + view.at[match.start], start + view.at[match.end - 1] + 1};
                expected.least.push_back(hit);
                expected.most.push_back(hit);
                for (TextIndex i = view.at[match.start]; i < view.at[match.end - 1]; ++i) {
                    if (IsSteppedOver(threads[t].text[i])) expected.anchorsCovered = true;
                }
            } else {
                const TextIndex least = match.start == 0 ? 0 : view.at[match.start - 1] + 1;
                const TextIndex most = match.start == size ? length : view.at[match.start];
                expected.least.emplace_back(start + least, start + least);
                expected.most.emplace_back(start + most, start + most);
            }
        }
        after += view.text.substr(copied);
    }
    return expected;
}

bool HitsFit(const std::vector<Range>& hits, const PerlExpectation& expected) {
    if (hits.size() != expected.least.size()) return false;
    for (size_t i = 0; i < hits.size(); ++i) {
        if (hits[i].first < expected.least[i].first || hits[i].first > expected.most[i].first ||
            hits[i].second < expected.least[i].second || hits[i].second > expected.most[i].second) {
            return false;
        }
    }
    return true;
}

std::string DescribeExpectedHits(const PerlExpectation& expected) {
    std::string text;
    for (size_t i = 0; i < expected.least.size(); ++i) {
        text += i == 0 ? "" : " ";
        text +=
            expected.least[i] == expected.most[i]
                ? std::to_string(expected.least[i].first) + "-" + std::to_string(expected.least[i].second)
                : "(" + std::to_string(expected.least[i].first) + " to " + std::to_string(expected.most[i].first) + ")";
    }
    return text.empty() ? "none" : text;
}

TEST_F(DifferentialChange, SearchesFindAndChangeWhatPerlDoes) {
    ForEachCase(true, [&](const GeneratedCase& each, const PerlAnswer* answer) {
        const std::vector<StoryThread> threads = ThreadsOf(each.content);
        // What a look-around sees beyond a table's border is the engine's own.
        const bool table = threads.front().text.find(U'\u0016') != WideString::npos;
        const bool looks = each.pattern.looksBehind || each.pattern.looksAhead;
        if (!each.pattern.perlShares || (table && looks)) return;
        std::string error;
        std::vector<Range> hits = FindAll(each, error);
        if (!answer->error.empty() || !error.empty()) {
            if (answer->error.empty() != error.empty()) Disagree("whether the pattern is one", answer->error, error);
            return;
        }
        const PerlExpectation expected = ExpectFromPerl(threads, *answer, each.footnotes);
        ++fCompared;
        if (!expected.least.empty()) ++fWithHits;
        for (const Feature feature : {Feature::kLazyCounts, Feature::kAssertionRepeats, Feature::kAtomicGroups,
                                      Feature::kAstral, Feature::kLongParagraphs}) {
            if (each.classes[static_cast<size_t>(feature)]) ++fComparedByClass[feature];
        }
        std::ranges::sort(hits);
        if (!HitsFit(hits, expected)) Disagree("the hits of a find", DescribeExpectedHits(expected), Describe(hits));

        const Changed all = ChangeAll(each, false);
        const std::vector<StoryThread> after = ThreadsOf(all.content);
        // A footnote stays where a reference covers its anchor, and goes where none does, so only the main texts
        // without such anchors compare then.
        const bool covered = expected.anchorsCovered || expected.footnotesCovered;
        const auto shown = [&](WideString text) {
            if (expected.footnotesCovered) std::erase(text, U'\u0004');
            return ToUTF8(text);
        };
        std::vector<std::string> perlTexts, engineTexts;
        for (size_t t = 0; t < expected.texts.size(); ++t) {
            if (t > 0 && (covered || after.size() != threads.size())) break;
            const bool searched = !threads[t].footnote || each.footnotes;
            perlTexts.push_back(shown(searched ? expected.texts[t] : ViewForPerl(threads[t].text).text));
            engineTexts.push_back(t < after.size() ? shown(ViewForPerl(after[t].text).text) : "(none)");
        }
        if (!all.error.empty() || perlTexts != engineTexts) {
            Disagree("the texts after a change-all", Shown(Json(perlTexts)),
                     all.error.empty() ? Shown(Json(engineTexts)) : "error: " + all.error);
        } else if (expected.unchanged && all.content != all.before) {
            Disagree("the formats of texts that read as before", Shown(all.before), Shown(all.content));
        }
    });
}

TEST_F(DifferentialChange, AScriptChangeAllAnswersWithTheChangedTexts) {
    ForEachCase(false, [&](const GeneratedCase& each, const PerlAnswer*) {
        const Changed script = ScriptChangeAll(each);
        const Changed all = ChangeAll(each, false);
        // A script is told of a failure by its code alone.
        if (script.error.empty() != all.error.empty() || script.content != all.content) {
            Disagree("a script's change-all and a change-all", all.Describe(), script.Describe());
            return;
        }
        // The texts that a change after each find makes are those of the change-all only when no find looks back.
        if (!fSettings.features[static_cast<size_t>(Feature::kScriptRanges)] || each.pattern.looksBehind) return;
        if (!all.error.empty()) return;
        const Changed one = ChangeOneByOne(each, false);
        // Later changes of one text move nothing before them; in other threads they may.
        // A text deletion is answered with the character before it, so that the script has a text to hold.
        const bool before = !each.grep && each.change.empty();
        if (ThreadsOf(each.content).size() == 1) {
            std::vector<Range> expected = one.ranges;
            if (before) {
                std::ranges::for_each(expected, [](Range& range) { range.first = std::max(0, range.first - 1); });
            }
            if (script.ranges != expected) {
                Disagree("the ranges of a script's change-all", Describe(expected), Describe(script.ranges));
            }
            return;
        }
        if (before) return;
        std::vector<std::string> expected, actual;
        for (const WideString& text : one.texts) expected.push_back(ToUTF8(text));
        for (const WideString& text : script.texts) actual.push_back(ToUTF8(text));
        std::ranges::sort(expected);
        std::ranges::sort(actual);
        if (expected != actual) {
            Disagree("the texts of a script's change-all", Shown(Json(expected)), Shown(Json(actual)));
        }
    });
}

}  // namespace
