/*
 * Saves the state of a view object before it changes, as a record in the undo history that swaps
 * the saved state with the current one. PreDirtyViewInterface must run before the change, and
 * makes at most one record per object in a view period.
 */
#include "command/UndoHistory.h"
#include "core/Boss.h"
#include "core/MemoryStream.h"

namespace standin {
namespace {

/// Holds no reference to its object, so that a finished walk does not live on in the history.
class ViewStateRecord final : public UndoRecord {
public:
    ViewStateRecord(IZQUnknown* object, const Boss& boss, ImplementationID id, const ImplementationFactory& factory)
        : fObject(object), fAlive(boss.GetLifeToken()), fID(id), fFactory(factory), fOtherState(Save()) {}

    void Undo() override {
        if (fAlive.expired()) return;
        // The current state is saved before being overwritten. With A saved and B current, Undo
        // restores A and keeps B, which the next call restores.
        MemoryStream stream(std::exchange(fOtherState, Save()));
        if (fFactory.stateReset) fFactory.stateReset(fObject);
        fFactory.stateReadWrite(fObject, stream, fID);
    }
    void Redo() override { Undo(); }

private:
    std::vector<uint8_t> Save() const {
        MemoryStream stream;
        fFactory.stateReadWrite(fObject, stream, fID);
        return stream.GetBytes();
    }

    IZQUnknown* fObject;
    std::weak_ptr<const void> fAlive;
    ImplementationID fID;
    const ImplementationFactory& fFactory;
    std::vector<uint8_t> fOtherState;
};

}  // namespace
}  // namespace standin

void PreDirtyViewInterface(IZQUnknown* object, IDataBase* database) {
    using namespace standin;
    if (!object || !UndoHistory::NeedsViewRecord(object)) return;
    const InterfacePtr<Boss> boss(object);
    const ImplementationID id = boss->GetImplementationID(object);
    const ImplementationFactory* factory = factories::Find(id);
    // Host implementations have no registered factory and get no record.
    if (!factory || !factory->stateReadWrite) return;
    UndoHistory::RecordView(database, std::make_unique<ViewStateRecord>(object, *boss, id, *factory));
}
