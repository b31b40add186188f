/*
 * Maps text one character at a time through ICU and joins the results, for whole texts or for the
 * first character only. AppendMapped does the work for all four public functions: it turns a
 * character into UTF-16, maps it and appends what comes back as UTF-32. The result can be longer
 * than the input, so positions in the one do not hold in the other.
 */
#include "search/CaseMapping.h"

#include <unicode/casemap.h>
#include <unicode/stringoptions.h>
#include <unicode/utf16.h>

#include <array>

namespace {

enum class Mapping { kUpper, kLower, kTitle };

/// The longest full mapping of one character takes three, each of at most two code units.
constexpr int32_t kMostUnits = 8;
constexpr UTF32TextChar kLastCodePoint = 0x10FFFF;

// Appends at least the character itself where it cannot be mapped: a value beyond Unicode has no
// UTF-16 form, and a failure of ICU leaves the character as it was.
void AppendMapped(WideString& out, UTF32TextChar c, Mapping mapping) {
    if (c > kLastCodePoint) {
        out += c;
        return;
    }
    std::array<char16_t, 2> source{};
    int32_t length = 0;
    U16_APPEND_UNSAFE(source.data(), length, static_cast<UChar32>(c));
    std::array<char16_t, kMostUnits> mapped{};
    UErrorCode status = U_ZERO_ERROR;
    int32_t mappedLength = 0;
    if (mapping == Mapping::kUpper) {
        // The empty locale is ICU's root, which keeps out rules of single languages such as the
        // Turkish dotted capital I.
        mappedLength = icu::CaseMap::toUpper("", 0, source.data(), length, mapped.data(), kMostUnits, nullptr, status);
    } else if (mapping == Mapping::kLower) {
        mappedLength = icu::CaseMap::toLower("", 0, source.data(), length, mapped.data(), kMostUnits, nullptr, status);
    } else {
        // The one character is the whole of a word, so that no break iterator is needed.
        mappedLength = icu::CaseMap::toTitle("", U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_BREAK_ADJUSTMENT, nullptr,
                                             source.data(), length, mapped.data(), kMostUnits, nullptr, status);
    }
    if (U_FAILURE(status)) {
        out += c;
        return;
    }
    for (int32_t at = 0; at < mappedLength;) {
        UChar32 each = 0;
        U16_NEXT_UNSAFE(mapped.data(), at, each);
        out += static_cast<UTF32TextChar>(each);
    }
}

WideString MapEach(WideStringView text, Mapping mapping) {
    WideString out;
    out.reserve(text.size());
    // Handing ICU the whole text would bring in its rule for a sigma at the end of a word.
    for (const UTF32TextChar c : text) AppendMapped(out, c, mapping);
    return out;
}

WideString MapFirst(WideStringView text, Mapping mapping) {
    if (text.empty()) return {};
    WideString out;
    // One character may become two: title-casing the first of "ßa" gives "Ssa".
    AppendMapped(out, text.front(), mapping);
    out += text.substr(1);
    return out;
}

}  // namespace

namespace PerlCase {

WideString ToUpper(WideStringView text) {
    return MapEach(text, Mapping::kUpper);
}

WideString ToLower(WideStringView text) {
    return MapEach(text, Mapping::kLower);
}

WideString ToTitleFirst(WideStringView text) {
    return MapFirst(text, Mapping::kTitle);
}

WideString ToLowerFirst(WideStringView text) {
    return MapFirst(text, Mapping::kLower);
}

}  // namespace PerlCase
