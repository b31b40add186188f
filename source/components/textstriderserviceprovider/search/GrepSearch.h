#pragma once

#include <memory>
#include <optional>

#include "IFindChangeUtils.h"

/// Which distinctions a GREP search makes. Case and whole words are the pattern's own business.
struct GrepSensitivity {
    bool width = true;
    bool kana = true;

    bool operator==(const GrepSensitivity&) const = default;
};

/// The story ranges of $0, $1 and so on. A group that took no part is the empty range at kInvalidTextIndex; one in a
/// look-around may lie outside the hit.
using GrepCaptures = std::vector<RangeData>;

/// The captures of the hit that a search on this thread last reported.
GrepCaptures& GetThreadGrepMatchRanges();

/// Finds hit after hit of one prepared pattern in one story, with no look-up or allocation for each. It must stay on
/// the thread that made it; the story may be edited between two searches.
///
///     GrepSearcher searcher(story, PrepareGrepFindString(U"colou?r", true), {});
///     while (const auto hit = searcher.FindFirst({position, end})) ...
///
/// A hit lies within the range, but anchors and look-behinds see the text around it. An invalid pattern finds nothing.
/// Nor does one that is too complex to match, which also sets the global error code.
class GrepSearcher {
public:
    GrepSearcher(const ITextModel* story, WideStringView pattern, GrepSensitivity sensitivity,
                 CaptureRecording recording = CaptureRecording::kRecord);
    ~GrepSearcher();

    /// An empty match counts anywhere except at `refusedEmptyAt`, where the caller has just had an empty hit; a longer
    /// match may still begin there. So hit after hit are those of a global match in Perl.
    std::optional<RangeData> FindFirst(RangeData range, TextIndex refusedEmptyAt = kInvalidTextIndex);
    /// The last of the hits that FindFirst gives one after another from the range's start, of those that end by the
    /// range's end, but for an empty one at `refusedEmptyAt`. A search that steps back from hit to hit ends its range
    /// at the start of the last and refuses it there if it was empty; it is then given the hits of the range it began
    /// with, the text behind each one included, which are Perl's in reverse. Stepping back takes linear time.
    std::optional<RangeData> FindLast(RangeData range, TextIndex refusedEmptyAt = kInvalidTextIndex);

private:
    class Search;
    std::unique_ptr<Search> fSearch;
};

/// One search of a GrepSearcher. The pattern is compiled only when it differs from this thread's last.
std::optional<RangeData> SearchForGrepText(const ITextModel* story, WideStringView pattern, GrepSensitivity sensitivity,
                                           RangeData range, bool backward,
                                           CaptureRecording recording = CaptureRecording::kRecord);
std::optional<RangeData> SearchForwardForGrepText(const ITextModel* story, WideStringView pattern,
                                                  GrepSensitivity sensitivity, RangeData range,
                                                  CaptureRecording recording = CaptureRecording::kRecord);

/// Turns what the user typed into a pattern: "~" escapes become their characters, and a straight quote or the
/// ideograph wildcard becomes a class.
WideString PrepareGrepFindString(WideStringView findString, bool widthSensitive);

/// Why a prepared pattern cannot be compiled; nothing if it can.
std::optional<ZQString> GetGrepPatternError(WideStringView pattern);
