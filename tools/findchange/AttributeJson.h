#pragma once

#include "Json.h"
#include "host/attribute/AttributeCatalogue.h"

// Attributes as files and requests give them; docs/document-file.md has the form of each kind of value. References go
// by name, within `database`. A font family or language is made when it is missing. Any other unknown name, like every
// other fault, is an InputError with its path.

/// Among which attributes a key is looked up.
enum class AttributeDomain { kText, kPageItem };

/// `key` is a catalogue name or a class ID such as "0x6E65". Nil when the domain has no such attribute.
const AttributeInfo* FindAttribute(std::string_view key, AttributeDomain domain);

AttributeBossList ReadAttributes(const JsonView& object, AttributeDomain domain, IDataBase* database);
Json WriteAttributes(const AttributeBossList& attributes, IDataBase* database);

AttributeValue ReadAttributeValue(const JsonView& value, const ValueType& type, IDataBase* database);
Json WriteAttributeValue(const AttributeValue& value, IDataBase* database);

/// A style, swatch or the like. An unnamed swatch is given by its four inks, and made when it is missing.
UID ReadResource(const JsonView& name, ResourceKind kind, IDataBase* database);
/// Null for no object.
Json WriteResource(const UIDRef& resource);

/// Four percentages: cyan, magenta, yellow, black. Or {"gradient": "linear" or "radial", "from": ..., "to": ...}.
SwatchColor ReadColor(const JsonView& color);
Json WriteColor(const SwatchColor& color);
