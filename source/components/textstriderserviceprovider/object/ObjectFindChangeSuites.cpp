/*
 * Runs find and change commands within the current selection. The abstract suite forwards each
 * call to the suite of the concrete selection. For layout and text selections a shared base
 * prepares the strider, processes the command and copies the outcome back to the caller, while
 * each derived suite only says which items the selection stands for. The remaining selections get
 * a suite that runs nothing.
 */
#include "IObjectFindChangeCmdData.h"
#include "IObjectFindChangeSuite.h"
#include "TextStriderImplementationIDs.h"
#include "host/command/CmdUtils.h"
#include "host/core/Assert.h"
#include "host/core/Session.h"
#include "host/layout/PageItems.h"
#include "host/selection/ISelection.h"
#include "host/text/IFrameList.h"
#include "object/ObjectWalk.h"
#include "object/PageItemCollector.h"
#include "plugins/FactoryRecord.h"

namespace {

using Suite = CZQUnknown<IObjectFindChangeSuite>;

/// Hands each call to the suite of the present kind of selection.
class ObjectFindChangeASB final : public Suite {
public:
    using Suite::Suite;

    bool FindInSelection(ICommand* command, UIDRef& item, int32_t& count, bool restart,
                         FindChangeResult& result) override {
        const InterfacePtr<IObjectFindChangeSuite> suite = QueryConcreteSuite();
        // Without a concrete suite the answer is false, and the item, count and result stay as the
        // caller set them.
        return suite && suite->FindInSelection(command, item, count, restart, result);
    }

    bool CanFindInSelection() const override {
        const InterfacePtr<IObjectFindChangeSuite> suite = QueryConcreteSuite();
        return suite && suite->CanFindInSelection();
    }

private:
    InterfacePtr<IObjectFindChangeSuite> QueryConcreteSuite() const {
        return InterfacePtr<IObjectFindChangeSuite>(InterfacePtr<ISelectionManager>(this)->QueryConcreteSelection());
    }
};

/// For a selection that stands for a list of page items.
class ItemListSuite : public Suite {
public:
    using Suite::Suite;

    bool FindInSelection(ICommand* command, UIDRef& item, int32_t& count, bool restart,
                         FindChangeResult& result) final {
        const InterfacePtr<IObjectFindChangeCmdData> data(command);
        const InterfacePtr<IObjectStrider> strider = LookUpObjectStrider();
        // True is returned here although no command has run, so a caller cannot tell from it that
        // a search took place; its item, count and result are untouched. Without a restart the
        // strider continues from where it stands.
        if (!data || !strider || (restart && !Restart(*strider, item))) return true;

        // The strider has to be in the data before the command is processed, since the object
        // commands take it from there. The results below are read from the same data afterwards.
        data->SetObjectStrider(strider);
        CmdUtils::ProcessCommand(command);
        result = data->GetStatus();
        item = data->GetFoundItem();
        count = data->GetReplaceCount();
        return true;
    }

protected:
    virtual UIDList ListItems() const = 0;

private:
    // The selection is listed only here. Later calls without a restart do not list it again, even
    // if the selection has changed since.
    bool Restart(IObjectStrider& strider, const UIDRef& from) const {
        const auto options = QuerySessionPreferences<IFindChangeOptions>();
        if (!Assert(options, "Failed to obtain a find change option interface")) return false;
        ObjectStriderOptions walk = MakeObjectStriderOptions(*options, kObjectSearchMode, kObjectStriderSelection);
        // The general options know only that a selection is to be walked; the items themselves are
        // added here, before the options are moved into the strider.
        walk.fSelection = ListItems();
        strider.SetOptions(std::move(walk));
        // This is the item that the caller passed in; FindInSelection overwrites it only after the
        // command has run.
        strider.AppendWrapFrom(from);
        return true;
    }
};

class ObjectFindChangeLayoutCSBImpl final : public ItemListSuite {
public:
    using ItemListSuite::ItemListSuite;

    bool CanFindInSelection() const override {
        const UIDList items = ListItems();
        const auto utils = UtilsBoss::QueryUtils<IPageItemUtils>();
        for (const UID item : items) {
            // One item that is not a group is enough: two groups and a frame give true, while
            // groups alone, or no items, give false.
            if (!utils->IsGroup({items.GetDataBase(), item})) return true;
        }
        return false;
    }

private:
    UIDList ListItems() const override { return InterfacePtr<ILayoutTarget>(this)->GetItems(); }
};

/// Selected text stands for what is anchored in it, and a caret for the frames of its story.
class ObjectFindChangeTextCSBImpl final : public ItemListSuite {
public:
    using ItemListSuite::ItemListSuite;

    bool CanFindInSelection() const override { return true; }

private:
    UIDList ListItems() const override {
        const InterfacePtr<ITextTarget> target(this);
        const UIDRef story = target->GetStory();
        const RangeData range = target->GetRange();
        std::vector<UID> items = range.IsEmpty() ? ListFrames(story) : CollectInlineItemsInRange(story, range);
        // Both sources can list items without frame content, and those are dropped before the walk
        // sees them.
        std::erase_if(items, [&story](UID item) { return !InterfacePtr<IFrameContent>(story.GetDataBase(), item); });
        return UIDList(story.GetDataBase(), std::move(items));
    }

    static std::vector<UID> ListFrames(const UIDRef& story) {
        std::vector<UID> items;
        const InterfacePtr<IFrameList> frames(story);
        // The test of the pointer inside the loop condition makes a story without a frame list
        // give an empty result.
        for (int32_t i = 0; frames && i < frames->GetFrameCount(); ++i) items.push_back(frames->GetNthFrame(i).item);
        return items;
    }
};

/// For a selection that holds no page items.
template <bool kCanFind>
class IdleSuite final : public Suite {
public:
    using Suite::Suite;

    // The call counts as handled, though the command is not processed and the caller's values stay
    // as they were.
    bool FindInSelection(ICommand*, UIDRef&, int32_t&, bool, FindChangeResult&) override { return true; }
    // The answer is fixed by the template argument: true for a table selection and false for the
    // default one.
    bool CanFindInSelection() const override { return kCanFind; }
};

using ObjectFindChangeTableCSBImpl = IdleSuite<true>;
using ObjectFindChangeDefaultCSBImpl = IdleSuite<false>;

const Factory<ObjectFindChangeASB> kAbstractFactory(kObjectFindChangeASBImpl);
const Factory<ObjectFindChangeLayoutCSBImpl> kLayoutFactory(kObjectFindChangeLayoutCSBImpl);
const Factory<ObjectFindChangeTextCSBImpl> kTextFactory(kObjectFindChangeTextCSBImpl);
const Factory<ObjectFindChangeTableCSBImpl> kTableFactory(kObjectFindChangeTableCSBImpl);
const Factory<ObjectFindChangeDefaultCSBImpl> kDefaultFactory(kObjectFindChangeDefaultCSBImpl);

}  // namespace
