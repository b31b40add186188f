#pragma once

#include <algorithm>
#include <array>

#include "host/core/IZQUnknown.h"
#include "host/text/RangeData.h"

/// A view of all the characters of a story, which lie in at most two blocks. Cheap to copy, and valid until the story
/// is next edited.
class StoryText {
public:
    StoryText() = default;
    StoryText(WideStringView front, WideStringView back) : fFront(front), fBack(back) {}

    int32_t Length() const { return static_cast<int32_t>(fFront.size() + fBack.size()); }

    /// `position` must lie in the story.
    UTF32TextChar operator[](TextIndex position) const {
        const auto index = static_cast<size_t>(position);
        return index < fFront.size() ? fFront[index] : fBack[index - fFront.size()];
    }

    /// 0 outside the story.
    UTF32TextChar At(TextIndex position) const { return position >= 0 && position < Length() ? (*this)[position] : 0; }

    /// The two blocks, for loops that want plain memory. Either may be empty.
    WideStringView Front() const { return fFront; }
    WideStringView Back() const { return fBack; }

    /// The part in `range`, which must lie in the story, in the one or two blocks that hold it.
    std::array<WideStringView, 2> Slice(RangeData range) const {
        const auto start = static_cast<size_t>(range.start);
        const auto end = static_cast<size_t>(range.end);
        const auto inFront = [&](size_t index) { return std::min(index, fFront.size()); };
        const auto inBack = [&](size_t index) { return index - inFront(index); };
        return {fFront.substr(inFront(start), inFront(end) - inFront(start)),
                fBack.substr(inBack(start), inBack(end) - inBack(start))};
    }

private:
    WideStringView fFront;
    WideStringView fBack;
};

enum class StyleStrand { kCharacter, kParagraph };

struct StyleRun {
    UID style;
    TextIndex start = 0;
    TextIndex end = 0;
};

/// On a story: its characters and the styles applied to them.
class ITextStrand : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x209};

    virtual StoryText GetText() const = 0;
    /// The longest run of one style around `position`, in logarithmic time; no style outside the story.
    virtual StyleRun GetStyleRun(StyleStrand strand, TextIndex position) const = 0;
    /// Grows with every edit of the story's text or formats, undo included. What was learnt of the story holds for as
    /// long as this stays the same; no two stories of a process ever share a value.
    virtual uint64_t GetRevision() const = 0;
};
