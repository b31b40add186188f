/*
 * Links the callers' own records into one list, newest first, so a record must outlive the list's
 * use.
 */
#include "plugins/FactoryRecord.h"

namespace {

// Constant initialisation sets this before the constructors of global Factory objects run.
constinit const FactoryRecord* gFactoryList = nullptr;

}  // namespace

void RegisterFactoryRecord(FactoryRecord& record, ImplementationID id, const ImplementationFactory& factory) {
    record = {id, factory, gFactoryList};
    gFactoryList = &record;
}

const FactoryRecord* GetFactoryList() {
    return gFactoryList;
}
