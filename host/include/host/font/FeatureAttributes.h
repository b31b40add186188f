#pragma once

#include "host/attribute/AttributeBossList.h"
#include "host/attribute/TextAttributeIDs.h"

// The character attributes that switch OpenType features, beside capitalisation and ligatures.
inline constexpr ClassID kTextAttrPositionModeBoss{0x1B2C};
inline constexpr ClassID kTextAttrFigureStyleBoss{0x1B3C};
inline constexpr ClassID kTextAttrStylisticSetsBoss{0x1BCA};  ///< a bit for each set, the lowest for the first
inline constexpr ClassID kTextAttrContextualAlternatesBoss{0x1B6F};
inline constexpr ClassID kTextAttrSlashedZeroBoss{0x1B8C};
inline constexpr ClassID kTextAttrOrdinalsBoss{0x1B6C};
inline constexpr ClassID kTextAttrFractionsBoss{0x1B6D};
inline constexpr ClassID kTextAttrDiscretionaryLigaturesBoss{0x1B6E};
inline constexpr ClassID kTextAttrAlternateKanaBoss{0x4294};
inline constexpr ClassID kTextAttrRomanItalicsBoss{0x4296};
inline constexpr ClassID kTextAttrGlyphFormBoss{0x42AD};
inline constexpr ClassID kTextAttrSwashBoss{0x1B81};
inline constexpr ClassID kTextAttrFeatureListBoss{0x42AE};  ///< every feature without an attribute of its own

inline constexpr ClassID kTextAttrKerningBoss{0x1B13};
/// The value of kTextAttrKerningBoss that leaves kerning to the font.
inline constexpr ZQReal kAutomaticKerning = 100000000.0;

/// The values of kTextAttrCapitalModeBoss.
enum CapitalMode : int32_t { kNormalCapitals, kSmallCapitals, kAllCapitals, kAllSmallCapitals };

/// Every attribute that has a say in which features apply.
inline constexpr ClassID kFeatureAttributes[] = {
    kTextAttrCapitalModeBoss,
    kTextAttrPositionModeBoss,
    kTextAttrFigureStyleBoss,
    kTextAttrStylisticSetsBoss,
    kTextAttrContextualAlternatesBoss,
    kTextAttrSlashedZeroBoss,
    kTextAttrOrdinalsBoss,
    kTextAttrFractionsBoss,
    kTextAttrDiscretionaryLigaturesBoss,
    kTextAttrLigaturesBoss,
    kTextAttrAlternateKanaBoss,
    kTextAttrRomanItalicsBoss,
    kTextAttrGlyphFormBoss,
    kTextAttrSwashBoss,
    kTextAttrFeatureListBoss,
};

class IGlyphUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x2B5};

    /// Sets in `attributes` what switches the feature on.
    virtual void SwitchOnFeature(FontFeature feature, AttributeBossList& attributes) const = 0;
};
