/*
 * Chooses the codec that imports and exports the value of an attribute, and wraps it in an
 * interface definition. DefineAttributeCodec is the only entry point: it asks CodecOf, which first
 * looks at the attribute's ID and then at the kind of its value. Enums and plain values are looked
 * up in constant tables, and references go on to ReferenceCodec. An empty ImplementationID means
 * at every step that there is no codec, and the entry point turns it into an empty optional.
 * Nothing here keeps state.
 */
#include <algorithm>

#include "IFCAttrImportExport.h"
#include "TextStriderImplementationIDs.h"
#include "attribute/AttributeBoss.h"
#include "host/attribute/EnumAttributes.h"
#include "host/layout/PageItemAttributeIDs.h"
#include "host/layout/TransparencyAttributeIDs.h"

namespace standin {
namespace {

/// The codecs of a kind of value, for text (and colour queries) and for page items.
struct KindCodecs {
    // The search key of the table. The search stops at the first match, so a second row of the
    // same kind would have no effect.
    ValueKind kind;
    // Taken for every level other than kPageItem, not for text levels alone.
    ImplementationID ofText;
    // Taken at level kPageItem. Kinds that need no separate codec repeat the one of the text
    // column, as kString does, so neither column has a gap to check for.
    ImplementationID ofPageItems;
};

// clang-format off
constexpr KindCodecs kPlainValueCodecs[] = {
    // kind                        text                             page items
    {ValueKind::kBool,          kFCAttrImExpBooleanImpl,         kFCGraphicAttrImpExpBooleanImpl},
    {ValueKind::kInt16,         kFCAttrImpExpInt16Impl,          kFCGraphicAttrImpExpInt16Impl},
    {ValueKind::kInt32,         kFCAttrImpExpInt32Impl,          kFCGraphicAttrImpExpInt32Impl},
    {ValueKind::kReal,          kFCAttrImpExpRealNumberImpl,     kFCGraphicAttrImpExpRealNumberImpl},
    {ValueKind::kString,        kFCAttrImpExpStringImpl,         kFCAttrImpExpStringImpl},
    {ValueKind::kPoint,         kFCGraphicAttrImpExpPointImpl,   kFCGraphicAttrImpExpPointImpl},
    {ValueKind::kClass,         kFCAttrImpExpClassIDImpl,        kFCGraphicAttrImpExpClassIDImpl},
    {ValueKind::kFontStyle,     kFCAttrImpExpFontStyleImpl,      kFCAttrImpExpFontStyleImpl},
    {ValueKind::kBulletChar,    kFCAttrImpExpBulletCharImpl,     kFCAttrImpExpBulletCharImpl},
    {ValueKind::kRestartPolicy, kFCAttrImpExpRestartPolicyImpl,  kFCAttrImpExpRestartPolicyImpl},
    {ValueKind::kOpacityStops,  kFCGraphicAttrImpExpOpacityStopsImpl, kFCGraphicAttrImpExpOpacityStopsImpl},
};

// Pairs an enum with its codec. Enums all share ValueKind::kEnum, so the kind cannot tell them
// apart and the interface that holds the value serves as the key.
struct EnumCodec {
    ZQIID valueInterface;
    ImplementationID codec;
};

// One row per enum interface, for all levels alike. An enum attribute whose interface has no row
// gets no codec, so a new enum needs a row here.
constexpr EnumCodec kEnumCodecs[] = {
    {ITextAttrAlign::kIID,            kFCAttrImpExpEnumTextAttrAlignImpl},
    {ITextAttrBalanceStyle::kIID,     kFCAttrImpExpEnumTextAttrBalanceStyleImpl},
    {ITextAttrBreakBeforeMode::kIID,  kFCAttrImpExpEnumTextAttrBreakBeforeModeImpl},
    {ITextAttrCapitalMode::kIID,      kFCAttrImpExpEnumTextAttrCapitalModeImpl},
    {ITextAttrFigureStyle::kIID,      kFCAttrImpExpEnumTextAttrFigureStyleImpl},
    {ITextAttrListType::kIID,         kFCAttrImpExpEnumTextAttrListTypeImpl},
    {ITextAttrOTPosForm::kIID,        kFCAttrImpExpEnumTextAttrOTPosFormImpl},
    {ITextAttrPositionMode::kIID,     kFCAttrImpExpEnumTextAttrPositionModeImpl},
    {ITextAttrUnderlineMode::kIID,    kFCAttrImpExpEnumTextAttrUnderlineModeImpl},
    {ITextAttrRubyAlign::kIID,        kFCAttrImpExpEnumTextAttrRubyAlignImpl},
    {ITextAttrRubyOverhang::kIID,     kFCAttrImpExpEnumTextAttrRubyOverhangImpl},
    {ITextAttrKinsokuType::kIID,      kFCAttrImpExpEnumTextAttrKinsokuTypeImpl},
    {ITextAttrKinsokuHangType::kIID,  kFCAttrImpExpEnumTextAttrKinsokuHangTypeImpl},
    {ITextAttrLeadingModel::kIID,     kFCAttrImpExpEnumTextAttrLeadingModelImpl},
    {ITextAttrGridAlignment::kIID,    kFCAttrImpExpEnumTextAttrGridAlignmentImpl},
    {ITextAttrRubyAdjustParent::kIID, kFCAttrImpExpEnumTextAttrRubyAdjustParentImpl},
    {ITextAttrGlyphForm::kIID,        kFCAttrImpExpEnumTextAttrGlyphFormImpl},
    {IKashidaAttr::kIID,              kFCAttrImpExpEnumKashidaAttrImpl},
    {IDigitsAttr::kIID,               kFCAttrImpExpEnumDigitsAttrImpl},
    {IParagraphDirAttr::kIID,         kFCAttrImpExpEnumParagraphDirAttrImpl},
    {IJustifMethodAttr::kIID,         kFCAttrImpExpEnumJustifMethodAttrImpl},
    {IDiacVPosAttr::kIID,             kFCAttrImpExpEnumDiacVPosAttrImpl},
    {IDirOverrideAttr::kIID,          kFCAttrImpExpEnumDirOverrideAttrImpl},
};
// clang-format on

/// Whose value is a stroke type, and no corner effect or line end.
constexpr ClassID kStrokeTypeAttributes[] = {kStrokeTypeAttrBoss, kVerticalRuleTypeAttrBoss};

/// Whose value is the class of a numbering style.
constexpr ClassID kNumberingStyleAttributes[] = {kTextAttrNumberingStyleBoss};

/// The kinds of object that the by-name codec can name.
constexpr ResourceKind kNamedByUIDCodec[] = {
    ResourceKind::kSwatch,        ResourceKind::kFontFamily,   ResourceKind::kCharacterStyle, ResourceKind::kLanguage,
    ResourceKind::kNumberingList, ResourceKind::kKinsokuTable, ResourceKind::kMojikumiTable,
};

// Picks the codec of a single reference by the kind of object it refers to. The level matters for
// swatches only: a page item's font family reference gets the same codec as that of a text
// attribute.
ImplementationID ReferenceCodec(const AttributeInfo& attribute) {
    const bool isPageItem = attribute.level == AttributeLevel::kPageItem;
    // Effect colours are held back from the page item codec. They fall through to the list below,
    // where kSwatch is named, and so end with kFCAttrImpExpUIDImpl like the swatches of text.
    if (isPageItem && attribute.type.refersTo == ResourceKind::kSwatch && !IsEffectColorAttribute(attribute.id)) {
        return kFCGraphicAttrImpExpUIDImpl;
    }
    return std::ranges::count(kNamedByUIDCodec, attribute.type.refersTo) > 0 ? kFCAttrImpExpUIDImpl
                                                                             : ImplementationID();
}

// Returns the empty ID for a value that no rule or table covers. For example, a kReal attribute
// gives kFCGraphicAttrImpExpRealNumberImpl at page item level and kFCAttrImpExpRealNumberImpl at
// any other.
ImplementationID CodecOf(const AttributeInfo& attribute) {
    const bool isPageItem = attribute.level == AttributeLevel::kPageItem;
    // Comes before the switch because the ID decides here. Further down, the kind of the value
    // would select a general codec instead.
    if (std::ranges::count(kNumberingStyleAttributes, attribute.id) > 0) return kFCAttrImpExpNumberingStyleImpl;
    switch (attribute.type.kind) {
        case ValueKind::kEnum: {
            const auto found = std::ranges::find(kEnumCodecs, attribute.type.enumInterface, &EnumCodec::valueInterface);
            return found == std::end(kEnumCodecs) ? ImplementationID() : found->codec;
        }
        case ValueKind::kStrokeType:
            // The kind also covers corner effects and line ends, so only the listed IDs get the
            // stroke type codec. The others are written as plain class IDs, with the same pair of
            // codecs as the kClass row.
            if (std::ranges::count(kStrokeTypeAttributes, attribute.id) > 0) return kFCAttrImpExpStrokeTypeImpl;
            return isPageItem ? kFCGraphicAttrImpExpClassIDImpl : kFCAttrImpExpClassIDImpl;
        case ValueKind::kReference:
            return ReferenceCodec(attribute);
        case ValueKind::kReferenceList:
            // Lists of conditions are the only lists with a codec. A list of any other kind of
            // object gives the empty ID.
            return attribute.type.refersTo == ResourceKind::kCondition ? kFCAttrImpExpUIDListImpl : ImplementationID();
        default: {
            // Every kind without a case of its own arrives here, including a kind added later,
            // which gets no codec until the table has a row for it.
            const auto found = std::ranges::find(kPlainValueCodecs, attribute.type.kind, &KindCodecs::kind);
            if (found == std::end(kPlainValueCodecs)) return {};
            return isPageItem ? found->ofPageItems : found->ofText;
        }
    }
}

}  // namespace

std::optional<InterfaceDefinition> DefineAttributeCodec(const AttributeInfo& attribute) {
    const ImplementationID codec = CodecOf(attribute);
    // The caller must check the optional: an attribute without a codec is an expected result here,
    // not an error.
    if (!codec) return std::nullopt;
    return Module<IFCAttrImportExport>(codec);
}

}  // namespace standin
