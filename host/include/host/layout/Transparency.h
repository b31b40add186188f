#pragma once

#include "host/layout/ItemSettings.h"
#include "host/layout/TransparencyAttributeIDs.h"

/// Names one setting of a transparency effect on one target: target * 10000 + effect * 100 + setting, where the targets
/// are 1 object, 2 stroke, 3 fill and 4 content. The object's older settings have codes outside that scheme.
using XPAttributeCode = int32_t;
using XPAttributeValue = AttributeValue;

/// The mode of a drop shadow that is cast.
inline constexpr int32_t kDropShadowOn = 1;

/// Transparency settings are graphic attributes that go by a code.
class IXPAttributeUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x10818};

    /// Empty for an unknown code. An effect without a colour of its own has kInvalidUID.
    virtual XPAttributeValue GetValue(XPAttributeCode code, const IItemSettings& graphicAttributes) const = 0;
    /// An attribute boss for the command of kGraphicAttributes; nil for an unknown code.
    virtual InterfacePtr<IAttributeData> CreateAttribute(XPAttributeCode code, const XPAttributeValue& value) const = 0;
    /// The swatch that the effect is drawn in while it has no colour of its own.
    virtual UID GetDefaultColor(XPAttributeCode colorCode, IDataBase* database) const = 0;
};
