/*
 * Defines the strings that the header declares: element and attribute names, the values that a
 * format's "type" takes, and the version as text. Each constant exists once in the program, and
 * kAll gathers the addresses of the SavedQueryXMLNames ones so that code can walk them as a list.
 * Adding a name takes an extern declaration in the header, a definition here, an entry in kAll and
 * a higher kNameCount. Changing a spelling changes the file format, because files written earlier
 * keep the old one.
 */
#include "SavedQueryXMLNames.h"

// clang-format off
namespace SavedQueryXMLNames {

// The file and its header
const WideString kQuery{U"Query"};
// The constants can be linked to from other files only because the included header declares them
// extern first; a const at namespace scope is otherwise private to its file.
const WideString kHeader{U"Header"};
const WideString kDescription{U"Description"};
const WideString kVersion{U"Version"};
const WideString kQueryType{U"QueryType"};
const WideString kApplication{U"Application"};

// Attributes of the header, and the version that is written and accepted
const WideString kMajor{U"major"};
const WideString kMinor{U"minor"};
const WideString kQid{U"qid"};
// The two version parts are values, not names, and are kept as text: a comparison with "5" does
// not accept "05" or "5.0".
const WideString kMajorVersion{U"5"};
const WideString kMinorVersion{U"1"};

// The attribute of every scalar
const WideString kValue{U"value"};

// Options
const WideString kFindChangeOptions{U"FindChangeOptions"};
const WideString kIncludeLockedLayers{U"IncludeLockedLayers"};
const WideString kIncludeLockedStories{U"IncludeLockedStories"};
const WideString kIncludeMasterPages{U"IncludeMasterPages"};
const WideString kIncludeHiddenLayers{U"IncludeHiddenLayers"};
const WideString kIncludeFootnotes{U"IncludeFootnotes"};
const WideString kCaseSensitive{U"CaseSensitive"};
const WideString kEntireWord{U"EntireWord"};
const WideString kKanaSensitive{U"KanaSensitive"};
const WideString kWidthSensitive{U"WidthSensitive"};
const WideString kKashidas{U"Kashidas"};
const WideString kDiacritics{U"Diacritics"};

// Strings and expressions
const WideString kFindString{U"FindString"};
const WideString kReplaceString{U"ReplaceString"};
const WideString kFindExpression{U"FindExpression"};
const WideString kReplaceExpression{U"ReplaceExpression"};

// Formats and their entries
const WideString kFindFormatSettings{U"FindFormatSettings"};
const WideString kReplaceFormatSettings{U"ReplaceFormatSettings"};
const WideString kTextAttribute{U"TextAttribute"};
const WideString kGraphicsAttribute{U"GraphicsAttribute"};
const WideString kGlyphAttribute{U"GlyphAttribute"};
const WideString kClsId{U"cls_id"};
// This attribute's name is all lower case, unlike the "ObjectType" element further down; case must
// be kept, since the two conventions are mixed throughout.
const WideString kType{U"type"};

// Values of "type" in a format
const WideString kCStyle{U"cstyle"};
const WideString kPStyle{U"pstyle"};
const WideString kObjectStyle{U"objectstyle"};
const WideString kXMLTag{U"xmltag"};
const WideString kCaseOption{U"caseoption"};
const WideString kChangeCondMode{U"changecondmode"};

// Glyphs
const WideString kFindGlyph{U"FindGlyph"};
const WideString kReplaceGlyph{U"ReplaceGlyph"};
const WideString kRosInfo{U"rosInfo"};
const WideString kGlyphInfo{U"glyphInfo"};
const WideString kIsRosFont{U"isRosFont"};
const WideString kRegistry{U"registry"};
const WideString kOrdering{U"ordering"};
const WideString kGType{U"gtype"};
const WideString kGIndex{U"gindex"};

// Attribute data
const WideString kPSName{U"psname"};
const WideString kTechnology{U"technology"};
const WideString kAxes{U"axes"};
const WideString kXValue{U"XValue"};
const WideString kYValue{U"YValue"};
const WideString kOpacityGradientStops{U"opacitygradientstops"};
// "opacity" also begins "opacitygradientstops", as "midpoint" begins "midpointrelloc", so a lookup
// has to compare whole names and not prefixes.
const WideString kOpacity{U"opacity"};
const WideString kPosition{U"position"};
const WideString kMidpoint{U"midpoint"};
const WideString kMidpointRelLoc{U"midpointrelloc"};

// Object and colour panels
const WideString kScope{U"Scope"};
const WideString kObjectType{U"ObjectType"};
const WideString kFindColorValue{U"FindColorValue"};
const WideString kFindTintValue{U"FindTintValue"};
const WideString kFindTintLowerRangeValue{U"FindTintLowerRangeValue"};
const WideString kFindTintUpperRangeValue{U"FindTintUpperRangeValue"};
const WideString kReplaceColorValue{U"ReplaceColorValue"};
const WideString kReplaceTintValue{U"ReplaceTintValue"};

// Transliteration
const WideString kFindCharType{U"FindCharType"};
const WideString kReplaceCharType{U"ReplaceCharType"};

// Holds pointers, so entries are the constants themselves and not copies. The array's size comes
// from kNameCount and not from the list: one entry too many fails to compile, but one too few
// compiles and leaves a null pointer at the end. With kNameCount raised to 71 and no entry added,
// kAll[70] would be null.
const std::array<const WideString*, kNameCount> kAll{
    &kQuery, &kHeader, &kDescription, &kVersion, &kQueryType, &kApplication, &kMajor, &kMinor, &kQid, &kMajorVersion, &kMinorVersion, &kValue, &kFindChangeOptions, &kIncludeLockedLayers, &kIncludeLockedStories, &kIncludeMasterPages, &kIncludeHiddenLayers, &kIncludeFootnotes, &kCaseSensitive, &kEntireWord, &kKanaSensitive, &kWidthSensitive, &kKashidas, &kDiacritics, &kFindString, &kReplaceString, &kFindExpression, &kReplaceExpression, &kFindFormatSettings, &kReplaceFormatSettings, &kTextAttribute, &kGraphicsAttribute, &kGlyphAttribute, &kClsId, &kType, &kCStyle, &kPStyle, &kObjectStyle, &kXMLTag, &kCaseOption, &kChangeCondMode, &kFindGlyph, &kReplaceGlyph, &kRosInfo, &kGlyphInfo, &kIsRosFont, &kRegistry, &kOrdering, &kGType, &kGIndex, &kPSName, &kTechnology, &kAxes, &kXValue, &kYValue, &kOpacityGradientStops, &kOpacity, &kPosition, &kMidpoint, &kMidpointRelLoc, &kScope, &kObjectType, &kFindColorValue, &kFindTintValue, &kFindTintLowerRangeValue, &kFindTintUpperRangeValue, &kReplaceColorValue, &kReplaceTintValue, &kFindCharType, &kReplaceCharType,
};

}  // namespace SavedQueryXMLNames

namespace RestartPolicyXMLNames {

// These two stand outside kAll and are not counted in kNameCount.
const WideString kLowerLevel{U"lowerlevel"};
const WideString kUpperLevel{U"upperlevel"};

}  // namespace RestartPolicyXMLNames
// clang-format on
