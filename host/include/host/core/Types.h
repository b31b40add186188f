#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// A 32-bit ID of one kind. The kinds are distinct types because their numbers overlap. Zero means none.
template <class Kind>
class TypedID {
public:
    constexpr TypedID() = default;
    constexpr explicit TypedID(uint32_t number) : fNumber(number) {}

    constexpr uint32_t Get() const { return fNumber; }
    constexpr explicit operator bool() const { return fNumber != 0; }
    constexpr auto operator<=>(const TypedID&) const = default;

private:
    uint32_t fNumber = 0;
};

template <class Kind>
struct std::hash<TypedID<Kind>> {
    size_t operator()(TypedID<Kind> id) const noexcept { return id.Get(); }
};

using ClassID = TypedID<struct ClassKind>;
using ZQIID = TypedID<struct InterfaceKind>;
using ImplementationID = TypedID<struct ImplementationKind>;
using ServiceID = TypedID<struct ServiceKind>;
using MessageID = TypedID<struct MessageKind>;
using PluginID = TypedID<struct PluginKind>;
/// Names an object within one database. A UID is never used twice there.
using UID = TypedID<struct ObjectKind>;

inline constexpr ClassID kInvalidClass;
inline constexpr UID kInvalidUID;

/// A command announces itself to observers under the number of its class.
constexpr MessageID MessageOf(ClassID command) {
    return MessageID(command.Get());
}

using ErrorCode = int32_t;
inline constexpr ErrorCode kSuccess = 0;
inline constexpr ErrorCode kFailure = 1;

/// A position in a story, counted in code points.
using TextIndex = int32_t;
inline constexpr TextIndex kInvalidTextIndex = -1;

using ZQReal = double;
/// Reals closer than this are the same value.
inline constexpr ZQReal kRealTolerance = 1e-8;

constexpr bool IsSameReal(ZQReal a, ZQReal b) {
    return (a < b ? b - a : a - b) < kRealTolerance;
}

struct ZQPoint {
    ZQReal x = 0;
    ZQReal y = 0;

    bool operator==(const ZQPoint& other) const { return IsSameReal(x, other.x) && IsSameReal(y, other.y); }
};

using UTF32TextChar = char32_t;
/// Story text and the find and change strings: one element per code point.
using WideString = std::u32string;
using WideStringView = std::u32string_view;
/// Names and messages, in UTF-8.
using ZQString = std::string;
