/*
 * Speeds up searches for long alternations by compiling, for the characters at a position, an
 * expression with just the alternatives that could begin there. Make splits the pattern once and
 * answers null for shapes that it does not handle or that have too few alternatives. For turns the
 * next two characters into a key, builds the narrowed expression when that key is first seen and
 * keeps it in fNarrowed for later calls.
 */
#include "search/AlternationIndex.h"

#include <algorithm>
#include <array>

#include "search/GrepTokens.h"

namespace {

/// Below this, the engine's own look at each alternative's first character costs little.
constexpr size_t kLeastAlternatives = 16;

using Tokens = std::span<const GrepToken>;

/// Zero-width tests that may stand before the group, which then begins where the match does.
bool IsLeadingAssertion(const GrepToken& token) {
    return !token.character && (token.text == U"\\b" || token.text == U"\\B" || token.text == U"\\<" ||
                                token.text == U"^" || token.text == U"\\A" || token.text == U"\\`");
}

bool IsRepeat(const GrepToken& token) {
    return !token.character && (token.text == U"*" || token.text == U"+" || token.text == U"?" || token.text == U"{");
}

// A plus is left out because it still demands one copy. A brace counts whatever its numbers are,
// since its lower bound may be zero.
bool MakesOptional(const GrepToken& token) {
    return !token.character && (token.text == U"*" || token.text == U"?" || token.text == U"{");
}

/// The characters that every match of the alternative begins with, as far as they are written plainly.
std::vector<RegularExpression::Character> OpeningOf(Tokens alternative) {
    // An empty opening means that nothing is known, and such an alternative fits every key. From
    // "ab?c" only "a" is kept, since the b may be missing; from "a+b" also only "a", since a
    // second a may follow.
    std::vector<RegularExpression::Character> opening;
    for (size_t i = 0; i < alternative.size() && opening.size() < AlternationIndex::kKeyLength; ++i) {
        const GrepToken& token = alternative[i];
        if (!token.character || token.context != GrepToken::Context::kPlain) break;
        if (i + 1 < alternative.size() && MakesOptional(alternative[i + 1])) break;
        opening.push_back(static_cast<RegularExpression::Character>(*token.character));
        if (i + 1 < alternative.size() && IsRepeat(alternative[i + 1])) break;  // what follows may not come next
    }
    return opening;
}

}  // namespace

std::unique_ptr<const AlternationIndex> AlternationIndex::Make(WideStringView expression) {
    const std::vector<GrepToken> tokens = TokenizeGrepPattern(expression);
    const auto offsetOf = [&](const GrepToken& token) {
        return static_cast<size_t>(token.text.data() - expression.data());
    };
    const auto isSyntax = [](const GrepToken& token, WideStringView text) { return token.IsSyntax(text); };

    size_t i = 0;
    while (i < tokens.size() && IsLeadingAssertion(tokens[i])) ++i;
    size_t close = tokens.size();  // the group's closing parenthesis, if any
    if (i < tokens.size() && isSyntax(tokens[i], U"(")) {
        const WideStringView rest = expression.substr(offsetOf(tokens[i]));
        if (rest.starts_with(U"(?:")) {
            i += 3;
        } else if (rest.starts_with(U"(?") || rest.starts_with(U"(*")) {
            return nullptr;
        } else {
            ++i;
        }
        close = std::find_if(tokens.begin() + static_cast<ptrdiff_t>(i), tokens.end(),
                             [&](const GrepToken& token) { return isSyntax(token, U")"); }) -
                tokens.begin();
        // A repeated group cannot be narrowed by its first characters, because later rounds may
        // take other alternatives: at "abcd", (ab|cd)+ cut down to (ab)+ would stop after "ab".
        if (close == tokens.size() || (close + 1 < tokens.size() && IsRepeat(tokens[close + 1]))) return nullptr;
    } else if (i > 0) {
        return nullptr;  // an assertion before an alternation without a group belongs to the first alternative only
    }

    std::vector<Alternative> alternatives;
    size_t from = i;
    const size_t start = i < tokens.size() ? offsetOf(tokens[i]) : expression.size();
    const size_t end = close < tokens.size() ? offsetOf(tokens[close]) : expression.size();
    for (size_t j = i; j <= close && j <= tokens.size(); ++j) {
        // The loop runs one step past the last token, or onto the closing parenthesis, to finish
        // the last alternative. The bounds are tested first so that tokens[j] is not read beyond
        // the end.
        const bool ends = j == close || j == tokens.size() || isSyntax(tokens[j], U"|");
        if (j < close && j < tokens.size()) {
            const GrepToken& token = tokens[j];
            // Splitting at each bar is right only on one level, so a nested group or a quoted
            // stretch gives the pattern up. It also means that dropping alternatives drops no
            // capture group, and the numbers of the others stay.
            if (!token.character &&
                (token.text.starts_with(U"(") || token.text == U")" || token.text == U"\\Q" || token.text == U"\\E")) {
                return nullptr;
            }
        }
        if (!ends) continue;
        const Tokens alternative = Tokens(tokens).subspan(from, j - from);
        const size_t textStart = from < tokens.size() ? offsetOf(tokens[from]) : expression.size();
        const size_t textEnd = j < tokens.size() ? offsetOf(tokens[j]) : expression.size();
        alternatives.push_back({expression.substr(textStart, textEnd - textStart), OpeningOf(alternative)});
        from = j + 1;
        if (j == close || j == tokens.size()) break;
    }
    if (alternatives.size() < kLeastAlternatives) return nullptr;
    return std::unique_ptr<const AlternationIndex>(new AlternationIndex(expression, start, end, alternatives));
}

// For \b(?:ab|cd)\d the part before is \b(?: and the part after is )\d, so any choice of
// alternatives put between them is again a complete group.
AlternationIndex::AlternationIndex(WideStringView expression, size_t start, size_t end,
                                   const std::vector<Alternative>& alternatives)
    : fBefore(expression.substr(0, start)), fAfter(expression.substr(end)), fText(expression) {
    // The views are re-pointed into the copy that this object owns.
    for (const Alternative& alternative : alternatives) {
        // The offset is the same in both texts. As the views point into fText, that string must
        // not change or move while they are in use.
        const auto offset = static_cast<size_t>(alternative.text.data() - expression.data());
        fAlternatives.push_back({WideStringView(fText).substr(offset, alternative.text.size()), alternative.opening});
    }
}

const RegularExpression* AlternationIndex::For(const Character* start, const Character* end) const {
    std::array<Character, kKeyLength> key{};
    // With one character left, say "a", the key is a and -1: an alternative that opens with "a"
    // alone still fits, one that opens with "ab" does not.
    key.fill(-1);  // no character: none lies before the end
    std::copy(start, start + std::min<ptrdiff_t>(kKeyLength, end - start), key.begin());
    // The casts to 32 unsigned bits keep a -1 in the second place from spreading over the first.
    // The pair "ab" gives 0x61 in the upper half and 0x62 in the lower.
    const uint64_t code = (static_cast<uint64_t>(static_cast<uint32_t>(key[0])) << 32U) | static_cast<uint32_t>(key[1]);

    auto found = fNarrowed.find(code);
    if (found == fNarrowed.end()) {
        WideString text = fBefore;
        bool any = false;
        for (const Alternative& alternative : fAlternatives) {
            // Alternatives keep their order from the pattern, which matters where the engine takes
            // the first that matches.
            if (!std::equal(alternative.opening.begin(), alternative.opening.end(), key.begin())) continue;
            if (any) text += U'|';
            text += alternative.text;
            any = true;
        }
        text += fAfter;
        // Null means that no alternative can begin with these characters. It is stored like any
        // other result, so the alternatives are not compared again for that key.
        auto narrowed = any ? std::make_unique<RegularExpression>(text) : nullptr;
        // If the shortened text does not compile, the whole expression serves this key instead.
        if (narrowed && narrowed->GetError()) narrowed = std::make_unique<RegularExpression>(fText);
        found = fNarrowed.emplace(code, std::move(narrowed)).first;
    }
    // The index keeps ownership, so the pointer must not outlive it.
    return found->second.get();
}
