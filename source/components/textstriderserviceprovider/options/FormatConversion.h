#pragma once

#include "FindChangeTypes.h"
#include "host/attribute/ImportService.h"

// Formats on their way into and out of the options' database. No conversion shows an alert.

/// An attribute whose object the target lacks is left out, unless all such objects are unnamed swatches: nobody could
/// have asked for those by name, so they are imported. In the object mode it stays, and refers to nothing.
AttributeBossList ConvertFormatList(IDataBase* source, const AttributeBossList& list, IDataBase* target,
                                    FindChangeSearchMode mode, WhenMissing whenMissing);

/// kInvalidUID for no style, and for one that is dropped.
UID ConvertFormatStyle(const UIDRef& style, IDataBase* target, WhenMissing whenMissing);
