#pragma once

#include "host/core/Types.h"

// The parts of a strider scope. Outside the module only the boss definitions have to name them.
inline constexpr ZQIID IID_ISTRIDERSTORYDELETEOBSERVER{0x840E};
inline constexpr ZQIID IID_ISTRIDERSCOPECURSOR{0x8410};
inline constexpr ZQIID IID_IDOCTEXTSTRIDERSCOPE{0x8417};
