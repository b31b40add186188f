#pragma once

#include "host/core/Types.h"

/// The global error code. While it is set no further command runs, and the commands and sequences that are open roll
/// back as they end. It stays readable afterwards, until the next outermost command or sequence begins.
namespace ErrorUtils {

void ZQSetGlobalErrorCode(ErrorCode code);
ErrorCode ZQGetGlobalErrorCode();

}  // namespace ErrorUtils
