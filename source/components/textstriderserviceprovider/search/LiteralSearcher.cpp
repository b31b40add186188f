/*
 * Searches a story for a literal find string in two stages: a skip table proposes anchors, and a
 * full comparison checks the window at each until one holds. The table and the pattern in it are
 * shared through a cache for the thread, while the text is fetched afresh for each search. Only
 * characters whose match depends on the story, such as markers, quotes and the letters i, lead to
 * further lookups there. The test for whole words comes last and looks at the text around the hit,
 * even outside the searched range.
 */
#include "search/LiteralSearcher.h"

#include "host/core/Assert.h"
#include "host/core/StringUtils.h"
#include "host/core/UnicodeClass.h"
#include "search/CharacterTypes.h"
#include "search/PerlClasses.h"
#include "search/RunSearch.h"
#include "search/SkipTable.h"
#include "search/StoryMarkers.h"

using namespace FindChangeStriderUtils;

namespace {

/// The thread's last table serves again, with all that it has learnt, for as long as the same is searched for.
std::shared_ptr<SkipTable> BuildSkipTable(const WideString& find, const TextSearchFlags& flags,
                                          ScanDirection direction) {
    // Per thread, as search/PerThreadCaches.h says.
    thread_local WideString lastFind;
    // The find string is remembered beside the table because the pattern keeps only its mapped
    // form. Shared ownership lets a searcher go on with its table after another search has
    // replaced it here.
    thread_local std::shared_ptr<SkipTable> last;
    if (!last || find != lastFind || flags != last->Pattern().Flags() || direction != last->Pattern().Direction()) {
        last = std::make_shared<SkipTable>(LiteralPattern(find, flags, direction));
        lastFind = find;
    }
    return last;
}

bool KeepsDotOfCapitalI(const ILanguage* language) {
    if (!language) return false;
    const LanguageID primary = GetPrimaryLanguage(language->GetLanguageID());
    return primary == kLanguageTurkish || primary == kLanguageAzerbaijani;
}

// Walks outwards from one end of a hit to the first character that is not ignored: "cat", an
// ignored character and "s" make a word that goes on. For a hit at the start of the text the first
// position is -1, so this relies on At answering outside the text.
bool WordGoesOn(StoryText text, TextIndex position, int32_t step) {
    while (UnicodeClass::IsIgnoredCharacter(text.At(position))) position += step;
    return IsPerlWordCharacter(text.At(position));
}

/// The full comparison of a pattern with the text of one range.
class RangeMatcher {
public:
    RangeMatcher(const ITextModel* story, StoryText text, RangeData range, const LiteralPattern& pattern)
        : fStory(story), fText(text), fRange(range), fPattern(pattern) {}

    /// A hit begins and ends on characters that it compared, so what is stepped over at the anchor stays outside.
    std::optional<RangeData> MatchAt(TextIndex anchor) const {
        const int32_t step = fPattern.Step();
        // One step beyond the anchor, because the loop moves before it reads.
        TextIndex position = anchor + step;
        TextIndex nearest = kInvalidTextIndex;
        for (const UTF32TextChar wanted : fPattern.Characters()) {
            UTF32TextChar seen = kVanished;
            do {
                position -= step;
                if (!fRange.Contains(position)) return std::nullopt;
                seen = MapTextCharacterAt(position);
            } while (LiteralPattern::StepsOver(wanted, seen));
            if (!IsEqualText(wanted, seen, position, anchor)) return std::nullopt;
            if (nearest == kInvalidTextIndex) nearest = position;
        }
        // Forward for "ab", with a at 10, ignored characters at 11 and 13, b at 12 and the anchor
        // at 13: 13 is stepped over, b sets nearest to 12, 11 is stepped over and a leaves
        // position at 10. The hit is 10 to 13, end excluded. Backward, nearest is the lower end,
        // hence min and max.
        const RangeData hit{std::min(nearest, position), TakeInVanishing(std::max(nearest, position) + 1)};
        return IsVoicedBy(hit.end) ? std::nullopt : std::optional(hit);
    }

private:
    UTF32TextChar MapTextCharacterAt(TextIndex position) const {
        // Looks one character ahead even past the end of fRange, so a kana at the edge is mapped
        // as the whole text reads.
        return MapSearchCharacter(fText.At(position), fText.At(position + 1), fPattern.Flags());
    }

    /// The language at the anchor decides the case of the whole window.
    bool IsEqualText(UTF32TextChar wanted, UTF32TextChar seen, TextIndex position, TextIndex anchor) const {
        using enum LiteralPattern::Equality;
        switch (const auto equality = fPattern.Compare(wanted, seen)) {
            case kByMarker:
                return HoldsMarker(fStory, position, wanted);
            case kByQuotes:
                // Quotes are looked up at their own position, unlike the case of an i, which goes
                // by the anchor.
                return QuoteOfCode(wanted, GetQuotesAt(fStory, position)) == seen;
            case kByLanguage:
                return fPattern.IsEqualIgnoringCase(wanted, seen, KeepsDotOfCapitalI(QueryLanguageAt(fStory, anchor)));
            default:
                return equality == kEqual;
        }
    }

    /// What the flags make vanish belongs to the character before it, but an ignored character is no part of it.
    TextIndex TakeInVanishing(TextIndex end) const {
        const bool takesAll = fPattern.Direction() == ScanDirection::kForward;
        // With the width ignored, ｶ at 5 and its mark at 6 were compared as one ガ at 5; the end
        // moves from 6 to 7, so the hit does not cut the syllable apart.
        while (end < fRange.end && !IsIgnored(fText[end]) && (takesAll || IsHalfWidthVoicingMark(fText[end])) &&
               MapTextCharacterAt(end) == kVanished) {
            ++end;
        }
        return end;
    }

    static bool IsIgnored(UTF32TextChar c) { return c == kTextChar_Null || UnicodeClass::IsIgnoredCharacter(c); }

    /// Whether a mark at `position` makes another syllable of the pattern's last kana.
    bool IsVoicedBy(TextIndex position) const {
        // A width-sensitive search composes nothing, so ｶ would be found within ｶﾞ, which is
        // another syllable. A pattern that ends in the mark itself is exempt.
        if (!fPattern.Flags().widthSensitive || !IsHalfWidthVoicingMark(fText.At(position))) return false;
        const UTF32TextChar last = fPattern.LastInText();
        return UnicodeClass::IsKatakana(last) && !IsHalfWidthVoicingMark(last);
    }

    const ITextModel* fStory;
    StoryText fText;
    RangeData fRange;
    // Refers into the skip table, which must outlive the matcher.
    const LiteralPattern& fPattern;
};

std::optional<RangeData> FindLiteral(const ITextModel* story, StoryText text, RangeData range, SkipTable& table) {
    const LiteralPattern& pattern = table.Pattern();
    const RangeMatcher matcher(story, text, range, pattern);
    const int32_t lead = Length(pattern.Characters()) - 1;
    // Leaves out anchors too close to the edge for the whole pattern to fit. For three characters
    // in 0 to 10, lead is 2: forward anchors run from 2 to 10, backward ones from 0 to 8, ends
    // excluded. The pair passed as the hit only carries these two bounds and may have its start
    // behind its end.
    RangeData anchors = RestBehind(range, {range.end - lead, range.start + lead}, pattern.Direction());
    // NOLINTBEGIN(bugprone-unchecked-optional-access): the while condition checks it.
    while (const auto anchor = table.FindCandidate(text, anchors)) {
        if (const auto hit = matcher.MatchAt(*anchor)) return hit;
        // Drops just the refused anchor, since the very next one may still hold a hit that
        // overlaps the refused window.
        anchors = RestBehind(anchors, {*anchor, *anchor + 1}, pattern.Direction());
    }
    // NOLINTEND(bugprone-unchecked-optional-access)
    return std::nullopt;
}

}  // namespace

bool FindChangeStriderUtils::IsWholeWord(StoryText text, RangeData hit) {
    return !WordGoesOn(text, hit.end, 1) && !WordGoesOn(text, hit.start - 1, -1);
}

LiteralSearcher::LiteralSearcher(const ITextModel* story, const WideString& find, const TextSearchFlags& flags,
                                 ScanDirection direction)
    : fStory(story), fTable(BuildSkipTable(find, flags, direction)) {
    InterfacePtr<ITextStrand> strand(story);
    if (Assert(strand, "::SearchForRawText - fail to get the ITextStrand interface.") &&
        Assert(InterfacePtr<IComposeScanner>(story),
               "::SearchForRawText - fail to get the IComposeScanner interface.")) {
        // Set only when both interfaces are there; Find takes a nil strand as the sign to report
        // no hit.
        fStrand = std::move(strand);
    }
}

std::optional<RangeData> LiteralSearcher::Find(RangeData range) const {
    const LiteralPattern& pattern = fTable->Pattern();
    // MatchAt needs at least one character, or it would build a hit from an invalid index.
    if (!fStrand || pattern.Characters().empty()) return std::nullopt;

    const StoryText text = fStrand->GetText();
    // An edit since the caller chose the range may have shortened the text, so the range is
    // clipped to its present length.
    range = Intersection(range, {0, text.Length()});
    // NOLINTBEGIN(bugprone-unchecked-optional-access): the while condition checks it.
    while (const auto hit = FindLiteral(fStory, text, range, *fTable)) {
        if (!pattern.Flags().entireWord || IsWholeWord(text, *hit)) return hit;
        range = RestBehind(range, *hit, pattern.Direction());
    }
    // NOLINTEND(bugprone-unchecked-optional-access)
    return std::nullopt;
}
