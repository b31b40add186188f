#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>

#include "host/core/Types.h"

/// Bytes that are not UTF-8 become U+FFFD.
WideString ToWide(std::string_view utf8);
/// The same, given to `take` a short part at a time, so that a long text can be widened straight into storage of any
/// kind.
void WidenInParts(std::string_view utf8, const std::function<void(WideStringView)>& take);
/// Surrogates and numbers beyond Unicode become U+FFFD.
ZQString ToUTF8(WideStringView text);
/// The parts one after the other, with room taken once.
ZQString ToUTF8(std::initializer_list<WideStringView> parts);

template <class Container>
int32_t Length(const Container& container) {
    return static_cast<int32_t>(container.size());
}

inline bool Contains(WideStringView text, WideStringView wanted) {
    return text.find(wanted) != WideStringView::npos;
}

/// Looks at a long text in blocks whose loops have no branches, so that the compiler makes them vector instructions:
/// a find looks at one character at a time, which for a whole story is most of the time of saving it.
inline bool Contains(WideStringView text, UTF32TextChar wanted) {
    constexpr size_t kBlock = 32;
    for (; text.size() >= kBlock; text.remove_prefix(kBlock)) {
        std::array<UTF32TextChar, kBlock> block;
        std::memcpy(block.data(), text.data(), sizeof block);
        uint32_t found = 0;
        for (const UTF32TextChar c : block) found |= static_cast<uint32_t>(c == wanted);
        if (found != 0) return true;
    }
    return text.find(wanted) != WideStringView::npos;
}

namespace StringUtils {

/// The offset of the first byte that is not valid UTF-8, if there is one.
std::optional<size_t> FindInvalidUTF8(std::string_view bytes);

/// Turns each {{U+00E9}} (four to six hexadecimal digits) into its character. Anything else stays as it is.
WideString ParseForEmbeddedCharacters(WideStringView text);

/// The user's wording of a string key; a key without an entry is its own wording.
ZQString Translate(std::string_view key);

/// Replaces each ^1 to ^9 of `text` by the parameter of that number; a missing parameter leaves its mark out.
ZQString ReplaceStringParameters(std::string_view text, std::initializer_list<std::string_view> parameters);

/// Decimal conversions that ignore the C locale. They refuse trailing characters, overflow, inf and nan.
std::optional<int32_t> GetAsNumber(std::string_view text);
std::optional<ZQReal> GetAsReal(std::string_view text);

}  // namespace StringUtils
