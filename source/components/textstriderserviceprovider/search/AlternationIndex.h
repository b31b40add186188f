#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "search/RegularExpression.h"

/// For an expression that is one long alternation, perhaps in a group between assertions, such as "\b(?:one|two|…)\b":
/// the expression with only those alternatives that can begin with the characters at a given start. Where a match is
/// known to start, the engine then weighs a handful of alternatives instead of trying each of thousands in turn. Since
/// an alternative that begins with other characters fails at once and changes nothing, the answer is the same.
class AlternationIndex {
public:
    using Character = RegularExpression::Character;

    /// Nothing for an expression of another shape, or with too few alternatives to gain from it.
    static std::unique_ptr<const AlternationIndex> Make(WideStringView expression);

    /// The expression for a match that starts at `start`, where a match cannot go beyond `end`; nil when no
    /// alternative can begin there.
    const RegularExpression* For(const Character* start, const Character* end) const;

    /// How many characters of each alternative's start are told apart.
    static constexpr size_t kKeyLength = 2;

private:
    struct Alternative {
        WideStringView text;
        /// The characters that every match of it begins with, as far as the key goes; often fewer.
        std::vector<Character> opening;
    };

    AlternationIndex(WideStringView expression, size_t start, size_t end, const std::vector<Alternative>& alternatives);

    WideString fBefore;  ///< what comes before the first alternative
    WideString fAfter;
    std::vector<Alternative> fAlternatives;
    WideString fText;  ///< which the alternatives' texts view
    /// Compiled on demand. An expression is used by one thread only.
    mutable std::unordered_map<uint64_t, std::unique_ptr<RegularExpression>> fNarrowed;
};
