#pragma once

#include "host/font/IZQFont.h"

/// On the session: the installed fonts. Nothing is read from disk before the first question.
class IFontMgr : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x3E01};

    /// Moves whenever the set of installed fonts does; never negative.
    virtual int32_t GetChangeCounter() const = 0;
    /// Ordered by PostScript name.
    virtual std::vector<InterfacePtr<IZQFont>> QueryFonts() const = 0;
    /// Nil when no such font is installed.
    virtual InterfacePtr<IZQFont> QueryFont(std::string_view postScriptName) const = 0;
};

/// On a font family of a workspace. The family is only a name: it has no styles while its fonts are not installed.
/// The family of a font is the one that the workspace has under IZQFont::GetFamilyName.
class IFontFamily : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x3E03};

    /// The plain style comes first.
    virtual std::vector<ZQString> GetStyleNames() const = 0;
    /// Nil when the family lacks the style. The empty name and all names for a plain face mean its plain face; where
    /// optical sizes share a name ("Italic" for "08 Italic" and "12 Italic"), it means the one for running text.
    virtual InterfacePtr<IZQFont> QueryFace(std::string_view styleName) const = 0;
};

/// On a document: the families that its text and styles use.
class IUsedFontList : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x3E05};

    virtual bool IsUsed(UID family) const = 0;
};
