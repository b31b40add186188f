/*
 * Keeps a scrap database whose workspace starts with built-in objects, and can take it back to
 * that state. Initialize notes the highest UID listed at that point. RevertScrap deletes what is
 * listed above it: with 12 noted, 13 goes and 12 stays.
 */
#include "host/database/DataExchangeController.h"

#include <algorithm>

#include "attribute/Workspace.h"
#include "host/core/IZQStream.h"

namespace {

std::vector<UID> ListNamedObjects(IDataBase* database) {
    const InterfacePtr<IWorkspace> workspace = QueryWorkspaceOf(database);
    std::vector<UID> all;
    for (int32_t kind = 0; kind <= static_cast<int32_t>(ResourceKind::kXMLTag); ++kind) {
        std::ranges::copy(workspace->List(static_cast<ResourceKind>(kind)), std::back_inserter(all));
    }
    return all;
}

}  // namespace

void CDataExchangeController::Initialize() {
    if (IsValid()) return;
    fName = GetDataBaseName();
    fScrap = CreateScrapDataBase();
    RestoreDataBaseKind();
    if (!fScrap) return;
    standin::CreateWorkspace(fScrap, kWorkspaceBoss);
    fLastBuiltIn = std::ranges::max(ListNamedObjects(fScrap));
}

void CDataExchangeController::Cleanup() {
    DBUtils::CloseDataBase(std::exchange(fScrap, nullptr));
}

ErrorCode CDataExchangeController::RevertScrap() {
    if (!IsValid()) return kFailure;
    // The list is complete before the first deletion, so the loop does not walk what it changes.
    for (const UID uid : ListNamedObjects(fScrap)) {
        if (uid > fLastBuiltIn) fScrap->DeleteUID(uid);
    }
    return kSuccess;
}

void CDataExchangeController::ReadWrite(IZQStream& stream, ImplementationID) {
    bool hasScrap = IsValid();
    stream.XferBool(hasScrap);
    // Reading true makes a new scrap, as its objects are not streamed; writing true finds one, and
    // Initialize returns at once.
    if (hasScrap) Initialize();
}
