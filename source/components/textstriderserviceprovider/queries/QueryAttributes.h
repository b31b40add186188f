#pragma once

#include <span>

#include "host/attribute/AttributeBossList.h"
#include "host/attribute/AttributeCatalogue.h"
#include "host/xml/XMLDOM.h"
#include "host/xml/XMLOutStream.h"

// Attributes of a format, through the codec on their boss. The text-based panels also have handlers for the few
// attributes whose boss carries no codec; the other panels leave such attributes out.

enum class AttributeHandlers { kCodecOnly, kWithFallback };

enum class AttributeExport {
    kWritten,
    kUnnamed,   ///< its codec or handler could not write it: it refers to what cannot be named
    kUnserved,  ///< nothing writes attributes of its class
};

/// Writes the attribute at `index` as an element named `elementName`, when anything can write it.
AttributeExport ExportAttribute(IXMLOutStream& stream, const AttributeBossList& list, int32_t index,
                                const WideString& elementName, AttributeHandlers handlers);

enum class AttributeImport {
    kImported,
    kFailed,     ///< the element names an attribute that could not be read from it
    kMisplaced,  ///< the element names an attribute that the panel's lists do not hold
    kSkipped,    ///< nothing reads attributes of its class
};

/// The levels of the attributes that a panel's lists hold. An attribute of another level would end up where it means
/// nothing, such as a frame's stroke on text, and make the document that it is applied to unreadable.
using AttributeLevels = std::span<const AttributeLevel>;

inline constexpr AttributeLevel kTextLevels[] = {AttributeLevel::kCharacter, AttributeLevel::kParagraph};
inline constexpr AttributeLevel kPageItemLevels[] = {AttributeLevel::kPageItem};
/// The colour command takes its criteria from whatever it is given.
inline constexpr AttributeLevel kAnyLevel[] = {AttributeLevel::kCharacter, AttributeLevel::kParagraph,
                                               AttributeLevel::kTable,     AttributeLevel::kCell,
                                               AttributeLevel::kPageItem,  AttributeLevel::kColorQuery};

/// Reads an element with a "cls_id" into `list`. `attrClass` gets the class, where the element names one.
AttributeImport ImportAttribute(const IQXXMLDOMElement& element, bool findSide, AttributeHandlers handlers,
                                AttributeLevels levels, AttributeBossList& list, ClassID* attrClass);
