#pragma once

#include <utility>

#include "host/core/IZQUnknown.h"
#include "host/database/UIDRef.h"

/// Holds one reference to an interface. Operations named Query... or Create... answer with one.
///
///     InterfacePtr<ITextModel> model(storyRef);      // from a database
///     InterfacePtr<IComposeScanner> scanner(model);  // another interface of the same boss
///     InterfacePtr<IIntData> mode(command, IID_ISEARCHMODEDATA);
///
/// The result is nil when the source is nil or lacks the interface.
template <class T>
class InterfacePtr {
public:
    InterfacePtr() = default;
    InterfacePtr(std::nullptr_t) {}

    explicit InterfacePtr(const IZQUnknown* object, ZQIID iid = T::kIID)
        : fPointer(object ? static_cast<T*>(object->QueryInterface(iid)) : nullptr) {}
    explicit InterfacePtr(const UIDRef& ref, ZQIID iid = T::kIID) : fPointer(static_cast<T*>(ref.Instantiate(iid))) {}
    InterfacePtr(IDataBase* database, UID uid, ZQIID iid = T::kIID) : InterfacePtr(UIDRef(database, uid), iid) {}

    /// Takes over a reference that the caller holds.
    static InterfacePtr Adopt(T* pointer) {
        InterfacePtr result;
        result.fPointer = pointer;
        return result;
    }

    /// Adds a reference to this very interface, without a query.
    static InterfacePtr Share(T* pointer) {
        if (pointer) pointer->AddRef();
        return Adopt(pointer);
    }

    InterfacePtr(const InterfacePtr& other) : InterfacePtr(Share(other.fPointer)) {}
    InterfacePtr(InterfacePtr&& other) noexcept : fPointer(std::exchange(other.fPointer, nullptr)) {}
    InterfacePtr& operator=(InterfacePtr other) noexcept {
        std::swap(fPointer, other.fPointer);
        return *this;
    }
    ~InterfacePtr() {
        if (fPointer) fPointer->Release();
    }

    T* get() const { return fPointer; }
    T* operator->() const { return fPointer; }
    T& operator*() const { return *fPointer; }
    operator T*() const { return fPointer; }

private:
    T* fPointer = nullptr;
};
