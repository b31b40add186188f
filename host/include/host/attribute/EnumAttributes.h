/*
 * Gives each enumerated attribute a value interface of its own, by pairing an enumeration type
 * with an interface number in IAttrValue. The enumerations carry no meaning beyond their type:
 * they keep a caller from passing, say, a list type where an alignment is expected. The number
 * becomes the interface's kIID, so changing one changes which interface is asked for.
 * AttributeValue stores such a value as a plain int32_t, the underlying type of each enumeration
 * here.
 */
#pragma once

#include "host/attribute/AttributeValueInterfaces.h"
#include "host/attribute/TextAttributeIDs.h"

/// The enumerations that attributes hold. An attribute keeps any number as it is given, whether it names a member or
/// not, so they are open: they list no members here.
namespace AttrEnum {

// The fixed underlying type makes every int32_t a valid value even without members: 99 cast to
// TextAlignment and back is still 99. Being scoped, the type needs an explicit cast in both
// directions.
enum class TextAlignment : int32_t {};
enum class BalanceLinePreference : int32_t {};
// Read and set through ITextAttrBreakBeforeMode, whose name differs from that of the enumeration.
enum class StartBreakLocation : int32_t {};
enum class CapitalizeMode : int32_t {};
enum class FigureStyle : int32_t {};
enum class ListType : int32_t {};
enum class OTPositioningForm : int32_t {};
// Distinct from OTPositioningForm, which has its own interface, so the two cannot be exchanged by
// mistake.
enum class PositionMode : int32_t {};
enum class UnderlineMode : int32_t {};
enum class RubyAlign : int32_t {};
enum class RubyOverHang : int32_t {};
enum class KinsokuType : int32_t {};
// Separate from KinsokuType: one attribute interface holds the type and another the hanging.
enum class KinsokuHangType : int32_t {};
enum class LeadingModel : int32_t {};
enum class GridAlignmentMetric : int32_t {};
enum class RubyAdjustParent : int32_t {};
enum class GlyphForm : int32_t {};
// From here to DirOverride, the enumerations belong to the six interfaces at the end, whose names
// lack the ITextAttr prefix.
enum class Kashidas : int32_t {};
enum class Digits : int32_t {};
enum class ParagraphDirection : int32_t {};
enum class JustificationMethod : int32_t {};
enum class DiacPosition : int32_t {};
enum class DirOverride : int32_t {};

}  // namespace AttrEnum

// The value interfaces of enumerated attributes. The last six come from the plug-in for Middle Eastern text.
using ITextAttrAlign = IAttrValue<AttrEnum::TextAlignment, IID_ITEXTATTRALIGN.Get()>;
using ITextAttrBalanceStyle = IAttrValue<AttrEnum::BalanceLinePreference, 0x1B18>;
using ITextAttrBreakBeforeMode = IAttrValue<AttrEnum::StartBreakLocation, IID_ITEXTATTRBREAKBEFOREMODE.Get()>;
using ITextAttrCapitalMode = IAttrValue<AttrEnum::CapitalizeMode, IID_ITEXTATTRCAPITALMODE.Get()>;
using ITextAttrFigureStyle = IAttrValue<AttrEnum::FigureStyle, 0x1B16>;
using ITextAttrListType = IAttrValue<AttrEnum::ListType, IID_ITEXTATTRLISTTYPE.Get()>;
using ITextAttrOTPosForm = IAttrValue<AttrEnum::OTPositioningForm, 0x1B1A>;
using ITextAttrPositionMode = IAttrValue<AttrEnum::PositionMode, 0x1B0F>;
using ITextAttrUnderlineMode = IAttrValue<AttrEnum::UnderlineMode, 0x1B10>;
using ITextAttrRubyAlign = IAttrValue<AttrEnum::RubyAlign, 0x4215>;
using ITextAttrRubyOverhang = IAttrValue<AttrEnum::RubyOverHang, 0x4216>;
using ITextAttrKinsokuType = IAttrValue<AttrEnum::KinsokuType, 0x4214>;
using ITextAttrKinsokuHangType = IAttrValue<AttrEnum::KinsokuHangType, 0x421F>;
using ITextAttrLeadingModel = IAttrValue<AttrEnum::LeadingModel, 0x4220>;
using ITextAttrGridAlignment = IAttrValue<AttrEnum::GridAlignmentMetric, 0x4218>;
using ITextAttrRubyAdjustParent = IAttrValue<AttrEnum::RubyAdjustParent, 0x4217>;
using ITextAttrGlyphForm = IAttrValue<AttrEnum::GlyphForm, 0x4225>;
using IKashidaAttr = IAttrValue<AttrEnum::Kashidas, 0x50F09>;
using IDigitsAttr = IAttrValue<AttrEnum::Digits, 0x50F01>;
using IParagraphDirAttr = IAttrValue<AttrEnum::ParagraphDirection, 0x50F08>;
using IJustifMethodAttr = IAttrValue<AttrEnum::JustificationMethod, 0x50F12>;
using IDiacVPosAttr = IAttrValue<AttrEnum::DiacPosition, 0x50F03>;
using IDirOverrideAttr = IAttrValue<AttrEnum::DirOverride, 0x50F11>;
