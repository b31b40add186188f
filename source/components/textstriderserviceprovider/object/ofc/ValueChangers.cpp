/*
 * Supplies the value that a route writes, fitted to the database of the items. Change asks
 * GetValueFor once for the whole list, then either skips every item or hands the value to the
 * route.
 */
#include "object/ofc/ValueChangers.h"

#include "object/ofc/SessionFormat.h"
#include "object/ofc/Swatches.h"

bool RoutedChanger::Change(const UIDList& items, UIDList* skipped) const {
    const AttributeValue value = GetValueFor(items.GetDataBase());
    UIDList unchanged(items.GetDataBase());
    const bool applied = std::holds_alternative<std::monostate>(value) ? SkipAll(items, unchanged)
                                                                       : fRoute.Write(items, value, unchanged);
    // The caller's list is replaced only when something was skipped; otherwise it keeps what it
    // held.
    if (skipped && !unchanged.IsEmpty()) *skipped = std::move(unchanged);
    return applied;
}

AttributeValue OFCColorChanger::GetValueFor(IDataBase* database) const {
    const UID swatch = ResolveSwatchInDatabase(fSwatch, database);
    return swatch ? AttributeValue(swatch) : AttributeValue();
}

OFCGridColorChanger::OFCGridColorChanger(const AttributeRoute& route, const OFCValueRecord& value)
    : OFCColorChanger(route, {.reference = ConvertToSessionWorkspace(value.reference)}) {}

UID OFCStrokeTypeChanger::GetTargetUID(IDataBase* target) const {
    return ImportOnce(fStyle, target);
}

AttributeValue OFCStrokeTypeChanger::GetValueFor(IDataBase* database) const {
    // This value is never empty, so the route is called even when the UID is kInvalidUID.
    return StrokeTypeValue{fKind, GetTargetUID(database)};
}

AttributeValue OFCOpacityStopsChanger::GetValueFor(IDataBase*) const {
    // std::get_if also gives null for a null pointer, so an attribute missing from the format
    // skips every item.
    const auto* stops = std::get_if<OpacityStops>(FindInSessionFormat(kChangeSide, GetRoute().GetAttribute()));
    return stops && !stops->empty() ? AttributeValue(*stops) : AttributeValue();
}
