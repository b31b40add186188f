#include "xml/XMLCharacters.h"

#include <algorithm>
#include <optional>

namespace standin {
namespace {

/// Introduces a mapped character; doubled, it stands for itself.
constexpr UTF32TextChar kEscapeMark = 0xF8F0;
/// A mapped character follows the mark as this plus its offset in the table below.
constexpr UTF32TextChar kMappedBase = 0xF800;
constexpr UTF32TextChar kLastControl = 0x1F;
constexpr UTF32TextChar kNonCharacterFFFE = 0xFFFE;
constexpr UTF32TextChar kNonCharacterFFFF = 0xFFFF;
/// The two non-characters follow the controls at the top of the mapped range.
constexpr UTF32TextChar kMappedFFFE = kMappedBase + 0xFE;
constexpr UTF32TextChar kMappedFFFF = kMappedBase + 0xFF;

bool IsAllowedControl(UTF32TextChar c) {
    return c == U'\t' || c == U'\n' || c == U'\r';
}

// Tab, line feed and carriage return are the controls that pass unmapped.
bool IsForbidden(UTF32TextChar c) {
    return (c <= kLastControl && !IsAllowedControl(c)) || c == kNonCharacterFFFE || c == kNonCharacterFFFF;
}

UTF32TextChar MappedForm(UTF32TextChar c) {
    if (c == kNonCharacterFFFE) return kMappedFFFE;
    if (c == kNonCharacterFFFF) return kMappedFFFF;
    // Any other forbidden character is at most U+001F, so this stays within U+F800 to U+F81F and
    // meets neither the mark nor the two forms above: U+0001 becomes U+F801.
    return kMappedBase + c;
}

/// The character that the mark and `mapped` stand for, if they are an escape sequence.
std::optional<UTF32TextChar> Unmapped(UTF32TextChar mapped) {
    if (mapped == kEscapeMark) return kEscapeMark;
    if (mapped == kMappedFFFE) return kNonCharacterFFFE;
    if (mapped == kMappedFFFF) return kNonCharacterFFFF;
    // Forms that MappedForm is never asked for are no escapes. U+F809 would stand for a tab, which
    // is not forbidden, so the mark before it is plain text.
    if (mapped >= kMappedBase && mapped <= kMappedBase + kLastControl && IsForbidden(mapped - kMappedBase)) {
        return mapped - kMappedBase;
    }
    return std::nullopt;
}

struct Range {
    UTF32TextChar first;
    UTF32TextChar last;
};

// Both ends of a range belong to it. No range here or below touches U+F800 to U+F8FF, so a name
// can contain neither the mark nor a mapped form.
constexpr Range kNameStartRanges[] = {
    {':', ':'},       {'A', 'Z'},       {'_', '_'},       {'a', 'z'},         {0xC0, 0xD6},     {0xD8, 0xF6},
    {0xF8, 0x2FF},    {0x370, 0x37D},   {0x37F, 0x1FFF},  {0x200C, 0x200D},   {0x2070, 0x218F}, {0x2C00, 0x2FEF},
    {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF},
};
constexpr Range kNameOnlyRanges[] = {
    {'-', '-'}, {'.', '.'}, {'0', '9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040},
};

template <size_t kCount>
bool IsIn(const Range (&ranges)[kCount], UTF32TextChar c) {
    return std::ranges::any_of(ranges, [c](const Range& range) { return c >= range.first && c <= range.last; });
}

}  // namespace

bool IsXMLName(WideStringView name) {
    const auto canFollow = [](UTF32TextChar c) { return IsIn(kNameStartRanges, c) || IsIn(kNameOnlyRanges, c); };
    // The first character has the stricter rule: "a1" is a name, "1a" and "-a" are not, nor is the
    // empty string.
    return !name.empty() && IsIn(kNameStartRanges, name.front()) && std::ranges::all_of(name, canFollow);
}

WideString MapForbiddenCharacters(WideStringView text) {
    WideString mapped;
    mapped.reserve(text.size());
    for (const UTF32TextChar c : text) {
        if (c == kEscapeMark) {
            // Without the doubling, a mark in the text that happens to precede U+F801 would come
            // back as U+0001.
            mapped.append({kEscapeMark, kEscapeMark});
        } else if (IsForbidden(c)) {
            mapped.append({kEscapeMark, MappedForm(c)});
        } else {
            mapped.push_back(c);
        }
    }
    return mapped;
}

WideString UnmapForbiddenCharacters(WideStringView text) {
    WideString plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A mark at the very end, or before a character that completes no escape, is kept as it
        // is.
        const auto original = text[i] == kEscapeMark && i + 1 < text.size() ? Unmapped(text[i + 1]) : std::nullopt;
        if (original) {
            plain.push_back(*original);
            // Steps over the second half of the pair. Otherwise, in mark, mark, U+F801, the second
            // mark would begin an escape of its own, and the result would be wrong.
            ++i;
        } else {
            plain.push_back(text[i]);
        }
    }
    return plain;
}

}  // namespace standin
