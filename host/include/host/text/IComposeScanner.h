#pragma once

#include <optional>
#include <span>

#include "host/attribute/AttributeBossList.h"
#include "host/text/RangeData.h"
#include "host/text/TextChar.h"

inline constexpr ZQIID IID_ICOMPOSESCANNER{0x233};

enum class ScanDirection { kForward, kBackward };

struct AttributeRun {
    RangeData range;
    AttributeBossList attributes;
};

/// On a story: reads text and effective attribute values (defaults, then paragraph style and overrides, then character
/// style and overrides).
class IComposeScanner : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_ICOMPOSESCANNER;

    /// Clipped to the story.
    virtual WideString CopyText(TextIndex start, int32_t length) const = 0;

    /// In logarithmic time. No value outside the story.
    virtual AttributeValue GetAttributeAt(TextIndex position, ClassID attribute) const = 0;
    /// The first (backward: last) longest run within `range` over which all the given attributes stay the same, with
    /// their values. It costs as much as the format changes that it crosses. Empty for a range that holds no text.
    virtual AttributeRun GetAttributeRun(RangeData range, std::span<const ClassID> attributes,
                                         ScanDirection direction) const = 0;
    /// The run around `position` over which no style or override changes, in logarithmic time.
    virtual RangeData GetFormatRun(TextIndex position) const = 0;

    /// kNone unless a U+000D with a break stands at `position`.
    virtual BreakKind GetBreakKind(TextIndex position) const = 0;
    /// Nothing unless a page number stands at `position`.
    virtual std::optional<PageNumberKind> GetPageNumberKind(TextIndex position) const = 0;
};
