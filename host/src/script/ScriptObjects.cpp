/*
 * Gives scripts an object view of what the host holds. One class serves the bosses listed in
 * kScriptedBosses and derives the script type from the boss; text ranges, table cells and
 * preferences get script objects made for the purpose, which carry the range, the cells or the
 * class. The IScript classes answer the same questions: what type the object is and which database
 * it belongs to. Text and cell objects need their Set called after creation, and preference
 * objects their SetClass, before they are used.
 */
#include "script/ScriptObjects.h"

#include "attribute/Workspace.h"
#include "core/BossTable.h"
#include "host/attribute/Resources.h"
#include "host/core/Session.h"
#include "host/layout/PageItems.h"
#include "host/script/IScript.h"
#include "host/text/OwnedItems.h"
#include "layout/Layout.h"
#include "xml/DocumentStructure.h"

namespace standin {
namespace {

/// The workspace's database: where the application and its preference objects live.
IDataBase* GetSessionDataBase() {
    const ISession* session = GetExecutionContextSession();
    // Null without a session, so callers have to allow for a null database.
    return session ? GetDataBase(session->QueryWorkspace()) : nullptr;
}

ScriptID StyleType(const IZQUnknown* style) {
    const InterfacePtr<IResource> resource(style);
    // Anything that is no resource is treated like a swatch, which falls to the default and gives
    // an empty ID instead of reading through a null pointer.
    switch (resource ? resource->GetKind() : ResourceKind::kSwatch) {
        case ResourceKind::kCharacterStyle:
            return ScriptTypes::kCharacterStyle;
        case ResourceKind::kParagraphStyle:
            return ScriptTypes::kParagraphStyle;
        case ResourceKind::kObjectStyle:
            return ScriptTypes::kObjectStyle;
        default:
            return {};
    }
}

/// The script object of whatever lives in a database, or of the session. Its kind follows its boss.
class DataBaseScriptObject final : public CZQUnknown<IScript> {
public:
    using CZQUnknown::CZQUnknown;

    ScriptID GetObjectType(const ScriptInfo::RequestContext&) const override {
        const ClassID boss = GetClass(this);
        if (boss == kSessionBoss) return ScriptTypes::kApplication;
        if (boss == kDocumentBoss) return ScriptTypes::kDocument;
        if (boss == kTextStoryBoss) return ScriptTypes::kStory;
        // One boss serves both kinds, so the object itself has to be asked. Without an
        // ITextPathFrame it counts as an ordinary text frame.
        if (boss == kTextFrameBoss) return IsTextPath() ? ScriptTypes::kTextPath : ScriptTypes::kTextFrame;
        if (boss == kGroupBoss || boss == kFrameBoss) return ScriptTypes::kPageItem;
        if (boss == kXMLElementBoss || boss == kXMLStartTagBoss) return ScriptTypes::kXMLElement;
        if (boss == kTableBoss) return ScriptTypes::kTable;
        if (boss == kSwatchBoss) return ScriptTypes::kSwatch;
        if (boss == kStyleBoss) return StyleType(this);
        return {};
    }
    ScriptID GetScriptClass(const ScriptInfo::RequestContext& context) const override { return GetObjectType(context); }
    IDataBase* GetDataBase(const ScriptInfo::RequestContext&) const override {
        // The session answers with its workspace's database. The :: is needed because this member
        // hides the free function of the same name.
        return GetClass(this) == kSessionBoss ? GetSessionDataBase() : ::GetDataBase(this);
    }

private:
    bool IsTextPath() const {
        const InterfacePtr<ITextPathFrame> path(this);
        return path && path->IsTextPath();
    }
};

class TextScriptObject final : public CZQUnknown<IScript> {
public:
    using CZQUnknown::CZQUnknown;

    ScriptID GetObjectType(const ScriptInfo::RequestContext&) const override { return ScriptTypes::kText; }
    ScriptID GetScriptClass(const ScriptInfo::RequestContext&) const override { return ScriptTypes::kText; }
    IDataBase* GetDataBase(const ScriptInfo::RequestContext&) const override {
        // The database is that of the story behind the range, so the range has to be set first.
        return ::GetDataBase(InterfacePtr<ITextScriptRange>(this)->QueryTextModel());
    }
};

/// One cell, a whole row or a whole column, or else a range of cells.
class TableCellsScriptObject final : public CZQUnknown<IScript> {
public:
    using CZQUnknown::CZQUnknown;

    ScriptID GetObjectType(const ScriptInfo::RequestContext&) const override {
        // Typed as the concrete class to reach GetCells and GetTable, which holds because kBosses
        // puts TableCellsSource on this boss under that interface ID.
        const InterfacePtr<TableCellsSource> source(this, ITextRangeSource::kIID);
        const GridArea& cells = source->GetCells();
        const GridArea whole = InterfacePtr<ITableModel>(source->GetTable())->GetTotalArea();
        const bool isOneRow = cells.bottomRow - cells.topRow == 1;
        const bool isOneColumn = cells.rightColumn - cells.leftColumn == 1;
        // Tested before the whole-row and whole-column cases, so a row of a one-column table is
        // reported as a cell.
        if (isOneRow && isOneColumn) return ScriptTypes::kCell;
        // Bottom and right are exclusive. In a table of 3 rows and 4 columns, rows 1 to 2 with
        // columns 0 to 4 make a row; with columns 0 to 2 the row is not whole, and the result is
        // kCell.
        if (isOneRow && cells.leftColumn == whole.leftColumn && cells.rightColumn == whole.rightColumn) {
            return ScriptTypes::kRow;
        }
        if (isOneColumn && cells.topRow == whole.topRow && cells.bottomRow == whole.bottomRow) {
            return ScriptTypes::kColumn;
        }
        return ScriptTypes::kCell;
    }
    ScriptID GetScriptClass(const ScriptInfo::RequestContext& context) const override { return GetObjectType(context); }
    IDataBase* GetDataBase(const ScriptInfo::RequestContext&) const override {
        return InterfacePtr<TableCellsSource>(this, ITextRangeSource::kIID)->GetTable().GetDataBase();
    }
};

class PreferenceScriptObject final : public CZQUnknown<IScript> {
public:
    using CZQUnknown::CZQUnknown;

    ScriptID GetObjectType(const ScriptInfo::RequestContext&) const override { return fClass; }
    ScriptID GetScriptClass(const ScriptInfo::RequestContext&) const override { return fClass; }
    IDataBase* GetDataBase(const ScriptInfo::RequestContext&) const override { return GetSessionDataBase(); }

    void SetClass(ScriptID objectClass) { fClass = objectClass; }

private:
    ScriptID fClass;
};

// Each boss here needs a branch in DataBaseScriptObject::GetObjectType, or its script type would
// be empty.
constexpr ClassID kScriptedBosses[] = {kSessionBoss, kDocumentBoss, kTextStoryBoss,  kTextFrameBoss,
                                       kGroupBoss,   kFrameBoss,    kXMLElementBoss, kSwatchBoss,
                                       kStyleBoss,   kTableBoss,    kXMLStartTagBoss};

const BossTable kDataBaseObjects(kScriptedBosses, {Host<DataBaseScriptObject>()});
const BossTable kBosses{
    {kTextScriptObjectBoss, {Host<TextScriptObject>(), Host<TextScriptRange>()}},
    {kPreferencesScriptObjectBoss, {Host<PreferenceScriptObject>()}},
    {kTableCellsScriptObjectBoss, {Host<TableCellsScriptObject>(), Host<TableCellsSource>()}},
};

}  // namespace

// Ranges are appended, so this is to be called once per object; a second call would leave the
// first call's ranges in place.
void TableCellsSource::Set(const UIDRef& table, GridArea cells) {
    fTable = table;
    fCells = cells;
    const InterfacePtr<ITableModel> model(table);
    const InterfacePtr<IOwnedItem> owned(table);
    for (int32_t row = cells.topRow; row < cells.bottomRow; ++row) {
        for (int32_t column = cells.leftColumn; column < cells.rightColumn; ++column) {
            const RangeData cell = model->GetCellRange({row, column});
            // The last position of a cell is left out: a cell of length 6 starting at 20 gives
            // {story, 20, 5}. A cell of length 1 has nothing besides that position and is skipped.
            if (cell.Length() > 1) fRanges.push_back({owned->GetStory(), cell.start, cell.Length() - 1});
        }
    }
}

InterfacePtr<IScript> CreatePreferenceObject(ScriptID objectClass) {
    auto object = CreateObject<IScript>(kPreferencesScriptObjectBoss);
    // The cast holds only while kBosses puts PreferenceScriptObject, and no other IScript, on this
    // boss.
    if (object) static_cast<PreferenceScriptObject*>(object.get())->SetClass(objectClass);
    return object;
}

}  // namespace standin
