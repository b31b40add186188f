#include "attributes/SessionWorkspace.h"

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

}  // namespace

UID FindQueryObject(ResourceKind kind, std::string_view name) {
    const InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
    if (!workspace || name.empty()) return kInvalidUID;
    if (const UID found = workspace->Find(kind, name)) return found;
    if (const UIDRef inDocument = FindInFrontDocument(kind, name)) {
        const InterfacePtr<IImportService> importer = QuerySessionInterface<IImportService>();
        return importer ? importer->Convert(inDocument, GetDataBase(workspace), WhenMissing::kImport) : kInvalidUID;
    }
    return kind == ResourceKind::kLanguage ? workspace->FindOrCreate(kind, name) : kInvalidUID;
}
