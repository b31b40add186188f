#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/core/Types.h"

/// A character or a piece of syntax of a GREP pattern. This is just enough of a parse to rewrite the one without
/// touching the other; what a pattern means, and whether it is valid, is for the engine to say.
struct GrepToken {
    /// kQuoted is between "\Q" and "\E".
    enum class Context { kPlain, kQuoted, kClass, kNegatedClass };

    WideStringView text;
    /// The character that it stands for, however that is spelt; nothing for syntax.
    std::optional<UTF32TextChar> character;
    Context context = Context::kPlain;
    /// Whether it is an end or the hyphen of a range in a class.
    bool isInRange = false;

    bool IsInClass() const { return context == Context::kClass || context == Context::kNegatedClass; }
    bool IsSyntax(WideStringView syntax) const { return !character && text == syntax; }
    /// Whether it is that character, written without an escape.
    bool IsBare(UTF32TextChar wanted) const { return text.size() == 1 && character == wanted; }
};

/// The tokens' texts are views of `pattern`, and together make it up. Any string can be split.
std::vector<GrepToken> TokenizeGrepPattern(WideStringView pattern);

bool HasAlternatives(std::span<const GrepToken> tokens);

/// `syntax` written so that it is syntax in the place of `token`, even if that is quoted.
WideString SyntaxInPlaceOf(const GrepToken& token, const WideString& syntax);
