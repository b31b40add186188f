#include <algorithm>

#include "TextStriderIDs.h"
#include "core/BossTable.h"
#include "host/core/Session.h"
#include "host/database/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/selection/ISelection.h"
#include "host/text/ITextFocus.h"

namespace standin {
namespace {

class TextTarget final : public CZQUnknown<ITextTarget> {
public:
    using CZQUnknown::CZQUnknown;

    UIDRef GetStory() const override { return fFocus->GetStory(); }
    RangeData GetRange() const override { return fFocus->GetCurrentRange(); }

    void SetUp(InterfacePtr<ITextFocus> focus) { fFocus = std::move(focus); }

private:
    InterfacePtr<ITextFocus> fFocus;
};

class LayoutTarget final : public CZQUnknown<ILayoutTarget> {
public:
    using CZQUnknown::CZQUnknown;

    UIDList GetItems() const override {
        UIDList living(fItems.GetDataBase());
        for (const UID item : fItems) {
            if (Exists(item)) living.Append(item);
        }
        return living;
    }

    bool HasItems() const {
        return std::ranges::any_of(fItems, [this](UID item) { return Exists(item); });
    }
    void SetUp(UIDList items) { fItems = std::move(items); }

private:
    bool Exists(UID item) const { return UIDRef(fItems.GetDataBase(), item).ExistsInDB(); }

    UIDList fItems;
};

class TableTarget final : public CZQUnknown<ITableTarget> {
public:
    using CZQUnknown::CZQUnknown;

    UIDRef GetTable() const override { return fTable; }
    GridArea GetCells() const override { return fCells; }

    void SetUp(const UIDRef& table, GridArea cells) {
        fTable = table;
        fCells = cells;
    }

private:
    UIDRef fTable;
    GridArea fCells;
};

class SelectionManager final : public CZQUnknown<ISelectionManager> {
public:
    using CZQUnknown::CZQUnknown;

    UIDRef GetDocument() const override { return fDocument; }

    SelectionKind GetKind() const override {
        const InterfacePtr<TextTarget> text(fConcrete);
        if (text && text->GetStory().ExistsInDB()) return SelectionKind::kText;
        const InterfacePtr<LayoutTarget> layout(fConcrete);
        if (layout && layout->HasItems()) return SelectionKind::kPageItems;
        const InterfacePtr<TableTarget> table(fConcrete);
        return table && table->GetTable().ExistsInDB() ? SelectionKind::kTableCells : SelectionKind::kNothing;
    }

    InterfacePtr<IZQUnknown> QueryConcreteSelection() const override {
        return GetKind() == SelectionKind::kNothing ? CreateBoss(kDefaultSelectionBoss) : fConcrete;
    }

    void DeselectAll() override { fConcrete = nullptr; }

    void SelectText(const UIDRef& story, RangeData range) override {
        DeselectAll();
        const InterfacePtr<IFocusMgr> foci(story);
        if (auto focus = foci ? foci->NewFocus(range, kTextFocusBoss) : nullptr) {
            Select<TextTarget>(kTextSelectionBoss, std::move(focus));
        }
    }

    void SelectPageItems(const UIDList& items) override { Select<LayoutTarget>(kLayoutSelectionBoss, items); }
    void SelectTableCells(const UIDRef& table, GridArea cells) override {
        Select<TableTarget>(kTableSelectionBoss, table, cells);
    }

    void SetDocument(const UIDRef& document) { fDocument = document; }

private:
    /// A new boss each time, so that whoever holds the old selection finds it as it was.
    template <class Target, class... Arguments>
    void Select(ClassID boss, Arguments&&... arguments) {
        fConcrete = CreateBoss(boss);
        if (const InterfacePtr<Target> target{fConcrete}) target->SetUp(std::forward<Arguments>(arguments)...);
    }

    UIDRef fDocument;
    InterfacePtr<IZQUnknown> fConcrete;
};

/// On a document: its selection manager, once it has been asked for.
using ISelectionData = IData<InterfacePtr<ISelectionManager>, 0x19F>;

class SelectionUtils final : public CZQUnknown<ISelectionUtils> {
public:
    using CZQUnknown::CZQUnknown;

    InterfacePtr<ISelectionManager> QueryActiveSelection() const override {
        return QuerySelectionOf(QuerySessionInterface<IDocumentList>()->GetFrontDocument());
    }

    InterfacePtr<ISelectionManager> QuerySelectionOf(const UIDRef& document) const override {
        const InterfacePtr<ISelectionData> data(document);
        if (!data) return nullptr;
        if (!data->Get()) {
            data->Set(CreateObject<ISelectionManager>(kSelectionManagerBoss));
            if (const InterfacePtr<SelectionManager> manager{data->Get()}) manager->SetDocument(document);
        }
        return data->Get();
    }
};

class RangeSelection final : public CZQUnknown<IRangeSelection> {
public:
    using CZQUnknown::CZQUnknown;

    void SelectRange(const UIDRef& story, TextIndex start, int32_t length) override {
        if (!story.ExistsInDB()) return;
        const UIDRef document = story.GetDataBase()->GetRoot();
        QuerySessionInterface<IDocumentList>()->BringToFront(document);
        const auto selection = UtilsBoss::QueryUtils<ISelectionUtils>()->QuerySelectionOf(document);
        if (selection) selection->SelectText(story, {start, start + length});
    }
};

const BossTable kBosses{
    {kSelectionManagerBoss, {Host<SelectionManager>()}},
    {kDefaultSelectionBoss, {}},
    {kTextSelectionBoss, {Host<TextTarget>()}},
    {kLayoutSelectionBoss, {Host<LayoutTarget>()}},
    {kTableSelectionBoss, {Host<TableTarget>()}},
    {kDocumentBoss, {Data<ISelectionData>()}},
    {kUtilsBoss, {Host<SelectionUtils>()}},
    {kTextStriderServiceProviderBoss, {Host<RangeSelection>()}},
};

}  // namespace
}  // namespace standin
