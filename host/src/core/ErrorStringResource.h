#pragma once

#include <initializer_list>
#include <utility>

#include "host/core/Types.h"

namespace standin {

/// Defines a plug-in's resource of error wordings by being constructed, once, at start-up.
struct ErrorStringResource {
    ErrorStringResource(PluginID plugIn, int32_t resource,
                        std::initializer_list<std::pair<ErrorCode, std::string_view>> entries);
};

}  // namespace standin
