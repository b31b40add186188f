#pragma once

#include "core/BossTable.h"
#include "host/attribute/AttributeCatalogue.h"

namespace standin {

/// The boss class of one row of the catalogue.
BossDefinition DefineAttributeBoss(const AttributeInfo& attribute);

}  // namespace standin
