#pragma once

#include <array>

#include "host/core/Types.h"

/// Every element and attribute name of a saved query, and the header's version, spelled here and nowhere else. Names
/// are compared exactly. They are made when the module is loaded: use them at run time, not in the initialiser of
/// another file's static.
namespace SavedQueryXMLNames {

// The file and its header
extern const WideString kQuery;
extern const WideString kHeader;
extern const WideString kDescription;
extern const WideString kVersion;
extern const WideString kQueryType;
extern const WideString kApplication;

// Attributes of the header, and the version that is written and accepted
extern const WideString kMajor;
extern const WideString kMinor;
extern const WideString kQid;
extern const WideString kMajorVersion;
extern const WideString kMinorVersion;

// The attribute of every scalar
extern const WideString kValue;

// Options
extern const WideString kFindChangeOptions;
extern const WideString kIncludeLockedLayers;
extern const WideString kIncludeLockedStories;
extern const WideString kIncludeMasterPages;
extern const WideString kIncludeHiddenLayers;
extern const WideString kIncludeFootnotes;
extern const WideString kCaseSensitive;
extern const WideString kEntireWord;
extern const WideString kKanaSensitive;
extern const WideString kWidthSensitive;
extern const WideString kKashidas;
extern const WideString kDiacritics;

// Strings and expressions
extern const WideString kFindString;
extern const WideString kReplaceString;
extern const WideString kFindExpression;
extern const WideString kReplaceExpression;

// Formats and their entries
extern const WideString kFindFormatSettings;
extern const WideString kReplaceFormatSettings;
extern const WideString kTextAttribute;
extern const WideString kGraphicsAttribute;
extern const WideString kGlyphAttribute;
extern const WideString kClsId;
extern const WideString kType;

// Values of "type" in a format
extern const WideString kCStyle;
extern const WideString kPStyle;
extern const WideString kObjectStyle;
extern const WideString kXMLTag;
extern const WideString kCaseOption;
extern const WideString kChangeCondMode;

// Glyphs
extern const WideString kFindGlyph;
extern const WideString kReplaceGlyph;
extern const WideString kRosInfo;
extern const WideString kGlyphInfo;
extern const WideString kIsRosFont;
extern const WideString kRegistry;
extern const WideString kOrdering;
extern const WideString kGType;
extern const WideString kGIndex;

// Attribute data
extern const WideString kPSName;
extern const WideString kTechnology;
extern const WideString kAxes;
extern const WideString kXValue;
extern const WideString kYValue;
extern const WideString kOpacityGradientStops;
extern const WideString kOpacity;
extern const WideString kPosition;
extern const WideString kMidpoint;
extern const WideString kMidpointRelLoc;

// Object and colour panels
extern const WideString kScope;
extern const WideString kObjectType;
extern const WideString kFindColorValue;
extern const WideString kFindTintValue;
extern const WideString kFindTintLowerRangeValue;
extern const WideString kFindTintUpperRangeValue;
extern const WideString kReplaceColorValue;
extern const WideString kReplaceTintValue;

// Transliteration
extern const WideString kFindCharType;
extern const WideString kReplaceCharType;

/// All of the above, in this order.
inline constexpr size_t kNameCount = 70;
extern const std::array<const WideString*, kNameCount> kAll;

}  // namespace SavedQueryXMLNames

/// The two names of the numbering restart policy's codec, besides those above.
namespace RestartPolicyXMLNames {

extern const WideString kLowerLevel;
extern const WideString kUpperLevel;

}  // namespace RestartPolicyXMLNames
