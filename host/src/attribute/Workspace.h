#pragma once

#include "host/attribute/Resources.h"

namespace standin {

// The boss classes of named objects, for adding interfaces to them.
inline constexpr ClassID kSwatchBoss{0x2210};
inline constexpr ClassID kStyleBoss{0x2211};
inline constexpr ClassID kFontFamilyBoss{0x2212};
inline constexpr ClassID kLanguageBoss{0x2213};
inline constexpr ClassID kPlainResourceBoss{0x2214};

/// A workspace with what every workspace holds from the start. In a database without a root it becomes the root.
UIDRef CreateWorkspace(IDataBase* database, ClassID workspaceBoss);

}  // namespace standin
