#pragma once

#include "host/core/Types.h"

namespace FCQueryDataStringUtils {

/// The name of a font technology, as written beside a font's PostScript name: "Type1", "TrueType", "CID-Keyed",
/// "Bitmap" or "KWM". A code beyond them raises an assertion and gives the empty text.
WideString FontTechnologyNames(int32_t technology);

}  // namespace FCQueryDataStringUtils
