/*
 * Carries out find and change requests on page items as four commands. The shared base fetches the
 * command's data and the session's options, records the request and passes the strider to the
 * command's own Run. Run walks to matches, applies changers, leaves its outcome in the data and
 * announces it on the strider. The strider keeps its place between commands, so a change works on
 * the item where an earlier walk stopped.
 */
#include <algorithm>

#include "IObjectFindChangeCmdData.h"
#include "TextStriderIDs.h"
#include "TextStriderImplementationIDs.h"
#include "host/command/ICommand.h"
#include "host/core/ISubject.h"
#include "host/core/Session.h"
#include "host/ui/UsageLogging.h"
#include "object/AttributeBuilders.h"
#include "object/ObjectWalk.h"
#include "object/PageItemState.h"
#include "object/UIDSet.h"
#include "plugins/FactoryRecord.h"

namespace {

using Request = IUsageStatistics::FindChangeRequest;

// The attributes and the style are both requested for the options' own database, and the style's
// UID is paired with that same database.
ComparerList BuildComparers(const IFindChangeOptions& options) {
    IDataBase* database = options.GetUIDAttrDB();
    return ::BuildComparers(options.GetFindAttributes(database, kObjectSearchMode),
                            {database, options.GetFindObjectStyle(database)});
}

ChangerList BuildChangers(const IFindChangeOptions& options) {
    IDataBase* database = options.GetUIDAttrDB();
    return ::BuildChangers(options.GetChangeAttributes(database, kObjectSearchMode),
                           {database, options.GetChangeObjectStyle(database)});
}

/// kInvalidUIDRef when the walk is done.
UIDRef NextMatch(IObjectStrider& strider, const ComparerList& comparers, ItemFilter filter) {
    while (const UIDRef item = NextAcceptableItem(strider, filter)) {
        // With no comparers this is true of every item, so an empty search matches whatever the
        // filter lets through.
        if (std::ranges::all_of(comparers, [&item](const auto& comparer) { return comparer->Compare(item); }))
            return item;
    }
    return kInvalidUIDRef;
}

// Such an item can still be found; this only keeps changes away from it.
bool IsLockedHit(const UIDRef& item) {
    return IsOnLockedLayer(item) || IsInLockedStory(item);
}

/// Answers with the number of items that did not take every change. Without a changer no item takes any.
int32_t ApplyChangers(const ChangerList& changers, const UIDList& items) {
    if (changers.empty()) return items.Length();
    UIDSet notApplicable;
    for (const auto& changer : changers) {
        UIDList skipped(items.GetDataBase());
        // A changer that answers false changed none of the items, so the whole list counts;
        // otherwise only those that it listed do. The set counts an item once however many
        // changers pass it over. With items A, B and C, if one changer skips A and another skips A
        // and B, the answer is 2.
        const UIDList& unchanged = changer->Change(items, &skipped) ? skipped : items;
        notApplicable.InsertAll(unchanged);
    }
    return static_cast<int32_t>(notApplicable.Size());
}

/// Changes the item that the strider stands on. False if there is none, it is protected, or it did not take every
/// change, as a change-all would count it: so nothing is reported changed where nothing was stored.
bool ChangeCurrentHit(const IObjectStrider& strider, const IFindChangeOptions& options) {
    const UIDRef item = strider.GetCurrentItem();
    if (!item || IsLockedHit(item)) return false;
    return ApplyChangers(BuildChangers(options), UIDList(item)) == 0;
}

// Holds the steps that all four requests share. Do is final, so a derived command supplies Run and
// can rely on having a strider, options and data.
class ObjectCommand : public Command {
public:
    ObjectCommand(IZQUnknown* boss, Request request) : Command(boss), fRequest(request) {
        SetTarget(Target::kAnyDocument);
        if (request == Request::kFind) SetUndoability(Undoability::kAutoUndo);
    }

    bool IsNameRequired() const override { return fRequest == Request::kFind; }

    void Do() final {
        const InterfacePtr<IObjectFindChangeCmdData> data(this);
        const auto options = QuerySessionPreferences<IFindChangeOptions>();
        if (!data || !options) return;
        // The request is recorded before the strider is looked up, so it counts even when there is
        // nothing to walk.
        if (const auto statistics = QuerySessionInterface<IUsageStatistics>()) {
            statistics->RecordFindChange(kObjectSearchMode, fRequest, options->GetSearchBackwards(kObjectSearchMode));
        }
        if (const InterfacePtr<IObjectStrider> strider = data->QueryObjectStrider()) Run(*strider, *options, *data);
    }

protected:
    virtual void Run(IObjectStrider& strider, const IFindChangeOptions& options, IObjectFindChangeCmdData& data) = 0;

    void Announce(MessageID outcome) {
        // The strider is fetched from the data again because DoNotify, which also announces, is
        // not handed one.
        const InterfacePtr<ISubject> subject(InterfacePtr<IObjectFindChangeCmdData>(this)->QueryObjectStrider());
        if (subject) subject->Change(outcome, IID_IOBJECTSTRIDEREVENTS, this);
    }

private:
    Request fRequest;
};

// A hit is announced twice: Run says that something was found, and DoNotify then says whether it
// is hidden, locked or normal. The item is kept in a field to carry it from one to the other.
class FindObjectCmd final : public ObjectCommand {
public:
    explicit FindObjectCmd(IZQUnknown* boss) : ObjectCommand(boss, Request::kFind) {}

    void DoNotify() override {
        // After a search without a hit, the message from Run is the only one.
        if (!fFoundItem) return;
        switch (GetItemAccess(fFoundItem)) {
            case ItemAccess::kHidden:
                return Announce(kObjectFoundHiddenMsg);
            case ItemAccess::kLocked:
                return Announce(kObjectFoundLockedMsg);
            case ItemAccess::kNormal:
                // What a locked story holds is found as locked, since no change will touch it.
                return Announce(IsInLockedStory(fFoundItem) ? kObjectFoundLockedMsg : kObjectFoundNormalMsg);
        }
    }

private:
    void Run(IObjectStrider& strider, const IFindChangeOptions& options, IObjectFindChangeCmdData& data) override {
        fFoundItem = NextMatch(strider, BuildComparers(options), ItemFilter::Of(options, kObjectSearchMode));
        if (fFoundItem) data.SetFoundItem(fFoundItem);
        data.SetStatus(fFoundItem ? kFindChangeFound : kFindChangeNotFound);
        Announce(fFoundItem ? kObjectFoundMsg : kObjectNotFoundMsg);
    }

    UIDRef fFoundItem;
};

class ReplaceObjectCmd final : public ObjectCommand {
public:
    explicit ReplaceObjectCmd(IZQUnknown* boss) : ObjectCommand(boss, Request::kChange) {}

private:
    void Run(IObjectStrider& strider, const IFindChangeOptions& options, IObjectFindChangeCmdData& data) override {
        // When the change is refused, nothing is announced and the data keeps the item and status
        // that it had.
        if (!ChangeCurrentHit(strider, options)) return;
        Announce(kObjectReplacedMsg);
        data.SetFoundItem(strider.GetCurrentItem());
        data.SetStatus(kFindChangeFound);
    }
};

class ReplaceFindObjectCmd final : public ObjectCommand {
public:
    explicit ReplaceFindObjectCmd(IZQUnknown* boss) : ObjectCommand(boss, Request::kChangeFind) {}

private:
    void Run(IObjectStrider& strider, const IFindChangeOptions& options, IObjectFindChangeCmdData& data) override {
        const UIDRef current = strider.GetCurrentItem();
        // The result is ignored on purpose of the request: the search moves on even if the current
        // item is locked or did not take every change.
        ChangeCurrentHit(strider, options);
        const UIDRef next = NextMatch(strider, BuildComparers(options), {});
        // With no further match the item just visited is handed back, so the caller still has one;
        // the status tells the two cases apart.
        data.SetFoundItem(next ? next : current);
        data.SetStatus(next ? kFindChangeFound : kFindChangeNotFound);
        Announce(next ? kObjectReplacedFoundMsg : kObjectReplacedNotFoundMsg);
    }
};

class ReplaceAllObjectCmd final : public ObjectCommand {
public:
    explicit ReplaceAllObjectCmd(IZQUnknown* boss) : ObjectCommand(boss, Request::kChangeAll) {}

private:
    void Run(IObjectStrider& strider, const IFindChangeOptions& options, IObjectFindChangeCmdData& data) override {
        // Everything is matched before anything is changed, so that a change cannot alter what matches.
        ResultCounts counts;
        std::vector<UIDList> byDocument;
        const ComparerList comparers = BuildComparers(options);
        while (const UIDRef item = NextMatch(strider, comparers, {})) {
            ++counts.found;
            // A locked hit counts as found but as neither changed nor skipped. With 5 found, 1 of
            // them locked and 1 skipped, 3 are changed.
            if (IsLockedHit(item)) continue;
            // A UIDList belongs to one database, so a new list starts whenever the document
            // differs from that of the previous hit. Hits in documents A, A and B give two lists;
            // A, B and A would give three, which changes no total.
            if (byDocument.empty() || byDocument.back().GetDataBase() != item.GetDataBase()) {
                byDocument.emplace_back(item.GetDataBase());
            }
            byDocument.back().Append(item.GetUID());
        }
        strider.SetOptions({});

        const ChangerList changers = BuildChangers(options);
        for (const UIDList& items : byDocument) {
            // Without any changer this is the full length of the list, so every item counts as
            // skipped and none as changed.
            const int32_t skipped = ApplyChangers(changers, items);
            counts.skipped += skipped;
            counts.changed += items.Length() - skipped;
        }
        data.SetReplaceCount(counts.found);
        data.SetResultCounts(counts);
        Announce(kObjectReplaceAllDoneMsg);
        data.SetStatus(kFindChangeAllDone);
    }
};

// The command classes are local to this file, so outside code reaches them through the
// implementation IDs given here.
const Factory<FindObjectCmd> kFindFactory(kFindObjectCmdImpl);
const Factory<ReplaceObjectCmd> kReplaceFactory(kReplaceObjectCmdImpl);
const Factory<ReplaceFindObjectCmd> kReplaceFindFactory(kReplaceFindObjectCmdImpl);
const Factory<ReplaceAllObjectCmd> kReplaceAllFactory(kReplaceAllObjectCmdImpl);

}  // namespace
