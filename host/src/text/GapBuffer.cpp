/*
 * Edits text by moving a gap in the storage to the edited place and writing into it. Positions
 * from callers don't count the gap, so each method adds its width for characters behind it.
 */
#include "text/GapBuffer.h"

#include <algorithm>

namespace standin {

using Traits = WideString::traits_type;

void GapBuffer::AppendTo(WideString& out, RangeData range) const {
    const auto start = static_cast<size_t>(range.start);
    const auto end = static_cast<size_t>(range.end);
    // With the gap at 4 to 10, the range {2, 6} is read as two characters from 2 and two from 10.
    const size_t split = std::clamp(fGapStart, start, end);
    if (start < split) out.append(fChars.data() + start, split - start);
    if (split < end) out.append(fChars.data() + split + (fGapEnd - fGapStart), end - split);
}

void GapBuffer::Prefetch(TextIndex position) const {
    const auto index = static_cast<size_t>(position);
    const size_t stored = index < fGapStart ? index : index + (fGapEnd - fGapStart);
    if (stored < fChars.size()) __builtin_prefetch(fChars.data() + stored, 1);
}

void GapBuffer::Replace(RangeData range, WideStringView text, WideString& removed) {
    AppendTo(removed, range);
    const auto start = static_cast<size_t>(range.start);
    const auto end = static_cast<size_t>(range.end);
    // Overwriting in place works only if the range doesn't straddle the gap.
    if (end - start == text.size() && (end <= fGapStart || start >= fGapStart)) {
        text.copy(fChars.data() + (start < fGapStart ? start : start + (fGapEnd - fGapStart)), text.size());
        return;
    }
    MoveGapTo(end);
    // The removed characters now lie just before the gap, so moving its start back swallows them
    // without copying.
    fGapStart = start;
    if (fGapEnd - fGapStart < text.size()) WidenGap(text.size());
    fGapStart += text.copy(fChars.data() + fGapStart, text.size());
}

void GapBuffer::MoveGapTo(size_t position) {
    const size_t gap = fGapEnd - fGapStart;
    if (gap > 0 && position < fGapStart) {
        Traits::move(fChars.data() + position + gap, fChars.data() + position, fGapStart - position);
    } else if (gap > 0) {
        Traits::move(fChars.data() + fGapStart, fChars.data() + fGapEnd, position - fGapStart);
    }
    fGapStart = position;
    fGapEnd = position + gap;
}

void GapBuffer::WidenGap(size_t needed) {
    // A share of the whole keeps growth linear; a small one keeps a long story small.
    constexpr size_t kSpareShare = 32;
    const size_t extra = needed + fChars.size() / kSpareShare;
    fChars.insert(fGapEnd, extra, U'\0');
    fGapEnd += extra;
}

}  // namespace standin
