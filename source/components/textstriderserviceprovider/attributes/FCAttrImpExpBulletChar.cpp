/*
 * Saves a bullet character attribute as one XML element and restores it from there. Import reads
 * and checks both numbers before it touches the attribute, so a bad element changes nothing.
 */
#include "TextStriderImplementationIDs.h"
#include "attributes/CFCAttrImportExport.h"
#include "attributes/FCAttrImpExpUtils.h"
#include "host/attribute/AttributeValueInterfaces.h"
#include "host/core/Assert.h"
#include "plugins/FactoryRecord.h"
#include "queries/SavedQueryXMLNames.h"

namespace {

using namespace FCAttrImpExpUtils;
namespace names = SavedQueryXMLNames;

/// The bullet's character code in "value" and its type in "type".
class FCAttrImpExpBulletChar final : public CFCAttrImportExport {
public:
    using CFCAttrImportExport::CFCAttrImportExport;

    void Export(ClassID attrClass, IXMLOutStream& stream, const WideString& elementName) override {
        const InterfacePtr<ITextAttrBulletChar> bullet(this);
        if (!Assert(bullet, "iBulCharData")) return;
        const BulletCharValue value = bullet->Get();
        // A bullet with value 8226 and type 1 gives value="8226" type="1".
        WriteAttributeElement(stream, elementName, attrClass,
                              {{names::kValue, NumberToText(value.value)}, {names::kType, NumberToText(value.type)}});
    }

    bool Import(const IQXXMLDOMElement& element) override {
        const WideString* code = FindDataAttribute(element, names::kValue);
        const WideString* type = FindDataAttribute(element, names::kType);
        // Both XML attributes are required; neither has a default.
        if (!code || !type) return false;
        const auto codeNumber = ReadCheckedNumber(*code);
        // The type is read only once the code has proved to be a number.
        const auto typeNumber = codeNumber ? ReadCheckedNumber(*type) : std::nullopt;
        if (!codeNumber || !typeNumber) return false;
        const InterfacePtr<ITextAttrBulletChar> bullet(this);
        if (!Assert(bullet, "newValue")) return false;
        // Sets both parts in one call, so the type never changes without its character code.
        bullet->Set({.type = *typeNumber, .value = *codeNumber});
        return true;
    }
};

const Factory<FCAttrImpExpBulletChar> kFactory(kFCAttrImpExpBulletCharImpl);

}  // namespace
