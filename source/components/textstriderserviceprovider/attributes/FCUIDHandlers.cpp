/*
 * Writes and reads a font reference from outside the boss. Export follows the UID on the given
 * boss to a family in the session workspace's database and writes its description. Import goes the
 * other way: it finds the family that the element describes and returns a new boss that refers to
 * it.
 */
#include "attributes/FCUIDHandlers.h"

#include "attributes/FCAttrImpExpUtils.h"
#include "attributes/FontFamilyElement.h"
#include "attributes/SessionWorkspace.h"
#include "host/attribute/AttributeValueInterfaces.h"
#include "host/core/ObjectModel.h"
#include "host/font/IFontMgr.h"

void FCFontUIDHandler::Export(const IZQUnknown* attrBoss, ClassID attrClass, IXMLOutStream& stream,
                              const WideString& elementName) {
    const InterfacePtr<ITextAttrUID> reference(attrBoss);
    IDataBase* database = GetSessionWorkspaceDataBase();
    // A reference that is unset is tested here, before its UID is used for a lookup.
    if (!reference || !reference->Get() || !database) return;
    const InterfacePtr<IFontFamily> family(database, reference->Get());
    if (!family) return;
    if (const auto data = FontFamilyElement::Describe(*family)) {
        FCAttrImpExpUtils::WriteAttributeElement(stream, elementName, attrClass, *data);
    }
}

InterfacePtr<IZQUnknown> FCFontUIDHandler::Import(const IQXXMLDOMElement& element) {
    const auto attrClass = FCAttrImpExpUtils::ReadClass(element);
    const InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
    if (!attrClass || !workspace) return nullptr;
    const UID family = FontFamilyElement::FindFamily(element, *workspace);
    // The boss is created only once the family is found, so the null test below covers both an
    // unknown font and a failed creation.
    const auto reference = family ? CreateObject<ITextAttrUID>(*attrClass) : nullptr;
    if (!reference) return nullptr;
    reference->Set(family);
    return InterfacePtr<IZQUnknown>(reference);
}
