#include "search/PerlClassSyntax.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <span>
#include <string>

#include "search/EngineSyntax.h"
#include "search/GrepProperties.h"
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

/// Adds each run of characters of one category to the sets of the categories whose masks hold it.
UBool AddRun(const void* context, UChar32 start, UChar32 limit, UCharCategory type) {
    auto& sets = *static_cast<std::array<icu::UnicodeSet, kCategories.size()>*>(const_cast<void*>(context));
    for (size_t index = 0; index < kCategories.size(); ++index) {
        if ((kCategories[index].mask & U_MASK(type)) != 0) sets[index].add(start, limit - 1);
    }
    return true;
}

/// The characters that the engine takes for each category: in its tables, the characters that ICU knows and it does
/// not are unassigned. Built once, from ICU's runs of characters of one category.
const std::array<icu::UnicodeSet, kCategories.size()>& GetCategoryMembers() {
    static const std::array<icu::UnicodeSet, kCategories.size()> all = [] {
        std::array<icu::UnicodeSet, kCategories.size()> built;
        u_enumCharTypes(AddRun, &built);
        icu::UnicodeSet unknown;  // not a copy, which would be frozen as well
        unknown.addAll(KnownToEngine()).complement();
        for (size_t index = 0; index < kCategories.size(); ++index) {
            if (kCategories[index].mask == U_GC_CN_MASK) {
                built[index].addAll(unknown);
            } else {
                built[index].retainAll(KnownToEngine());
            }
            built[index].freeze();
        }
        return built;
    }();
    return all;
}

/// The members as the inside of a bracketed class: every category that they hold whole by its name, and the rest as
/// ranges. The names come last, so that a hyphen behind the class in a pattern cannot make a range of its last member.
WideString WriteMembers(const icu::UnicodeSet& members) {
    // A copy of a frozen set is frozen too.
    icu::UnicodeSet rest;
    rest.addAll(members).removeAllStrings();
    WideString names;
    for (size_t index = 0; index < kCategories.size(); ++index) {
        const icu::UnicodeSet& inCategory = GetCategoryMembers()[index];
        if (inCategory.isEmpty() || !members.containsAll(inCategory) || !rest.containsSome(inCategory)) continue;
        names += U"\\p{" + WideString(kCategories[index].name) + U"}";
        rest.removeAll(inCategory);
    }
    // The members below 256 are written out as well: the engine looks those up in a bitmap, where a category sends
    // it to its tables for each character.
    constexpr UChar32 kPastBitmap = 0x100;
    rest.addAll(icu::UnicodeSet(0, kPastBitmap - 1).retainAll(members));
    return WriteClassRanges(rest) + names;
}

/// The inside of a class of Perl's members, or of what they leave out, written when first asked for.
const WideString& GetWrittenClass(size_t index, bool isNegated) {
    static std::array<std::array<std::once_flag, 2>, kPerlClassCount> once;
    static std::array<std::array<WideString, 2>, kPerlClassCount> written;
    std::call_once(once[index][isNegated ? 1 : 0], [&] {
        icu::UnicodeSet members;
        members.addAll(GetPerlClassMembers(index));
        if (isNegated) members.complement();
        written[index][isNegated ? 1 : 0] = WriteMembers(members);
    });
    return written[index][isNegated ? 1 : 0];
}

const WideString& GetWordClass(bool isNegated = false) {
    static const size_t word = *FindPerlClass(U"w");
    return GetWrittenClass(word, isNegated);
}

/// A word escape or a POSIX name within brackets, as the inside of a class; nothing for any other token.
std::optional<WideString> WriteClassItem(const GrepToken& token) {
    const WideStringView text = token.text;
    if (text == U"\\w" || text == U"\\W") return GetWordClass(text[1] == U'W');
    if (!text.starts_with(U"[:") || !text.ends_with(U":]") || text.size() < 4) {
        return std::nullopt;
    }
    WideStringView name = text.substr(2, text.size() - 4);
    const bool isNegated = name.starts_with(U'^');
    if (isNegated) name.remove_prefix(1);
    const std::optional<size_t> index = FindPerlClass(name);
    if (!index) return std::nullopt;
    return GetWrittenClass(*index, isNegated);
}

/// Each word anchor by whether it holds where a word character is behind and where one is ahead: by (behind, ahead),
/// in the order (no, no), (no, yes), (yes, no), (yes, yes).
struct WordAnchor {
    UTF32TextChar letter;
    std::array<bool, 4> holds;
};
constexpr std::array kWordAnchors{
    WordAnchor{U'b', {false, true, true, false}},
    WordAnchor{U'B', {true, false, false, true}},
    WordAnchor{U'<', {false, true, false, false}},
    WordAnchor{U'>', {false, false, true, false}},
};

/// Whether a word character is behind or ahead of an anchor, where the pattern tells: a word character, or "\w", is
/// next to it in the pattern, and must match there.
struct WordsBeside {
    std::optional<bool> behind;
    std::optional<bool> ahead;
};

using Tokens = std::span<const GrepToken>;

/// A word character or "\\w". ASCII digits are left out: one may end an escape's number, as in "\\g1" or "\\012".
bool IsWordItem(const GrepToken& token) {
    if (token.context != GrepToken::Context::kPlain) return false;
    if (!token.character) return token.text == U"\\w";
    return (*token.character < U'0' || *token.character > U'9') && IsPerlWordCharacter(*token.character);
}

bool IsSyntaxAt(Tokens tokens, size_t at, WideStringView syntax) {
    return at < tokens.size() && tokens[at].context == GrepToken::Context::kPlain && tokens[at].IsSyntax(syntax);
}

/// Whether a repeat that follows the item may leave it out.
bool MayBeLeftOut(Tokens tokens, size_t item) {
    return IsSyntaxAt(tokens, item + 1, U"?") || IsSyntaxAt(tokens, item + 1, U"*") ||
           IsSyntaxAt(tokens, item + 1, U"{");
}

/// Where the group that opens at `open` closes, or nothing.
std::optional<size_t> FindClose(Tokens tokens, size_t open) {
    size_t depth = 0;
    for (size_t at = open; at < tokens.size(); ++at) {
        if (IsSyntaxAt(tokens, at, U"(")) ++depth;
        if (IsSyntaxAt(tokens, at, U")") && --depth == 0) return at;
    }
    return std::nullopt;
}

/// Where the group that closes at `close` opens, or nothing.
std::optional<size_t> FindOpen(Tokens tokens, size_t close) {
    size_t depth = 0;
    for (size_t at = close + 1; at-- > 0;) {
        if (IsSyntaxAt(tokens, at, U")")) ++depth;
        if (IsSyntaxAt(tokens, at, U"(") && --depth == 0) return at;
    }
    return std::nullopt;
}

/// The first token of the inside of a plain group, "(" or "(?:", or nothing for any other group.
std::optional<size_t> FindInside(Tokens tokens, size_t open) {
    if (!IsSyntaxAt(tokens, open + 1, U"?"))
        return IsSyntaxAt(tokens, open + 1, U"*") ? std::nullopt : std::optional(open + 1);
    const bool isPlain = open + 2 < tokens.size() && tokens[open + 2].IsBare(U':');
    return isPlain ? std::optional(open + 3) : std::nullopt;
}

/// The first token of each alternative of a plain group, and behind them the group's end.
std::vector<size_t> FindAlternatives(Tokens tokens, size_t inside, size_t close) {
    std::vector<size_t> starts{inside};
    size_t depth = 0;
    for (size_t at = inside; at < close; ++at) {
        if (IsSyntaxAt(tokens, at, U"(")) ++depth;
        if (IsSyntaxAt(tokens, at, U")")) --depth;
        if (depth == 0 && IsSyntaxAt(tokens, at, U"|")) starts.push_back(at + 1);
    }
    starts.push_back(close + 1);
    return starts;
}

/// Whether every way through the item at `at` starts with a word character.
bool StartsWithWord(Tokens tokens, size_t at) {
    if (at >= tokens.size() || MayBeLeftOut(tokens, at)) return false;
    if (IsWordItem(tokens[at])) return true;
    if (!IsSyntaxAt(tokens, at, U"(")) return false;
    const std::optional<size_t> close = FindClose(tokens, at);
    const std::optional<size_t> inside = FindInside(tokens, at);
    if (!close || !inside || MayBeLeftOut(tokens, *close)) return false;
    const std::vector<size_t> starts = FindAlternatives(tokens, *inside, *close);
    return std::all_of(starts.begin(), starts.end() - 1, [&](size_t start) { return StartsWithWord(tokens, start); });
}

/// Whether every way through the item that ends at `last` ends with a word character.
bool EndsWithWord(Tokens tokens, size_t last) {
    if (last >= tokens.size()) return false;
    if (IsSyntaxAt(tokens, last, U"+")) return last > 0 && EndsWithWord(tokens, last - 1);
    if (IsWordItem(tokens[last])) return true;
    if (!IsSyntaxAt(tokens, last, U")")) return false;
    const std::optional<size_t> open = FindOpen(tokens, last);
    const std::optional<size_t> inside = open ? FindInside(tokens, *open) : std::nullopt;
    if (!inside) return false;
    const std::vector<size_t> starts = FindAlternatives(tokens, *inside, last);
    // Each alternative ends in front of the next one's start, less its "|".
    return std::all_of(starts.begin() + 1, starts.end(),
                       [&](size_t next) { return next >= 2 && next - 2 >= *inside && EndsWithWord(tokens, next - 2); });
}

/// Whether a word character is behind or ahead of the anchor at `at`, where the pattern tells.
WordsBeside FindWordsBeside(Tokens tokens, size_t at) {
    WordsBeside beside;
    if (at > 0 && EndsWithWord(tokens, at - 1)) beside.behind = true;
    if (StartsWithWord(tokens, at + 1)) beside.ahead = true;
    return beside;
}

/// A word anchor as look-arounds over Perl's word characters, left out on a side where the pattern tells. Where the
/// subject's end may be ahead, it is followed by the call back that tells whether a word goes on beyond it.
std::optional<WideString> WriteWordAnchor(const GrepToken& token, WordsBeside beside) {
    if (token.text.size() != 2 || token.text[0] != U'\\') return std::nullopt;
    const auto* anchor = std::ranges::find(kWordAnchors, token.text[1], &WordAnchor::letter);
    if (anchor == kWordAnchors.end()) return std::nullopt;
    static const WideString word = U"[" + GetWordClass() + U"]";
    WideString alternatives;
    bool alwaysHolds = false;
    for (size_t way = 0; way < anchor->holds.size(); ++way) {
        const bool behind = way >= 2;
        const bool ahead = way % 2 == 1;
        if (!anchor->holds[way] || beside.behind.value_or(behind) != behind || beside.ahead.value_or(ahead) != ahead) {
            continue;
        }
        WideString written;
        if (!beside.behind) written += (behind ? U"(?<=" : U"(?<!") + word + U")";
        if (!beside.ahead) written += (ahead ? U"(?=" : U"(?!") + word + U")";
        alwaysHolds = alwaysHolds || written.empty();
        alternatives += (alternatives.empty() ? U"" : U"|") + written;
    }
    if (alwaysHolds) return WideString(U"(?:)");
    if (alternatives.empty()) return WideString(U"(?!)");
    if (beside.ahead) return U"(?:" + alternatives + U")";
    const auto callout = static_cast<UTF32TextChar>(EngineSyntax::Callout::kWordEdge);
    return U"(?:(?:" + alternatives + U")(?C" + WideString(1, U'0' + callout) + U"))";
}

/// The token in the engine's syntax, if Perl reads it otherwise. Between "\Q" and "\E" everything is a character.
std::optional<WideString> WriteToken(Tokens tokens, size_t at) {
    const GrepToken& token = tokens[at];
    if (token.context == GrepToken::Context::kQuoted || token.character) return std::nullopt;
    if (token.IsInClass()) return WriteClassItem(token);
    if (token.text == U"\\w" || token.text == U"\\W") {
        return (token.text == U"\\W" ? U"[^" : U"[") + GetWordClass() + U"]";
    }
    return WriteWordAnchor(token, FindWordsBeside(tokens, at));
}

/// A word anchor that a letter follows, written behind the letter, as a look-behind over it and the character before:
/// the engine then tries it only where the letter is, as with any pattern that starts with a letter. Nothing where the
/// pattern tells what is behind the anchor, or no single letter follows it.
std::optional<WideString> WriteAnchorBehindLetter(Tokens tokens, size_t at) {
    const GrepToken& token = tokens[at];
    if (token.character || token.context != GrepToken::Context::kPlain || token.text.size() != 2 ||
        token.text[0] != U'\\' || at + 1 >= tokens.size()) {
        return std::nullopt;
    }
    const auto* anchor = std::ranges::find(kWordAnchors, token.text[1], &WordAnchor::letter);
    const GrepToken& letter = tokens[at + 1];
    const bool isRepeated = IsSyntaxAt(tokens, at + 2, U"+") || MayBeLeftOut(tokens, at + 1);
    if (anchor == kWordAnchors.end() || !letter.character || !IsWordItem(letter) || isRepeated ||
        (at > 0 && EndsWithWord(tokens, at - 1))) {
        return std::nullopt;
    }
    const bool holdsAfterOther = anchor->holds[1];
    const bool holdsAfterWord = anchor->holds[3];
    const WideString written(letter.text);
    if (holdsAfterOther && holdsAfterWord) return written;
    if (!holdsAfterOther && !holdsAfterWord) return U"(?!)" + written;
    return written + (holdsAfterWord ? U"(?<=[" : U"(?<![") + GetWordClass() + U"]" + written + U")";
}

}  // namespace

WideString PerlClassSyntax::Translate(WideStringView pattern) {
    WideString result;
    result.reserve(pattern.size());
    const std::vector<GrepToken> tokens = TokenizeGrepPattern(pattern);
    for (size_t at = 0; at < tokens.size(); ++at) {
        if (const std::optional<WideString> moved = WriteAnchorBehindLetter(tokens, at)) {
            result += *moved;
            ++at;  // the letter too
            continue;
        }
        result += WriteToken(tokens, at).value_or(WideString(tokens[at].text));
    }
    return result;
}
