#pragma once

#include <string>
#include <vector>

#include "host/core/Types.h"

/// What perl's m//g finds in one text: each match in characters, [start, end), and its replacement.
struct PerlMatch {
    int32_t start;
    int32_t end;
    WideString replacement;

    bool operator==(const PerlMatch&) const = default;
};

/// One pattern over several texts, with a change string in the engine's own spelling.
struct PerlQuestion {
    std::string pattern;
    std::string change;
    int32_t groups;
    std::vector<WideString> texts;
};

struct PerlAnswer {
    std::string error;                            // perl cannot compile the pattern
    std::vector<std::vector<PerlMatch>> matches;  // for each text
};

/// Asks one perl process about all the questions at once.
std::vector<PerlAnswer> AskPerl(const std::vector<PerlQuestion>& questions);

/// The perl expression that builds a change string's text after a match: references, case escapes and escapes.
std::string PerlReplacement(std::string_view change, int32_t groups);
