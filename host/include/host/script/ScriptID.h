#pragma once

#include <compare>

#include "host/core/Types.h"

/// Names every object kind, property, method, parameter and enumerator that scripts see: four characters in one 32-bit
/// number, the first in the most significant byte. "Rrvr" is 0x52727672. IDs order and compare as those numbers.
///
///     constexpr ScriptID kReverseParameter{"Rrvr"};
///     static_assert(kReverseParameter.Get() == 0x52727672);
class ScriptID {
public:
    constexpr ScriptID() = default;
    constexpr explicit ScriptID(uint32_t number) : fNumber(number) {}
    constexpr ScriptID(const char (&code)[5])  // NOLINT: written as four characters, on purpose implicit
        : fNumber(Pack(code[0], code[1], code[2], code[3])) {}

    constexpr uint32_t Get() const { return fNumber; }
    constexpr explicit operator bool() const { return fNumber != 0; }
    constexpr auto operator<=>(const ScriptID&) const = default;

    /// The four characters; IDs that are no characters come out as they are, byte by byte.
    ZQString ToString() const {
        return {static_cast<char>(fNumber >> 24), static_cast<char>(fNumber >> 16), static_cast<char>(fNumber >> 8),
                static_cast<char>(fNumber)};
    }
    /// Nothing (the zero ID) unless `code` has exactly four characters.
    static ScriptID FromString(std::string_view code) {
        return code.size() == 4 ? ScriptID(Pack(code[0], code[1], code[2], code[3])) : ScriptID();
    }

private:
    static constexpr uint32_t Pack(char a, char b, char c, char d) {
        return (uint32_t(uint8_t(a)) << 24) | (uint32_t(uint8_t(b)) << 16) | (uint32_t(uint8_t(c)) << 8) |
               uint32_t(uint8_t(d));
    }

    uint32_t fNumber = 0;
};

template <>
struct std::hash<ScriptID> {
    size_t operator()(ScriptID id) const noexcept { return id.Get(); }
};

/// The version of the scripting object model that a script was written for. Versions order as their numbers do: major
/// first, then minor.
struct FormatID {
    int32_t major = 0;
    int32_t minor = 0;

    constexpr auto operator<=>(const FormatID&) const = default;
};

inline constexpr FormatID kTavo3ScriptVersion{3, 0};
inline constexpr FormatID kTavo4ScriptVersion{4, 0};
inline constexpr FormatID kTavo5ScriptVersion{5, 0};
/// A request that names no version is of the newest.
inline constexpr FormatID kDefaultScriptVersion = kTavo5ScriptVersion;
