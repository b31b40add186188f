#include "search/GrepMatchChecks.h"

#include <algorithm>
#include <string>

#include "host/core/StringUtils.h"
#include "search/StoryMarkers.h"

namespace FindChangeStriderUtils {
namespace {

using Context = GrepToken::Context;
using Tokens = std::span<const GrepToken>;

bool IsNoteCode(UTF32TextChar code) {
    return CharacterOfMarkerCode(code) == kTextChar_FootnoteMarker;
}

/// The character that a token stands for, or NUL for syntax: no code of a marker or bound is NUL. Reading it once
/// here, rather than through the optional at each test, also keeps the static analysis of these parsers quick.
UTF32TextChar CharacterOf(const GrepToken& token) {
    return token.character.value_or(0);
}

bool IsPlainSyntax(const GrepToken& token, WideStringView syntax) {
    return token.context == Context::kPlain && token.IsSyntax(syntax);
}

bool IsBareAt(Tokens tokens, size_t at, UTF32TextChar c) {
    return at < tokens.size() && tokens[at].IsBare(c);
}

/// How many tokens from `at` make up a repeat with its lazy or possessive sign; none where no repeat stands there.
size_t RepeatLength(Tokens tokens, size_t at) {
    if (at >= tokens.size()) return 0;
    size_t length = 0;
    if (IsPlainSyntax(tokens[at], U"*") || IsPlainSyntax(tokens[at], U"+") || IsPlainSyntax(tokens[at], U"?")) {
        length = 1;
    } else if (IsPlainSyntax(tokens[at], U"{")) {
        size_t end = at + 1;
        const auto isBound = [](const GrepToken& token) {
            const UTF32TextChar c = CharacterOf(token);
            return (c >= U'0' && c <= U'9') || c == U',';
        };
        while (end < tokens.size() && isBound(tokens[end])) ++end;
        if (end > at + 1 && end < tokens.size() && IsPlainSyntax(tokens[end], U"}")) length = end + 1 - at;
    }
    const size_t sign = at + length;
    if (length > 0 && sign < tokens.size() && (IsPlainSyntax(tokens[sign], U"?") || IsPlainSyntax(tokens[sign], U"+")))
        ++length;
    return length;
}

/// Whether the "(" at `at` opens a group that is counted: a plain one or a named one.
bool OpensCapture(Tokens tokens, size_t at) {
    if (at + 1 >= tokens.size()) return true;
    if (IsPlainSyntax(tokens[at + 1], U"*")) return false;
    if (!IsPlainSyntax(tokens[at + 1], U"?")) return true;
    if (IsBareAt(tokens, at + 2, U'<')) return !IsBareAt(tokens, at + 3, U'=') && !IsBareAt(tokens, at + 3, U'!');
    return IsBareAt(tokens, at + 2, U'\'') || (IsBareAt(tokens, at + 2, U'P') && IsBareAt(tokens, at + 3, U'<'));
}

/// The number of a back-reference such as "\2", or 0.
int32_t ReferencedGroup(const GrepToken& token) {
    const bool isReference = token.context == Context::kPlain && !token.character && token.text.size() == 2 &&
                             token.text[0] == U'\\' && token.text[1] >= U'1' && token.text[1] <= U'9';
    return isReference ? static_cast<int32_t>(token.text[1] - U'0') : 0;
}

/// Builds a MarkedPattern. Alternatives that are each a single marker, as in "(~C|~P)", all match the first one's way,
/// so each of them accepts the codes of all.
class PatternMarker {
public:
    PatternMarker(Tokens tokens, WideStringView codes) : fTokens(tokens), fCodes(codes), fClosings(FindClosings()) {
        for (size_t at = 0; at < tokens.size();) {
            at = Take(at);
            for (; !fGroupEnds.empty() && fGroupEnds.back() < at; fGroupEnds.pop_back())
                AppendSyntax(tokens[at - 1], U")");
        }
        while (!fLevels.empty()) CloseLevel();
    }

    MarkedPattern Result() && { return std::move(fMarked); }

private:
    struct Alternative {
        size_t atoms = 0;
        std::optional<size_t> soleMarker;  ///< in fMarked.groups, while the alternative is that marker alone
    };
    struct Level {
        std::vector<size_t> soleMarkers;
        Alternative current;
    };

    bool IsMarker(UTF32TextChar c) const { return Contains(fCodes, c) && !IsNoteCode(c); }

    /// For each "(", where its ")" is; the end for one that is not closed.
    std::vector<size_t> FindClosings() const {
        std::vector<size_t> closings(fTokens.size(), fTokens.size());
        std::vector<size_t> open;
        for (size_t at = 0; at < fTokens.size(); ++at) {
            if (IsPlainSyntax(fTokens[at], U"(")) open.push_back(at);
            if (IsPlainSyntax(fTokens[at], U")") && !open.empty()) {
                closings[open.back()] = at;
                open.pop_back();
            }
        }
        return closings;
    }

    /// The codes of the markers between two tokens.
    WideString MarkersBetween(size_t begin, size_t end) const {
        WideString codes;
        for (size_t at = begin; at < end; ++at) {
            const GrepToken& token = fTokens[at];
            const UTF32TextChar c = CharacterOf(token);
            const bool counts = IsMarker(c) && token.context != Context::kNegatedClass;
            if (counts && !Contains(codes, c)) codes += c;
        }
        return codes;
    }

    /// A group of the marked pattern keeps only the last time that a repeat went through it, so a repeated group that
    /// holds markers stands, with its repeat, in a group of its own, which any of its markers' kinds may fill.
    void MarkRepeatedGroup(size_t open) {
        const size_t close = fClosings[open];
        const size_t repeat = RepeatLength(fTokens, close + 1);
        if (repeat == 0) return;
        WideString codes = MarkersBetween(open + 1, close);
        if (codes.empty()) return;
        AppendSyntax(fTokens[open], U"(");
        fMarked.groups.push_back({++fGroupCount, std::move(codes)});
        fGroupEnds.push_back(close + repeat);
    }

    size_t Take(size_t at) {
        const GrepToken& token = fTokens[at];
        if (IsPlainSyntax(token, U"(")) {
            AddAtom(std::nullopt);
            MarkRepeatedGroup(at);
            if (OpensCapture(fTokens, at)) fUserGroups.push_back(++fGroupCount);
            fLevels.emplace_back();
        } else if (IsPlainSyntax(token, U")") && fLevels.size() > 1) {
            CloseLevel();
        } else if (IsPlainSyntax(token, U"|")) {
            CloseAlternative();
        } else if (IsPlainSyntax(token, U"[") || IsPlainSyntax(token, U"[^")) {
            return TakeClass(at);
        } else if (IsMarker(CharacterOf(token)) && !token.IsInClass()) {
            return Wrap(at, at + 1, WideString(1, CharacterOf(token)));
        } else if (const int32_t group = ReferencedGroup(token); group > 0 && group <= std::ssize(fUserGroups)) {
            const std::string number = std::to_string(fUserGroups[group - 1]);
            Append({fMarked.texts.emplace_back(U"\\g{" + WideString(number.begin(), number.end()) + U"}")});
            AddAtom(std::nullopt);
            return at + 1;
        } else {
            AddAtom(std::nullopt);
        }
        Append(token);
        return at + 1;
    }

    /// A class that holds markers stands in a group as a whole. The markers that a negated class names are left to the
    /// check, since the engine cannot keep it from matching them.
    size_t TakeClass(size_t at) {
        const bool excludes = IsPlainSyntax(fTokens[at], U"[^");
        WideString codes;
        size_t end = at + 1;
        for (; end < fTokens.size() && !IsPlainSyntax(fTokens[end], U"]"); ++end) {
            const UTF32TextChar c = CharacterOf(fTokens[end]);
            const bool isMarker = excludes ? CharacterOfMarkerCode(c) && !IsNoteCode(c) : IsMarker(c);
            if (isMarker && !Contains(codes, c)) codes += c;
        }
        if (codes.empty() || end == fTokens.size()) {
            AddAtom(std::nullopt);
            Append(fTokens[at]);
            return at + 1;
        }
        return Wrap(at, end + 1, codes, excludes);
    }

    size_t Wrap(size_t begin, size_t end, WideString codes, bool excludes = false) {
        const size_t repeat = RepeatLength(fTokens, end);
        AppendSyntax(fTokens[begin], U"(");
        fMarked.groups.push_back({++fGroupCount, std::move(codes), excludes});
        AddAtom(repeat == 0 && !excludes ? std::optional(fMarked.groups.size() - 1) : std::nullopt);
        for (size_t at = begin; at < end + repeat; ++at) Append(fTokens[at]);
        AppendSyntax(fTokens[end + repeat - 1], U")");
        return end + repeat;
    }

    void Append(const GrepToken& token) { fMarked.tokens.push_back(token); }

    void AppendSyntax(const GrepToken& beside, WideStringView syntax) {
        Append({fMarked.texts.emplace_back(SyntaxInPlaceOf(beside, WideString(syntax)))});
    }

    Level& CurrentLevel() {
        if (fLevels.empty()) fLevels.emplace_back();
        return fLevels.back();
    }

    void AddAtom(std::optional<size_t> marker) {
        Alternative& alternative = CurrentLevel().current;
        alternative.soleMarker = alternative.atoms++ == 0 ? marker : std::nullopt;
    }

    void CloseAlternative() {
        Level& level = CurrentLevel();
        if (level.current.soleMarker) level.soleMarkers.push_back(*level.current.soleMarker);
        level.current = {};
    }

    void CloseLevel() {
        CloseAlternative();
        const std::vector<size_t> markers = std::move(fLevels.back().soleMarkers);
        fLevels.pop_back();
        if (markers.size() < 2) return;
        WideString codes;
        for (const size_t marker : markers) codes += fMarked.groups[marker].codes;
        for (const size_t marker : markers) fMarked.groups[marker].codes = codes;
    }

    Tokens fTokens;
    WideStringView fCodes;
    MarkedPattern fMarked;
    int32_t fGroupCount = 0;
    std::vector<size_t> fClosings;
    std::vector<size_t> fGroupEnds;    ///< the last tokens of the repeated groups that stand in groups still open
    std::vector<int32_t> fUserGroups;  ///< the number in the marked pattern of each group of the pattern
    std::vector<Level> fLevels;
};

/// Whether the character at `position` is the marker of one of the codes.
bool HoldsOneOf(const ITextModel* story, TextIndex position, WideStringView codes) {
    return std::ranges::any_of(codes, [&](UTF32TextChar code) { return HoldsMarker(story, position, code); });
}

/// Whether the character at `position` is right for the group: another character, or a marker that the group names,
/// or for a negated class one that it does not name.
bool FitsGroup(const ITextModel* story, const StoryText& text, TextIndex position, const MarkerGroup& group) {
    const UTF32TextChar c = text.At(position);
    const auto isMarkerOfCode = [&](UTF32TextChar code) { return CharacterOfMarkerCode(code) == c; };
    if (std::ranges::none_of(group.codes, isMarkerOfCode)) return true;
    return HoldsOneOf(story, position, group.codes) != group.excludes;
}

}  // namespace

MarkedPattern MarkMarkers(std::span<const GrepToken> tokens, WideStringView codes) {
    return PatternMarker(tokens, codes).Result();
}

GrepMarkerCheck::GrepMarkerCheck(WideStringView markedExpression, std::vector<MarkerGroup> groups, WideStringView codes)
    : fGroups(std::move(groups)) {
    for (const UTF32TextChar code : codes) {
        if (IsNoteCode(code)) fNoteCodes += code;
    }
    if (fGroups.empty()) return;
    // Should the engine refuse the marked pattern, which it never should, the markers go unchecked.
    fMarked.emplace(markedExpression);
    if (fMarked->GetError()) fMarked.reset();
}

std::optional<TextIndex> GrepMarkerCheck::FindWrongMarker(const ITextModel* story, const StoryText& text,
                                                          RangeData match, const EngineMatch& engine) const {
    if (!fNoteCodes.empty() && !AcceptsNote(story, text, match)) return match.start;
    return FindWrongKind(story, text, engine);
}

std::optional<TextIndex> GrepMarkerCheck::FindWrongKind(const ITextModel* story, const StoryText& text,
                                                        const EngineMatch& engine) const {
    if (!fMarked) return std::nullopt;
    RegularExpression::Subject subject = engine.subject;
    subject.begin = engine.whole.begin;
    subject.allowsEmptyMatchAtBegin = true;
    std::vector<RegularExpression::Group> groups;
    const auto matchesAgain = [&] {
        return fMarked->Search(subject, groups) && groups.front().begin == engine.whole.begin;
    };
    bool isFound = matchesAgain();
    // The search shows the engine the first letter of a word that begins behind its subject, and so does this.
    if (!isFound && !subject.endsWord) {
        ++subject.end;
        isFound = matchesAgain();
    }
    if (!isFound) return std::nullopt;

    std::optional<TextIndex> first;
    for (const MarkerGroup& group : fGroups) {
        if (group.number >= std::ssize(groups)) continue;
        const auto& [begin, end] = groups[group.number];
        for (const RegularExpression::Character* c = begin; c && c < end; ++c) {
            const TextIndex position = engine.window.PositionOf(c);
            if (FitsGroup(story, text, position, group)) continue;
            first = std::min(first.value_or(position), position);
            break;
        }
    }
    return first;
}

bool GrepMarkerCheck::AcceptsNote(const ITextModel* story, const StoryText& text, RangeData match) const {
    TextIndex at = match.start;
    while (at + 1 < match.end && text[at] != kTextChar_FootnoteMarker) ++at;
    if (text.At(at) != kTextChar_FootnoteMarker) return Contains(fNoteCodes, kTextChar_FootnoteMarker);
    return std::ranges::any_of(fNoteCodes, [&](UTF32TextChar code) { return HoldsMarker(story, at, code); });
}

void CheckGrepAnchors(RegularExpression::Subject& subject, const FCTextIterator& next, RangeData thread) {
    if (next.Position() >= thread.end - 1) return;
    subject.endsText = false;
    subject.endsLine = RegularExpression::IsLineSeparator(*next);
    subject.endsWord = !RegularExpression::IsWordCharacter(*next);
}

}  // namespace FindChangeStriderUtils
