#pragma once

#include <string_view>

class IFindChangeOptions;

namespace FindChangeStriderUtils {

/// Logs one usage event for a text request. With options it also tells which case option and case escapes were used.
void LogFindChangeUsage(std::string_view actionName, const IFindChangeOptions* options);

}  // namespace FindChangeStriderUtils
