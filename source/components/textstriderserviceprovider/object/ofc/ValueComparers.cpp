/*
 * Decides whether a value stored in an item is the one sought. Compare lets the route read the
 * item and call Accepts with what it finds, along with the item's database, without which a UID
 * means nothing.
 */
#include "object/ofc/ValueComparers.h"

#include "object/ofc/SessionFormat.h"
#include "object/ofc/Swatches.h"

bool RoutedComparer::Compare(const UIDRef& item) const {
    IDataBase* database = item.GetDataBase();
    return fRoute.Matches(item, [this, database](const AttributeValue& value) { return Accepts(value, database); });
}

bool OFCColorComparer::Accepts(const AttributeValue& value, IDataBase* database) const {
    const UID* swatch = std::get_if<UID>(&value);
    return swatch && IsSameSwatch(fSwatch, {database, *swatch});
}

OFCGridColorComparer::OFCGridColorComparer(const AttributeRoute& route, const OFCValueRecord& value)
    : OFCColorComparer(route, {.reference = ConvertToSessionWorkspace(value.reference)}) {}

bool OFCStrokeTypeComparer::Accepts(const AttributeValue& value, IDataBase*) const {
    const auto* type = std::get_if<StrokeTypeValue>(&value);
    return type && type->kind == fKind;
}

bool OFCOpacityStopsComparer::Accepts(const AttributeValue& value, IDataBase*) const {
    const auto* stops = std::get_if<OpacityStops>(&value);
    const AttributeValue* sought = FindInSessionFormat(kFindSide, GetRoute().GetAttribute());
    // An empty list of stops never matches, not even when the sought list is empty too.
    return stops && !stops->empty() && sought && IsSameValue(value, *sought);
}

bool OFCZQRealRangeComparer::Accepts(const AttributeValue& value, IDataBase*) const {
    const auto* stored = std::get_if<ZQReal>(&value);
    if (!stored) return false;
    const ZQReal tint = TintAsPercent(*stored);
    // Both ends count and are widened by kRealTolerance. A stored -1 becomes 100, so it lies in 90
    // to 100 but not in 0 to 10.
    return tint + kRealTolerance >= fMinimum && fMaximum + kRealTolerance >= tint;
}
