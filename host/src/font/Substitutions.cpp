/*
 * Turns one GSUB lookup into a flat list of rules. Table gives bounds-checked access to the words,
 * and LookupReader works through a queue that starts with the requested lookup and grows while it
 * is read. Subtables that replace glyphs outright add rules, while contextual ones add the lookups
 * they call to the queue. What is read after the first lookup is therefore marked contextual. A
 * shared budget of steps bounds the work on tables whose counts are absurd or whose lists overlap.
 */
#include "font/Substitutions.h"

#include <set>

namespace standin {
namespace {

/// A table of big-endian 16-bit words. Beyond the font's data every word is 0.
class Table {
public:
    explicit Table(std::span<const uint8_t> bytes = {}) : fBytes(bytes) {}

    // Both bytes must lie inside: with 5 bytes, words 0 and 1 can be read and word 2 gives 0.
    uint32_t operator[](size_t word) const {
        return 2 * word + 1 < fBytes.size() ? uint32_t{fBytes[2 * word]} << 8U | fBytes[2 * word + 1] : 0;
    }
    // Offset 0 means "no table" in a font, so it gives an empty Table instead of this one again. A
    // count read from that is 0, and loops over it end at once.
    Table AtOffset(size_t offset) const {
        return offset && offset < fBytes.size() ? Table(fBytes.subspan(offset)) : Table();
    }
    /// The table whose offset stands in that word.
    Table Follow(size_t word) const { return AtOffset((*this)[word]); }
    /// The word behind a list whose length stands in `word`.
    size_t Behind(size_t word) const { return word + 1 + (*this)[word]; }

    /// The tables of the list of offsets whose length stands in `word`.
    std::vector<Table> FollowEach(size_t word) const {
        std::vector<Table> tables;
        // With a count of 3 in word 2, the offsets stand in words 3 to 5 and Behind gives 6. A bad
        // offset still yields an empty Table, so positions in the result match those in the list.
        for (size_t each = word + 1; each < Behind(word); ++each) tables.push_back(Follow(each));
        return tables;
    }

private:
    // Not owned: the font's bytes must outlive every Table made from them.
    std::span<const uint8_t> fBytes;
};

// The values are the lookup type numbers of GSUB, so a word from the font can be compared with
// them directly.
enum LookupType : uint32_t {
    kSingle = 1,
    kMultiple,
    kAlternate,
    kLigature,
    kContext,
    kChain,
    kExtension,
    kReverseChain
};

constexpr uint32_t kGlyphLimit = 1U << 16U;
/// Far more than any sound font needs for one lookup.
constexpr int32_t kMostSteps = 1 << 21;

// The position of a glyph in the result is its coverage index, which picks its entry in the
// subtable. Ranges 10 to 12 and 20 to 20 give 10, 11, 12, 20, so glyph 20 has index 3.
std::vector<uint32_t> ReadCoverage(Table coverage) {
    std::vector<uint32_t> glyphs;
    for (size_t entry = 0; entry < coverage[1]; ++entry) {
        const bool isRange = coverage[0] != 1;
        const uint32_t first = coverage[isRange ? 2 + 3 * entry : 2 + entry];
        const uint32_t last = isRange ? coverage[3 + 3 * entry] : first;
        // The size limit holds back overlapping ranges that would list the same glyphs over and
        // over. A range whose last glyph is below its first adds none.
        for (uint32_t glyph = first; glyph <= last && glyphs.size() < kGlyphLimit; ++glyph) glyphs.push_back(glyph);
    }
    return glyphs;
}

class LookupReader {
public:
    explicit LookupReader(Table gsub) : fLookups(gsub.Follow(4)) {}

    // Callable on a temporary alone, since it moves the rules out. The loop counts by index
    // because reading a lookup can append to fScheduled, which would invalidate iterators.
    std::vector<Substitution> Read(uint32_t first) && {
        Schedule(first);
        for (size_t next = 0; next < fScheduled.size(); ++next) {
            fIsContextual = next > 0;
            const Table lookup = fLookups.Follow(1 + fScheduled[next]);
            for (const Table subtable : lookup.FollowEach(2)) {
                if (lookup[0] == kExtension) {
                    // An extension holds the real type in word 1 and a 32-bit offset in words 2
                    // and 3: 0x0001 and 0x0010 lead to byte 0x10010 of the subtable.
                    ReadSubtable(subtable[1], subtable.AtOffset(subtable[2] << 16U | subtable[3]));
                } else {
                    ReadSubtable(lookup[0], subtable);
                }
            }
        }
        return std::move(fRules);
    }

private:
    // Once this gives false it stays false, so the loops that ask it wind down and the rules found
    // so far are kept.
    bool Step() { return fStepsLeft > 0 && --fStepsLeft > 0; }

    // fSeen keeps lookups that call each other, or themselves, from being queued for ever.
    void Schedule(uint32_t lookup) {
        if (lookup < fLookups[0] && fSeen.insert(lookup).second) fScheduled.push_back(lookup);
    }

    void Add(std::vector<uint32_t> from, uint32_t to, int32_t alternate = 0) {
        if (Step()) fRules.push_back({std::move(from), to, alternate, fIsContextual});
    }

    void ReadSubtable(uint32_t type, Table subtable) {
        if (!Step()) return;
        if (type == kContext || type == kChain) return ScheduleNested(type, subtable);
        const std::vector<uint32_t> covered = ReadCoverage(subtable.Follow(1));
        for (size_t index = 0; index < covered.size() && Step(); ++index)
            ReadRules(type, subtable, covered[index], index);
    }

    /// The rules for `glyph`, which stands at `index` in the subtable's coverage.
    void ReadRules(uint32_t type, Table subtable, uint32_t glyph, size_t index) {
        const Table set = subtable.Follow(3 + index);
        switch (type) {
            case kSingle:
                // Format 1 adds a delta modulo 65536: glyph 100 with delta 65531 becomes 95.
                // Format 2 lists the new glyphs, so `set` means nothing here.
                return Add({glyph}, subtable[0] == 1 ? (glyph + subtable[2]) % kGlyphLimit : subtable[3 + index]);
            case kMultiple:
                // A sequence of several glyphs has no place in a Substitution, which has one
                // target.
                if (set[0] == 1) Add({glyph}, set[1]);
                return;
            case kAlternate:
                for (uint32_t n = 1; n <= set[0]; ++n) Add({glyph}, set[n], static_cast<int32_t>(n));
                return;
            case kLigature:
                for (const Table ligature : set.FollowEach(0)) AddLigature(glyph, ligature);
                return;
            case kReverseChain:
                // Behind skips the glyph lists on either side. With 1 glyph before and 2 after,
                // the counts stand in words 2, 4 and 7, and the new glyphs start at word 8. The
                // rule depends on its neighbours even in the first lookup.
                fRules.push_back({{glyph}, subtable[subtable.Behind(subtable.Behind(2)) + 1 + index], 0, true});
                return;
            default:
                return;
        }
    }

    void AddLigature(uint32_t first, Table ligature) {
        std::vector<uint32_t> components{first};
        // The count includes the first glyph, which is not stored. If the steps run out here, Add
        // fails too, so no shortened ligature gets in.
        for (size_t n = 1; n < ligature[1] && Step(); ++n) components.push_back(ligature[1 + n]);
        Add(std::move(components), ligature[0]);
    }

    /// Formats 1 and 2 hold sets of rules, which leave out their first glyph; format 3 is itself one rule.
    void ScheduleNested(uint32_t type, Table subtable) {
        if (subtable[0] == 3) return ScheduleRule(type, subtable, 1, 0);
        // In format 2, class definitions stand before the count of sets: one for kContext, three
        // for kChain. The count is thus in word 3 or 5, against word 2 in format 1.
        const size_t classDefinitions = subtable[0] == 1 ? 0 : (type == kChain ? 3 : 1);
        for (const Table set : subtable.FollowEach(2 + classDefinitions)) {
            if (!Step()) return;
            for (const Table rule : set.FollowEach(0)) ScheduleRule(type, rule, 0, 1);
        }
    }

    // `start` is the word of the rule's first count and `leftOut` the number of input glyphs
    // counted but not stored. A kContext rule of 3 glyphs from a set stores 2, in words 2 and 3,
    // so its records start at word 4.
    void ScheduleRule(uint32_t type, Table rule, size_t start, size_t leftOut) {
        if (!Step()) return;
        size_t count = start + 1;
        size_t records = start + 2 + rule[start] - leftOut;
        if (type == kChain) {
            count = rule.Behind(rule.Behind(rule.Behind(start)) - leftOut);
            records = count + 1;
        }
        // A record is two words, a position in the input and a lookup index; the second is what
        // gets scheduled.
        for (size_t n = 0; n < rule[count] && Step(); ++n) Schedule(rule[records + 2 * n + 1]);
    }

    Table fLookups;
    std::vector<uint32_t> fScheduled;
    std::set<uint32_t> fSeen;
    bool fIsContextual = false;
    int32_t fStepsLeft = kMostSteps;
    std::vector<Substitution> fRules;
};

}  // namespace

std::vector<Substitution> ReadSubstitutions(std::span<const uint8_t> gsub, uint32_t lookupIndex) {
    return LookupReader(Table(gsub)).Read(lookupIndex);
}

}  // namespace standin
