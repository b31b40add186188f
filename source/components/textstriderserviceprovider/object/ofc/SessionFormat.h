#pragma once

#include "FindChangeTypes.h"
#include "host/attribute/AttributeValue.h"

/// An attribute of the object mode's find or change format, as the session's options hold it now; nil when they do not.
const AttributeValue* FindInSessionFormat(FindChangeSide side, ClassID attribute);
