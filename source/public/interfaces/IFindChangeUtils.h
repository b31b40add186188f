#pragma once

#include <optional>
#include <span>

#include "host/text/IComposeScanner.h"
#include "host/text/ITextModel.h"

class IFindChangeOptions;
struct ROSNames;

inline constexpr ZQIID IID_IFINDCHANGEUTILS{0x8429};

/// Which differences between characters a search minds. GREP looks at width and kana only.
struct TextSearchFlags {
    bool caseSensitive = false;
    bool widthSensitive = false;
    bool kanaSensitive = false;
    bool entireWord = false;
    bool diacriticsInsensitive = false;
    bool kashidasInsensitive = false;

    bool operator==(const TextSearchFlags&) const = default;
};

/// Whether a GREP hit replaces the thread's capture ranges.
enum class CaptureRecording { kRecord, kKeepPrevious };

/// A hit of one out of several strings.
struct StringHit {
    int32_t index = 0;
    RangeData range;
};

/// On the utilities boss: the searches behind every text-based mode. Each answers with the first hit that lies wholly
/// in `range`, or backward with the last one.
class IFindChangeUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IFINDCHANGEUTILS;

    /// Searches as the options' current mode says: the format filters, each within the hit of the one before, and then
    /// the mode's text criterion. `find` is the prepared find string; `wildcardRun` is its length when it holds nothing
    /// but kCode_AnyCharacter, else 0.
    virtual std::optional<RangeData> Search(const ITextModel* model, const WideString& find, RangeData range,
                                            IFindChangeOptions* options, int32_t wildcardRun) const = 0;

    virtual std::optional<RangeData> SearchForRawText(const ITextModel* model, const TextSearchFlags& flags,
                                                      const WideString& find, RangeData range,
                                                      ScanDirection direction) const = 0;
    /// Compares code points exactly. Of the strings that stand at one place, the first in the list wins.
    virtual std::optional<StringHit> SearchForStrings(const ITextModel* model, std::span<const WideString> strings,
                                                      RangeData range, ScanDirection direction) const = 0;

    /// Turns what the user typed into the pattern that the two GREP searches take.
    virtual WideString PrepareGrepFindString(const WideString& find, bool widthSensitive) const = 0;
    /// Why such a pattern is invalid, and so finds nothing; nothing if it is valid.
    virtual std::optional<ZQString> GetGrepPatternError(const WideString& pattern) const = 0;
    virtual std::optional<RangeData> SearchForGrepText(const ITextModel* model, const TextSearchFlags& flags,
                                                       const WideString& pattern, RangeData range,
                                                       CaptureRecording recording, ScanDirection direction) const = 0;
    virtual std::optional<RangeData> SearchForwardForGrepText(const ITextModel* model, const TextSearchFlags& flags,
                                                              const WideString& pattern, RangeData range,
                                                              CaptureRecording recording) const = 0;

    /// A format's hit is the whole stretch that has it, clipped to the range. Styles and attributes are those of the
    /// story's database. A character style is also found where it is applied automatically.
    virtual std::optional<RangeData> SearchForCharacterStyle(const ITextModel* model, UID style, RangeData range,
                                                             ScanDirection direction) const = 0;
    virtual std::optional<RangeData> SearchForParagraphStyle(const ITextModel* model, UID style, RangeData range,
                                                             ScanDirection direction) const = 0;
    virtual std::optional<RangeData> SearchForAttributes(const ITextModel* model, const AttributeBossList& attributes,
                                                         RangeData range, ScanDirection direction) const = 0;
    /// Text in any family of a CID font group, and in the font style of `attributes` if they have one.
    virtual std::optional<RangeData> SearchForAttributesEqual(const ITextModel* model,
                                                              const AttributeBossList& attributes,
                                                              const ROSNames& group, RangeData range,
                                                              ScanDirection direction) const = 0;

    /// Text that is shown as that glyph of the font at the start of `range`. Without options it searches forward.
    virtual std::optional<RangeData> SearchForGlyph(const ITextModel* model, const IFindChangeOptions* options,
                                                    int32_t glyph, RangeData range) const = 0;
};
