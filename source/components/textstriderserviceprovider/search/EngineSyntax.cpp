#include "search/EngineSyntax.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <string>

#include "host/core/StringUtils.h"
#include "search/GrepProperties.h"
#include "search/GrepTokens.h"

namespace {

using EngineSyntax::Callout;

WideString CalloutText(Callout callout) {
    return U"(?C" + WideString(1, U'0' + static_cast<UTF32TextChar>(callout)) + U")";
}

/// The anchors that look beyond the subject, and what they become.
struct Anchor {
    UTF32TextChar letter;
    WideStringView assertion;
    Callout callout;
};
constexpr std::array kAnchors{
    Anchor{U'A', U"\\A", Callout::kTextStart},        Anchor{U'`', U"\\A", Callout::kTextStart},
    Anchor{U'z', U"\\z", Callout::kTextEnd},          Anchor{U'\'', U"\\z", Callout::kTextEnd},
    Anchor{U'Z', U"\\Z", Callout::kTextEnd},          Anchor{U'b', U"\\b", Callout::kWordEdge},
    Anchor{U'B', U"\\B", Callout::kWordEdge},         Anchor{U'<', U"\\b(?=\\w)", Callout::kWordEdge},
    Anchor{U'>', U"\\b(?<=\\w)", Callout::kWordEdge},
};

/// "\N{LATIN SMALL LETTER A}" by the character's name; the engine itself knows only "\N{U+61}".
std::optional<WideString> NamedCharacter(WideStringView token) {
    if (!token.starts_with(U"\\N{") || token.size() < 4 || token.starts_with(U"\\N{U+")) return std::nullopt;
    const std::string name = ToUTF8(token.substr(3, token.size() - 4));
    UErrorCode status = U_ZERO_ERROR;
    const UChar32 c = u_charFromName(U_EXTENDED_CHAR_NAME, name.c_str(), &status);
    if (U_FAILURE(status)) return std::nullopt;
    return WriteCodePoint(c);
}

/// Perl's flag for Unicode rules, which are the engine's own.
constexpr UTF32TextChar kUnicodeRules = U'u';

/// The flags of "(?flags)" or "(?flags:", without those that the engine does not know; nothing if it is no such group.
std::optional<WideString> WithoutUnicodeRules(WideStringView rest) {
    if (!rest.starts_with(U"(?")) return std::nullopt;
    const size_t close = rest.find_first_of(U"):", 2);
    if (close == WideStringView::npos) return std::nullopt;
    const WideStringView flags = rest.substr(2, close - 2);
    const bool areFlags = !flags.empty() && std::ranges::all_of(flags, [](UTF32TextChar c) {
        return (c >= U'a' && c <= U'z') || c == U'-' || c == U'^';
    });
    if (!areFlags || !Contains(flags, kUnicodeRules)) return std::nullopt;
    WideString kept;
    for (const UTF32TextChar c : flags) {
        if (c != kUnicodeRules) kept += c;
    }
    if (kept.empty() && rest[close] == U')') return WideString();
    return U"(?" + kept + rest[close];
}

/// "[:Lu:]" and "[:L*:]" name a general category, which the engine spells "\p{Lu}" and "\p{L}"; POSIX names stay.
std::optional<WideString> CategoryOfClassName(WideStringView token) {
    if (!token.starts_with(U"[:") || !token.ends_with(U":]")) return std::nullopt;
    WideStringView name = token.substr(2, token.size() - 4);
    const bool isNegated = name.starts_with(U'^');
    if (isNegated) name.remove_prefix(1);
    const bool isGroup = name.size() == 2 && name[1] == U'*';
    const bool isCategory = name.size() == 2 && name[1] >= U'a' && name[1] <= U'z';
    if ((!isGroup && !isCategory) || name[0] < U'A' || name[0] > U'Z') return std::nullopt;
    return WideString(isNegated ? U"\\P{" : U"\\p{") + WideString(name.substr(0, isGroup ? 1 : 2)) + U"}";
}

/// "{,n}" is "{0,n}".
bool OpensRepeatWithoutLeast(WideStringView rest) {
    if (!rest.starts_with(U"{,")) return false;
    const size_t close = rest.find(U'}');
    if (close == WideStringView::npos || close == 2) return false;
    return std::ranges::all_of(rest.substr(2, close - 2), [](UTF32TextChar c) { return c >= U'0' && c <= U'9'; });
}

bool IsRepeat(const GrepToken& token) {
    return token.IsSyntax(U"*") || token.IsSyntax(U"+") || token.IsSyntax(U"?") || token.IsSyntax(U"{");
}

}  // namespace

bool EngineSyntax::MayBacktrackForLong(WideStringView pattern) {
    const std::vector<GrepToken> tokens = TokenizeGrepPattern(pattern);
    // For each open group, whether it holds a repeat or alternatives.
    std::vector<bool> holdsChoices{false};
    bool closedWithChoices = false;  // the token before is a group that holds them
    for (const GrepToken& token : tokens) {
        const bool isRepeat =
            token.IsSyntax(U"*") || token.IsSyntax(U"+") || token.IsSyntax(U"{") || token.IsSyntax(U"?");
        if (token.context != GrepToken::Context::kPlain) {
            closedWithChoices = false;
            continue;
        }
        if (isRepeat && closedWithChoices) return true;
        closedWithChoices = false;
        const bool refersBack =
            token.text.size() >= 2 && token.text[0] == U'\\' && Contains(U"123456789gk", token.text[1]);
        if (refersBack) return true;
        if (token.IsSyntax(U"(")) {
            holdsChoices.push_back(false);
        } else if (token.IsSyntax(U")") && holdsChoices.size() > 1) {
            closedWithChoices = holdsChoices.back();
            holdsChoices.pop_back();
            holdsChoices.back() = holdsChoices.back() || closedWithChoices;
        } else if (isRepeat || token.IsSyntax(U"|")) {
            holdsChoices.back() = true;
        }
    }
    return false;
}

bool EngineSyntax::FollowsEveryWayAlike(WideStringView pattern) {
    const std::vector<GrepToken> tokens = TokenizeGrepPattern(pattern);
    for (size_t i = 0; i < tokens.size(); ++i) {
        const GrepToken& token = tokens[i];
        if (token.context != GrepToken::Context::kPlain) continue;
        const WideStringView rest = pattern.substr(token.text.data() - pattern.data());
        if (rest.starts_with(U"(?>") || rest.starts_with(U"(*") || rest.starts_with(U"(?(")) return false;
        const bool isRepeat =
            token.IsSyntax(U"*") || token.IsSyntax(U"+") || token.IsSyntax(U"?") || token.IsSyntax(U"}");
        if (isRepeat && i + 1 < tokens.size() && tokens[i + 1].IsSyntax(U"+")) return false;
        if (token.text.size() >= 2 && token.text[0] == U'\\' && Contains(U"123456789gkKC", token.text[1])) {
            return false;
        }
        if (rest.starts_with(U"(?P=") || rest.starts_with(U"(?P>") || rest.starts_with(U"(?&") ||
            rest.starts_with(U"(?R") ||
            (rest.starts_with(U"(?") && rest.size() > 2 && rest[2] >= U'0' && rest[2] <= U'9')) {
            return false;
        }
    }
    return true;
}

namespace {

/// A token as the engine must read it to take it as Perl does. `rest` is the pattern from the token on.
WideString WriteToken(const GrepToken& token, WideStringView rest, bool isRepeated) {
    if (token.context != GrepToken::Context::kQuoted) {
        if (const std::optional<WideString> named = NamedCharacter(token.text)) return *named;
    }
    if (token.IsInClass()) return CategoryOfClassName(token.text).value_or(WideString(token.text));
    if (token.context != GrepToken::Context::kPlain) return WideString(token.text);
    if (token.IsSyntax(U"{") && OpensRepeatWithoutLeast(rest)) return U"{0";
    if (token.IsSyntax(U"^") && isRepeated) {
        // Perl repeats an anchor as it would any atom; the engine, which would take a repeated "^" to anchor the
        // whole pattern, is shown what it means.
        return U"(?:(?<![^\\n\\v\\f\\r\\x{85}\\x{2028}\\x{2029}])" + CalloutText(Callout::kTextStart) + U")";
    }
    if (token.IsSyntax(U"$") && isRepeated) return U"(?:$)";
    const auto* anchor = token.text.size() == 2 && token.text[0] == U'\\'
                             ? std::ranges::find(kAnchors, token.text[1], &Anchor::letter)
                             : kAnchors.end();
    if (anchor == kAnchors.end()) return WideString(token.text);
    // In a group of its own, so that a repeat that follows repeats the whole.
    return U"(?:" + WideString(anchor->assertion) + CalloutText(anchor->callout) + U")";
}

}  // namespace

WideString EngineSyntax::Translate(WideStringView pattern) {
    WideString result;
    result.reserve(pattern.size());
    const std::vector<GrepToken> tokens = TokenizeGrepPattern(pattern);
    for (size_t index = 0; index < tokens.size(); ++index) {
        const GrepToken& token = tokens[index];
        const WideStringView rest = pattern.substr(token.text.data() - pattern.data());
        const bool opensFlags = token.context == GrepToken::Context::kPlain && token.IsSyntax(U"(");
        if (const std::optional<WideString> flags = opensFlags ? WithoutUnicodeRules(rest) : std::nullopt) {
            // The tokens of the flags are passed over, up to the one that closes them.
            result += *flags;
            const size_t end = token.text.data() - pattern.data() + rest.find_first_of(U"):", 2);
            while (index + 1 < tokens.size() &&
                   static_cast<size_t>(tokens[index + 1].text.data() - pattern.data()) <= end) {
                ++index;
            }
            continue;
        }
        result += WriteToken(token, rest, index + 1 < tokens.size() && IsRepeat(tokens[index + 1]));
    }
    return result;
}
