#include "search/GrepText.h"

#include <algorithm>
#include <cstring>

#include "host/core/Assert.h"
#include "host/core/StringUtils.h"
#include "host/core/UnicodeClass.h"

namespace {

constexpr UTF32TextChar kFirstFoldedKatakana = U'\u30A1';
constexpr UTF32TextChar kLastFoldedKatakana = U'\u30F4';
constexpr UTF32TextChar kFirstHiragana = U'\u3041';
constexpr UTF32TextChar kFirstFullWidthASCII = U'\uFF01';
constexpr UTF32TextChar kLastFullWidthASCII = U'\uFF5E';

/// What the engine is shown for a paragraph end. It takes a return before a line feed for one line end, and so would
/// see neither the end of the paragraph nor the start of the line that the line feed ends. The form feed is a line end
/// to it as well, and is of the same classes as the return; a story has no use for it.
constexpr UTF32TextChar kEngineParagraphEnd = U'\f';

constexpr int32_t kLeastReadAhead = 1 << 10;
constexpr int32_t kMostReadAhead = 1 << 18;

/// Characters taken into the window at once where no rule touches any of them.
constexpr int32_t kBlock = 32;

/// Whether no rule touches any of the kBlock characters: a loop without branches, which the compiler makes a few
/// vector instructions.
bool IsUntouchedBlock(const UTF32TextChar* characters) {
    uint32_t touched = 0;
    for (int32_t i = 0; i < kBlock; ++i) {
        touched |= static_cast<uint32_t>(!GrepCharacterRules::IsUntouched(characters[i]));
    }
    return touched == 0;
}

UTF32TextChar FoldWidth(UTF32TextChar c) {
    const UTF32TextChar wide = UnicodeClass::ToFullWidthVariant(c);
    if (wide == kTextChar_IdeographicSpace) return U' ';
    return wide >= kFirstFullWidthASCII && wide <= kLastFullWidthASCII ? U'!' + (wide - kFirstFullWidthASCII) : wide;
}

}  // namespace

UTF32TextChar FoldGrepCharacter(UTF32TextChar c, GrepSensitivity sensitivity, bool foldToTab) {
    if (c == kTextChar_CR) return kEngineParagraphEnd;
    if (!sensitivity.width) c = FoldWidth(c);
    if (!sensitivity.kana && c >= kFirstFoldedKatakana && c <= kLastFoldedKatakana) {
        return kFirstHiragana + (c - kFirstFoldedKatakana);
    }
    return foldToTab && (c == kTextChar_IndentToHere || c == kTextChar_RightAlignedTab) ? kTextChar_Tab : c;
}

FCTextIterator::FCTextIterator(const StoryText& text, const GrepCharacterRules& rules, RangeData bounds,
                               TextIndex position)
    : fText(text), fRules(rules), fBounds(bounds), fPosition(position) {
    while (!IsAtEnd() && fRules.IsIgnored(fText[fPosition])) ++fPosition;
}

UTF32TextChar FCTextIterator::operator*() const {
    return Assert(!IsAtEnd(), "fCurrent.PtrAt() != nil") ? fRules.Fold(fText[fPosition]) : kTextChar_Null;
}

FCTextIterator& FCTextIterator::operator--() {
    while (fPosition > fBounds.start && fRules.IsIgnored(fText[--fPosition])) {
    }
    return *this;
}

void GrepTextWindow::Forget() {
    fRange.reset();
    fReadAhead = 0;
}

void GrepTextWindow::Cover(const StoryText& text, const GrepCharacterRules& rules, RangeData range) {
    if (fRange && fRange->start <= range.start && range.end <= fRange->end) return;

    // A walk that alternates between the main text and its footnotes would use nothing of what is read ahead.
    const bool jumps = fRange && (range.start > fRange->end || range.end < fRange->start);
    fReadAhead = jumps ? 0 : std::clamp(2 * fReadAhead, kLeastReadAhead, kMostReadAhead);
    if (fRange && range.start < fRange->start) {
        range.start -= std::min(fReadAhead, range.start);
    } else {
        range.end += std::min(fReadAhead, text.Length() - range.end);
    }
    fRange = range;
    ++fGeneration;
    fCount = 0;
    fIgnoredPositions.clear();
    fIgnoredIndices.clear();
    if (Length(fCharacters) <= range.Length()) fCharacters.resize(range.Length() + 1);

    Append(text.Front(), 0, range, rules);
    Append(text.Back(), Length(text.Front()), range, rules);
}

void GrepTextWindow::Append(WideStringView block, TextIndex blockStart, RangeData range,
                            const GrepCharacterRules& rules) {
    static_assert(sizeof(Character) == sizeof(UTF32TextChar));
    const int32_t end = std::min(range.end - blockStart, Length(block));
    const UTF32TextChar* const in = block.data();
    Character* const first = fCharacters.data();
    Character* out = first + fCount;
    for (int32_t i = std::max(range.start - blockStart, 0); i < end; ++i) {
        if (end - i >= kBlock && IsUntouchedBlock(in + i)) {
            std::memcpy(out, in + i, kBlock * sizeof(Character));
            out += kBlock;
            i += kBlock - 1;
        } else if (GrepCharacterRules::IsUntouched(in[i])) [[likely]] {
            *out++ = static_cast<Character>(in[i]);
        } else if (rules.IsIgnored(in[i])) {
            fIgnoredPositions.push_back(blockStart + i);
            fIgnoredIndices.push_back(static_cast<int32_t>(out - first));
        } else {
            *out++ = static_cast<Character>(rules.Fold(in[i]));
        }
    }
    fCount = static_cast<int32_t>(out - first);
}

const GrepTextWindow::Character* GrepTextWindow::At(TextIndex position) const {
    const auto ignoredBefore = std::ranges::lower_bound(fIgnoredPositions, position) - fIgnoredPositions.begin();
    return fCharacters.data() + (position - Held().start - ignoredBefore);
}

TextIndex GrepTextWindow::PositionOf(const Character* character) const {
    const auto index = static_cast<int32_t>(character - fCharacters.data());
    const auto ignoredBefore = std::ranges::upper_bound(fIgnoredIndices, index) - fIgnoredIndices.begin();
    return Held().start + index + static_cast<int32_t>(ignoredBefore);
}
