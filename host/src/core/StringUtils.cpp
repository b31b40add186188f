/*
 * Converts between UTF-8 and UTF-32 and parses numbers, embedded characters and parameter marks.
 * Both conversions gather their output in a small chunk on the stack, taking a whole block at a
 * time where it is ASCII and one character at a time elsewhere. Malformed input never stops a
 * conversion but becomes replacement characters, whereas the number parsers refuse a text that
 * they cannot use completely.
 */
#include "host/core/StringUtils.h"

#include <unicode/utf8.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>

#include "host/text/TextChar.h"

namespace {

bool IsScalarValue(uint32_t number) {
    return number <= 0x10FFFF && !U_IS_SURROGATE(number);
}

/// Characters converted at once where they are all ASCII. The loops over a block have no branches and work on blocks of
/// their own, which nothing else can alias, so that the compiler makes each a few vector instructions.
constexpr size_t kBlock = 32;
// The size of the stack chunks, counted in bytes for UTF-8 output and in characters for UTF-32
// output.
constexpr size_t kChunk = 1024;

template <class Character>
bool IsAsciiBlock(const Character* characters) {
    using Unsigned = std::make_unsigned_t<Character>;
    std::array<Unsigned, kBlock> block;
    std::memcpy(block.data(), characters, sizeof block);
    Unsigned all = 0;
    // A bit at or above 0x80 in one character survives in the combined value, so a single
    // comparison at the end covers the block.
    for (const Unsigned c : block) all |= c;
    return all < 0x80;
}

void WidenBlock(const char* bytes, UTF32TextChar* out) {
    std::array<uint8_t, kBlock> block;
    std::array<UTF32TextChar, kBlock> wide;
    std::memcpy(block.data(), bytes, sizeof block);
    for (size_t i = 0; i < kBlock; ++i) wide[i] = block[i];
    std::memcpy(out, wide.data(), sizeof wide);
}

void NarrowBlock(const UTF32TextChar* characters, char* out) {
    std::array<UTF32TextChar, kBlock> wide;
    std::array<uint8_t, kBlock> block;
    std::memcpy(wide.data(), characters, sizeof wide);
    for (size_t i = 0; i < kBlock; ++i) block[i] = static_cast<uint8_t>(wide[i]);
    std::memcpy(out, block.data(), sizeof block);
}

/// Reads the character at `offset` and moves past it; negative for bytes that are not UTF-8.
UChar32 NextCharacter(std::string_view bytes, size_t& offset) {
    UChar32 character = 0;
    // U8_NEXT moves on by at least one byte even when the bytes are malformed, so the loops that
    // call this come to an end.
    U8_NEXT(reinterpret_cast<const uint8_t*>(bytes.data()), offset, bytes.size(), character);
    return character;
}

template <class Number, class... Format>
std::optional<Number> ParseWhole(std::string_view text, Format... format) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, format...);
    // The number must use up the whole text: "12" is read, while "12a", " 12", "+12" and an empty
    // text are refused, as is a number out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

struct EmbeddedCharacter {
    UTF32TextChar character;
    size_t length;
};

// Reads one mark at the very start of the text. "{{U+00E9}}" gives the character 0xE9 and the
// length 4 + 4 + 2 = 10, which the caller has to skip.
std::optional<EmbeddedCharacter> ReadEmbeddedCharacter(WideStringView text) {
    constexpr WideStringView kOpening = U"{{U+";
    constexpr WideStringView kClosing = U"}}";
    constexpr size_t kFewestDigits = 4;
    constexpr size_t kMostDigits = 6;

    if (!text.starts_with(kOpening)) return std::nullopt;
    // Looks no further than six digits and the closing braces, so an unclosed mark does not cause
    // a search through the rest of a long text.
    const WideStringView rest = text.substr(kOpening.size(), kMostDigits + kClosing.size());
    const size_t digits = rest.find(kClosing);
    if (digits == WideStringView::npos || digits < kFewestDigits) return std::nullopt;
    const auto number = ParseWhole<uint32_t>(ToUTF8(rest.substr(0, digits)), 16);
    if (!number || !IsScalarValue(*number)) return std::nullopt;
    return EmbeddedCharacter{*number, kOpening.size() + digits + kClosing.size()};
}

void AppendUTF8(WideStringView text, ZQString& utf8) {
    std::array<char, kChunk> chunk;
    size_t used = 0;
    while (!text.empty()) {
        // One pass adds at most 32 bytes, so writing out the chunk when fewer than 128 of its 1024
        // bytes are free keeps it from overflowing.
        if (used + kBlock * U8_MAX_LENGTH > chunk.size()) utf8.append(chunk.data(), std::exchange(used, 0));
        if (text.size() >= kBlock && IsAsciiBlock(text.data())) {
            NarrowBlock(text.data(), chunk.data() + used);
            text.remove_prefix(kBlock);
            used += kBlock;
            continue;
        }
        const UTF32TextChar character = text.front();
        text.remove_prefix(1);
        // The macro does not check its argument, so surrogates and numbers above 0x10FFFF must be
        // replaced first.
        U8_APPEND_UNSAFE(chunk.data(), used, IsScalarValue(character) ? character : kTextChar_ReplacementCharacter);
    }
    utf8.append(chunk.data(), used);
}

}  // namespace

WideString ToWide(std::string_view utf8) {
    WideString text;
    // Each character comes from at least one byte, so the text never has to grow.
    text.reserve(utf8.size());
    WidenInParts(utf8, [&](WideStringView part) { text += part; });
    return text;
}

// Hands over parts of at most 1024 characters, in order, and none for an empty text. A part is
// valid only during the call, since the chunk is used again.
void WidenInParts(std::string_view utf8, const std::function<void(WideStringView)>& take) {
    // Through a small block, so that a long text is neither cleared first nor grown one character at a time.
    std::array<UTF32TextChar, kChunk> chunk;
    size_t used = 0;
    for (size_t offset = 0; offset < utf8.size();) {
        if (used + kBlock > chunk.size()) take({chunk.data(), std::exchange(used, 0)});
        if (utf8.size() - offset >= kBlock && IsAsciiBlock(utf8.data() + offset)) {
            WidenBlock(utf8.data() + offset, chunk.data() + used);
            offset += kBlock;
            used += kBlock;
            continue;
        }
        const UChar32 character = NextCharacter(utf8, offset);
        chunk[used++] = character < 0 ? kTextChar_ReplacementCharacter : static_cast<UTF32TextChar>(character);
    }
    if (used != 0) take({chunk.data(), used});
}

ZQString ToUTF8(WideStringView text) {
    // The braces choose the overload for a list of parts; without them this function would call
    // itself.
    return ToUTF8({text});
}

ZQString ToUTF8(std::initializer_list<WideStringView> parts) {
    size_t length = 0;
    for (const WideStringView part : parts) length += part.size();
    ZQString utf8;
    // A long text takes room for the most it can become, so that it never moves: pages that are never written to take
    // no memory. A short one takes what ASCII needs.
    constexpr size_t kLeastLongText = size_t{1} << 20;
    utf8.reserve(length >= kLeastLongText ? U8_MAX_LENGTH * length : length);
    for (const WideStringView part : parts) AppendUTF8(part, utf8);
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
        // Where no valid mark starts, one character is copied as it is, so broken marks stay in
        // the text.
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
    // from_chars also accepts "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

// Replaces ^1 to ^9 in one pass, so marks inside a parameter are not replaced in turn. "^2 of ^1"
// with "10" and "3" gives "3 of 10". A mark without a parameter disappears, a caret before
// anything else stays, and "^10" is ^1 followed by a 0.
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
