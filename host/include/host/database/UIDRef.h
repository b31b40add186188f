#pragma once

#include <vector>

#include "host/core/Types.h"

class IDataBase;
class IZQUnknown;

/// Names an object of a database without keeping it alive. It may be kept for the whole session: once the object is
/// deleted or its database closed it simply instantiates nothing.
class UIDRef {
public:
    constexpr UIDRef() = default;
    constexpr UIDRef(IDataBase* database, UID uid) : fDataBase(database), fUID(uid) {}

    IDataBase* GetDataBase() const { return fDataBase; }
    UID GetUID() const { return fUID; }
    /// Whether it has both a database and a UID.
    explicit operator bool() const { return fDataBase && fUID; }
    bool ExistsInDB() const;
    auto operator<=>(const UIDRef&) const = default;

    /// For InterfacePtr: the interface with a reference added, or nil.
    IZQUnknown* Instantiate(ZQIID iid) const;

private:
    IDataBase* fDataBase = nullptr;
    UID fUID;
};

inline constexpr UIDRef kInvalidUIDRef;

/// Objects of one database, in order.
class UIDList {
public:
    UIDList() = default;
    explicit UIDList(IDataBase* database, std::vector<UID> uids = {}) : fDataBase(database), fUIDs(std::move(uids)) {}
    explicit UIDList(const UIDRef& only) : fDataBase(only.GetDataBase()), fUIDs{only.GetUID()} {}

    IDataBase* GetDataBase() const { return fDataBase; }
    const std::vector<UID>& GetUIDs() const { return fUIDs; }
    int32_t Length() const { return static_cast<int32_t>(fUIDs.size()); }
    bool IsEmpty() const { return fUIDs.empty(); }
    UID operator[](int32_t index) const { return fUIDs[index]; }
    UIDRef GetRef(int32_t index) const { return {fDataBase, fUIDs[index]}; }
    auto begin() const { return fUIDs.begin(); }
    auto end() const { return fUIDs.end(); }
    bool operator==(const UIDList&) const = default;

    void Append(UID uid) { fUIDs.push_back(uid); }

private:
    IDataBase* fDataBase = nullptr;
    std::vector<UID> fUIDs;
};
