/*
 * Writes the literal runs and classes of a pattern that ignores case so that folds of several
 * characters are matched too. A table built on first use turns ICU's full folds round, from a
 * folded string such as "ss" to the characters that fold to it. WriteFullFolds folds a run, asks
 * the table whether a stretch of it takes part, and has FoldWriter spell the alternatives, with
 * overlaps while they stay short and without them otherwise. LiteralAt and FindClassFolds read
 * grep tokens instead: the one tells which characters stand for themselves, the other gathers the
 * folds of a class's members.
 */
#include "search/CaseFolding.h"

#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <map>

#include "host/core/StringUtils.h"

namespace {

constexpr UChar32 kLastCodePoint = 0x10FFFF;
// A full fold has at most three characters of at most two code units each, so six units are the
// most that can come.
constexpr int32_t kMostUnits = 8;
/// Past this length the stretches are offered one after another, without their overlaps.
constexpr size_t kMostWrittenLength = 4000;

// A value beyond Unicode has no UTF-16 form to hand to ICU, so it counts as its own fold; so does
// a character for which ICU fails.
WideString FullFold(UTF32TextChar c) {
    if (c > static_cast<UTF32TextChar>(kLastCodePoint)) return {c};
    std::array<char16_t, 2> source{};
    int32_t length = 0;
    U16_APPEND_UNSAFE(source.data(), length, static_cast<UChar32>(c));
    std::array<char16_t, kMostUnits> folded{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t foldedLength =
        u_strFoldCase(folded.data(), kMostUnits, source.data(), length, U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status)) return {c};
    WideString out;
    for (int32_t at = 0; at < foldedLength;) {
        UChar32 each = 0;
        U16_NEXT_UNSAFE(folded.data(), at, each);
        out += static_cast<UTF32TextChar>(each);
    }
    return out;
}

struct FoldTable {
    /// The characters whose full fold is each string of more than one character.
    std::map<WideString, WideString> byFold;
};

// Built once, at the first call, and constant from then on. Folds of one character are left out,
// since the engine does those itself. Several characters may share a fold: "ss" leads to both "ß"
// and "ẞ".
const FoldTable& GetFoldTable() {
    static const FoldTable table = [] {
        FoldTable built;
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeSet folding;
        folding.applyIntPropertyValue(UCHAR_CHANGES_WHEN_CASEFOLDED, 1, status);
        for (int32_t range = 0; range < folding.getRangeCount(); ++range) {
            for (UChar32 c = folding.getRangeStart(range); c <= folding.getRangeEnd(range); ++c) {
                const WideString folded = FullFold(static_cast<UTF32TextChar>(c));
                if (folded.size() < 2) continue;
                built.byFold[folded] += static_cast<UTF32TextChar>(c);
            }
        }
        return built;
    }();
    return table;
}

/// The characters whose fold is the stretch of `folded` of `length` from `at`.
const WideString* FoldersOf(WideStringView folded, size_t at, size_t length) {
    if (at + length > folded.size()) return nullptr;
    const auto& byFold = GetFoldTable().byFold;
    const auto found = byFold.find(WideString(folded.substr(at, length)));
    return found == byFold.end() ? nullptr : &found->second;
}

class FoldWriter {
public:
    FoldWriter(WideStringView folded, const std::function<WideString(UTF32TextChar)>& writeCharacter)
        : fFolded(folded), fWrite(writeCharacter) {}

    /// Every way of reading the rest from `at`, the stretches overlapping.
    WideString WriteAll(size_t at) {
        // Once the limit is passed, the pending calls return nothing, so the text is incomplete
        // and the caller must ask IsTooLong before using it.
        if (at >= fFolded.size() || IsTooLong()) return {};
        WideString alternatives;
        // With each character written as itself, "ffi" gives "(?:f(?:fi|ﬁ)|ﬀi|ﬃ)": the stretches
        // "ff", "ffi" and "fi" are all offered, although they overlap.
        for (size_t length = 2; length <= 3; ++length) {
            const WideString* folders = FoldersOf(fFolded, at, length);
            if (!folders) continue;
            // The rest is written anew behind each alternative, so the text can double with every
            // further stretch; this is why there is a limit.
            for (const UTF32TextChar c : *folders) alternatives += U"|" + fWrite(c) + WriteAll(at + length);
            // Nested alternatives are counted at each level that contains them, and single
            // characters outside them not at all, so this measures growth rather than the exact
            // length.
            if (fLength += alternatives.size(); fLength > kMostWrittenLength) return {};
        }
        const WideString single = fWrite(fFolded[at]) + WriteAll(at + 1);
        return alternatives.empty() ? single : U"(?:" + single + alternatives + U")";
    }

    bool IsTooLong() const { return fLength > kMostWrittenLength; }

    /// One stretch after another.
    WideString WriteEach() const {
        WideString text;
        for (size_t at = 0; at < fFolded.size();) {
            size_t taken = 1;
            WideString alternatives;
            // The longest stretch wins and the next search starts behind it. "sss" gives
            // "(?:ss|ß|ẞ)s", so a "ß" for the last two characters is not offered here.
            for (size_t length = 3; length >= 2 && alternatives.empty(); --length) {
                const WideString* folders = FoldersOf(fFolded, at, length);
                if (!folders) continue;
                WideString stretch;
                for (size_t each = at; each < at + length; ++each) stretch += fWrite(fFolded[each]);
                alternatives = stretch;
                for (const UTF32TextChar c : *folders) alternatives += U"|" + fWrite(c);
                taken = length;
            }
            text += alternatives.empty() ? fWrite(fFolded[at]) : U"(?:" + alternatives + U")";
            at += taken;
        }
        return text;
    }

private:
    WideStringView fFolded;
    // A reference, as fFolded is a view: both the callable and the folded run must outlive the
    // writer.
    const std::function<WideString(UTF32TextChar)>& fWrite;
    size_t fLength = 0;
};

/// Whether the character tokens behind `at`, back to the first other token, lie in the opening of a group with "(?" or
/// in a counted repeat.
bool IsInOpeningOrCount(std::span<const GrepToken> tokens, size_t at) {
    constexpr WideStringView kOpeningEnds = U":=!>";
    size_t first = at;
    while (first > 0 && tokens[first - 1].character && tokens[first - 1].context == GrepToken::Context::kPlain) --first;
    if (first == 0) return false;
    if (tokens[first - 1].IsSyntax(U"{")) return true;
    if (!tokens[first - 1].IsSyntax(U"?") || first < 2 || !tokens[first - 2].IsSyntax(U"(")) return false;
    // In "(?:ab" the colon has no end of the opening before it and so belongs to the opening,
    // while "a" has the colon before it and is a literal.
    return std::none_of(tokens.begin() + static_cast<ptrdiff_t>(first), tokens.begin() + static_cast<ptrdiff_t>(at),
                        [&](const GrepToken& token) { return Contains(kOpeningEnds, token.character.value_or(0)); });
}

}  // namespace

std::optional<UTF32TextChar> LiteralAt(std::span<const GrepToken> tokens, size_t at) {
    const GrepToken& token = tokens[at];
    if (!token.character || token.IsInClass()) return std::nullopt;
    if (token.context == GrepToken::Context::kPlain && IsInOpeningOrCount(tokens, at)) return std::nullopt;
    return token.character;
}

std::optional<WideString> WriteFullFolds(WideStringView run,
                                         const std::function<WideString(UTF32TextChar)>& writeCharacter) {
    WideString folded;
    bool takesPart = false;
    for (const UTF32TextChar c : run) {
        const WideString each = FullFold(c);
        takesPart = takesPart || each.size() > 1;
        folded += each;
    }
    for (size_t at = 0; at < folded.size() && !takesPart; ++at) {
        // Looked up in the folded run because a stretch may come from separate characters: in "SS"
        // neither folds to more than one, but together they give "ss".
        takesPart = FoldersOf(folded, at, 2) || FoldersOf(folded, at, 3);
    }
    if (!takesPart) return std::nullopt;
    FoldWriter writer(folded, writeCharacter);
    WideString all = writer.WriteAll(0);
    return writer.IsTooLong() ? writer.WriteEach() : all;
}

std::optional<ClassFolds> FindClassFolds(std::span<const GrepToken> tokens, size_t open,
                                         const std::function<WideString(UTF32TextChar)>& writeCharacter) {
    if (tokens[open].context != GrepToken::Context::kPlain || !tokens[open].IsSyntax(U"[")) return std::nullopt;
    ClassFolds folds;
    for (size_t at = open + 1; at < tokens.size(); ++at) {
        const GrepToken& token = tokens[at];
        // The first token outside the class is its closing bracket. A class without such folds
        // gives nothing, as does one that never closes.
        if (!token.IsInClass()) {
            if (folds.alternatives.empty()) return std::nullopt;
            folds.close = at;
            return folds;
        }
        if (!token.character || token.isInRange) continue;
        const WideString folded = FullFold(*token.character);
        if (folded.size() < 2) continue;
        for (const UTF32TextChar c : folded) folds.alternatives += writeCharacter(c);
        // Each alternative ends with a bar, the last one too, so the class itself can follow
        // directly: "[ßa]" gives "ss|".
        folds.alternatives += U'|';
    }
    return std::nullopt;
}
