#pragma once

#include "core/LargeText.h"
#include "host/text/ITextStrand.h"
#include "host/text/RangeData.h"

namespace standin {

/// Characters with a gap where the latest edit was, so that an edit costs its distance from the one before.
class GapBuffer {
public:
    /// Long texts are kept on huge pages.
    using Storage = LargeText;

    GapBuffer() = default;
    explicit GapBuffer(Storage text) : fChars(std::move(text)), fGapStart(fChars.size()), fGapEnd(fGapStart) {}

    int32_t Length() const { return static_cast<int32_t>(fChars.size() - (fGapEnd - fGapStart)); }
    StoryText View() const { return {{fChars.data(), fGapStart}, {fChars.data() + fGapEnd, fChars.size() - fGapEnd}}; }

    void AppendTo(WideString& out, RangeData range) const;
    /// Asks the processor to fetch the memory of the character at `position`, to be written soon. Only a hint: any
    /// position will do, in the text or not.
    void Prefetch(TextIndex position) const;
    /// Appends what stood in the range to `removed`. `text` must not lie in this buffer.
    void Replace(RangeData range, WideStringView text, WideString& removed);

private:
    void MoveGapTo(size_t position);
    void WidenGap(size_t needed);

    Storage fChars;
    size_t fGapStart = 0;
    size_t fGapEnd = 0;
};

}  // namespace standin
