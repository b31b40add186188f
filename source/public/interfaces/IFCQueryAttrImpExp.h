#pragma once

#include <memory>

#include "host/core/InterfacePtr.h"
#include "host/xml/XMLDOM.h"
#include "host/xml/XMLOutStream.h"

/// Writes and reads the element of an attribute whose boss carries no IFCAttrImportExport: the same element that the
/// codec of its kind would write. A handler serves one call and is then dropped.
class IFCQueryAttrImpExp {
public:
    virtual ~IFCQueryAttrImpExp() = default;

    /// Writes the element for `attrBoss`, which is any interface of the attribute boss. It writes nothing when the
    /// value cannot be told (no font family of that UID, or a boss without the value interface).
    virtual void Export(const IZQUnknown* attrBoss, ClassID attrClass, IXMLOutStream& stream,
                        const WideString& elementName) = 0;
    /// A new attribute boss of the class in "cls_id" with the value of the element; nil when the element gives no
    /// usable value or the boss cannot be made. It makes no find-side test.
    virtual InterfacePtr<IZQUnknown> Import(const IQXXMLDOMElement& element) = 0;
};

/// The handler of the font style (0x1B02) and the font family (0x1B2B); nil for any other class.
std::unique_ptr<IFCQueryAttrImpExp> CreateQueryAttrHandler(ClassID attrClass);
