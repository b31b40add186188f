#pragma once

#include "core/BossTable.h"
#include "host/attribute/AttributeCatalogue.h"

namespace standin {

/// The value interfaces that an attribute boss of this kind has beside its IAttributeData.
std::vector<InterfaceDefinition> DefineValueInterfaces(const ValueType& type);

}  // namespace standin
