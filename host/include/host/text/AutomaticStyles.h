#pragma once

#include "host/text/ITextModel.h"

// Paragraph attributes that apply character styles by rule. Each holds a list of character styles.
inline constexpr ClassID kTextAttrWordStylesBoss{0x1B75};   ///< the n-th to the paragraph's n-th word
inline constexpr ClassID kTextAttrDigitStylesBoss{0x1BBA};  ///< all of them to every digit
inline constexpr ClassID kTextAttrLineStylesBoss{0x1BBB};   ///< the n-th to its n-th line; a U+000A ends a line

struct AutomaticStyleRun {
    RangeData range;
    std::vector<UID> styles;
};

class IAutomaticStyleUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x240};

    /// A run around `position` to all of which the same styles are applied by rule; its neighbours may have the same.
    /// Empty outside the story. Going through a story run by run reads each paragraph once.
    virtual AutomaticStyleRun GetRunAt(const ITextModel* story, TextIndex position) const = 0;
};
