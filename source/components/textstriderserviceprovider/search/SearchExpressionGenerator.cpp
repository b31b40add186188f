#include "search/SearchExpressionGenerator.h"

#include <algorithm>
#include <array>

#include "host/attribute/AttributeCatalogue.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/core/StringUtils.h"
#include "search/CaseFolding.h"
#include "search/GrepProperties.h"
#include "search/GrepTokens.h"
#include "search/PerlClasses.h"
#include "search/StoryMarkers.h"

using namespace FindChangeStriderUtils;

namespace {

using Tokens = std::span<const GrepToken>;

/// The characters that a search steps over unless the pattern names them. The zero-width no-break space, which anchors
/// notes and index markers, is named by "~I" too.
constexpr std::array kIgnoredUnlessNamed{kTextChar_Null,
                                         kTextChar_EndNestedStyle,
                                         kTextChar_IndentToHere,
                                         kTextChar_Table,
                                         kTextChar_TableContinued,
                                         kTextChar_SoftHyphen,
                                         kTextChar_ZeroWidthSpace,
                                         kTextChar_ZeroWidthNonJoiner,
                                         kTextChar_ZeroWidthJoiner,
                                         kTextChar_ZeroWidthNoBreakSpace};
/// No character above this one is folded.
constexpr UTF32TextChar kLastFoldable = 0xFFEF;

bool ContainsAny(WideStringView pattern, std::initializer_list<WideStringView> wanted) {
    return std::ranges::any_of(wanted, [&](WideStringView text) { return Contains(pattern, text); });
}

bool HasQuoteCode(WideStringView pattern) {
    return std::ranges::any_of(pattern, [](UTF32TextChar c) { return QuoteOfCode(c, {}).has_value(); });
}

LanguageQuotes GetDefaultQuotes(IDataBase* database) {
    if (!database) return {};
    const AttributeValue value = AttributeCatalogue::GetDefault(kTextAttrLanguageBoss, database);
    const UID* uid = std::get_if<UID>(&value);
    const InterfacePtr<ILanguage> language(database, uid ? *uid : kInvalidUID);
    return language ? language->GetQuotes() : LanguageQuotes{};
}

bool IsSteppedOver(UTF32TextChar c) {
    return std::ranges::find(kIgnoredUnlessNamed, c) != kIgnoredUnlessNamed.end();
}

/// The character written so that it cannot be taken for syntax, nor for space that "(?x)" leaves out. The engine would
/// drop a bare zero-width no-break space, so the characters stepped over are all escaped.
WideString Literal(UTF32TextChar c) {
    if (c > U'~' && !IsSteppedOver(c)) return {c};
    return WriteCodePoint(static_cast<UChar32>(c));
}

/// Whether a flag group of the pattern turns "(?x)" on somewhere, which leaves out spaces and comments.
bool MaySpreadOut(WideStringView pattern) {
    for (size_t at = pattern.find(U"(?"); at != WideStringView::npos; at = pattern.find(U"(?", at + 2)) {
        for (size_t flag = at + 2; flag < pattern.size() && pattern[flag] >= U'a' && pattern[flag] <= U'z'; ++flag) {
            if (pattern[flag] == U'x') return true;
        }
    }
    return false;
}

bool IsRepeat(const GrepToken& token) {
    return token.IsSyntax(U"?") || token.IsSyntax(U"*") || token.IsSyntax(U"+") || token.IsSyntax(U"{");
}

/// Writes a pattern for the engine: its codes become the characters that a story has for them, and what stands for text
/// is folded as the story's text will be.
class ExpressionWriter {
public:
    ExpressionWriter(WideStringView pattern, Tokens tokens, GrepSensitivity sensitivity, const LanguageQuotes& quotes)
        : fSensitivity(sensitivity),
          fQuotes(quotes),
          fCaseScope(pattern),
          fTokens(tokens),
          fFoldsRuns(!MaySpreadOut(pattern)) {
        for (size_t at = 0; at < tokens.size();) {
            if (const size_t folded = WriteFoldedRun(at)) {
                at += folded;
                continue;
            }
            FollowLookBehinds(at);
            OpenClassFolds(at);
            const size_t count = tokens[at].isInRange ? 3 : 1;
            for (size_t each = at; each < at + count; ++each) Write(each);
            if (fClassClose == at) fText += U")";
            if (tokens[at].isInRange) AddFoldedMembers(tokens[at], tokens[at + 2]);
            at += count;
        }
    }

    const WideString& GetText() const { return fText; }
    const WideString& GetMarkerCodes() const { return fMarkerCodes; }

private:
    void Write(size_t at) {
        const GrepToken& token = fTokens[at];
        const GrepCase grepCase = fCaseScope.At(token);
        if (!token.character) {
            std::optional<WideString> written = WritePosixClass(token, fSensitivity, grepCase);
            if (!written) written = WritePropertyClass(token, fSensitivity, grepCase);
            fText += written ? *written : WideString(token.text);
            return;
        }
        WriteCharacter(token);
    }

    /// Whether the token is a character that the engine folds as it stands: no code, and no width or kana folding.
    bool IsPlainLiteral(size_t at) {
        const std::optional<UTF32TextChar> c = LiteralAt(fTokens, at);
        return c && !CharacterOfMarkerCode(*c) && !QuoteOfCode(*c, fQuotes) &&
               FoldGrepCharacter(*c, fSensitivity, false) == *c;
    }

    /// Where case is ignored, a run of characters is written with Perl's folds of more than one character. Gives the
    /// number of tokens written, none where the run is written as it stands.
    size_t WriteFoldedRun(size_t at) {
        if (!MayFold() || !IsPlainLiteral(at) || fCaseScope.At(fTokens[at]) != GrepCase::kIgnored) return 0;
        const GrepToken::Context context = fTokens[at].context;
        size_t end = at;
        WideString run;
        while (end < fTokens.size() && fTokens[end].context == context && IsPlainLiteral(end)) {
            run += *fTokens[end++].character;
        }
        // A repeat takes the last character alone, behind the end of a quote too.
        size_t next = end;
        while (next < fTokens.size() && fTokens[next].IsSyntax(U"\\E")) ++next;
        if (next < fTokens.size() && IsRepeat(fTokens[next])) {
            --end;
            run.pop_back();
        }
        if (run.empty()) return 0;
        const std::optional<WideString> written = WriteFullFolds(run, Literal);
        if (!written) return 0;
        fText += context == GrepToken::Context::kQuoted ? U"\\E" + *written + U"\\Q" : *written;
        return end - at;
    }

    /// Keeps count of the look-behinds open, within which no fold may change the length of what they match.
    void FollowLookBehinds(size_t at) {
        const GrepToken& token = fTokens[at];
        if (token.context != GrepToken::Context::kPlain) return;
        if (token.IsSyntax(U"(")) {
            const bool looksBehind = at + 3 < fTokens.size() && fTokens[at + 1].IsSyntax(U"?") &&
                                     fTokens[at + 2].IsBare(U'<') &&
                                     (fTokens[at + 3].IsBare(U'=') || fTokens[at + 3].IsBare(U'!'));
            fOpenGroups.push_back(looksBehind);
        } else if (token.IsSyntax(U")") && !fOpenGroups.empty()) {
            fOpenGroups.pop_back();
        }
    }

    bool MayFold() const { return fFoldsRuns && std::ranges::find(fOpenGroups, true) == fOpenGroups.end(); }

    /// Where case is ignored, a class tries the folds of its members of more than one character first, as in Perl.
    void OpenClassFolds(size_t at) {
        if (!MayFold() || !fTokens[at].IsSyntax(U"[") || fCaseScope.At(fTokens[at]) != GrepCase::kIgnored) return;
        const std::optional<ClassFolds> folds = FindClassFolds(fTokens, at, Literal);
        if (!folds) return;
        fText += U"(?:" + folds->alternatives;
        fClassClose = folds->close;
    }

    void WriteCharacter(const GrepToken& token) {
        const UTF32TextChar code = *token.character;
        const UTF32TextChar resolved = token.text.size() == 1 ? Resolve(code, token.context) : code;
        const UTF32TextChar written = token.isInRange ? resolved : FoldGrepCharacter(resolved, fSensitivity, false);
        const bool isOctal = token.text.starts_with(U"\\o") || token.text.starts_with(U"\\O");  // the engine has none
        const bool isBareSteppedOver = token.text.size() == 1 && IsSteppedOver(written);
        const bool staysAsItIs = written == token.character && !isOctal && !isBareSteppedOver;
        fText += staysAsItIs ? WideString(token.text) : SyntaxInPlaceOf(token, Literal(written));
    }

    UTF32TextChar Resolve(UTF32TextChar code, GrepToken::Context context) {
        const auto marker = CharacterOfMarkerCode(code);
        if (context == GrepToken::Context::kNegatedClass) {
            return marker == kTextChar_FootnoteMarker ? kTextChar_FootnoteMarker : code;
        }
        if (!marker) return QuoteOfCode(code, fQuotes).value_or(code);
        if (!Contains(fMarkerCodes, code)) fMarkerCodes += code;
        return *marker;
    }

    /// Folding the ends of a range would make another range of it, so the folded members are added one by one.
    void AddFoldedMembers(const GrepToken& first, const GrepToken& last) {
        if (!first.character || !last.character) return;
        // Without width or kana folding only the paragraph end is folded.
        const bool foldsOnlyParagraphEnds = fSensitivity == GrepSensitivity{};
        const UTF32TextChar from = foldsOnlyParagraphEnds ? std::max(*first.character, kTextChar_CR) : *first.character;
        const UTF32TextChar to = foldsOnlyParagraphEnds ? std::min(*last.character, kTextChar_CR) : *last.character;
        for (UTF32TextChar c = from; c <= std::min(to, kLastFoldable); ++c) {
            const UTF32TextChar folded = FoldGrepCharacter(c, fSensitivity, false);
            if (folded < *first.character || folded > *last.character) fText += Literal(folded);
        }
    }

    GrepSensitivity fSensitivity;
    LanguageQuotes fQuotes;
    CaseScope fCaseScope;
    Tokens fTokens;
    /// Where "(?x)" may hold, a space in a run is no character, so the runs are left as they are.
    bool fFoldsRuns;
    /// For each group open, whether it is a look-behind.
    std::vector<bool> fOpenGroups;
    /// The closing bracket of a class that its folds stand before, in a group that closes behind it.
    std::optional<size_t> fClassClose;
    WideString fText;
    WideString fMarkerCodes;
};

/// A second reading of a pattern that the engine refuses: "\3" repeats the character three places before it as the
/// pattern is written, and a backslash at the end stands for itself.
WideString RepairReferences(WideStringView text) {
    WideString result;
    for (size_t i = 0; i < text.size(); ++i) {
        const UTF32TextChar next = i + 1 < text.size() ? text[i + 1] : 0;
        const size_t distance = next >= U'1' && next <= U'9' ? next - U'0' : 0;
        if (text[i] != U'\\') {
            result += text[i];
        } else if (distance > 0 && distance <= i) {
            result += text[i++ - distance];
        } else {
            result += {U'\\', ++i < text.size() ? next : U'\\'};
        }
    }
    return result;
}

/// Whether the pattern has the character itself, by escape or literally, or a range of a class that holds it.
bool Names(Tokens tokens, UTF32TextChar c) {
    while (!tokens.empty()) {
        const GrepToken& first = tokens.front();
        if (first.isInRange && tokens.size() >= 3) {
            const auto last = tokens[2].character;
            if (first.character && last && *first.character <= c && c <= *last) return true;
            tokens = tokens.subspan(3);
        } else {
            if (first.character == c) return true;
            tokens = tokens.subspan(1);
        }
    }
    return false;
}

WideString CollectIgnored(Tokens tokens, WideStringView markerCodes) {
    WideString ignored;
    for (const UTF32TextChar c : kIgnoredUnlessNamed) {
        const bool isNamed =
            Names(tokens, c) || (c == kTextChar_ZeroWidthNoBreakSpace && Contains(markerCodes, kCode_IndexMarker));
        if (!isNamed) ignored += c;
    }
    return ignored;
}

/// Whether the text opens with a repeat like "{2}" or "{3,}".
bool IsRepeatOfAtLeastTwo(WideStringView text) {
    if (text.size() < 3 || text[0] != U'{' || text[1] < U'2' || text[1] > U'9') return false;
    return text[2] == U'}' || text.substr(2).starts_with(U",}");
}

/// The characters with which the expression opens, as far as every match must have them.
WideString FindPrefix(WideStringView expression) {
    const std::vector<GrepToken> tokens = TokenizeGrepPattern(expression);
    if (HasAlternatives(tokens)) return {};

    WideString prefix;
    for (const GrepToken& token : tokens) {
        if (!token.character) break;
        prefix += *token.character;
        expression.remove_prefix(token.text.size());
    }
    if (prefix.empty() || expression.empty() || expression.front() == U'+') return prefix;
    if (IsRepeatOfAtLeastTwo(expression)) return prefix + prefix.back();
    prefix.pop_back();  // what follows may make it optional
    return prefix;
}

bool OpensLookAhead(Tokens tokens) {
    return tokens.size() >= 3 && tokens[0].IsSyntax(U"(") && tokens[1].IsSyntax(U"?") &&
           (tokens[2].IsBare(U'=') || tokens[2].IsBare(U'!'));
}

/// A repeat or a reference may reach any length; a counted repeat is taken to as well.
bool MayReachFar(const GrepToken& token) {
    if (token.IsSyntax(U"*") || token.IsSyntax(U"+") || token.IsSyntax(U"{")) return true;
    return !token.character && token.text.size() >= 2 && token.text[0] == U'\\' &&
           (Contains(U"123456789gk", token.text[1]));
}

bool LooksAheadFar(Tokens tokens) {
    for (size_t at = 0; at < tokens.size(); ++at) {
        if (!OpensLookAhead(tokens.subspan(at))) continue;
        int32_t depth = 0;
        for (size_t inner = at; inner < tokens.size(); ++inner) {
            if (tokens[inner].IsSyntax(U"(")) ++depth;
            if (tokens[inner].IsSyntax(U")") && --depth == 0) break;
            if (MayReachFar(tokens[inner])) return true;
        }
    }
    return false;
}

}  // namespace

std::shared_ptr<const GrepExpression> FC::SearchExpressionGenerator::GetExpression(IDataBase* database,
                                                                                   WideStringView pattern,
                                                                                   GrepSensitivity sensitivity) {
    const bool isCurrent = fExpression && fPattern == pattern && fExpression->rules.sensitivity == sensitivity &&
                           (!fQuotes || *fQuotes == GetDefaultQuotes(database));
    if (!isCurrent) {
        fPattern = pattern;
        fQuotes = HasQuoteCode(pattern) ? std::optional(GetDefaultQuotes(database)) : std::nullopt;
        fExpression =
            std::make_shared<GrepExpression>(BuildExpression(pattern, sensitivity, fQuotes.value_or(LanguageQuotes{})));
    }
    return fExpression;
}

GrepExpression FC::SearchExpressionGenerator::BuildExpression(WideStringView pattern, GrepSensitivity sensitivity,
                                                              const LanguageQuotes& quotes) {
    GrepExpression expression = Build(pattern, sensitivity, quotes);
    if (!expression.regex.GetError()) return expression;
    // The pattern is read again before it is written for the engine, whose text has more characters than the pattern
    // wherever a character had to be escaped. One that stays invalid keeps the reason that belongs to what was typed.
    const WideString repaired = RepairReferences(pattern);
    if (repaired == pattern) return expression;
    GrepExpression second = Build(repaired, sensitivity, quotes);
    return second.regex.GetError() ? expression : second;
}

GrepExpression FC::SearchExpressionGenerator::Build(WideStringView pattern, GrepSensitivity sensitivity,
                                                    const LanguageQuotes& quotes) {
    const std::vector<GrepToken> tokens = TokenizeGrepPattern(pattern);
    const ExpressionWriter writer(pattern, tokens, sensitivity, quotes);
    RegularExpression regex(writer.GetText());
    std::shared_ptr<const MatchPrefilter> prefilter =
        regex.GetError() ? nullptr : MatchPrefilter::Make(writer.GetText());
    std::shared_ptr<const AlternationIndex> alternation =
        prefilter ? AlternationIndex::Make(writer.GetText()) : nullptr;
    // The prefilter adds a search of its own to each hit. It pays where the engine could take exponential time, in
    // repeats that hold choices, or would try thousands of alternatives at each place.
    if (prefilter && !prefilter->RepeatsChoices() && !alternation) prefilter = nullptr;
    const MarkedPattern marked = MarkMarkers(tokens, writer.GetMarkerCodes());
    const WideString markedText =
        marked.groups.empty() ? WideString() : ExpressionWriter(pattern, marked.tokens, sensitivity, quotes).GetText();
    return {
        .regex = std::move(regex),
        .prefilter = prefilter,
        .alternation = std::move(alternation),
        .rules = {.sensitivity = sensitivity,
                  .foldToTab = ContainsAny(pattern, {U"\\s", U"\\S", U"[:space:]"}),
                  .ignored = CollectIgnored(tokens, writer.GetMarkerCodes())},
        .markers = {markedText, marked.groups, writer.GetMarkerCodes()},
        .prefix = FindPrefix(writer.GetText()),
        .looksBehind = ContainsAny(pattern, {U"(?<=", U"(?<!"}),
        .looksAheadFar = LooksAheadFar(tokens),
        .testsWordBoundary = ContainsAny(pattern, {U"\\b", U"\\B", U"\\<"}),
    };
}

FC::SearchExpressionGenerator& GetThreadSearchExpressionGenerator() {
    // Per thread, as search/PerThreadCaches.h says.
    thread_local FC::SearchExpressionGenerator generator;
    return generator;
}

std::optional<ZQString> GetGrepPatternError(WideStringView pattern) {
    // Through the thread's generator, so that the search that usually follows finds a long pattern compiled.
    return GetThreadSearchExpressionGenerator().GetExpression(nullptr, pattern, {})->regex.GetError();
}
