/*
 * Cleans option strings in place and expands the hexadecimal escapes in them. ExpandHexEscapes
 * first looks for anything that begins like an escape; if there is one, it rebuilds the text from
 * left to right, parsing a whole escape where it can and otherwise copying one character. Parsing
 * has two layers: ParseHexEscape reads a single escape, and ParseEscapedCharacter adds the
 * surrogate rules and joins pairs. The two removing functions work on their own and share no state
 * with this.
 */
#include "options/OptionStrings.h"

#include <algorithm>
#include <optional>

#include "host/core/Assert.h"

namespace {

constexpr UTF32TextChar kByteOrderMark = 0xFEFF;
constexpr UTF32TextChar kFirstHighSurrogate = 0xD800;
constexpr UTF32TextChar kFirstLowSurrogate = 0xDC00;
constexpr UTF32TextChar kSurrogatesOfAKind = 0x400;
constexpr UTF32TextChar kFirstSupplementary = 0x10000;
constexpr UTF32TextChar kFirstRefusedValue = 0x10FFFF;

constexpr UTF32TextChar kKeptControlCharacters[] = {0, 3, 7, 8, 9, 10, 13, 16, 24, 25};

constexpr WideStringView kEscapeLead = U"\\x";
constexpr WideStringView kHexDigits = U"0123456789abcdefABCDEF";
constexpr size_t kShortFormDigits = 2;
constexpr size_t kMostBracedDigits = 7;

struct HexEscape {
    UTF32TextChar value;
    size_t length;
};

bool IsSurrogateOfKind(UTF32TextChar value, UTF32TextChar firstOfKind) {
    return value >= firstOfKind && value < firstOfKind + kSurrogatesOfAKind;
}

// When every character is a digit, or the text is empty, the search gives npos, which the minimum
// turns into the length.
size_t CountHexDigits(WideStringView text) {
    return std::min(text.find_first_not_of(kHexDigits), text.size());
}

UTF32TextChar HexDigitValue(UTF32TextChar digit) {
    if (digit >= U'0' && digit <= U'9') return digit - U'0';
    if (digit >= U'a' && digit <= U'f') return digit - U'a' + 10;
    if (digit >= U'A' && digit <= U'F') return digit - U'A' + 10;
    AssertFailed("This isn't a hexademical digit");
    return 0;
}

UTF32TextChar HexValue(WideStringView digits) {
    UTF32TextChar value = 0;
    for (const UTF32TextChar digit : digits) value = value * 16 + HexDigitValue(digit);
    return value;
}

/// The escape that `text` begins with.
std::optional<HexEscape> ParseHexEscape(WideStringView text) {
    if (!text.starts_with(kEscapeLead)) return std::nullopt;
    text.remove_prefix(kEscapeLead.size());
    // The short form takes exactly two digits, so \x412 is the character 0x41 followed by a plain
    // 2, and \x4 is no escape.
    if (const auto digits = text.substr(0, kShortFormDigits); CountHexDigits(digits) == kShortFormDigits) {
        return HexEscape{HexValue(digits), kEscapeLead.size() + kShortFormDigits};
    }

    if (!text.starts_with(U'{')) return std::nullopt;
    // Seven digits stay below 2^28, so HexValue cannot overflow. With an eighth digit the closing
    // brace is not where the next line expects it, and the escape is refused.
    const WideStringView digits = text.substr(1, CountHexDigits(text.substr(1, kMostBracedDigits)));
    if (digits.empty() || !text.substr(1 + digits.size()).starts_with(U'}')) return std::nullopt;
    const UTF32TextChar value = HexValue(digits);
    if (value >= kFirstRefusedValue) return std::nullopt;
    return HexEscape{value, kEscapeLead.size() + digits.size() + 2};
}

/// The same, except that a surrogate counts only together with the escape for its other half.
std::optional<HexEscape> ParseEscapedCharacter(WideStringView text) {
    const auto first = ParseHexEscape(text);
    if (!first || IsSurrogateOfKind(first->value, kFirstLowSurrogate)) return std::nullopt;
    if (!IsSurrogateOfKind(first->value, kFirstHighSurrogate)) return first;

    const auto second = ParseHexEscape(text.substr(first->length));
    if (!second || !IsSurrogateOfKind(second->value, kFirstLowSurrogate)) return std::nullopt;
    // For \x{D83D}\x{DE00} the halves are 0x3D and 0x200, and 0x10000 + 0x3D * 0x400 + 0x200 gives
    // 0x1F600. The length is 8 + 8, so both escapes are consumed together.
    const UTF32TextChar high = first->value - kFirstHighSurrogate;
    const UTF32TextChar low = second->value - kFirstLowSurrogate;
    return HexEscape{kFirstSupplementary + high * kSurrogatesOfAKind + low, first->length + second->length};
}

WideString DecodeHexEscapes(WideStringView text) {
    WideString decoded;
    while (!text.empty()) {
        // Decoded characters are not scanned again: \x5Cx41 becomes a backslash followed by x41
        // and stays that way.
        const HexEscape next = ParseEscapedCharacter(text).value_or(HexEscape{text.front(), 1});
        decoded += next.value;
        text.remove_prefix(next.length);
    }
    return decoded;
}

// A mere beginning such as \x4 is enough here, so ExpandHexEscapes can return true and still leave
// the text as it was.
bool HasStartOfHexEscape(WideStringView text) {
    for (size_t at = text.find(kEscapeLead); at != WideStringView::npos; at = text.find(kEscapeLead, at + 1)) {
        const WideStringView next = text.substr(at + kEscapeLead.size(), 1);
        if (next == U"{" || CountHexDigits(next) == 1) return true;
    }
    return false;
}

}  // namespace

void RemoveByteOrderMarks(WideString& text) {
    // Erases the mark wherever it stands, not just at the front.
    std::erase(text, kByteOrderMark);
}

void FilterControlCharacters(WideString& text) {
    std::erase_if(text, [](UTF32TextChar c) { return c < U' ' && std::ranges::count(kKeptControlCharacters, c) == 0; });
}

bool ExpandHexEscapes(WideString& text) {
    if (!HasStartOfHexEscape(text)) return false;
    text = DecodeHexEscapes(text);
    return true;
}
