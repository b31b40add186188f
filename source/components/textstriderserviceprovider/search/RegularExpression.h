#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/Types.h"

/// A compiled expression in Perl syntax, over code points. It hides the engine, which is slow to compile.
class RegularExpression {
public:
    using Character = int32_t;

    /// Where to search, and what is known of the text beyond it.
    struct Subject {
        const Character* context = nullptr;  ///< from here on, what lies before `begin` may be looked at
        const Character* begin = nullptr;
        const Character* end = nullptr;
        bool contextStartsText = true;
        bool endsText = true;
        bool endsLine = true;
        bool endsWord = true;
        bool allowsEmptyMatchAtBegin = true;
        /// Only a match that starts at `begin` counts.
        bool anchored = false;
    };

    /// Both are nil for a group that took no part.
    struct Group {
        const Character* begin = nullptr;
        const Character* end = nullptr;
    };

    /// Matching would take too long, or too much memory.
    struct TooComplex : std::runtime_error {
        explicit TooComplex(const std::string& reason, const Character* paragraph = nullptr)
            : std::runtime_error(reason), paragraph(paragraph) {}

        /// Where the paragraph in which the engine gave up begins, if it searched that one alone.
        const Character* paragraph;
    };

    explicit RegularExpression(WideStringView text);

    /// Why the text could not be compiled. Such an expression matches nothing.
    const std::optional<ZQString>& GetError() const { return fError; }

    /// Finds the first match, and gives it and its groups. Throws TooComplex.
    bool Search(const Subject& subject, std::vector<Group>& groups) const;

    /// What "\b" and what "^" and "$" go by: Perl's word characters, and the engine's line separators.
    static bool IsWordCharacter(UTF32TextChar c);
    static bool IsLineSeparator(UTF32TextChar c);

private:
    struct Compiled;

    std::shared_ptr<const Compiled> fCompiled;
    std::optional<ZQString> fError;
};
