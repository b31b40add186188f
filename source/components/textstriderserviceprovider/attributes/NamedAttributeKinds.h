#pragma once

#include <optional>

#include "host/attribute/Resources.h"

/// What the by-name codecs write for an attribute that refers to an object.
enum class NamedAttributeKind {
    kTextSwatch,
    kEffectSwatch,  ///< the colour of a transparency effect, a page-item attribute with a text codec
    kGraphicSwatch,
    kFontFamily,
    kListStyle,
    kCharacterStyle,
    kLanguage,
    kKinsokuTable,
    kMojikumiTable,
    kConditions,
};

/// The kind of an attribute class; nothing for a class that no by-name codec serves.
std::optional<NamedAttributeKind> FindNamedAttributeKind(ClassID attribute);

/// The kind of object that attributes of the kind name.
ResourceKind NamedResourceKind(NamedAttributeKind kind);
