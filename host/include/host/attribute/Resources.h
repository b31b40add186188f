#pragma once

#include <array>

#include "host/attribute/AttributeBossList.h"

/// The kinds of named object that attributes refer to. Within a database a name is unique for its kind.
enum class ResourceKind {
    kSwatch,
    kCharacterStyle,
    kParagraphStyle,
    kObjectStyle,
    kFontFamily,
    kLanguage,
    kCondition,
    kStrokeStyle,
    kNumberingList,
    kKinsokuTable,
    kMojikumiTable,
    kNamedGrid,
    kXMLTag,
};

/// What every workspace holds from the start.
inline constexpr std::string_view kNoneSwatchName = "None";
inline constexpr std::string_view kPaperSwatchName = "Paper";
inline constexpr std::string_view kBlackSwatchName = "Black";
inline constexpr std::string_view kRootCharacterStyleName = "[No character style]";
inline constexpr std::string_view kRootParagraphStyleName = "[No paragraph style]";
inline constexpr std::string_view kNormalParagraphStyleName = "[Normal]";
inline constexpr std::string_view kRootObjectStyleName = "[No object style]";
inline constexpr std::string_view kDefaultFontFamilyName = "EB Garamond";
inline constexpr std::string_view kDefaultLanguageName = "English";

/// On every style, swatch, font family, language and the like.
class IResource : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x218};

    virtual ResourceKind GetKind() const = 0;
    /// Only a swatch may be unnamed. A style within groups is named by its path, "Group:Style".
    virtual const ZQString& GetName() const = 0;
};

/// On character, paragraph and object styles: the attributes that the style sets.
class IStyleAttributes : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x246};

    virtual const AttributeBossList& GetAttributes() const = 0;
    virtual void SetAttributes(AttributeBossList attributes) = 0;
};

struct SwatchColor {
    enum class Type { kNone, kColor, kLinearGradient, kRadialGradient };

    Type type = Type::kColor;
    std::array<ZQReal, 4> cmyk{};
    std::array<ZQReal, 4> endCmyk{};  ///< a gradient runs from cmyk to this

    bool IsGradient() const { return type == Type::kLinearGradient || type == Type::kRadialGradient; }
    bool operator==(const SwatchColor&) const = default;
};

class ISwatch : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x14C};

    virtual const SwatchColor& GetColor() const = 0;
    virtual void SetColor(const SwatchColor& color) = 0;
};

inline constexpr ClassID kWorkspaceBoss{0x2201};
inline constexpr ClassID kDocWorkspaceBoss{0x2202};

/// The named objects of one database. The session, every document and every scrap database has a workspace.
class IWorkspace : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x2201};

    /// kInvalidUID when there is none; an empty name finds nothing.
    virtual UID Find(ResourceKind kind, std::string_view name) const = 0;
    /// In the order of their creation.
    virtual std::vector<UID> List(ResourceKind kind) const = 0;
    /// The object of that name, made (undoably) when it is missing. An empty name always makes a new one.
    virtual UID FindOrCreate(ResourceKind kind, std::string_view name) = 0;

    /// The style that text and page items have when they are given none.
    virtual UID GetRootStyle(ResourceKind styleKind) const = 0;
};

InterfacePtr<IWorkspace> QueryWorkspaceOf(IDataBase* database);

/// Empty when the object does not exist.
ZQString GetResourceName(const UIDRef& resource);
