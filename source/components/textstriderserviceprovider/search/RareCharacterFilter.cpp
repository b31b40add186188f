#include "search/RareCharacterFilter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "host/core/StringUtils.h"

using namespace FindChangeStriderUtils;

namespace {

constexpr char32_t kPastASCII = 0x80;
constexpr char32_t kFirstCommonControl = U'\t';

/// Letters and the space from the most to the least common in running text; what is not listed is rarer still.
constexpr std::u32string_view kByFrequency = U" etaoinsrhldcumfpgwybvkxjqz";

int32_t Commonness(char32_t c) {
    const char32_t lower = c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
    const size_t rank = kByFrequency.find(lower);
    return rank == std::u32string_view::npos ? 0 : static_cast<int32_t>(kByFrequency.size() - rank);
}

/// Past the last ASCII character that may be stepped over.
char32_t FirstRegularASCII(const TextSearchFlags& flags) {
    char32_t firstRegular = 0;
    for (char32_t c = 0; c < kPastASCII; ++c) {
        if (LiteralPattern::IsSteppedOver(MapSearchCharacter(c, kTextChar_Null, flags))) firstRegular = c + 1;
    }
    return firstRegular;
}

struct Choice {
    int32_t distance = 0;
    std::vector<char32_t> fits;
    int32_t commonness = 0;
};

Choice ChoiceAt(const LiteralPattern& pattern, int32_t distance) {
    Choice choice{distance, {}, 0};
    const UTF32TextChar wanted = pattern.Characters()[static_cast<size_t>(distance)];
    for (char32_t c = 0; c < kPastASCII; ++c) {
        const UTF32TextChar seen = MapSearchCharacter(c, kTextChar_Null, pattern.Flags());
        if (LiteralPattern::IsSteppedOver(seen) ||
            pattern.Compare(wanted, seen) == LiteralPattern::Equality::kUnequal) {
            continue;
        }
        choice.fits.push_back(c);
        choice.commonness += Commonness(c);
    }
    return choice;
}

// The functions that take and give vectors are all inlined, so the way such vectors would pass between functions
// without 32-byte registers never arises.
#pragma GCC diagnostic ignored "-Wpsabi"

/// Eight characters at once, which the processor compares in one instruction where it has 32-byte vectors, or two.
using Lanes = uint32_t __attribute__((vector_size(32)));
constexpr int32_t kLaneCount = sizeof(Lanes) / sizeof(uint32_t);

[[gnu::always_inline]] inline Lanes LoadLanes(const char32_t* from) {
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof(lanes));
    return lanes;
}

/// All bits set in the lanes of characters that may be stepped over, or merge with a neighbour: those below the first
/// regular one, and all beyond ASCII.
[[gnu::always_inline]] inline Lanes MayBeIrregular(Lanes c, char32_t firstRegular) {
    return c - firstRegular >= kPastASCII - firstRegular;
}

/// Folded by halves rather than lane by lane, which would take each lane out of the vector on its own.
[[gnu::always_inline]] inline bool AnyLaneSet(Lanes lanes) {
    std::array<uint64_t, sizeof(Lanes) / sizeof(uint64_t)> words;
    std::memcpy(words.data(), &lanes, sizeof(lanes));
    uint64_t any = 0;
    for (const uint64_t word : words) any |= word;
    return any != 0;
}

}  // namespace

std::optional<RareCharacterFilter> RareCharacterFilter::For(const LiteralPattern& pattern) {
    // The tab and the line ends are common in text, and must not count as irregular.
    const char32_t firstRegular = FirstRegularASCII(pattern.Flags());
    if (firstRegular > kFirstCommonControl) return std::nullopt;
    const int32_t reach = std::min(Length(pattern.Characters()), kBlock);
    std::vector<Choice> choices;
    for (int32_t distance = 0; distance < reach; ++distance) {
        if (Choice choice = ChoiceAt(pattern, distance); choice.fits.size() <= 2) choices.push_back(std::move(choice));
    }
    if (choices.empty()) return std::nullopt;
    std::ranges::stable_sort(choices, {}, &Choice::commonness);
    const auto probe = [&pattern](const Choice& choice) {
        // With none, NUL stands in: it is stepped over, so it keeps its block anyway.
        const char32_t one = choice.fits.empty() ? 0 : choice.fits.front();
        const char32_t other = choice.fits.empty() ? 0 : choice.fits.back();
        return Probe{-choice.distance * pattern.Step(), one, other};
    };
    const Choice& rarest = choices.front();
    const Choice& next = choices.size() > 1 ? choices[1] : rarest;
    const bool rarestIsNearer = rarest.distance <= next.distance;
    return RareCharacterFilter(probe(rarestIsNearer ? rarest : next), probe(rarestIsNearer ? next : rarest),
                               firstRegular);
}

[[gnu::always_inline]] inline const char32_t* RareCharacterFilter::BlockAt(StoryText text, TextIndex first) const {
    // The characters that the block's windows span, which must all lie in one of the text's two parts.
    const TextIndex low = first + std::min(fFar.offset, 0);
    const TextIndex high = first + kBlock + std::max(fFar.offset, 0);
    const auto frontLength = static_cast<TextIndex>(text.Front().size());
    if (high <= frontLength) return text.Front().data() + first;
    if (low >= frontLength) return text.Back().data() + (first - frontLength);
    return nullptr;
}

[[gnu::always_inline]] inline bool RareCharacterFilter::MayHoldHit(const char32_t* block) const {
    Lanes found{};
    for (int32_t index = 0; index < kBlock; index += kLaneCount) {
        const Lanes atAnchor = LoadLanes(block + index);
        const Lanes near = LoadLanes(block + index + fNear.offset);
        const Lanes far = LoadLanes(block + index + fFar.offset);
        found |= ((near == fNear.one) | (near == fNear.other)) & ((far == fFar.one) | (far == fFar.other));
        found |= MayBeIrregular(atAnchor, fFirstRegular);
    }
    // The windows of the block's last anchors reach past it up to the farthest probe. Those characters are read in
    // lanes that end at that probe, or begin at it, so that none is read outside the windows.
    const int32_t reach = fFar.offset > 0 ? fFar.offset : -fFar.offset;
    for (int32_t done = 0; done < reach; done += kLaneCount) {
        const char32_t* lanes =
            fFar.offset > 0 ? block + kBlock + fFar.offset - done - kLaneCount : block + fFar.offset + done;
        found |= MayBeIrregular(LoadLanes(lanes), fFirstRegular);
    }
    return AnyLaneSet(found);
}

[[gnu::always_inline]] inline TextIndex RareCharacterFilter::PassBlocks(StoryText text, RangeData anchors,
                                                                        TextIndex anchor, int32_t step) const {
    for (;; anchor += kBlock * step) {
        const TextIndex first = step > 0 ? anchor : anchor - kBlock + 1;
        if (first < anchors.start || first + kBlock > anchors.end) return anchor;
        const char32_t* block = BlockAt(text, first);
        if (!block || MayHoldHit(block)) return anchor;
    }
}

[[gnu::target("avx2")]] TextIndex RareCharacterFilter::PassBlocksWithWideVectors(StoryText text, RangeData anchors,
                                                                                 TextIndex anchor, int32_t step) const {
    return PassBlocks(text, anchors, anchor, step);
}

TextIndex RareCharacterFilter::PassRuledOut(StoryText text, RangeData anchors, TextIndex anchor, int32_t step) const {
    // Where the processor has 32-byte vectors, the loop is built for them; elsewhere a vector is two of 16 bytes.
    static const bool hasWideVectors = __builtin_cpu_supports("avx2") != 0;
    return hasWideVectors ? PassBlocksWithWideVectors(text, anchors, anchor, step)
                          : PassBlocks(text, anchors, anchor, step);
}
