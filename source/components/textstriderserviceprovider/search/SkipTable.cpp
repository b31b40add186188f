/*
 * Walks an anchor through the story in the pattern's direction and stops where a hit cannot be
 * excluded. FindCandidate alternates two means: the optional rare-character filter passes over
 * ruled-out blocks, then FindCandidateBefore crosses one block by table shifts and puts each zero
 * shift to MayMatchAt. LookUp fills entries on first use, so a scan changes the object and two
 * threads must not share one. The anchor returned is only a candidate and still needs a full
 * comparison.
 */
#include "search/SkipTable.h"

#include <limits>

#include "host/core/StringUtils.h"
#include "search/CharacterTypes.h"
#include "search/RunSearch.h"

using namespace FindChangeStriderUtils;

SkipTable::SkipTable(LiteralPattern pattern)
    : fPattern(std::move(pattern)), fFilter(RareCharacterFilter::For(fPattern)), fEntries(kEntryCount) {}

SkipTable::Entry SkipTable::BuildEntry(UTF32TextChar c) const {
    if (!fPattern.Flags().widthSensitive && IsCharacterType(kCharTypeHalfWidthKatakana, c)) return kAlwaysCandidate;

    const WideString& wanted = fPattern.Characters();
    const UTF32TextChar seen = MapSearchCharacter(c, kTextChar_Null, fPattern.Flags());
    if (LiteralPattern::IsSteppedOver(seen)) {
        const int32_t shift = LiteralPattern::StepsOver(wanted.front(), seen) ? fPattern.Step() : 0;
        return {static_cast<int8_t>(shift), kKnown | kIrregular};
    }

    // Distances run from the far end down, so the nearest fit is written last and no possible hit
    // is jumped. With the forward pattern abc, held as c, b, a, an a at the anchor fits at
    // distance 2 and shifts by 2, while an x fits nowhere and shifts by 3. The cap of 127 keeps
    // the shift within int8_t.
    int32_t nearestFit = std::min<int32_t>(Length(wanted), std::numeric_limits<int8_t>::max());
    int32_t fits = kKnown;
    for (int32_t distance = nearestFit - 1; distance >= 0; --distance) {
        if (fPattern.Compare(wanted[distance], seen) == LiteralPattern::Equality::kUnequal) continue;
        nearestFit = distance;
        if (distance < kFitCount) fits |= 1 << distance;
    }
    return {static_cast<int8_t>(nearestFit * fPattern.Step()), static_cast<uint8_t>(fits)};
}

inline SkipTable::Entry SkipTable::LookUp(UTF32TextChar c) {
    if (c >= kEntryCount) [[unlikely]] {
        return kAlwaysCandidate;
    }
    Entry& entry = fEntries[c];
    // Zero means not yet built, since a built entry carries kKnown even when the character fits
    // nowhere.
    if (entry.fits == 0) [[unlikely]] {
        entry = BuildEntry(c);
    }
    return entry;
}

inline bool SkipTable::MayMatchAt(StoryText text, TextIndex anchor) {
    const int32_t count = std::min(Length(fPattern.Characters()), kFitCount);
    for (int32_t distance = 0; distance < count; ++distance) {
        const uint8_t fits = LookUp(text[anchor - distance * fPattern.Step()]).fits;
        // An irregular entry has no distance bits set, so it ends the check here with true; a
        // regular character that does not fit ends it with false.
        if ((fits & (1 << distance)) == 0) return (fits & kIrregular) != 0;
    }
    return true;
}

TextIndex SkipTable::SkipRuledOutBlocks(StoryText text, RangeData anchors, TextIndex anchor) const {
    return fFilter ? fFilter->PassRuledOut(text, anchors, anchor, fPattern.Step()) : anchor;
}

std::optional<TextIndex> SkipTable::FindCandidateBefore(StoryText text, RangeData anchors, TextIndex& anchor,
                                                        TextIndex stop) {
    const int32_t step = fPattern.Step();
    while (anchors.Contains(anchor) && (anchor - stop) * step < 0) {
        if (const int8_t shift = LookUp(text[anchor]).shift; shift != 0) {
            anchor += shift;
        } else if (MayMatchAt(text, anchor)) {
            return anchor;
        } else {
            anchor += step;
        }
    }
    return std::nullopt;
}

std::optional<TextIndex> SkipTable::FindCandidate(StoryText text, RangeData anchors) {
    const int32_t step = fPattern.Step();
    for (TextIndex anchor = LeadingPosition(anchors, fPattern.Direction()); anchors.Contains(anchor);) {
        anchor = SkipRuledOutBlocks(text, anchors, anchor);
        // Where a block may hold a hit, the table takes it on; the first anchor past the block ends its part.
        const TextIndex stop = anchor + RareCharacterFilter::kBlock * step;
        if (const auto candidate = FindCandidateBefore(text, anchors, anchor, stop)) return candidate;
    }
    return std::nullopt;
}
