/*
 * Implements the objects that stand for a story's items, such as footnotes, tables and anchors.
 * SetUpItemObject ties a new object to its story and item, and ReadItemObject takes the same
 * content back out. Ranges and positions are not kept here: the parts ask the story's ItemIndex
 * through the ItemObject on their boss, so they can answer only after SetUpItemObject has run. A
 * table also keeps its column count and its overrides, and the overrides change through commands.
 */
#include "text/ItemObjects.h"

#include <algorithm>

#include "command/ActionCommand.h"
#include "core/BossTable.h"
#include "host/command/UndoLog.h"
#include "host/core/StringUtils.h"
#include "host/text/ITableModel.h"
#include "host/text/TextMarkers.h"
#include "xml/DocumentStructure.h"

namespace standin {
namespace {

// Holds a share of the story but a bare pointer to the item, so the item must keep its address for
// as long as this object is used.
class ItemObject final : public CZQUnknown<IOwnedItem> {
public:
    using CZQUnknown::CZQUnknown;

    void SetUp(Story& story, const Item& item) {
        fStory = InterfacePtr<Story>::Share(&story);
        fItem = &item;
    }

    // An inline anchor is made before its story.
    UIDRef GetStory() const override { return fStory ? fStory->ref : kInvalidUIDRef; }
    TextIndex GetAnchorPosition() const override { return fStory ? Index().AnchorOf(*fItem) : kInvalidTextIndex; }

    // Unlike the two getters above, these do not check for a missing story and may be called only
    // after SetUp.
    const ItemIndex& Index() const { return fStory->items; }
    const Item& GetItem() const { return *fItem; }

private:
    InterfacePtr<Story> fStory;
    const Item* fItem = nullptr;
};

// The ItemObject is looked up once, at construction, so a boss that lists a part derived from this
// must list ItemObject too.
template <class Interface>
class ItemPart : public CZQUnknown<Interface> {
public:
    explicit ItemPart(IZQUnknown* boss) : CZQUnknown<Interface>(boss), fObject(*InterfacePtr<ItemObject>(boss)) {}

protected:
    const ItemIndex& Index() const { return fObject.Index(); }
    const Item& GetItem() const { return fObject.GetItem(); }

private:
    const ItemObject& fObject;
};

class OwnedText final : public ItemPart<IOwnedText> {
public:
    using ItemPart::ItemPart;

    RangeData GetTextRange() const override { return Index().TextRangeOf(GetItem()); }
};

class TableModel final : public ItemPart<ITableModel> {
public:
    using ItemPart::ItemPart;

    void SetUp(const ItemContent& content) {
        fColumns = content.columns;
        fTableOverrides = content.tableAttributes;
        fCellOverrides = content.cellAttributes;
        // Keeps one list for each thread, and so for each cell: lists that `content` lacks become
        // empty. GetTotalArea relies on it to get the rows, as in 6 lists / 3 columns = 2 rows.
        fCellOverrides.resize(content.threads.size());
    }

    void Read(ItemContent& content) const {
        content.columns = fColumns;
        content.tableAttributes = fTableOverrides;
        content.cellAttributes = fCellOverrides;
    }

    GridArea GetTotalArea() const override { return {0, 0, Length(fCellOverrides) / fColumns, fColumns}; }
    RangeData GetAnchorRange() const override { return Index().AnchorRangeOf(GetItem()); }

    RangeData GetCellRange(GridAddress cell) const override {
        return Holds(GridArea::Of(cell)) ? Index().RangeOf(GetItem().threads[IndexOf(cell)]) : RangeData{};
    }

    std::optional<GridAddress> GetCellAt(TextIndex position) const override {
        const Thread& thread = Index().ThreadAt(position);
        // Text of an item nested in a cell lies in a thread with another owner, so it counts as in
        // no cell of this table.
        if (thread.owner != &GetItem() || position >= Index().EndOf(thread)) return std::nullopt;
        // The reverse of IndexOf: with 3 columns, ordinal 5 is row 1, column 2.
        return GridAddress{thread.ordinal / fColumns, thread.ordinal % fColumns};
    }

    const AttributeBossList& GetTableOverrides() const override { return fTableOverrides; }

    const AttributeBossList& GetCellOverrides(GridAddress cell) const override {
        // The answer is a reference, so a cell outside the table needs an empty list that outlives
        // the call.
        static const AttributeBossList kNone;
        return Holds(GridArea::Of(cell)) ? fCellOverrides[IndexOf(cell)] : kNone;
    }

    InterfacePtr<ICommand> ApplyTableAttributesCmd(const AttributeBossList& attributes) override {
        // The command can run after the caller is done, so it holds a share of the table and its
        // own copy of the attributes.
        return MakeCommand("Apply Table Attributes", [table = InterfacePtr<TableModel>::Share(this), attributes] {
            table->Apply(attributes, table->fTableOverrides);
            return kSuccess;
        });
    }

    InterfacePtr<ICommand> ApplyCellAttributesCmd(GridArea cells, const AttributeBossList& attributes) override {
        return MakeCommand("Apply Cell Attributes", [table = InterfacePtr<TableModel>::Share(this), cells, attributes] {
            // The area is checked when the command runs, not when it is made.
            return table->ApplyToCells(attributes, cells);
        });
    }

private:
    size_t IndexOf(GridAddress cell) const { return static_cast<size_t>(cell.row) * fColumns + cell.column; }

    // The bottom row and right column are exclusive, so an area may end at the table's edge but
    // not past it.
    bool Holds(GridArea area) const {
        return area.topRow >= 0 && area.leftColumn >= 0 && area.bottomRow <= GetTotalArea().bottomRow &&
               area.rightColumn <= fColumns;
    }

    void Apply(const AttributeBossList& attributes, AttributeBossList& overrides) {
        // Has to come before the change, while the list still has its old value.
        PreDirty(this, overrides);
        overrides.ApplyAttributes(attributes);
    }

    ErrorCode ApplyToCells(const AttributeBossList& attributes, GridArea cells) {
        // Checked ahead of the first cell, so a refused area leaves the whole table as it was.
        if (!Holds(cells)) return kFailure;
        for (int32_t row = cells.topRow; row < cells.bottomRow; ++row) {
            for (int32_t column = cells.leftColumn; column < cells.rightColumn; ++column) {
                Apply(attributes, fCellOverrides[IndexOf({row, column})]);
            }
        }
        return kSuccess;
    }

    // Starts at 1, so that GetTotalArea can divide by it even before SetUp.
    int32_t fColumns = 1;
    AttributeBossList fTableOverrides;
    std::vector<AttributeBossList> fCellOverrides;  // row by row
};

// Bosses whose items own threads add OwnedText. The functions below find out by query whether an
// item has a table or a variable, so another part with content of its own needs a step in both of
// them.
const BossTable kBosses{
    {kFootnoteBoss, {Host<ItemObject>(), Host<OwnedText>()}},
    {kNoteBoss, {Host<ItemObject>(), Host<OwnedText>()}},
    {kHiddenTextBoss, {Host<ItemObject>(), Host<OwnedText>()}},
    {kTableBoss, {Host<ItemObject>(), Host<OwnedText>(), Host<TableModel>()}},
    {kTextVariableBoss, {Host<ItemObject>(), Data<ITextVariableInstance>()}},
    {kEndnoteAnchorBoss, {Host<ItemObject>()}},
    {kInlineAnchorBoss, {Host<ItemObject>()}},
    {kDeletedTextBoss, {Host<ItemObject>()}},
    {kIndexMarkerBoss, {Host<ItemObject>()}},
    {kXMLStartTagBoss, {Host<ItemObject>()}},
    {kXMLEndTagBoss, {Host<ItemObject>()}},
};

}  // namespace

void SetUpItemObject(Story& story, const Item& item, const ItemContent& content) {
    const InterfacePtr<ItemObject> object(story.ref.GetDataBase(), item.uid);
    if (!object) return;
    object->SetUp(story, item);
    if (const InterfacePtr<TableModel> table{object}) table->SetUp(content);
    if (const InterfacePtr<ITextVariableInstance> variable{object}) variable->Set(content.variableName);
}

ItemContent ReadItemObject(const Story& story, const Item& item) {
    ItemContent content{item.kind, item.uid};
    const InterfacePtr<IOwnedItem> object(story.ref.GetDataBase(), item.uid);
    if (const InterfacePtr<TableModel> table{object}) table->Read(content);
    if (const InterfacePtr<ITextVariableInstance> variable{object}) content.variableName = variable->Get();
    return content;
}

}  // namespace standin
