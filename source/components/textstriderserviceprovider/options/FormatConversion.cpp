/*
 * Translates attribute lists and single styles from one database to another, since a UID has
 * meaning only within its own database. A list is converted once, and when attributes went missing
 * the search mode decides whether they are kept empty or the whole list may be converted again.
 */
#include "options/FormatConversion.h"

#include <algorithm>

#include "host/attribute/Resources.h"
#include "host/core/Session.h"
#include "host/ui/CAlert.h"

using AttributeBossUtilities::ConvertAttributeBossList;

namespace {

// False for a value that is no UID, so the loss of a plain value also rules out the second
// conversion.
bool IsUnnamedSwatch(IDataBase* database, const AttributeValue& value) {
    const UID* uid = std::get_if<UID>(&value);
    return uid && InterfacePtr<ISwatch>(database, *uid) && GetResourceName({database, *uid}).empty();
}

void ReconvertUnnamedReferences(IDataBase* source, const AttributeBossList& list, IDataBase* target,
                                AttributeBossList& converted) {
    const bool lostOnlyUnnamed = std::ranges::all_of(list, [&](const AttributeBossList::Entry& entry) {
        return converted.Has(entry.attribute) || IsUnnamedSwatch(source, entry.value);
    });
    // All or nothing: if two unnamed swatches and one named swatch were lost, the list stays as
    // first converted.
    if (lostOnlyUnnamed) converted = ConvertAttributeBossList(source, list, target, WhenMissing::kImport);
}

void KeepLostAttributesEmpty(const AttributeBossList& list, AttributeBossList& converted) {
    for (const auto& [attribute, value] : list) {
        if (converted.Has(attribute)) continue;
        // The visit picks the type the value held, so a lost UID becomes a default UID and the
        // attribute keeps its kind of value.
        converted.Set(attribute, std::visit([]<class T>(const T&) { return AttributeValue(T{}); }, value));
    }
}

}  // namespace

AttributeBossList ConvertFormatList(IDataBase* source, const AttributeBossList& list, IDataBase* target,
                                    FindChangeSearchMode mode, WhenMissing whenMissing) {
    if (source == target || list.IsEmpty()) return list;
    const CAlert::Silence silence;
    AttributeBossList converted = ConvertAttributeBossList(source, list, target, whenMissing);
    // Equal counts mean that nothing was lost.
    if (converted.CountBosses() == list.CountBosses()) return converted;

    if (mode == kObjectSearchMode) {
        KeepLostAttributesEmpty(list, converted);
    } else {
        ReconvertUnnamedReferences(source, list, target, converted);
    }
    return converted;
}

UID ConvertFormatStyle(const UIDRef& style, IDataBase* target, WhenMissing whenMissing) {
    if (!style.GetUID() || style.GetDataBase() == target) return style.GetUID();
    const CAlert::Silence silence;
    return QuerySessionInterface<IImportService>()->Convert(style, target, whenMissing);
}
