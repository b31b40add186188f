#pragma once

#include "host/core/IZQUnknown.h"

/// The low byte names the language, the high byte a regional variant of it.
using LanguageID = uint16_t;

inline constexpr LanguageID kLanguageTurkish = 0x29;
inline constexpr LanguageID kLanguageAzerbaijani = 0x2D;

constexpr LanguageID GetPrimaryLanguage(LanguageID language) {
    return static_cast<uint8_t>(language);
}

/// A language's typographer's quotes; the defaults serve text without a language.
struct LanguageQuotes {
    UTF32TextChar doubleOpening = U'\u201C';
    UTF32TextChar doubleClosing = U'\u201D';
    UTF32TextChar singleOpening = U'\u2018';
    UTF32TextChar singleClosing = U'\u2019';

    bool operator==(const LanguageQuotes&) const = default;
};

/// On what kTextAttrLanguageBoss refers to. A name that the host does not know has the ID 0 and the default quotes.
class ILanguage : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x2D0C};

    virtual LanguageID GetLanguageID() const = 0;
    virtual LanguageQuotes GetQuotes() const = 0;
};
