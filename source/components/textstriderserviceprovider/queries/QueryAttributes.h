#pragma once

#include "host/attribute/AttributeBossList.h"
#include "host/xml/XMLDOM.h"
#include "host/xml/XMLOutStream.h"

// Attributes of a format, through the codec on their boss. The text-based panels also have handlers for the few
// attributes whose boss carries no codec; the other panels leave such attributes out.

enum class AttributeHandlers { kCodecOnly, kWithFallback };

/// Writes the attribute at `index` as an element named `elementName`, when anything can write it.
void ExportAttribute(IXMLOutStream& stream, const AttributeBossList& list, int32_t index, const WideString& elementName,
                     AttributeHandlers handlers);

enum class AttributeImport {
    kImported,
    kFailed,   ///< the element names an attribute that could not be read from it
    kSkipped,  ///< nothing reads attributes of its class
};

/// Reads an element with a "cls_id" into `list`. `attrClass` gets the class, where the element names one.
AttributeImport ImportAttribute(const IQXXMLDOMElement& element, bool findSide, AttributeHandlers handlers,
                                AttributeBossList& list, ClassID* attrClass);
