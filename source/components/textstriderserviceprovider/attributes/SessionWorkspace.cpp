/*
 * Resolves a name from a saved query to an object in the session's workspace. The sources are
 * tried in a fixed order: the application's own definitions, then the front document, then, for
 * languages alone, creation by name. A name that passes through all of them is noted as missing.
 */
#include "attributes/SessionWorkspace.h"

#include "attributes/MissingNames.h"

#include "host/attribute/ImportService.h"
#include "host/layout/IDocument.h"

namespace {

/// kInvalidUIDRef when no document is open, or the front one lacks the object.
UIDRef FindInFrontDocument(ResourceKind kind, std::string_view name) {
    const InterfacePtr<IDocumentList> documents = QuerySessionInterface<IDocumentList>();
    const UIDRef front = documents ? documents->GetFrontDocument() : kInvalidUIDRef;
    const InterfacePtr<IWorkspace> workspace = QueryWorkspaceOf(front.GetDataBase());
    const UID found = workspace ? workspace->Find(kind, name) : kInvalidUID;
    return found ? UIDRef(front.GetDataBase(), found) : kInvalidUIDRef;
}

/// What the application defines itself: not what an earlier document, loaded or saved from, brought in.
UID FindApplicationDefinition(const IWorkspace& workspace, ResourceKind kind, std::string_view name,
                              const IImportService& importer) {
    const UID found = workspace.Find(kind, name);
    // An imported object counts as not found here, which sends the caller on to the front document
    // for its own object of that name.
    return found && !importer.IsImported({GetDataBase(&workspace), found}) ? found : kInvalidUID;
}

}  // namespace

UID FindQueryObject(ResourceKind kind, std::string_view name) {
    const InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
    const InterfacePtr<IImportService> importer = QuerySessionInterface<IImportService>();
    if (!workspace || !importer || name.empty()) return kInvalidUID;
    if (const UID own = FindApplicationDefinition(*workspace, kind, name, *importer)) return own;
    if (const UIDRef inDocument = FindInFrontDocument(kind, name)) {
        // The UID found belongs to the document's database and means nothing in the workspace, so
        // it is converted before it is returned.
        return importer->Convert(inDocument, GetDataBase(workspace), WhenMissing::kImport);
    }
    if (kind == ResourceKind::kLanguage) return workspace->FindOrCreate(kind, name);
    MissingNameLog::Note(kind, name);
    return kInvalidUID;
}
