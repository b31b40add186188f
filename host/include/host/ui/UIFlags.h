#pragma once

#include "host/core/DataInterfaces.h"

/// Only kFullUI lets a command show alerts and ask the user.
enum UIFlags : int32_t { kSuppressUI, kMinimalUI, kFullUI };

using IUIFlagData = IData<UIFlags, 0xE20>;

/// Asks whether to keep a query that could be loaded only in part, and leaves the answer in its IBoolData. It takes an
/// IUIFlagData; where it may not ask, the answer is yes.
inline constexpr ClassID kConfirmPartialQueryCmdBoss{0x49AB};
