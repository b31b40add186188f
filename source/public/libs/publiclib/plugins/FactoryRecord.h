#pragma once

#include "host/core/ObjectModel.h"

/// One implementation class of the module, as a link of the list that LoadFactories hands to the host.
struct FactoryRecord {
    ImplementationID id;
    ImplementationFactory factory;
    const FactoryRecord* next = nullptr;
};

/// Fills the record and puts it at the head of the list.
void RegisterFactoryRecord(FactoryRecord& record, ImplementationID id, const ImplementationFactory& factory);
/// The record registered last.
const FactoryRecord* GetFactoryList();

/// Registers a class by being constructed, once, when the module is loaded:
///
///     const Factory<FindTextCmd> kFactory(kFindTextCmdImpl);
///
/// The optional functions go to the members `PersistentReadWrite(stream, id)`, `StateReadWrite(stream, id)` and
/// `ResetState()`, where the class has them.
template <class T>
class Factory {
public:
    explicit Factory(ImplementationID id) {
        ImplementationFactory factory{
            .create = [](IZQUnknown* boss) -> IZQUnknown* { return new T(boss); },
            .destroy = [](IZQUnknown* object) { delete object; },
            .size = [] { return sizeof(T); },
        };
        if constexpr (requires { &T::PersistentReadWrite; }) factory.readWrite = Transfer<&T::PersistentReadWrite>;
        if constexpr (requires { &T::StateReadWrite; }) factory.stateReadWrite = Transfer<&T::StateReadWrite>;
        if constexpr (requires { &T::ResetState; }) {
            factory.stateReset = [](IZQUnknown* object) { static_cast<T*>(object)->ResetState(); };
        }
        RegisterFactoryRecord(fRecord, id, factory);
    }

private:
    template <auto kMember>
    static void Transfer(IZQUnknown* object, IZQStream& stream, ImplementationID id) {
        (static_cast<T*>(object)->*kMember)(stream, id);
    }

    FactoryRecord fRecord;
};
