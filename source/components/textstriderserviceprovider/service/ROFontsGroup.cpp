/*
 * Merges several CID-keyed fonts into one table that tells which font supplies a CID. Fonts are
 * added first; Initialize then ranks them, shares out the CIDs in that order and fills the table,
 * on which the lookups rely. Font numbers in the table are positions in the ranked list, so the
 * list must not change afterwards.
 */
#include "service/ROFontsGroup.h"

#include <algorithm>
#include <limits>

#include "host/core/Assert.h"
#include "host/core/StringUtils.h"

namespace {

/// Supplements from here on are private, and count for less than any public one.
constexpr int32_t kFirstPrivateSupplement = 0x8000;

// Sorted in descending order: supplement 6 comes before 4, and both before 0x8001. The glyph count
// decides only between equal supplements.
auto RankOf(const InterfacePtr<IZQFont>& font) {
    const int32_t supplement = font->GetCIDInfo()->supplement;
    return std::tuple(supplement < kFirstPrivateSupplement, supplement, font->GetGlyphCount());
}

/// Takes out of the ascending `holes` whatever `range` covers, and gives it to `font`.
void FillHoles(std::vector<CIDRange>& holes, CIDRange range, int32_t font, std::vector<SuppliedCIDs>& supplied) {
    // The first hole that does not end before the range. With the hole 0 to 99, the range 10 to 20
    // is supplied and the holes 0 to 9 and 21 to 99 remain.
    auto hole = std::ranges::lower_bound(holes, range.first, {}, &CIDRange::last);
    while (hole != holes.end() && hole->first <= range.last) {
        const CIDRange whole = *hole;
        supplied.push_back({{std::max(whole.first, range.first), std::min(whole.last, range.last)}, font});
        hole = holes.erase(hole);
        if (whole.first < range.first) hole = holes.insert(hole, {whole.first, range.first - 1}) + 1;
        if (whole.last > range.last) hole = holes.insert(hole, {range.last + 1, whole.last});
    }
}

}  // namespace

std::vector<SuppliedCIDs> AssignCIDs(std::span<const std::vector<CIDRange>> rangesOfFonts) {
    std::vector<CIDRange> holes{{0, std::numeric_limits<int32_t>::max()}};
    std::vector<SuppliedCIDs> supplied;
    for (int32_t font = 0; font < Length(rangesOfFonts); ++font) {
        for (CIDRange range : rangesOfFonts[font]) {
            // A later font's range 0 to 0 becomes 1 to 0 and is dropped by the next check.
            if (font > 0) range.first = std::max(range.first, 1);
            if (range.first <= range.last) FillHoles(holes, range, font, supplied);
        }
    }
    // The pieces never overlap, so ordering them by their ends also orders them by their starts.
    std::ranges::sort(supplied, {}, [](const SuppliedCIDs& each) { return each.range.last; });
    return supplied;
}

void CROFontsGroup::Initialize() {
    // Must precede the collecting of ranges, as AssignCIDs favours earlier fonts. Equal fonts stay
    // in the order they were added.
    std::ranges::stable_sort(fFonts, std::greater(), RankOf);
    std::vector<std::vector<CIDRange>> ranges;
    ranges.reserve(fFonts.size());
    for (const InterfacePtr<IZQFont>& font : fFonts) ranges.push_back(font->GetCIDInfo()->ranges);
    for (const auto& [range, font] : AssignCIDs(ranges)) {
        const GlyphID missing = fFonts[font]->GetMissingGlyph();
        for (int32_t cid = range.first; cid <= range.last; ++cid) {
            if (cid != missing) fTable.push_back({cid, font});
        }
    }
    fInitialized = true;
}

InterfacePtr<IZQFont> CROFontsGroup::QueryFirstFont() const {
    CheckInitialized();
    return fFonts.empty() ? nullptr : fFonts.front();
}

int32_t CROFontsGroup::CheckInitialized() const {
    Assert(fInitialized, "fInitialized");
    return 0;
}

int32_t CROFontsGroup::FindRange(int32_t cid) const {
    const std::vector<Entry>& table = GetTable();
    // The table has one entry per CID, in ascending order. With the CIDs 1, 2 and 5, looking for 5
    // gives index 2, while 3 also lands on the entry of 5 and gives -1.
    const auto entry = std::ranges::lower_bound(table, cid, {}, &Entry::cid);
    return entry != table.end() && entry->cid == cid ? static_cast<int32_t>(entry - table.begin()) : -1;
}

const std::vector<CROFontsGroup::Entry>& CROFontsGroup::GetTable() const {
    CheckInitialized();
    return fTable;
}
