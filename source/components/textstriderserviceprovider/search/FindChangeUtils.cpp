/*
 * Answers a range of text searches, most by handing the arguments to a search class or free
 * function and returning its result. The multi-string search does its own work here: it walks the
 * range position by position and lets the helper above the class compare each string. The class
 * has no data members and its methods are const, so what a search needs arrives with the call.
 * Where a search returns an optional, an empty one means that nothing was found.
 */
#include "IFindChangeOptions.h"
#include "IFindChangeUtils.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/StringUtils.h"
#include "plugins/FactoryRecord.h"
#include "search/FormatSearch.h"
#include "search/GlyphSearch.h"
#include "search/GrepSearch.h"
#include "search/LiteralSearcher.h"
#include "search/RunSearch.h"
#include "search/StorySearch.h"

namespace {

// Grep takes only the width and kana flags from here. The caseSensitive and entireWord flags are
// not passed on, so setting them does not change a grep search.
GrepSensitivity GrepSensitivityOf(const TextSearchFlags& flags) {
    return {flags.widthSensitive, flags.kanaSensitive};
}

/// Where `string` stands at the leading end of `range`, if it does.
std::optional<RangeData> MatchLeadingString(StoryText text, const WideString& string, RangeData range,
                                            ScanDirection direction) {
    const int32_t length = Length(string);
    // An empty string would otherwise match at every position. The length test also keeps the
    // comparison below from reading outside the range.
    if (length == 0 || length > range.Length()) return std::nullopt;
    // Going backward, the string must finish at the end of the range: with {10, 20} and a length
    // of 3, characters 17 to 19 are compared and a hit is {17, 20}. Going forward, the same call
    // compares 10 to 12.
    const TextIndex start = direction == ScanDirection::kForward ? range.start : range.end - length;
    for (int32_t index = 0; index < length; ++index) {
        // The comparison is exact; case, width and kana differences all count as a mismatch.
        if (text[start + index] != string[index]) return std::nullopt;
    }
    return RangeData{start, start + length};
}

class FindChangeUtils final : public CZQUnknown<IFindChangeUtils> {
public:
    using CZQUnknown::CZQUnknown;

    std::optional<RangeData> Search(const ITextModel* model, const WideString& find, RangeData range,
                                    IFindChangeOptions* options, int32_t wildcardRun) const override {
        // A fresh search object is built for each call, so changed options take effect the next
        // time without any reset here.
        return StorySearch(model, find, options, wildcardRun).Find(range);
    }

    std::optional<RangeData> SearchForRawText(const ITextModel* model, const TextSearchFlags& flags,
                                              const WideString& find, RangeData range,
                                              ScanDirection direction) const override {
        return LiteralSearcher(model, find, flags, direction).Find(range);
    }

    // Position counts before list order: all strings are tried at one position before the next is
    // looked at. Among strings that match at the same position, the lowest index wins, so "ab"
    // listed before "abc" hides "abc" in a forward search. Put longer strings first if they should
    // be preferred.
    std::optional<StringHit> SearchForStrings(const ITextModel* model, std::span<const WideString> strings,
                                              RangeData range, ScanDirection direction) const override {
        const InterfacePtr<ITextStrand> strand(model);
        if (!strand || strings.empty()) return std::nullopt;
        const StoryText text = strand->GetText();
        // The range is clipped to the text first, since the characters are then read by plain
        // index. A range that lies wholly outside leaves nothing to walk and gives no hit.
        for (range = Intersection(range, {0, text.Length()}); HoldsText(range);) {
            for (int32_t index = 0; index < Length(strings); ++index) {
                if (const auto hit = MatchLeadingString(text, strings[index], range, direction)) return {{index, *hit}};
            }
            const TextIndex position = LeadingPosition(range, direction);
            // Only one character is dropped at a time, whatever the lengths of the strings, so no
            // possible start is skipped. From {0, 4} the search goes on with {1, 4} forward or {0,
            // 3} backward.
            range = RestBehind(range, {position, position + 1}, direction);
        }
        return std::nullopt;
    }

    WideString PrepareGrepFindString(const WideString& find, bool widthSensitive) const override {
        // The leading "::" is needed. Without it the name would find this method, which takes the
        // same arguments, and it would call itself without end.
        return ::PrepareGrepFindString(find, widthSensitive);
    }

    std::optional<ZQString> GetGrepPatternError(const WideString& pattern) const override {
        return ::GetGrepPatternError(pattern);
    }

    std::optional<RangeData> SearchForGrepText(const ITextModel* model, const TextSearchFlags& flags,
                                               const WideString& pattern, RangeData range, CaptureRecording recording,
                                               ScanDirection direction) const override {
        // The free function takes the direction as a bool and before the recording mode, the
        // reverse of this method's parameter order.
        return ::SearchForGrepText(model, pattern, GrepSensitivityOf(flags), range,
                                   direction == ScanDirection::kBackward, recording);
    }

    std::optional<RangeData> SearchForwardForGrepText(const ITextModel* model, const TextSearchFlags& flags,
                                                      const WideString& pattern, RangeData range,
                                                      CaptureRecording recording) const override {
        return ::SearchForwardForGrepText(model, pattern, GrepSensitivityOf(flags), range, recording);
    }

    std::optional<RangeData> SearchForCharacterStyle(const ITextModel* model, UID style, RangeData range,
                                                     ScanDirection direction) const override {
        return FindChangeStriderUtils::SearchForCharacterStyle(model, style, range, direction);
    }

    std::optional<RangeData> SearchForParagraphStyle(const ITextModel* model, UID style, RangeData range,
                                                     ScanDirection direction) const override {
        return FindChangeStriderUtils::SearchForParagraphStyle(model, style, range, direction);
    }

    std::optional<RangeData> SearchForAttributes(const ITextModel* model, const AttributeBossList& attributes,
                                                 RangeData range, ScanDirection direction) const override {
        return FindChangeStriderUtils::SearchForAttributes(model, attributes, range, direction);
    }

    std::optional<RangeData> SearchForAttributesEqual(const ITextModel* model, const AttributeBossList& attributes,
                                                      const ROSNames& group, RangeData range,
                                                      ScanDirection direction) const override {
        return FindChangeStriderUtils::SearchForAttributesEqual(model, attributes, group, range, direction);
    }

    std::optional<RangeData> SearchForGlyph(const ITextModel* model, const IFindChangeOptions* options, int32_t glyph,
                                            RangeData range) const override {
        // Missing options mean a forward search. Otherwise the direction is the one stored for the
        // search mode that the options are currently in.
        const bool isBackward = options && options->GetSearchBackwards(options->GetSearchMode());
        return FindChangeStriderUtils::SearchForGlyph(model, glyph, range,
                                                      isBackward ? ScanDirection::kBackward : ScanDirection::kForward);
    }
};

const Factory<FindChangeUtils> kFactory(kFindChangeUtilsImpl);

}  // namespace
