#pragma once

#include "host/core/Types.h"

/// The global error code. While it is set no further command runs, and the commands and sequences that are open roll
/// back as they end. It stays readable afterwards, until the next outermost command or sequence begins.
namespace ErrorUtils {

void ZQSetGlobalErrorCode(ErrorCode code);
/// With a message for the user, which replaces the code's own wording; it goes with the code.
void ZQSetGlobalErrorCode(ErrorCode code, const ZQString& message);
ErrorCode ZQGetGlobalErrorCode();
/// The message set with the code; empty when none was.
const ZQString& ZQGetGlobalErrorMessage();

}  // namespace ErrorUtils
