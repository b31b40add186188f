#pragma once

#include "host/core/IZQUnknown.h"

inline constexpr ZQIID IID_IHOST50F29{0x50F29};

/// Both take the same data as the module's boolean option commands.
inline constexpr ClassID kDiacriticsCmdBoss{0x50F55};
inline constexpr ClassID kKashidasCmdBoss{0x50F56};

/// An add-in on the boss of the session's find/change options, with two more flags per search mode. True means
/// sensitive: the search does not pass over such characters.
class IArabicSearchOptions : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IHOST50F29;

    /// True by default.
    virtual bool GetDiacritics(int32_t mode) const = 0;
    virtual void SetDiacritics(bool sensitive, int32_t mode) = 0;
    /// False by default.
    virtual bool GetKashidas(int32_t mode) const = 0;
    virtual void SetKashidas(bool sensitive, int32_t mode) = 0;
    virtual void Reset() = 0;
};
