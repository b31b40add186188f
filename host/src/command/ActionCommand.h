#pragma once

#include <functional>

#include "host/command/ICommand.h"

namespace standin {

/// A command of the host whose work is a function; a result other than kSuccess becomes the global error code.
InterfacePtr<ICommand> MakeCommand(std::string_view name, std::function<ErrorCode()> action);

}  // namespace standin
