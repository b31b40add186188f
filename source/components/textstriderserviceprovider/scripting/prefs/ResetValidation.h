#pragma once

#include "host/script/IScriptRequestData.h"

namespace ScriptPreferences {

/// kSuccess when the value that the request sets for `property` is nothing or the empty object reference: the only
/// values that reset a whole preference object.
ErrorCode ValidateResetToNothing(IScriptRequestData* request, const ScriptID& property);

}  // namespace ScriptPreferences
