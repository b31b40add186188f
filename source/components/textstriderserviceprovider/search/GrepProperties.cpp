#include "search/GrepProperties.h"

#include <unicode/uchar.h>
#include <unicode/uniset.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "host/core/StringUtils.h"
#include "search/GrepText.h"

namespace {

struct Property {
    icu::UnicodeSet members;
    /// The engine's name for a general category, which it tests by the character's category rather than by a list.
    std::optional<std::string> engineName;
};

/// Names that Perl knows and ICU does not, as ICU writes them.
constexpr std::pair<std::string_view, std::string_view> kPerlOnlyNames[] = {
    {"all", "\\p{Any}"},
    {"word", "[\\p{alnum}\\p{M}\\p{Pc}\\p{Join_Control}]"},
    {"xposixword", "[\\p{alnum}\\p{M}\\p{Pc}\\p{Join_Control}]"},
    {"space", "\\p{White_Space}"},
    {"spaceperl", "\\p{White_Space}"},
    {"xposixspace", "\\p{White_Space}"},
    {"title", "\\p{gc=Lt}"},
    {"titlecase", "\\p{gc=Lt}"},
    {"xdigit", "\\p{Hex_Digit}"},
    {"xposixalnum", "[\\p{Alphabetic}\\p{Nd}]"},
    {"xposixalpha", "\\p{Alphabetic}"},
    {"xposixblank", "[\\t\\p{gc=Zs}]"},
    {"xposixcntrl", "\\p{gc=Cc}"},
    {"xposixdigit", "\\p{gc=Nd}"},
    {"xposixgraph", "[^\\p{White_Space}\\p{gc=Cc}\\p{gc=Cs}\\p{gc=Cn}]"},
    {"xposixlower", "\\p{Lowercase}"},
    {"xposixprint", "[[^\\p{White_Space}\\p{gc=Cc}\\p{gc=Cs}\\p{gc=Cn}][\\t\\p{gc=Zs}]-[\\p{gc=Cc}]]"},
    {"xposixpunct", "[\\p{gc=P}\\$+<=>\\^`|~]"},
    {"xposixupper", "\\p{Uppercase}"},
    {"xposixxdigit", "\\p{Hex_Digit}"},
    {"posixalnum", "[0-9A-Za-z]"},
    {"posixalpha", "[A-Za-z]"},
    {"posixblank", "[\\t\\ ]"},
    {"posixcntrl", "[\\x00-\\x1F\\x7F]"},
    {"posixdigit", "[0-9]"},
    {"posixgraph", "[!-~]"},
    {"posixlower", "[a-z]"},
    {"posixprint", "[\\ -~]"},
    {"posixpunct", "[!-/:-@\\[-`\\{-~]"},
    {"posixspace", "[\\t-\\r\\ ]"},
    {"posixupper", "[A-Z]"},
    {"posixword", "[0-9A-Z_a-z]"},
    {"posixxdigit", "[0-9A-Fa-f]"},
};

/// Where case is ignored, Perl takes a letter of one case for any cased letter, and a property of one case for any
/// character with case.
constexpr std::pair<std::string_view, std::string_view> kCaselessNames[] = {
    {"lu", "\\p{LC}"},
    {"uppercaseletter", "\\p{LC}"},
    {"ll", "\\p{LC}"},
    {"lowercaseletter", "\\p{LC}"},
    {"lt", "\\p{Cased}"},
    {"titlecaseletter", "\\p{Cased}"},
    {"title", "\\p{Cased}"},
    {"titlecase", "\\p{Cased}"},
    {"upper", "\\p{Cased}"},
    {"uppercase", "\\p{Cased}"},
    {"xposixupper", "\\p{Cased}"},
    {"lower", "\\p{Cased}"},
    {"lowercase", "\\p{Cased}"},
    {"xposixlower", "\\p{Cased}"},
    {"posixupper", "[A-Za-z]"},
    {"posixlower", "[A-Za-z]"},
};

constexpr int kHexadecimal = 16;
constexpr UChar32 kLastBMPCharacter = 0xFFFF;

/// Perl and ICU alike ignore case, spaces, underscores and hyphens in names.
std::string LooseName(std::string_view name) {
    std::string loose;
    for (const char c : name) {
        if (c != ' ' && c != '_' && c != '-') loose += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return loose;
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == ' ' || c == '_' || c == '-' || c == '.';
    });
}

std::optional<icu::UnicodeSet> SetOfPattern(std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeSet set(
        icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size()))), status);
    return U_SUCCESS(status) ? std::optional(set) : std::nullopt;
}

std::optional<icu::UnicodeSet> SetOfValue(UProperty property, int32_t value) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeSet set;
    set.applyIntPropertyValue(property, value, status);
    return U_SUCCESS(status) ? std::optional(set) : std::nullopt;
}

std::optional<Property> ResolveCategory(const std::string& name) {
    if (name == "L&" || name == "l&" || name == "L_" || name == "l_") return ResolveCategory("LC");
    const int32_t mask = u_getPropertyValueEnum(UCHAR_GENERAL_CATEGORY_MASK, name.c_str());
    if (mask == UCHAR_INVALID_CODE) return std::nullopt;
    auto members = SetOfValue(UCHAR_GENERAL_CATEGORY_MASK, mask);
    if (!members) return std::nullopt;

    Property property{.members = *members};
    // The engine knows the groups as "L*" and every category of two letters but the cased letters.
    const char* shortName = u_getPropertyValueName(UCHAR_GENERAL_CATEGORY_MASK, mask, U_SHORT_PROPERTY_NAME);
    const std::string_view engineName = shortName ? shortName : "";
    if (engineName.size() == 1) property.engineName = std::string(engineName) + "*";
    if (engineName.size() == 2 && engineName != "LC") property.engineName = std::string(engineName);
    return property;
}

std::optional<Property> ResolveNameWithValue(std::string_view name) {
    const size_t separator = name.find_first_of("=:");
    const std::string key(name.substr(0, separator));
    const std::string value(name.substr(separator + 1));
    const std::string looseKey = LooseName(key);
    if (looseKey == "gc" || looseKey == "generalcategory" || looseKey == "category") return ResolveCategory(value);
    if (!IsPlainName(key) || !IsPlainName(value)) return std::nullopt;
    const auto members = SetOfPattern("\\p{" + key + "=" + value + "}");
    return members ? std::optional(Property{.members = *members}) : std::nullopt;
}

/// A name alone is a general category, else a script, else any property of ICU that a name alone can give.
std::optional<Property> ResolveName(const std::string& name) {
    if (name.find_first_of("=:") != std::string::npos) return ResolveNameWithValue(name);
    if (auto category = ResolveCategory(name)) return category;
    if (!IsPlainName(name)) return std::nullopt;

    const std::string loose = LooseName(name);
    const auto* perlOnly =
        std::ranges::find(kPerlOnlyNames, loose, &std::pair<std::string_view, std::string_view>::first);
    if (perlOnly != std::end(kPerlOnlyNames)) {
        const auto members = SetOfPattern(perlOnly->second);
        return members ? std::optional(Property{.members = *members}) : std::nullopt;
    }
    // Since Perl 5.26 a script alone means the characters used in it, as its extensions say.
    const int32_t script = u_getPropertyValueEnum(UCHAR_SCRIPT, name.c_str());
    if (script != UCHAR_INVALID_CODE) {
        const auto members = SetOfValue(UCHAR_SCRIPT_EXTENSIONS, script);
        if (members) return Property{.members = *members};
    }
    // As in Perl, a block may be named without "In" where no script has its name.
    const int32_t block = u_getPropertyValueEnum(UCHAR_BLOCK, name.c_str());
    if (block != UCHAR_INVALID_CODE) {
        const auto members = SetOfValue(UCHAR_BLOCK, block);
        if (members) return Property{.members = *members};
    }
    const auto members = SetOfPattern("\\p{" + name + "}");
    return members ? std::optional(Property{.members = *members}) : std::nullopt;
}

/// Perl lets "Is" stand before any name, and "In" before a block.
std::optional<Property> Resolve(const std::string& name) {
    if (auto property = ResolveName(name)) return property;
    const std::string prefix = LooseName(name.substr(0, 2));
    if (prefix == "is" && name.size() > 2) return ResolveName(name.substr(2));
    if (prefix == "in" && name.size() > 2 && IsPlainName(name.substr(2))) {
        const int32_t block = u_getPropertyValueEnum(UCHAR_BLOCK, name.substr(2).c_str());
        const auto members = block == UCHAR_INVALID_CODE ? std::nullopt : SetOfValue(UCHAR_BLOCK, block);
        if (members) return Property{.members = *members};
    }
    return std::nullopt;
}

std::optional<Property> ResolveCaseless(const std::string& name) {
    std::string loose = LooseName(name);
    for (const std::string_view prefix : {"is", "gc=", "gc:", "generalcategory=", "category="}) {
        if (loose.starts_with(prefix)) loose.erase(0, prefix.size());
    }
    const auto* caseless =
        std::ranges::find(kCaselessNames, loose, &std::pair<std::string_view, std::string_view>::first);
    if (caseless == std::end(kCaselessNames)) return std::nullopt;
    const auto members = SetOfPattern(caseless->second);
    return members ? std::optional(Property{.members = *members}) : std::nullopt;
}

size_t SensitivityIndex(GrepSensitivity sensitivity) {
    return (sensitivity.width ? 1U : 0U) + (sensitivity.kana ? 2U : 0U);
}

/// The characters that a search with the sensitivity shows the engine as others. Beyond the first plane none are.
const icu::UnicodeSet& FoldedCharacters(GrepSensitivity sensitivity) {
    static const std::array<icu::UnicodeSet, 4> sets = [] {
        std::array<icu::UnicodeSet, 4> folded;
        for (const bool width : {false, true}) {
            for (const bool kana : {false, true}) {
                const GrepSensitivity each{.width = width, .kana = kana};
                icu::UnicodeSet& set = folded[SensitivityIndex(each)];
                for (UChar32 c = 0; c <= kLastBMPCharacter; ++c) {
                    if (FoldGrepCharacter(static_cast<UTF32TextChar>(c), each, false) !=
                        static_cast<UTF32TextChar>(c)) {
                        set.add(c);
                    }
                }
            }
        }
        return folded;
    }();
    return sets[SensitivityIndex(sensitivity)];
}

/// Adds what the story's members are folded to, so that the engine, which sees only folded text, finds them.
void AddFoldedMembers(icu::UnicodeSet& members, GrepSensitivity sensitivity) {
    icu::UnicodeSet folded(members);
    folded.retainAll(FoldedCharacters(sensitivity));
    for (int32_t range = 0; range < folded.getRangeCount(); ++range) {
        for (UChar32 c = folded.getRangeStart(range); c <= folded.getRangeEnd(range); ++c) {
            members.add(static_cast<UChar32>(FoldGrepCharacter(static_cast<UTF32TextChar>(c), sensitivity, false)));
        }
    }
}

/// The characters that some case mapping changes.
const icu::UnicodeSet& CasedCharacters() {
    static const icu::UnicodeSet cased = [] {
        icu::UnicodeSet set;
        UErrorCode status = U_ZERO_ERROR;
        set.applyIntPropertyValue(UCHAR_CHANGES_WHEN_CASEMAPPED, 1, status);
        return set;
    }();
    return cased;
}

/// Where case is ignored, the engine folds the ends of a range each on its own, which would make another range of it.
/// So the members that have case are written one by one; the engine then folds each, where it ignores case.
WideString WriteMembers(icu::UnicodeSet members, bool ignoresCase) {
    if (!ignoresCase) return WriteClassRanges(members);
    icu::UnicodeSet cased(members);
    cased.retainAll(CasedCharacters());
    members.removeAll(cased);
    WideString text = WriteClassRanges(members);
    for (int32_t range = 0; range < cased.getRangeCount(); ++range) {
        for (UChar32 c = cased.getRangeStart(range); c <= cased.getRangeEnd(range); ++c) text += WriteCodePoint(c);
    }
    return text;
}

}  // namespace

WideString WriteCodePoint(UChar32 c) {
    std::array<char, 8> digits{};
    const auto end =
        std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<uint32_t>(c), kHexadecimal);
    return U"\\x{" + ToWide(std::string_view(digits.data(), end.ptr)) + U"}";
}

WideString WriteClassRanges(const icu::UnicodeSet& members) {
    WideString text;
    for (int32_t range = 0; range < members.getRangeCount(); ++range) {
        const UChar32 first = members.getRangeStart(range);
        const UChar32 last = members.getRangeEnd(range);
        text += WriteCodePoint(first);
        if (last > first) text += U"-" + WriteCodePoint(last);
    }
    return text;
}

bool MayIgnoreCase(WideStringView pattern) {
    const auto isFlag = [](UTF32TextChar c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); };
    for (size_t at = pattern.find(U"(?"); at != WideStringView::npos; at = pattern.find(U"(?", at + 2)) {
        for (size_t flag = at + 2; flag < pattern.size() && isFlag(pattern[flag]); ++flag) {
            if (pattern[flag] == U'i') return true;
        }
    }
    return false;
}

bool IsPropertyEscape(const GrepToken& token) {
    const WideStringView text = token.text;
    return !token.character && text.size() >= 3 && text[0] == U'\\' && (text[1] == U'p' || text[1] == U'P');
}

CaseScope::CaseScope(WideStringView pattern) : fPattern(pattern), fMayIgnore(MayIgnoreCase(pattern)) {}

GrepCase CaseScope::At(const GrepToken& token) {
    if (!fMayIgnore) return GrepCase::kKept;
    if (token.context == GrepToken::Context::kPlain && token.IsSyntax(U")") && !fOuter.empty()) {
        fIgnores = fOuter.back();
        fOuter.pop_back();
    } else if (token.context == GrepToken::Context::kPlain && token.IsSyntax(U"(")) {
        OpenGroup(fPattern.substr(static_cast<size_t>(token.text.data() - fPattern.data()) + 1));
    }
    return fIgnores ? GrepCase::kIgnored : GrepCase::kMayBeIgnored;
}

/// "(?i)" holds for the rest of the group that it stands in, "(?i:" for its own group; "-" turns off what follows it,
/// and "^" what was on.
void CaseScope::OpenGroup(WideStringView rest) {
    bool ignores = fIgnores;
    size_t at = 1;
    if (rest.starts_with(U'?')) {
        for (bool turnsOn = true; at < rest.size(); ++at) {
            const UTF32TextChar flag = rest[at];
            if (flag == U'-') {
                turnsOn = false;
            } else if (flag == U'^') {
                ignores = false;
            } else if (flag == U'i') {
                ignores = turnsOn;
            } else if (flag < U'a' || flag > U'z') {
                break;
            }
        }
    }
    const bool hasFlags = at > 1 && at < rest.size();
    if (hasFlags && rest[at] == U')') {
        fOuter.push_back(ignores);  // what its closing parenthesis leaves behind
        return;
    }
    fOuter.push_back(fIgnores);
    if (hasFlags && rest[at] == U':') fIgnores = ignores;
}

std::optional<WideString> WritePropertyClass(const GrepToken& token, GrepSensitivity sensitivity, GrepCase grepCase) {
    if (!IsPropertyEscape(token)) return std::nullopt;
    const bool isBraced = token.text[2] == U'{';
    bool isNegated = token.text[1] == U'P';
    std::string name = ToUTF8(isBraced ? token.text.substr(3, token.text.size() - 4) : token.text.substr(2));
    name.erase(0, name.find_first_not_of(' '));
    if (name.starts_with('^')) {
        isNegated = !isNegated;
        name.erase(0, 1);
    }
    name.erase(name.find_last_not_of(' ') + 1);

    const bool ignoresCase = grepCase == GrepCase::kIgnored;
    // The engine may ignore case where the scope has not been told right, and then it should take the members one by
    // one.
    const bool mayIgnoreCase = grepCase != GrepCase::kKept;
    std::optional<Property> property = ignoresCase ? ResolveCaseless(name) : std::nullopt;
    if (!property) property = Resolve(name);
    if (!property) return std::nullopt;
    const bool isInClass = token.IsInClass();
    // Where case is ignored, the engine takes a category of one case, though not a group, for all letters.
    const bool isGroup = property->engineName && property->engineName->ends_with('*');
    const bool mayLoseCase = mayIgnoreCase && !isGroup && property->members.containsSome(CasedCharacters());
    if (property->engineName && !mayLoseCase) {
        const WideString named = U"[:" + WideString(isNegated ? U"^" : U"") + ToWide(*property->engineName) + U":]";
        return isInClass ? named : U"[" + named + U"]";
    }

    icu::UnicodeSet& members = property->members;
    // Perl negates a property after it has taken in every case of its members.
    if (isNegated && ignoresCase) members.closeOver(USET_CASE_INSENSITIVE);
    members.removeAllStrings();
    // A story character that stands for a member is one: the negation leaves out what members are folded to as well.
    AddFoldedMembers(members, sensitivity);
    if (isNegated) members.complement();
    const WideString written = WriteMembers(members, mayIgnoreCase);
    if (isInClass) return written;
    // A class with no members cannot be written, but one that excludes every character can.
    return written.empty() ? WideString(U"[^\\x{0}-\\x{10FFFF}]") : U"[" + written + U"]";
}
