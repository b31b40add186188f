#pragma once

#include <vector>

#include "host/core/IZQUnknown.h"
#include "host/database/UIDRef.h"

/// One value that a boss carries, mostly the input or output of a command. A boss with two values of one type has the
/// second under another ID.
template <class T, uint32_t kNumber>
class IData : public IZQUnknown {
public:
    using Value = T;
    static constexpr ZQIID kIID{kNumber};

    virtual const T& Get() const = 0;
    virtual void Set(T value) = 0;
};

/// The implementation of any IData.
template <class Interface>
class DataHolder : public CZQUnknown<Interface> {
public:
    using CZQUnknown<Interface>::CZQUnknown;
    using Value = typename Interface::Value;

    const Value& Get() const override { return fValue; }
    void Set(Value value) override { fValue = std::move(value); }

private:
    Value fValue{};
};

using IIntData = IData<int32_t, 0x1002>;
using IBoolData = IData<bool, 0x1003>;
using IStringData = IData<ZQString, 0x1007>;
using IClassIDListData = IData<std::vector<ClassID>, 0x1022>;
using IUIDRefListData = IData<std::vector<UIDRef>, 0x1033>;

inline constexpr ZQIID IID_ISTRINGDATA = IStringData::kIID;
/// An IBoolData beside the first.
inline constexpr ZQIID IID_ISECONDBOOLDATA{0x1034};
