#pragma once

#include <optional>

#include "core/BossTable.h"
#include "host/attribute/AttributeCatalogue.h"

namespace standin {

/// The boss class of one row of the catalogue.
BossDefinition DefineAttributeBoss(const AttributeInfo& attribute);

/// The module's codec for saved queries on the boss of `attribute`, if it has one. It is called while the catalogue is
/// being built, so it may look only at `attribute`.
std::optional<InterfaceDefinition> DefineAttributeCodec(const AttributeInfo& attribute);

}  // namespace standin
