/*
 * Writes settings that take more than storing the given value: a gradient needs its geometry, and
 * a new fitting needs the content refitted. Other swatches take the inherited path, with one
 * command for all items. A gradient goes through WriteGradient item by item, since its length and
 * centre follow from each bounding box.
 */
#include "object/ofc/ItemRoutes.h"

#include "host/attribute/Resources.h"
#include "host/core/Session.h"
#include "host/layout/Geometry.h"
#include "object/ofc/SessionFormat.h"

bool FillOrStrokeRoute::Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const {
    const UID swatch = std::get<UID>(value);
    const InterfacePtr<ISwatch> definition(items.GetDataBase(), swatch);
    if (!definition || !definition->GetColor().IsGradient()) return SettingRoute::Write(items, value, skipped);

    const bool isLinear = definition->GetColor().type == SwatchColor::Type::kLinearGradient;
    // Looked up once for all items. The angle is 0 when the change format has none or holds
    // another type, as std::get_if also answers nil for a nil argument.
    const ZQReal* angle = std::get_if<ZQReal>(FindInSessionFormat(kChangeSide, fGradient.angle));
    bool appliedAny = false;
    for (const UID item : items) {
        if (WriteGradient({items.GetDataBase(), item}, swatch, isLinear, angle ? *angle : 0)) {
            appliedAny = true;
        } else {
            skipped.Append(item);
        }
    }
    // One item that took the gradient is enough for true; the others are in `skipped`.
    return appliedAny;
}

bool FillOrStrokeRoute::WriteGradient(const UIDRef& item, UID swatch, bool isLinear, ZQReal angle) const {
    const InterfacePtr<IGeometry> geometry(item);
    if (!geometry) return false;
    const ZQRect box = geometry->GetBoundingBox();
    // A linear gradient spans the full width from the left bottom corner, any other half the width
    // from the centre. A box 200 wide gives a length of 200 or 100.
    const ZQReal length = isLinear ? box.Width() : box.Width() / 2;
    return Apply(UIDList(item), {
                                    {fGradient.length, length},
                                    {fGradient.angle, angle},
                                    {fGradient.radius, length},
                                    {fGradient.center, isLinear ? box.LeftBottom() : box.GetCenter()},
                                    {fGradient.hiliteAngle, 0.0},
                                    {fGradient.hiliteLength, 0.0},
                                    {GetAttribute(), swatch},
                                });
}

// The refit must come second, as it works from the new setting. It gets all items, including those
// just skipped.
bool FittingRoute::Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const {
    if (!SettingRoute::Write(items, value, skipped)) return false;
    // The setting stands even if the content cannot follow it.
    Succeeds(UtilsBoss::QueryUtils<IFrameFittingUtils>()->CreateRefitCommand(items));
    return true;
}

AttributeBossList FittingRoute::Encode(const AttributeValue& value) const {
    AttributeBossList fields;
    if (const auto attribute = CreateObject<IAttributeData>(GetAttribute())) {
        attribute->Set(value);
        fields.ApplyAttribute(attribute);
    }
    return fields;
}
