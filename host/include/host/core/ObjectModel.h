#pragma once

#include "host/core/InterfacePtr.h"

class IZQStream;

/// How the host makes, saves and resets one implementation class of a plug-in. The last three may be nil.
struct ImplementationFactory {
    using Transfer = void (*)(IZQUnknown* object, IZQStream& stream, ImplementationID id);

    IZQUnknown* (*create)(IZQUnknown* boss) = nullptr;
    void (*destroy)(IZQUnknown* object) = nullptr;
    size_t (*size)() = nullptr;
    Transfer readWrite = nullptr;
    Transfer stateReadWrite = nullptr;
    void (*stateReset)(IZQUnknown* object) = nullptr;
};

/// On the session: takes the factories of a plug-in.
class IObjectModel : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x104};

    virtual void RegisterFactory(PluginID plugIn, ImplementationID id, const ImplementationFactory& factory) = 0;
};

/// A new boss that belongs to no database. Nil, without an assertion, for an unknown class.
InterfacePtr<IZQUnknown> CreateBoss(ClassID boss);

template <class T>
InterfacePtr<T> CreateObject(ClassID boss, ZQIID iid = T::kIID) {
    return InterfacePtr<T>(CreateBoss(boss).get(), iid);
}

/// What the boss behind an interface is and where it lives. All of them accept nil.
ClassID GetClass(const IZQUnknown* object);
UIDRef GetUIDRef(const IZQUnknown* object);

inline IDataBase* GetDataBase(const IZQUnknown* object) {
    return GetUIDRef(object).GetDataBase();
}

inline UID GetUID(const IZQUnknown* object) {
    return GetUIDRef(object).GetUID();
}
