/*
 * Creates one factory for each enumeration attribute, pairing the codec for its interface with an
 * implementation ID. The conversion itself lies in the shared codec template, so supporting
 * another enumeration takes one more line here and no new class. Because values are saved as whole
 * numbers, renumbering an enumeration would change what elements saved earlier mean.
 */
#include "attributes/FCAttrImpExpEnum.h"

#include "TextStriderImplementationIDs.h"
#include "host/attribute/EnumAttributes.h"
#include "plugins/FactoryRecord.h"

namespace {

// Takes the enumeration from the interface's own Value type, so each line below names the
// interface alone and cannot pair it with the wrong enumeration. An interface without a Value
// member does not compile here.
template <class AttrInterface>
using EnumCodecFactory = Factory<FCAttrImpExpEnum<AttrInterface, typename AttrInterface::Value>>;

// clang-format off
const EnumCodecFactory<ITextAttrAlign>            kAlign(kFCAttrImpExpEnumTextAttrAlignImpl);
const EnumCodecFactory<ITextAttrBalanceStyle>     kBalanceStyle(kFCAttrImpExpEnumTextAttrBalanceStyleImpl);
const EnumCodecFactory<ITextAttrBreakBeforeMode>  kBreakBeforeMode(kFCAttrImpExpEnumTextAttrBreakBeforeModeImpl);
const EnumCodecFactory<ITextAttrCapitalMode>      kCapitalMode(kFCAttrImpExpEnumTextAttrCapitalModeImpl);
const EnumCodecFactory<ITextAttrFigureStyle>      kFigureStyle(kFCAttrImpExpEnumTextAttrFigureStyleImpl);
const EnumCodecFactory<ITextAttrListType>         kListType(kFCAttrImpExpEnumTextAttrListTypeImpl);
const EnumCodecFactory<ITextAttrOTPosForm>        kOTPosForm(kFCAttrImpExpEnumTextAttrOTPosFormImpl);
const EnumCodecFactory<ITextAttrPositionMode>     kPositionMode(kFCAttrImpExpEnumTextAttrPositionModeImpl);
const EnumCodecFactory<ITextAttrUnderlineMode>    kUnderlineMode(kFCAttrImpExpEnumTextAttrUnderlineModeImpl);
const EnumCodecFactory<ITextAttrRubyAlign>        kRubyAlign(kFCAttrImpExpEnumTextAttrRubyAlignImpl);
const EnumCodecFactory<ITextAttrRubyOverhang>     kRubyOverhang(kFCAttrImpExpEnumTextAttrRubyOverhangImpl);
const EnumCodecFactory<ITextAttrKinsokuType>      kKinsokuType(kFCAttrImpExpEnumTextAttrKinsokuTypeImpl);
const EnumCodecFactory<ITextAttrKinsokuHangType>  kKinsokuHangType(kFCAttrImpExpEnumTextAttrKinsokuHangTypeImpl);
const EnumCodecFactory<ITextAttrLeadingModel>     kLeadingModel(kFCAttrImpExpEnumTextAttrLeadingModelImpl);
const EnumCodecFactory<ITextAttrGridAlignment>    kGridAlignment(kFCAttrImpExpEnumTextAttrGridAlignmentImpl);
const EnumCodecFactory<ITextAttrRubyAdjustParent> kRubyAdjustParent(kFCAttrImpExpEnumTextAttrRubyAdjustParentImpl);
const EnumCodecFactory<ITextAttrGlyphForm>        kGlyphForm(kFCAttrImpExpEnumTextAttrGlyphFormImpl);
// The interfaces from here on are named differently but also declare Value, which is all that the
// alias asks of them.
const EnumCodecFactory<IKashidaAttr>              kKashida(kFCAttrImpExpEnumKashidaAttrImpl);
const EnumCodecFactory<IDigitsAttr>               kDigits(kFCAttrImpExpEnumDigitsAttrImpl);
const EnumCodecFactory<IParagraphDirAttr>         kParagraphDir(kFCAttrImpExpEnumParagraphDirAttrImpl);
const EnumCodecFactory<IJustifMethodAttr>         kJustifMethod(kFCAttrImpExpEnumJustifMethodAttrImpl);
const EnumCodecFactory<IDiacVPosAttr>             kDiacVPos(kFCAttrImpExpEnumDiacVPosAttrImpl);
const EnumCodecFactory<IDirOverrideAttr>          kDirOverride(kFCAttrImpExpEnumDirOverrideAttrImpl);
// clang-format on

}  // namespace
