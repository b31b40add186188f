#pragma once

#include "Json.h"

/// One search and its replacement, for the engine and for the flat buffer that it is measured against.
struct Job {
    const char* name;
    bool isGrep;
    const char* find;
    const char* change;
    bool isAnyCaseWholeWord;  ///< literal text is otherwise case-sensitive
    double changeAllLimit;    ///< the most that the engine may cost, as a multiple of the flat buffer

    /// The `options` request.
    Json GetOptions() const;
};

inline constexpr Job kRareWord{"rare-word", false, "Aristotle", "Stagirite", false, 3};
inline constexpr Job kCommonWord{"common-word", false, "the", "thy", true, 3};
inline constexpr Job kGroups{"grep-groups", true, R"(\b(\w+)ing\b)", "$1ed", false, 3};
inline constexpr Job kSpaces{"grep-spaces", true, " {2,}", " ", false, 1.25};
inline constexpr Job kJobs[] = {kRareWord, kCommonWord, kGroups, kSpaces};

/// The seconds that the job takes on the corpus as a plain UTF-32 string, with the standard library or bare Boost.
double TimeOnFlatBuffer(const Job& job);
