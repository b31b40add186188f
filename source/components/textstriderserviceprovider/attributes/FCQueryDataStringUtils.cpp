/*
 * Turns a font technology code into its name by searching one constant table, in which each
 * technology appears once.
 */
#include "attributes/FCQueryDataStringUtils.h"

#include <algorithm>

#include "host/core/Assert.h"
#include "host/font/IZQFont.h"

namespace FCQueryDataStringUtils {
namespace {

struct TechnologyName {
    FontTechnology technology;
    WideStringView name;
};

constexpr TechnologyName kTechnologyNames[] = {
    {FontTechnology::kType1, U"Type1"},
    {FontTechnology::kTrueType, U"TrueType"},
    {FontTechnology::kCIDKeyed, U"CID-Keyed"},
    {FontTechnology::kBitmap, U"Bitmap"},
    {FontTechnology::kKWM, U"KWM"},
};

}  // namespace

WideString FontTechnologyNames(int32_t technology) {
    // The cast lets through codes that no enumerator has; they match no entry, and the search ends
    // at the table's end.
    const auto found =
        std::ranges::find(kTechnologyNames, static_cast<FontTechnology>(technology), &TechnologyName::technology);
    // The return keeps the end iterator from being dereferenced below.
    if (!Assert(found != std::end(kTechnologyNames), "Enum String not found")) return {};
    return WideString(found->name);
}

}  // namespace FCQueryDataStringUtils
