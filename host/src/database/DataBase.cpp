/*
 * Keeps objects in numbered slots and makes creating and deleting them undoable in documents. Both
 * go through Replace, which swaps the slot's content and, while undo is being recorded, hands the
 * former content to a SlotRecord. Databases live in one global list: closing one empties it but
 * leaves it in the list, and DestroyAllDataBases finally frees them all.
 */
#include "database/DataBase.h"

#include <deque>

#include "command/UndoHistory.h"
#include "core/Boss.h"
#include "host/command/UndoLog.h"

namespace standin {
namespace {

class DataBase final : public IDataBase {
public:
    DataBase(ZQString magic, UndoSupport undoSupport) : fMagic(std::move(magic)), fUndoSupport(undoSupport) {}

    bool IsOpen() const override { return fOpen; }
    const ZQString& GetMagicBytes() const override { return fMagic; }
    UID GetRootUID() const override { return fRoot; }
    void SetRootUID(UID root) override { fRoot = root; }
    bool IsValidUID(UID uid) const override { return Find(uid) != nullptr; }
    bool IsDocument() const { return fUndoSupport == UndoSupport::kFull; }

    UID NewUID(ClassID boss) override {
        InterfacePtr<Boss> object = fOpen ? Boss::Create(boss) : nullptr;
        if (!object) return kInvalidUID;
        // UIDs are slot positions counted from 1 and are not used again: after UID 1 is deleted,
        // its empty slot remains and the next object gets 2.
        const UID uid(static_cast<uint32_t>(fSlots.size() + 1));
        object->SetHome({this, uid});
        // The new slot starts empty, so the record made by Replace holds null: undo takes the
        // object out, and redo puts the same one back.
        fSlots.emplace_back();
        Replace(uid, std::move(object));
        return uid;
    }

    void DeleteUID(UID uid) override {
        // The check also keeps an invalid UID away from Slot, which would index outside the
        // vector.
        if (IsValidUID(uid)) Replace(uid, nullptr);
    }

    ClassID GetClass(UID uid) const override {
        const Boss* object = Find(uid);
        return object ? object->GetClass() : kInvalidClass;
    }

    IZQUnknown* Instantiate(UID uid, ZQIID iid) const override {
        const Boss* object = Find(uid);
        return object ? object->QueryInterface(iid) : nullptr;
    }

    void Close() {
        // Set first, so that nothing can create an object here while the others are being
        // destroyed.
        fOpen = false;
        fRoot = kInvalidUID;
        // The slot records refer to this database and own objects that were taken out of it.
        UndoHistory::Forget(this);
        // Emptied first, so that a destructor that looks for a neighbour finds none rather than a dying one.
        std::exchange(fSlots, {}).clear();
    }

private:
    /// Keeps the object that is not in the slot at present.
    class SlotRecord final : public UndoRecord {
    public:
        SlotRecord(DataBase& database, UID uid, InterfacePtr<Boss> other)
            : fDataBase(database), fUID(uid), fOther(std::move(other)) {}

        // A swap is its own inverse, so redo can use it too. The object changes owner between slot
        // and record and is not created anew.
        void Undo() override { std::swap(fDataBase.Slot(fUID), fOther); }
        void Redo() override { Undo(); }

    private:
        DataBase& fDataBase;
        UID fUID;
        InterfacePtr<Boss> fOther;
    };

    // The UID must lie between 1 and the number of slots; Find is the lookup that accepts any UID.
    InterfacePtr<Boss>& Slot(UID uid) { return fSlots[uid.Get() - 1]; }
    const Boss* Find(UID uid) const {
        return uid && uid.Get() <= fSlots.size() ? fSlots[uid.Get() - 1].get() : nullptr;
    }

    void Replace(UID uid, InterfacePtr<Boss> object) {
        // From here on `object` is what the slot held before. Unless a record takes it over, this
        // reference to it ends on return.
        std::swap(Slot(uid), object);
        // Outside documents an object stays, because later changes that are no undo steps may have come to rely on it.
        if (IsDocument() && UndoLog::IsRecording()) {
            UndoLog::Record(this, std::make_unique<SlotRecord>(*this, uid, std::move(object)));
        }
    }

    ZQString fMagic;
    UndoSupport fUndoSupport;
    std::vector<InterfacePtr<Boss>> fSlots;  // by UID, from 1
    UID fRoot;
    bool fOpen = true;
};

// A deque, because adding at its end does not move the databases whose addresses were handed out.
std::deque<DataBase> gDataBases;
ZQString gNextMagic(DBUtils::kDocumentMagicBytes);

}  // namespace

bool IsDocumentDataBase(const IDataBase* database) {
    // The cast relies on every IDataBase being a DataBase.
    return database && static_cast<const DataBase*>(database)->IsDocument();
}

void CloseAllDataBases() {
    // Closes the newest database first.
    for (size_t i = gDataBases.size(); i-- > 0;) gDataBases[i].Close();
}

void DestroyAllDataBases() {
    // Every pointer from CreateDataBase is invalid after this.
    gDataBases.clear();
}

}  // namespace standin

void DBUtils::SetMagicBytes(std::string_view magic) {
    // Affects only databases created later, as each copies the value.
    standin::gNextMagic = magic;
}

IDataBase* DBUtils::CreateDataBase(UndoSupport undoSupport) {
    return &standin::gDataBases.emplace_back(standin::gNextMagic, undoSupport);
}

void DBUtils::CloseDataBase(IDataBase* database) {
    if (database) static_cast<standin::DataBase*>(database)->Close();
}

bool UIDRef::ExistsInDB() const {
    return fDataBase && fDataBase->IsValidUID(fUID);
}

IZQUnknown* UIDRef::Instantiate(ZQIID iid) const {
    return fDataBase ? fDataBase->Instantiate(fUID, iid) : nullptr;
}
