/*
 * Splits a GREP pattern from left to right with a small state machine whose state is plain, quoted
 * or inside a class. Run picks a reader by that state, and the readers cut text off the front of
 * fRest through Take, which stamps each token with the state of that moment. Whether the state
 * changes before or after Take therefore matters: the marks that open or close a quotation or a
 * class all come out as plain. Every reader takes at least one character, which is what ends the
 * loop.
 */
#include "search/GrepTokens.h"

#include <algorithm>
#include <charconv>

#include "host/core/StringUtils.h"

namespace {

using Context = GrepToken::Context;

// The opening bracket and the backslash are missing because they have branches of their own. A
// closing bracket outside a class is an ordinary character.
constexpr WideStringView kMetacharacters = U"$()*+.?^{|}";
/// Behind a backslash and outside a class these are anchors.
constexpr WideStringView kAnchorSigns = U"<>`'";
/// The escapes that may have an argument in braces.
constexpr WideStringView kEscapesWithName = U"pPNgk";
/// The letters behind a backslash that stand for a control character, and those characters.
constexpr std::pair<UTF32TextChar, UTF32TextChar> kControlEscapes[] = {
    {U'a', U'\a'}, {U'e', U'\x1B'}, {U'f', U'\f'}, {U'n', U'\n'}, {U'r', U'\r'}, {U't', U'\t'},
};
/// "\cX" stands for the control character of X.
constexpr UTF32TextChar kControlLetterMask = 0x1F;
constexpr int kOctal = 8;
constexpr int kHexadecimal = 16;

bool IsASCIIAlphanumeric(UTF32TextChar c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

// Zero digits means that nothing could be read, which tells a failure from a number whose value is
// 0.
struct Number {
    UTF32TextChar value = 0;
    size_t digits = 0;
};

// Reads the leading digits only, so "4G" in base 16 gives the value 4 and one digit. Empty text
// and a value too large for 32 bits both give zero digits.
Number ReadNumber(WideStringView text, int base) {
    const ZQString digits = ToUTF8(text);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    return error == std::errc() ? Number{value, static_cast<size_t>(end - digits.data())} : Number{};
}

class Tokenizer {
public:
    explicit Tokenizer(WideStringView pattern) : fRest(pattern) {}

    std::vector<GrepToken> Run() && {
        while (!fRest.empty()) {
            if (fContext == Context::kQuoted) {
                ReadQuoted();
            } else if (fContext == Context::kPlain) {
                ReadPlain();
            } else {
                ReadClassMember();
            }
        }
        return std::move(fTokens);
    }

private:
    void Take(size_t length, std::optional<UTF32TextChar> character = std::nullopt) {
        fTokens.push_back({fRest.substr(0, length), character, fContext});
        fRest.remove_prefix(fTokens.back().text.size());
    }

    /// Takes the syntax up to and including `closing`, if there is one.
    bool TakeThrough(WideStringView closing, size_t from) {
        // Without the closing text nothing is taken, and the caller goes on to read the same
        // characters in another way.
        const size_t at = fRest.find(closing, from);
        if (at != WideStringView::npos) Take(at + closing.size());
        return at != WideStringView::npos;
    }

    void ReadQuoted() {
        if (!fRest.starts_with(U"\\E")) return Take(1, fRest.front());
        fContext = Context::kPlain;
        Take(2);
    }

    void ReadPlain() {
        if (fRest.starts_with(U"(?#") && TakeThrough(U")", 0)) return;
        if (fRest.starts_with(U"\\Q")) {
            Take(2);
            fContext = Context::kQuoted;
        } else if (fRest.front() == U'[') {
            const bool isNegated = fRest.starts_with(U"[^");
            Take(isNegated ? 2 : 1);
            fContext = isNegated ? Context::kNegatedClass : Context::kClass;
        } else if (Contains(kMetacharacters, fRest.front())) {
            Take(1);
        } else {
            ReadCharacterOrEscape();
        }
    }

    void ReadClassMember() {
        // The opening bracket is itself a plain token, so this holds just behind it. In "[]a]" the
        // first "]" is thus a member and the second ends the class.
        const bool isFirst = !fTokens.back().IsInClass();
        if (fRest.front() == U']' && !isFirst) {
            fContext = Context::kPlain;
            return Take(1);
        }
        if (fRest.starts_with(U"[:") && TakeThrough(U":]", 2)) return;
        ReadCharacterOrEscape();
        // A hyphen in front of the closing bracket makes no range: in "[a-]" it is read as a
        // member on the next call.
        if (!fTokens.back().character || fRest.size() < 2 || fRest[0] != U'-' || fRest[1] == U']') return;

        Take(1);
        ReadCharacterOrEscape();
        // ReadCharacterOrEscape adds exactly one token per call, so the last three are the start,
        // the hyphen and the end.
        for (GrepToken& token : std::span(fTokens).last(3)) token.isInRange = true;
    }

    void ReadCharacterOrEscape() {
        if (fRest.front() != U'\\') return Take(1, fRest.front());
        if (fRest.size() == 1) return Take(1);
        if (ReadNumericEscape()) return;

        const UTF32TextChar escaped = fRest[1];
        const bool hasName = Contains(kEscapesWithName, escaped) && fRest.substr(2).starts_with(U'{');
        if (hasName && TakeThrough(U"}", 0)) return;
        // A property may be named by one letter without braces.
        if ((escaped == U'p' || escaped == U'P') && fRest.size() > 2 && !hasName) return Take(3);
        if (escaped == U'c') {
            // The mask drops the case of a letter: "\cA" and "\ca" both give 1.
            return fRest.size() > 2 ? Take(3, fRest[2] & kControlLetterMask) : Take(fRest.size());
        }
        const auto* control =
            std::ranges::find(kControlEscapes, escaped, &std::pair<UTF32TextChar, UTF32TextChar>::first);
        if (control != std::end(kControlEscapes)) return Take(2, control->second);
        // In a class or behind other punctuation the sign stands for itself, so "\<" is the
        // character "<" in "[\<]" but syntax outside it.
        const bool isAnchor = fContext == Context::kPlain && Contains(kAnchorSigns, escaped);
        Take(2, IsASCIIAlphanumeric(escaped) || isAnchor ? std::nullopt : std::optional(escaped));
    }

    bool ReadNumericEscape() {
        if (fRest.starts_with(U"\\x{")) {
            const WideStringView digits = fRest.substr(3, fRest.find(U'}') - 3);
            const Number number = ReadNumber(digits, kHexadecimal);
            // Without a closing brace, substr runs to the end of the pattern and this is false.
            // "\x{41}" has two digits and a length of 4 + 2, and stands for "A".
            const bool isClosed = 3 + digits.size() < fRest.size();
            return isClosed && number.digits == digits.size() && TakeNumber(number, 4);
        }
        if (fRest[1] == U'x') return TakeNumber(ReadNumber(fRest.substr(2, 2), kHexadecimal), 2);
        return (fRest[1] == U'o' || fRest[1] == U'O') && TakeNumber(ReadNumber(fRest.substr(2, 3), kOctal), 2);
    }

    bool TakeNumber(Number number, size_t lengthWithoutDigits) {
        if (number.digits > 0) Take(lengthWithoutDigits + number.digits, number.value);
        return number.digits > 0;
    }

    WideStringView fRest;
    Context fContext = Context::kPlain;
    std::vector<GrepToken> fTokens;
};

}  // namespace

std::vector<GrepToken> TokenizeGrepPattern(WideStringView pattern) {
    return Tokenizer(pattern).Run();
}

// Finds a bar at any depth of groups. One that is escaped, quoted or in a class carries a
// character and does not count.
bool HasAlternatives(std::span<const GrepToken> tokens) {
    return std::ranges::any_of(tokens, [](const GrepToken& token) { return token.IsSyntax(U"|"); });
}

// Replacing the "b" of "\Qabc\E" by "[bB]" gives "\Qa\E[bB]\Qc\E".
WideString SyntaxInPlaceOf(const GrepToken& token, const WideString& syntax) {
    return token.context == Context::kQuoted ? U"\\E" + syntax + U"\\Q" : syntax;
}
