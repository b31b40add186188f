/*
 * Carries a numbering restart policy and its two levels between the attribute's boss and one XML
 * element. Export takes the three numbers from the boss in one value and writes them as decimal
 * attributes. Import finds all three texts, converts them all, and only then sets them together,
 * so the boss never holds a mixture of old and new numbers.
 */
#include <algorithm>

#include "TextStriderImplementationIDs.h"
#include "attributes/CFCAttrImportExport.h"
#include "attributes/FCAttrImpExpUtils.h"
#include "host/attribute/AttributeValueInterfaces.h"
#include "host/core/Assert.h"
#include "plugins/FactoryRecord.h"
#include "queries/SavedQueryXMLNames.h"

namespace {

using namespace FCAttrImpExpUtils;

/// How numbering restarts: the policy in "value", and the levels between which it applies.
class FCAttrImpExpRestartPolicy final : public CFCAttrImportExport {
public:
    using CFCAttrImportExport::CFCAttrImportExport;

    void Export(ClassID attrClass, IXMLOutStream& stream, const WideString& elementName) override {
        const InterfacePtr<ITextAttrRestartPolicy> restart(this);
        if (!Assert(restart, "iRestartPolicyData")) return;
        const RestartPolicyValue value = restart->Get();
        WriteAttributeElement(stream, elementName, attrClass,
                              {{SavedQueryXMLNames::kValue, NumberToText(value.policy)},
                               {RestartPolicyXMLNames::kLowerLevel, NumberToText(value.lowerLevel)},
                               {RestartPolicyXMLNames::kUpperLevel, NumberToText(value.upperLevel)}});
    }

    bool Import(const IQXXMLDOMElement& element) override {
        // The order here fixes the meaning of the indices in the call to Set below: policy, lower
        // level, upper level.
        const WideString* texts[] = {
            FindDataAttribute(element, SavedQueryXMLNames::kValue),
            FindDataAttribute(element, RestartPolicyXMLNames::kLowerLevel),
            FindDataAttribute(element, RestartPolicyXMLNames::kUpperLevel),
        };
        // This test has to come before the loop, which dereferences each pointer unchecked.
        if (std::ranges::count(texts, nullptr) > 0) return false;
        int32_t numbers[std::size(texts)] = {};
        for (size_t i = 0; i < std::size(texts); ++i) {
            // With "1", "2" and "x", the first two numbers are stored in the local array, the
            // third fails, and the boss is left untouched.
            const auto number = ReadCheckedNumber(*texts[i]);
            if (!number) return false;
            numbers[i] = *number;
        }
        const InterfacePtr<ITextAttrRestartPolicy> restart(this);
        if (!Assert(restart, "newValue")) return false;
        restart->Set({.policy = numbers[0], .lowerLevel = numbers[1], .upperLevel = numbers[2]});
        return true;
    }
};

const Factory<FCAttrImpExpRestartPolicy> kFactory(kFCAttrImpExpRestartPolicyImpl);

}  // namespace
