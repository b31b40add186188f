#include "host/core/StringUtils.h"

#include <unicode/utf8.h>

#include <charconv>
#include <cmath>

#include "host/text/TextChar.h"

namespace {

bool IsScalarValue(uint32_t number) {
    return number <= 0x10FFFF && !U_IS_SURROGATE(number);
}

/// Reads the character at `offset` and moves past it; negative for bytes that are not UTF-8.
UChar32 NextCharacter(std::string_view bytes, size_t& offset) {
    UChar32 character = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(bytes.data()), offset, bytes.size(), character);
    return character;
}

template <class Number, class... Format>
std::optional<Number> ParseWhole(std::string_view text, Format... format) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, format...);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

struct EmbeddedCharacter {
    UTF32TextChar character;
    size_t length;
};

std::optional<EmbeddedCharacter> ReadEmbeddedCharacter(WideStringView text) {
    constexpr WideStringView kOpening = U"{{U+";
    constexpr WideStringView kClosing = U"}}";
    constexpr size_t kFewestDigits = 4;
    constexpr size_t kMostDigits = 6;

    if (!text.starts_with(kOpening)) return std::nullopt;
    const WideStringView rest = text.substr(kOpening.size(), kMostDigits + kClosing.size());
    const size_t digits = rest.find(kClosing);
    if (digits == WideStringView::npos || digits < kFewestDigits) return std::nullopt;
    const auto number = ParseWhole<uint32_t>(ToUTF8(rest.substr(0, digits)), 16);
    if (!number || !IsScalarValue(*number)) return std::nullopt;
    return EmbeddedCharacter{*number, kOpening.size() + digits + kClosing.size()};
}

}  // namespace

WideString ToWide(std::string_view utf8) {
    WideString text;
    text.reserve(utf8.size());
    for (size_t offset = 0; offset < utf8.size();) {
        const UChar32 character = NextCharacter(utf8, offset);
        text.push_back(character < 0 ? kTextChar_ReplacementCharacter : static_cast<UTF32TextChar>(character));
    }
    return text;
}

ZQString ToUTF8(WideStringView text) {
    ZQString utf8;
    utf8.reserve(text.size());
    for (const UTF32TextChar character : text) {
        char bytes[U8_MAX_LENGTH];
        size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, IsScalarValue(character) ? character : kTextChar_ReplacementCharacter);
        utf8.append(bytes, length);
    }
    return utf8;
}

std::optional<size_t> StringUtils::FindInvalidUTF8(std::string_view bytes) {
    for (size_t offset = 0; offset < bytes.size();) {
        const size_t start = offset;
        if (NextCharacter(bytes, offset) < 0) return start;
    }
    return std::nullopt;
}

WideString StringUtils::ParseForEmbeddedCharacters(WideStringView text) {
    WideString parsed;
    while (!text.empty()) {
        const EmbeddedCharacter next = ReadEmbeddedCharacter(text).value_or(EmbeddedCharacter{text.front(), 1});
        parsed.push_back(next.character);
        text.remove_prefix(next.length);
    }
    return parsed;
}

std::optional<int32_t> StringUtils::GetAsNumber(std::string_view text) {
    return ParseWhole<int32_t>(text);
}

std::optional<ZQReal> StringUtils::GetAsReal(std::string_view text) {
    const auto number = ParseWhole<ZQReal>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

ZQString StringUtils::ReplaceStringParameters(std::string_view text,
                                              std::initializer_list<std::string_view> parameters) {
    ZQString result;
    for (size_t at = 0; at < text.size(); ++at) {
        const bool isMark = text[at] == '^' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9';
        if (!isMark) {
            result += text[at];
            continue;
        }
        const auto number = static_cast<size_t>(text[++at] - '1');
        if (number < parameters.size()) result += *(parameters.begin() + number);
    }
    return result;
}
