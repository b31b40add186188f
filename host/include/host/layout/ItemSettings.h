#pragma once

#include <optional>
#include <span>

#include "host/attribute/AttributeBossList.h"
#include "host/layout/PageItemAttributeIDs.h"

/// One family of settings of a page item, or of an object that belongs to one. Each family has an interface ID of its
/// own, so a boss answers only for the families that it can have.
class IItemSettings : public IZQUnknown {
public:
    /// The value in force: set on the item, else by its object style, else the catalogue's default.
    virtual AttributeValue Get(ClassID attribute) const = 0;

    template <class T>
    T GetOr(ClassID attribute, T fallback) const {
        const AttributeValue value = Get(attribute);
        const T* held = std::get_if<T>(&value);
        return held ? *held : fallback;
    }
};

/// The command takes the new values as IAttributeListData and gives them to the objects of its item list that have the
/// family; the other settings keep theirs. It fails on a value that cannot be stored, such as no columns.
struct SettingsFamily {
    ZQIID settings;
    ClassID command;
};

// On page items.
inline constexpr SettingsFamily kGraphicAttributes{ZQIID(0x6E02), ClassID(0x6E4D)};  ///< on graphics too
inline constexpr SettingsFamily kExportOptions{ZQIID(0x2C75), ClassID(0x2CC9)};
inline constexpr SettingsFamily kTextWrap{ZQIID(0x3734), ClassID(0x3701)};  ///< a graphic shares that of its frame
// On text frames.
inline constexpr SettingsFamily kTextInsets{ZQIID(0x370C), ClassID(0x370E)};
// On text-frame objects.
inline constexpr SettingsFamily kTextFrameOptions{ZQIID(0xCA12), ClassID(0xCA65)};
inline constexpr SettingsFamily kColumnOptions{ZQIID(0x256), ClassID(0x267)};
inline constexpr SettingsFamily kBaselineOptions{ZQIID(0x2AE), ClassID(0xCA0F)};
inline constexpr SettingsFamily kFrameFootnoteOptions{ZQIID(0xCA3E), ClassID(0x27A)};
inline constexpr SettingsFamily kVerticalRuleOptions{ZQIID(0xCA77), ClassID(0x2820)};
// On stories, inline anchors, QR codes and a document's workspace.
inline constexpr SettingsFamily kStorySettings{ZQIID(0xCD18), ClassID(0x278)};
inline constexpr SettingsFamily kAnchoredSettings{ZQIID(0x23B), ClassID(0x2D4)};
inline constexpr SettingsFamily kQRCodeContent{ZQIID(0x6619), ClassID(0x661C)};
inline constexpr SettingsFamily kFootnoteOptions{ZQIID(0x243), ClassID(0x2D8)};

// These two export options have commands of their own, which take the text as IStringData.
inline constexpr ClassID kSetAltTextCmdBoss{0x2CCA};
inline constexpr ClassID kSetActualTextCmdBoss{0x2CCD};

// Values that leave a setting as it is.
inline constexpr int32_t kKeepColumnCount = -1;
inline constexpr ZQReal kKeepColumnMeasure = -1.0;
inline constexpr ZQReal kKeepWrapOffset = 65535.0;

inline constexpr ClassID kSolidStrokeBoss{0x5A29};

/// The wrap mode in which text follows the outline of a frame's graphic.
inline constexpr int32_t kWrapAroundContour = 6;
inline constexpr int32_t kNoContourPath = -1;

/// What a QR code encodes. A document may hold codes of later kinds, which cannot be made again.
enum QRCodeKind : int32_t {
    kPlainTextCode,
    kHyperlinkCode,
    kMessageCode,
    kEmailCode,
    kBusinessCardCode,
    kQRCodeKindCount
};

/// One of the nine points of a box, as anchored settings store it.
struct ReferencePoint {
    static constexpr int32_t kPerSide = 3;
    static constexpr int32_t kLeft = 2;

    /// The user counts the points row by row, from 0 at the top left.
    static std::optional<ReferencePoint> FromIndex(int32_t index);
    std::optional<int32_t> GetIndex() const;

    int32_t horizontal = kLeft;  ///< counted from the right
    int32_t vertical = 0;        ///< counted from the top
};

/// What a frame's first baseline is measured by.
enum FirstBaselineRule : int32_t { kLeadingRule, kAscentRule, kCapHeightRule, kEmBoxRule, kXHeightRule, kFixedRule };

/// The rules that the locale offers. kFirstBaselineOffsetAttrBoss holds a position in this list.
std::span<const FirstBaselineRule> GetFirstBaselineChoices();
std::optional<FirstBaselineRule> FindFirstBaselineChoice(int32_t position);
