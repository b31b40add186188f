/*
 * Builds documents as object databases and keeps the session's list of open ones. CreateDocument
 * makes a database with a Document as root, gives it a workspace and a first layer, and leaves it
 * to OpenDocument to list it. The free functions below find their data through the database's
 * root, whose interfaces hold the UIDs of layers, spreads and link resources. kBosses ties the
 * classes to the kinds of object that carry them, so it must be there before any such object is
 * used.
 */
#include <unordered_map>

#include "attribute/Workspace.h"
#include "command/ActionCommand.h"
#include "core/BossTable.h"
#include "core/Subject.h"
#include "host/command/UndoLog.h"
#include "host/core/Session.h"
#include "host/database/IDataBase.h"
#include "host/layout/ITextPreferences.h"
#include "host/layout/Links.h"
#include "layout/Layout.h"

namespace standin {
namespace {

constexpr ClassID kLinkResourceBoss{0x8C42};

class Layer final : public CZQUnknown<ILayer> {
public:
    using CZQUnknown::CZQUnknown;

    const ZQString& GetName() const override { return fName; }
    bool IsLocked() const override { return fLocked; }
    bool IsVisible() const override { return fVisible; }

    // Replaces all three values, so defining an existing layer again overwrites its flags.
    void SetUp(std::string_view name, bool visible, bool locked) {
        fName = name;
        fVisible = visible;
        fLocked = locked;
    }

private:
    ZQString fName;
    bool fVisible = true;
    bool fLocked = false;
};

// Layers are kept twice: fLayers holds the order in which they were made, fLayersByName finds them
// by name. FindOrCreateLayer is the one place that adds to either, which keeps the two in step.
class Document final : public CZQUnknown<IDocument> {
public:
    using CZQUnknown::CZQUnknown;

    UIDRef GetDocWorkspace() const override { return fWorkspace; }
    const ZQString& GetName() const override { return fName; }
    void SetName(const ZQString& name) override { fName = name; }
    /// Frames ask their layer each time, so nothing is ever out of date.
    void PrepareLayout() override {}

    void SetWorkspace(const UIDRef& workspace) { fWorkspace = workspace; }
    const std::vector<UID>& GetLayers() const { return fLayers; }

    // Uses find and not [], so that asking for an unknown name does not add an entry for it.
    UID FindLayer(std::string_view name) const {
        const auto found = fLayersByName.find(ZQString(name));
        return found == fLayersByName.end() ? kInvalidUID : found->second;
    }

    UID FindOrCreateLayer(std::string_view name) {
        // A new name gets an invalid UID from the map, which the next line fills through the
        // reference. Asking for A, B and A makes two layers, and the third call returns the first
        // UID.
        UID& layer = fLayersByName[ZQString(name)];
        if (!layer) layer = fLayers.emplace_back(GetDataBase(this)->NewUID(kLayerBoss));
        return layer;
    }

private:
    UIDRef fWorkspace;
    ZQString fName;
    std::vector<UID> fLayers;
    std::unordered_map<ZQString, UID> fLayersByName;
};

// One class serves two lists of the root: ordinary spreads under its own ID and master spreads
// under IID_IMASTERSPREADLIST. Each keeps the order of creation.
class SpreadList final : public CZQUnknown<ISpreadList> {
public:
    using CZQUnknown::CZQUnknown;

    const std::vector<UID>& GetSpreads() const override { return fSpreads; }
    void Append(UID spread) { fSpreads.push_back(spread); }

private:
    std::vector<UID> fSpreads;
};

// Maps a graphic's UID to its link resources in the order they were added. A graphic can have
// several.
class LinkManager final : public CZQUnknown<ILinkManager> {
public:
    using CZQUnknown::CZQUnknown;

    std::vector<UID> GetLinkResources(UID graphic) const override {
        const auto found = fResources.find(graphic);
        return found == fResources.end() ? std::vector<UID>() : found->second;
    }

    void Add(UID graphic, UID resource) { fResources[graphic].push_back(resource); }

private:
    std::unordered_map<UID, std::vector<UID>> fResources;
};

class TextPreferences final : public CZQUnknown<ITextPreferences> {
public:
    using CZQUnknown::CZQUnknown;

    bool GetUseTypographersQuotes() const override { return fUseTypographersQuotes; }

    InterfacePtr<ICommand> SetUseTypographersQuotesCmd(bool use) override {
        // Nothing changes until the command runs. The lambda holds a shared pointer to the
        // preferences, so they are still there when it does.
        auto command = MakeCommand({}, [self = InterfacePtr<TextPreferences>::Share(this), use] {
            // Must come before the assignment, while the field still has its old value.
            PreDirty(self.get(), self->fUseTypographersQuotes);
            self->fUseTypographersQuotes = use;
            return kSuccess;
        });
        command->SetUndoability(ICommand::Undoability::kAutoUndo);
        return command;
    }

private:
    bool fUseTypographersQuotes = true;
};

// Holds the same documents in two orders. After opening A, B and C, BringToFront(A) makes
// fBackToFront B, C, A, while fDocuments stays A, B, C.
class DocumentList final : public CZQUnknown<IDocumentList> {
public:
    using CZQUnknown::CZQUnknown;

    const std::vector<UIDRef>& GetDocuments() const override { return fDocuments; }
    UIDRef GetFrontDocument() const override { return fBackToFront.empty() ? kInvalidUIDRef : fBackToFront.back(); }

    void BringToFront(const UIDRef& document) override {
        // A document that is not listed erases nothing and so is not added by being brought to
        // front.
        if (std::erase(fBackToFront, document) > 0) fBackToFront.push_back(document);
    }

    void Add(const UIDRef& document) {
        fDocuments.push_back(document);
        fBackToFront.push_back(document);
    }

    // When the front document goes, the one behind it becomes the last entry and thereby the front
    // one.
    void Remove(const UIDRef& document) {
        std::erase(fDocuments, document);
        std::erase(fBackToFront, document);
    }

private:
    std::vector<UIDRef> fDocuments;
    std::vector<UIDRef> fBackToFront;
};

// The document's root carries SpreadList twice, so a query for it must name the list's ID, as
// CreateSpread does.
const BossTable kBosses{
    {kDocumentBoss,
     {Host<Document>(), Host<Subject>(), Host<SpreadList>(), Host<SpreadList>(IID_IMASTERSPREADLIST),
      Host<LinkManager>()}},
    {kDocWorkspaceBoss, {Host<TextPreferences>()}},
    {kLayerBoss, {Host<Layer>()}},
    {kLinkResourceBoss, {Data<ILinkResource>()}},
    {kSessionBoss, {Host<DocumentList>()}},
};

}  // namespace

UIDRef CreateDocument() {
    DBUtils::SetMagicBytes(DBUtils::kDocumentMagicBytes);
    IDataBase* database = DBUtils::CreateDataBase(UndoSupport::kFull);
    // The root must be set before the next steps, as both the workspace assignment and DefineLayer
    // reach the Document through GetRoot.
    database->SetRootUID(database->NewUID(kDocumentBoss));
    InterfacePtr<Document>(database->GetRoot())->SetWorkspace(CreateWorkspace(database, kDocWorkspaceBoss));
    // Gives GetLayers a first entry, to which Hierarchy::GetLayerUID falls back for items without
    // a layer of their own.
    DefineLayer(database, kDefaultLayerName, true, false);
    return database->GetRoot();
}

void OpenDocument(const UIDRef& document) {
    QuerySessionInterface<DocumentList>()->Add(document);
}

// Takes its argument by value: a reference to an element of GetDocuments() would change or dangle
// when Remove erases that element. Closing a document that no longer exists does nothing.
void CloseDocument(UIDRef document) {
    if (!document.ExistsInDB()) return;
    // This command does no work; it carries the document to the observers as its item list. They
    // are told first, while the document is still listed and its database open, and the database
    // goes last.
    const InterfacePtr<ICommand> notice = MakeCommand("Close", [] { return kSuccess; });
    notice->SetItemList(UIDList(document));
    InterfacePtr<ISubject>(document)->Change(kCloseDocumentMsg, IDocument::kIID, notice);
    QuerySessionInterface<DocumentList>()->Remove(document);
    DBUtils::CloseDataBase(document.GetDataBase());
}

UID DefineLayer(IDataBase* database, std::string_view name, bool visible, bool locked) {
    const UID layer = InterfacePtr<Document>(database->GetRoot())->FindOrCreateLayer(name);
    InterfacePtr<Layer>(database, layer)->SetUp(name, visible, locked);
    return layer;
}

UID FindLayer(IDataBase* database, std::string_view name) {
    return InterfacePtr<Document>(database->GetRoot())->FindLayer(name);
}

// The reference leads into the root's Document, so it must not be used after the database is
// closed. Making a layer can invalidate iterators over it.
const std::vector<UID>& GetLayers(IDataBase* database) {
    return InterfacePtr<Document>(database->GetRoot())->GetLayers();
}

UIDRef CreateSpread(IDataBase* database, ClassID boss) {
    const UID spread = database->NewUID(boss);
    // Any boss other than kMasterSpreadBoss lands among the ordinary spreads.
    const ZQIID list = boss == kMasterSpreadBoss ? IID_IMASTERSPREADLIST : ISpreadList::kIID;
    InterfacePtr<SpreadList>(database->GetRoot(), list)->Append(spread);
    return {database, spread};
}

// The link manager stores bare UIDs, so the resource is made in the graphic's own database, whose
// root also keeps the link.
void AddLink(const UIDRef& graphic, ZQString fileName) {
    IDataBase* database = graphic.GetDataBase();
    const UID resource = database->NewUID(kLinkResourceBoss);
    InterfacePtr<ILinkResource>(database, resource)->Set(std::move(fileName));
    InterfacePtr<LinkManager>(database->GetRoot())->Add(graphic.GetUID(), resource);
}

}  // namespace standin
