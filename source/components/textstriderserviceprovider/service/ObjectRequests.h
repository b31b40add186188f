#pragma once

#include "IFindChangeService.h"

/// The service's object operations, by the class of their command.
ObjectOutcome RunObjectRequest(ClassID commandClass, bool restart, std::string_view uncreatableMessage);
