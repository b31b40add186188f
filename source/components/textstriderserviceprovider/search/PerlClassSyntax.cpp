#include "search/PerlClassSyntax.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "search/EngineSyntax.h"
#include "search/GrepTokens.h"
#include "search/PerlClasses.h"

#define PCRE2_CODE_UNIT_WIDTH 32
#include <pcre2.h>

namespace {

struct Category {
    uint32_t mask;  ///< of ICU's categories
    WideStringView name;
};

/// The general categories by which the engine writes a class, the groups first. The engine looks a character's
/// category up in one table, where a long list of ranges would be searched through.
constexpr std::array kCategories{
    Category{U_GC_L_MASK, U"L"},   Category{U_GC_M_MASK, U"M"},   Category{U_GC_N_MASK, U"N"},
    Category{U_GC_P_MASK, U"P"},   Category{U_GC_S_MASK, U"S"},   Category{U_GC_Z_MASK, U"Z"},
    Category{U_GC_LU_MASK, U"Lu"}, Category{U_GC_LL_MASK, U"Ll"}, Category{U_GC_LT_MASK, U"Lt"},
    Category{U_GC_LM_MASK, U"Lm"}, Category{U_GC_LO_MASK, U"Lo"}, Category{U_GC_MN_MASK, U"Mn"},
    Category{U_GC_ME_MASK, U"Me"}, Category{U_GC_MC_MASK, U"Mc"}, Category{U_GC_ND_MASK, U"Nd"},
    Category{U_GC_NL_MASK, U"Nl"}, Category{U_GC_NO_MASK, U"No"}, Category{U_GC_PD_MASK, U"Pd"},
    Category{U_GC_PS_MASK, U"Ps"}, Category{U_GC_PE_MASK, U"Pe"}, Category{U_GC_PC_MASK, U"Pc"},
    Category{U_GC_PO_MASK, U"Po"}, Category{U_GC_PI_MASK, U"Pi"}, Category{U_GC_PF_MASK, U"Pf"},
    Category{U_GC_SM_MASK, U"Sm"}, Category{U_GC_SC_MASK, U"Sc"}, Category{U_GC_SK_MASK, U"Sk"},
    Category{U_GC_SO_MASK, U"So"}, Category{U_GC_ZS_MASK, U"Zs"}, Category{U_GC_ZL_MASK, U"Zl"},
    Category{U_GC_ZP_MASK, U"Zp"}, Category{U_GC_CC_MASK, U"Cc"}, Category{U_GC_CF_MASK, U"Cf"},
    Category{U_GC_CO_MASK, U"Co"}, Category{U_GC_CS_MASK, U"Cs"}, Category{U_GC_CN_MASK, U"Cn"},
};

/// The characters that the engine's tables know: those of its own version of Unicode, which may be older than ICU's.
const icu::UnicodeSet& KnownToEngine() {
    static const icu::UnicodeSet known = [] {
        std::array<char, 32> version{};
        pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, version.data());
        // "14.0.0" is "14.0" for ICU.
        std::string age(version.data());
        age = age.substr(0, age.rfind('.'));
        icu::UnicodeSet set;
        UErrorCode status = U_ZERO_ERROR;
        set.applyPattern(icu::UnicodeString::fromUTF8("[:Age=" + age + ":]"), status);
        if (U_FAILURE(status)) set.clear();
        set.freeze();
        return set;
    }();
    return known;
}

/// The characters that the engine takes for the category: in its tables, the characters that ICU knows and it does not
/// are unassigned.
icu::UnicodeSet MembersOf(const Category& category) {
    icu::UnicodeSet members;
    UErrorCode status = U_ZERO_ERROR;
    members.applyIntPropertyValue(UCHAR_GENERAL_CATEGORY_MASK, static_cast<int32_t>(category.mask), status);
    if (category.mask != U_GC_CN_MASK) return members.retainAll(KnownToEngine());
    icu::UnicodeSet unknown;  // not a copy, which would be frozen as well
    unknown.addAll(KnownToEngine()).complement();
    return members.addAll(unknown);
}

WideString HexEscape(UChar32 c) {
    std::array<char, 8> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<uint32_t>(c), 16).ptr;
    return U"\\x{" + WideString(digits.data(), end) + U"}";
}

/// The members as the inside of a bracketed class: every category that they hold whole by its name, and the rest as
/// ranges. The names come last, so that a hyphen behind the class in a pattern cannot make a range of its last member.
WideString WriteMembers(const icu::UnicodeSet& members) {
    // A copy of a frozen set is frozen too.
    icu::UnicodeSet rest;
    rest.addAll(members).removeAllStrings();
    WideString names;
    for (const Category& category : kCategories) {
        const icu::UnicodeSet inCategory = MembersOf(category);
        if (inCategory.isEmpty() || !members.containsAll(inCategory) || !rest.containsSome(inCategory)) continue;
        names += U"\\p{" + WideString(category.name) + U"}";
        rest.removeAll(inCategory);
    }
    WideString ranges;
    for (int32_t range = 0; range < rest.getRangeCount(); ++range) {
        const UChar32 first = rest.getRangeStart(range);
        const UChar32 last = rest.getRangeEnd(range);
        ranges += HexEscape(first);
        if (last > first) ranges += U"-" + HexEscape(last);
    }
    return ranges + names;
}

/// The inside of a class of each of Perl's classes, and of what each leaves out, written once.
struct WrittenClass {
    WideString members;
    WideString others;
};

const WrittenClass& GetWrittenClass(size_t index) {
    static const std::array<WrittenClass, kPerlClassCount> all = [] {
        std::array<WrittenClass, kPerlClassCount> written;
        for (size_t each = 0; each < kPerlClassCount; ++each) {
            icu::UnicodeSet others;
            others.addAll(GetPerlClassMembers(each)).complement();
            written[each] = {WriteMembers(GetPerlClassMembers(each)), WriteMembers(others)};
        }
        return written;
    }();
    return all[index];
}

const WrittenClass& GetWordClass() {
    static const size_t word = *FindPerlClass(U"w");
    return GetWrittenClass(word);
}

/// A word escape or a POSIX name within brackets, as the inside of a class; nothing for any other token.
std::optional<WideString> WriteClassItem(const GrepToken& token) {
    const WideStringView text = token.text;
    if (text == U"\\w" || text == U"\\W") return text[1] == U'w' ? GetWordClass().members : GetWordClass().others;
    if (!text.starts_with(U"[:") || !text.ends_with(U":]") || text.size() < 4) {
        return std::nullopt;
    }
    WideStringView name = text.substr(2, text.size() - 4);
    const bool isNegated = name.starts_with(U'^');
    if (isNegated) name.remove_prefix(1);
    const std::optional<size_t> index = FindPerlClass(name);
    if (!index) return std::nullopt;
    return isNegated ? GetWrittenClass(*index).others : GetWrittenClass(*index).members;
}

/// The word anchors, as look-arounds over "\w" and "\W"; each is followed by the call back that tells whether a word
/// goes on beyond the subject's end.
struct WordAnchor {
    UTF32TextChar letter;
    WideStringView assertion;  ///< "w" stands for a word character
};
constexpr std::array kWordAnchors{
    WordAnchor{U'b', U"(?<=w)(?!w)|(?<!w)(?=w)"},
    WordAnchor{U'B', U"(?<=w)(?=w)|(?<!w)(?!w)"},
    WordAnchor{U'<', U"(?<!w)(?=w)"},
    WordAnchor{U'>', U"(?<=w)(?!w)"},
};

std::optional<WideString> WriteWordAnchor(const GrepToken& token) {
    if (token.text.size() != 2 || token.text[0] != U'\\') return std::nullopt;
    const auto* anchor = std::ranges::find(kWordAnchors, token.text[1], &WordAnchor::letter);
    if (anchor == kWordAnchors.end()) return std::nullopt;
    static const WideString word = U"[" + GetWordClass().members + U"]";
    WideString written = U"(?:(?:";
    for (const UTF32TextChar c : anchor->assertion) written += c == U'w' ? word : WideString(1, c);
    const auto callout = static_cast<UTF32TextChar>(EngineSyntax::Callout::kWordEdge);
    return written + U")(?C" + WideString(1, U'0' + callout) + U"))";
}

/// The token in the engine's syntax, if Perl reads it otherwise. Between "\Q" and "\E" everything is a character.
std::optional<WideString> WriteToken(const GrepToken& token) {
    if (token.context == GrepToken::Context::kQuoted || token.character) return std::nullopt;
    if (token.IsInClass()) return WriteClassItem(token);
    if (token.text == U"\\w" || token.text == U"\\W") {
        return (token.text == U"\\W" ? U"[^" : U"[") + GetWordClass().members + U"]";
    }
    return WriteWordAnchor(token);
}

}  // namespace

WideString PerlClassSyntax::Translate(WideStringView pattern) {
    WideString result;
    result.reserve(pattern.size());
    for (const GrepToken& token : TokenizeGrepPattern(pattern)) {
        result += WriteToken(token).value_or(WideString(token.text));
    }
    return result;
}
