/*
 * Decides when two swatches are the same and finds or makes the counterpart of a swatch in another
 * database. ResolveSwatchInDatabase searches first and imports only when nothing is found.
 * ImportOnce notes each copy in a map of the session, so that a repeated call can return the
 * earlier copy, while ConvertToSessionWorkspace goes round that map.
 */
#include "object/ofc/Swatches.h"

#include "host/attribute/ImportService.h"
#include "host/attribute/Resources.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/core/Session.h"

bool IsSameSwatch(const UIDRef& held, const UIDRef& other) {
    const InterfacePtr<ISwatch> first(held);
    const InterfacePtr<ISwatch> second(other);
    if (!first || !second || first->GetColor() != second->GetColor()) return false;
    const ZQString firstName = GetResourceName(held);
    const ZQString secondName = GetResourceName(other);
    // The colours are equal by now. Names can part the two only if both have one: an unnamed
    // swatch matches on colour alone.
    return firstName.empty() || secondName.empty() || firstName == secondName;
}

UID FindSwatchInDatabase(const UIDRef& swatch, IDataBase* target) {
    const InterfacePtr<IWorkspace> workspace = QueryWorkspaceOf(target);
    if (!workspace || !InterfacePtr<ISwatch>(swatch)) return kInvalidUID;
    // The name comes first and decides alone: a namesake is taken even if its colour differs.
    // Colours are compared only when no namesake exists.
    if (const UID namesake = workspace->Find(ResourceKind::kSwatch, GetResourceName(swatch))) return namesake;
    for (const UID candidate : workspace->List(ResourceKind::kSwatch)) {
        if (IsSameSwatch(swatch, {target, candidate})) return candidate;
    }
    return kInvalidUID;
}

UID ResolveSwatchInDatabase(const UIDRef& swatch, IDataBase* target) {
    // The search makes the same checks, but its kInvalidUID does not tell an unusable swatch or
    // target from a swatch not found. Without this line such input would go on to the import.
    if (!QueryWorkspaceOf(target) || !InterfacePtr<ISwatch>(swatch)) return kInvalidUID;
    const UID found = FindSwatchInDatabase(swatch, target);
    return found ? found : ImportOnce(swatch, target);
}

UIDRef ConvertToSessionWorkspace(const UIDRef& swatch) {
    IDataBase* workspace = GetDataBase(GetExecutionContextSession()->QueryWorkspace());
    // Not ImportOnce: the swatch may have been given another colour since an earlier import.
    return {workspace, QuerySessionInterface<IImportService>()->Convert(swatch, workspace, WhenMissing::kImport)};
}

UID ImportOnce(const UIDRef& source, IDataBase* target) {
    if (!source) return kInvalidUID;
    const auto imports = QuerySessionInterface<IImportedUIDMap>();
    if (const UID earlier = imports->Find(source, target)) return earlier;
    const UID copy = QuerySessionInterface<IImportService>()->Convert(source, target, WhenMissing::kImport);
    imports->Add(source, {target, copy});
    return copy;
}

// Only kFullTint is turned into kFullTintPercent; any other value comes back unchanged.
ZQReal TintAsPercent(ZQReal stored) {
    return IsSameReal(stored, kFullTint) ? kFullTintPercent : stored;
}
