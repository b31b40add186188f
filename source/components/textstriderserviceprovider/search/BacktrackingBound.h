#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>

/// How much work the engine may spend on one search before it gives up as "too complex": a fixed allowance, and as
/// much again for every ten characters at which a match may start, so that the work on a paragraph is bounded in
/// proportion to its length. Work is counted in the engine's own steps, the points that it may come back to, so that it
/// is the same on every machine: a paragraph of a thousand characters allows 30,300,000 of them, some tenths of a
/// second for the compiled engine, which is what a pattern that Perl answers within a second on such a paragraph may
/// need. The patterns that need more are those whose nested repeats, references and look-arounds leave the engine
/// trying exponentially many ways; a pattern that the other matcher can read (see RegularExpression.cpp) is tried only
/// where a match starts, and a text in which the prefilter proves that none can is never searched at all.
namespace BacktrackingBound {

constexpr int64_t kBaseWork = 300'000;
constexpr int64_t kWorkPerCharacter = 30'000;
/// The memory that the engine may take for the points that it may come back to.
constexpr uint32_t kHeapKibibytes = 1U << 20;

/// The work allowed for a search whose matches may start at any of `characters`.
constexpr uint32_t WorkFor(int64_t characters) {
    return static_cast<uint32_t>(
        std::min<int64_t>(kBaseWork + kWorkPerCharacter * std::max<int64_t>(characters, 0), UINT32_MAX));
}

/// The budget of a whole request: a fixed part, as much as three paragraphs of a thousand characters may take, and a
/// share for each character of the stories that it reaches, a hundredth of a paragraph's own. Measured, a million
/// characters of dictionary text then take some four seconds at most, refusals and all.
struct Rates {
    int64_t base = 3 * int64_t{WorkFor(1000)};
    int64_t perCharacter = kWorkPerCharacter / 100;
};

/// What a whole request may spend: a find, change, change/find, change-all or script search, which goes on behind each
/// paragraph that it cannot get through, and searches it once more to name it. It is shared by every search of the
/// request, and grows with each story that the request reaches; work that ends in a refusal is charged in full, and
/// every run of either matcher is charged the characters at which it tries. Once it is spent, every further search is
/// refused at once, and the request stops. Per thread, as search/PerThreadCaches.h says.
class SearchBudget {
public:
    /// Opens the budget of a request, unless one is open already: a request's own requests share it.
    class Scope {
    public:
        Scope() : fOpens(!State().open) {
            if (!fOpens) return;
            State() = Budget{.open = true, .allowed = TheRates().base};
        }
        ~Scope() {
            if (!fOpens) return;
            LastSpentWork() = State().spent;
            State() = Budget{};
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool fOpens;
    };

    /// Grants the budget its share for the text of a story, once per request.
    static void Cover(const void* story, int64_t characters) {
        Budget& budget = State();
        if (budget.open && budget.stories.insert(story).second) budget.allowed += TheRates().perCharacter * characters;
    }

    /// As much of `work` as is left; all of it without an open budget.
    static int64_t Allow(int64_t work) {
        const Budget& budget = State();
        return budget.open ? std::clamp<int64_t>(budget.allowed - budget.spent, 0, work) : work;
    }

    /// As much of `work` as is left: no request spends more than its budget.
    static void Charge(int64_t work) {
        if (State().open) State().spent += Allow(work);
    }

    /// What is left is too little for another search.
    static void SpendAll() {
        if (State().open) State().spent = std::max(State().spent, State().allowed);
    }

    static bool IsSpent() { return State().open && State().spent >= State().allowed; }

    /// For tests: the work that the last request spent, and the rates of those to come.
    static int64_t LastSpent() { return LastSpentWork(); }
    static Rates& TheRates() {
        thread_local Rates rates;
        return rates;
    }

private:
    struct Budget {
        bool open = false;
        int64_t allowed = 0;
        int64_t spent = 0;
        std::set<const void*> stories;
    };

    static Budget& State() {
        // Per thread, as search/PerThreadCaches.h says.
        thread_local Budget budget;
        return budget;
    }
    static int64_t& LastSpentWork() {
        thread_local int64_t spent = 0;
        return spent;
    }
};

}  // namespace BacktrackingBound
