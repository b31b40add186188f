#pragma once

#include "Json.h"
#include "host/database/UIDRef.h"

// The XML elements of a document file. Reading throws InputError.

/// The tag of that name, which is made when it is missing.
UIDRef ReadTag(const JsonView& name, IDataBase* database);

/// An element with all those under it. The stories and tables that they hold must exist.
UID ReadStructure(const JsonView& description, const UIDRef& document);
Json WriteStructure(const UIDRef& ref);
