/*
 * Tells whether a character belongs to one of Perl's classes, from a fixed table of names and ICU
 * set patterns. A name is first turned into an index, which then selects both the ICU set and its
 * Latin-1 table; these are built together on first use and only read afterwards. Separately,
 * bracketed POSIX case classes are rewritten as property escapes.
 */
#include "search/PerlClasses.h"

#include <algorithm>
#include <array>

namespace {

constexpr UChar32 kLatin1Size = 0x100;
constexpr UTF32TextChar kLastCodePoint = 0x10FFFF;

// An entry's position is its class index, and TabulatedTraits gives index i the bit 48 + i:
// "upper", at index 3, has bit 51.
struct PerlClass {
    std::u32string_view names[3];
    const char16_t* members;  ///< as ICU writes a set
};

/// Perl's classes, as Perl itself defines them from the Unicode properties.
constexpr std::array<PerlClass, kPerlClassCount> kPerlClasses{{
    // The engine looks "\\W" up by its own letter.
    {{U"w", U"W", U"word"}, u"[\\p{Alphabetic}\\p{M}\\p{Nd}\\p{Pc}\\p{Join_Control}]"},
    {{U"alpha"}, u"[\\p{Alphabetic}]"},
    {{U"alnum"}, u"[\\p{Alphabetic}\\p{Nd}]"},
    {{U"upper"}, u"[\\p{Uppercase}]"},
    {{U"lower"}, u"[\\p{Lowercase}]"},
    {{U"punct"}, u"[\\p{gc=P}\\$+<=>\\^`|~]"},
    {{U"graph"}, u"[^\\p{White_Space}\\p{gc=Cc}\\p{gc=Cs}\\p{gc=Cn}]"},
    {{U"print"}, u"[[^\\p{White_Space}\\p{gc=Cc}\\p{gc=Cs}\\p{gc=Cn}][\\t\\p{gc=Zs}]-[\\p{gc=Cc}]]"},
    {{U"cntrl"}, u"[\\p{gc=Cc}]"},
    {{U"xdigit"}, u"[\\p{Hex_Digit}]"},
}};

/// Each class's members, and of those the Latin-1 characters in a table, as the hottest patterns ask about them.
struct Members {
    icu::UnicodeSet set;
    std::array<bool, kLatin1Size> latin1{};
};

const std::array<Members, kPerlClassCount>& AllMembers() {
    static const std::array<Members, kPerlClassCount> all = [] {
        std::array<Members, kPerlClassCount> built;
        for (size_t index = 0; index < kPerlClassCount; ++index) {
            UErrorCode status = U_ZERO_ERROR;
            built[index].set.applyPattern(icu::UnicodeString(kPerlClasses[index].members), status);
            // A frozen set can no longer change, so threads may read it at once without a lock.
            built[index].set.freeze();
            for (UChar32 c = 0; c < kLatin1Size; ++c) built[index].latin1[c] = built[index].set.contains(c);
        }
        return built;
    }();
    return all;
}

}  // namespace

std::optional<size_t> FindPerlClass(std::u32string_view name) {
    for (size_t index = 0; index < kPerlClassCount; ++index) {
        if (std::ranges::find(kPerlClasses[index].names, name) != std::end(kPerlClasses[index].names)) return index;
    }
    return std::nullopt;
}

const icu::UnicodeSet& GetPerlClassMembers(size_t index) {
    return AllMembers()[index].set;
}

bool IsInPerlClass(size_t index, UTF32TextChar c) {
    const Members& members = AllMembers()[index];
    if (c < static_cast<UTF32TextChar>(kLatin1Size)) return members.latin1[c];
    // The range is checked before the cast to ICU's signed type, where 0xFFFFFFFF would turn into
    // -1.
    return c <= kLastCodePoint && members.set.contains(static_cast<UChar32>(c));
}

bool IsPerlWordCharacter(UTF32TextChar c) {
    // Looked up once, not for each character; the dereference relies on "w" staying in the table.
    static const size_t word = *FindPerlClass(U"w");
    return IsInPerlClass(word, c);
}

std::optional<WideString> WritePosixClass(const GrepToken& token, GrepSensitivity sensitivity, GrepCase grepCase) {
    if (token.character || !token.IsInClass() || grepCase == GrepCase::kKept) return std::nullopt;
    const bool isNegated = token.text.starts_with(U"[:^");
    // The prefix is tested only afterwards, so the clamp keeps substr from throwing on a shorter
    // token. "[:^lower:]" drops three characters and leaves "lower:]".
    const WideStringView name = token.text.substr(std::min<size_t>(isNegated ? 3 : 2, token.text.size()));
    if (!token.text.starts_with(U"[:") || (name != U"upper:]" && name != U"lower:]")) return std::nullopt;
    GrepToken property = token;
    // "[:^lower:]" becomes "\P{Lower}", and "[:upper:]" becomes "\p{Upper}".
    const WideString escape =
        WideString(isNegated ? U"\\P{" : U"\\p{") + (name == U"upper:]" ? U"Upper" : U"Lower") + U"}";
    property.text = escape;
    return WritePropertyClass(property, sensitivity, grepCase);
}
