#include "search/GrepMatchChecks.h"

#include <algorithm>

#include "host/core/StringUtils.h"
#include "host/text/IComposeScanner.h"
#include "search/StoryMarkers.h"

namespace FindChangeStriderUtils {
namespace {

constexpr WideStringView kSyntaxWithoutWidth = U"[\\]{}()";

// Repeats make a computed place miss its marker. The next two tests therefore pass a place that holds no marker at
// all, unless a particular break is wanted there.

bool IsWrongBreakKind(const ITextModel* story, TextIndex matchStart, TextIndex place, BreakKind expected) {
    return place < story->GetSpan(matchStart).end &&
           InterfacePtr<IComposeScanner>(story)->GetBreakKind(place) != expected;
}

bool IsWrongObjectKind(const ITextModel* story, const StoryText& text, TextIndex place, UTF32TextChar code) {
    return text.At(place) == kTextChar_ObjectMarker && !HoldsMarker(story, place, code);
}

bool IsWrongMarker(const ITextModel* story, const StoryText& text, TextIndex matchStart, TextIndex place,
                   UTF32TextChar code) {
    if (const auto kind = BreakKindOfCode(code)) return IsWrongBreakKind(story, matchStart, place, *kind);
    if (PageNumberKindOfCode(code)) return IsWrongObjectKind(story, text, place, code);
    return !HoldsMarker(story, place, code);
}

}  // namespace

int32_t OffsetInMatch(WideStringView pattern, size_t index) {
    int32_t offset = 0;
    for (size_t i = 0; i < index && i < pattern.size(); ++i) {
        const bool isEscaped = i > 0 && pattern[i - 1] == U'\\';
        if (isEscaped || !Contains(kSyntaxWithoutWidth, pattern[i])) ++offset;
    }
    return offset;
}

GrepMarkerCheck::GrepMarkerCheck(WideStringView pattern, WideStringView codes) {
    for (const UTF32TextChar code : codes) {
        if (CharacterOfMarkerCode(code) == kTextChar_FootnoteMarker) {
            fNoteCodes += code;
            continue;
        }
        for (size_t index = pattern.find(code); index != WideStringView::npos; index = pattern.find(code, index + 1)) {
            fPlaces.push_back({code, OffsetInMatch(pattern, index)});
        }
    }
}

bool GrepMarkerCheck::Accepts(const ITextModel* story, const StoryText& text, RangeData match) const {
    for (const auto& [code, offset] : fPlaces) {
        if (IsWrongMarker(story, text, match.start, match.start + offset, code)) return false;
    }
    return fNoteCodes.empty() || AcceptsNote(story, text, match);
}

bool GrepMarkerCheck::AcceptsNote(const ITextModel* story, const StoryText& text, RangeData match) const {
    TextIndex at = match.start;
    while (at + 1 < match.end && text[at] != kTextChar_FootnoteMarker) ++at;
    if (text.At(at) != kTextChar_FootnoteMarker) return Contains(fNoteCodes, kTextChar_FootnoteMarker);
    return std::ranges::any_of(fNoteCodes, [&](UTF32TextChar code) { return HoldsMarker(story, at, code); });
}

void CheckGrepAnchors(RegularExpression::Subject& subject, const FCTextIterator& next, RangeData thread) {
    if (next.Position() >= thread.end - 1) return;
    subject.endsText = false;
    subject.endsLine = RegularExpression::IsLineSeparator(*next);
    subject.endsWord = !RegularExpression::IsWordCharacter(*next);
}

}  // namespace FindChangeStriderUtils
