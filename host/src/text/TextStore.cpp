/*
 * Keeps a story's characters, its four layers of format runs and its points in step while text is
 * replaced and formats are filled. Splice and Fill make the changes and push what they overwrite
 * onto the caller's journal. Revert pops that journal from the top and runs the same two methods
 * with the old content, so they write the inverse journal as they go. Journals must therefore be
 * reverted latest first, on the state they left behind.
 */
#include "text/TextStore.h"

#include <algorithm>
#include <ranges>

namespace standin {

using Kind = Journal::Step::Kind;

/// How many steps ahead Revert names the text of a splice, about as many as take a fetch from memory to do.
constexpr ptrdiff_t kPrefetchDistance = 16;

// The points are sized from fText, not from the parameter, which has been moved from by then. This
// relies on fText being declared before fPoints.
TextStore::TextStore(GapBuffer::Storage text, RunTables runs)
    : fText(std::move(text)), fRuns(std::move(runs)), fPoints(fText.Length()) {}

WideString TextStore::Copy(RangeData range) const {
    WideString copy;
    fText.AppendTo(copy, range);
    return copy;
}

TextIndex TextStore::FindParagraphStart(TextIndex position) const {
    // In "ab", CR, "cd", position 4 goes back to 3, just behind the U+000D. A position on the
    // U+000D itself belongs to the paragraph that it ends, here the one from 0.
    const StoryText text = Text();
    while (position > 0 && text[position - 1] != kTextChar_CR) --position;
    return position;
}

TextIndex TextStore::FindParagraphEnd(TextIndex position) {
    const StoryText text = Text();
    // The loop has no bound of its own, so a U+000D must stand at or behind the position. Take
    // "ab", CR, "cd", CR: a search from 3 leaves fUnbroken at 3 to 5. Deleting the first CR shifts
    // it to 2 to 4, and a search from 0 then jumps from 2 straight to the CR at 4.
    TextIndex end = position;
    while (text[end] != kTextChar_CR) end = fUnbroken.Contains(end) ? fUnbroken.end : end + 1;
    fUnbroken = {position, end};
    return end + 1;
}

TextStore::FormatRun TextStore::FindFormatRun(TextIndex position) const {
    FormatRun common{{0, Length()}};
    for (const Layer layer : kLayers) {
        const RunTable::Run run = FindRun(layer, position);
        // The result is the overlap of the layers' runs: 0 to 10 in one and 4 to 20 in another
        // leave 4 to 10.
        common.range = {std::max(common.range.start, run.range.start), std::min(common.range.end, run.range.end)};
        common.format[layer] = run.value;
    }
    return common;
}

void TextStore::Splice(RangeData range, WideStringView text, Journal& journal) {
    const auto newLength = static_cast<int32_t>(text.size());
    const int32_t growth = newLength - range.Length();
    if (growth != 0) {
        // Inserting 3 characters at 5 lengthens the run that holds character 4, so new text takes
        // the format of its left neighbour. At 0 there is none, and the run at 0 is used.
        const TextIndex inRun = range.IsEmpty() || text.empty() ? std::max(range.start - 1, 0) : range.start;
        for (RunTable& runs : fRuns) runs.Stretch(inRun, growth);

        // The displaced points are journaled before the splice, so that Revert, going backwards,
        // meets them after it has put the text back to its old length.
        const size_t known = journal.points.size();
        fPoints.Replace(range, newLength, journal.points);
        if (const auto displaced = static_cast<uint32_t>(journal.points.size() - known)) {
            journal.steps.push_back({.kind = Kind::kDisplace, .former = displaced});
        }
    }
    fText.Replace(range, text, journal.text);
    journal.steps.push_back(
        {Kind::kSplice, {}, range.start, range.start + newLength, static_cast<uint32_t>(range.Length())});
    // A change that ends at or before the known stretch only shifts it. After any other change the
    // stretch is forgotten, as it may now hold a U+000D.
    fUnbroken =
        range.end <= fUnbroken.start ? RangeData{fUnbroken.start + growth, fUnbroken.end + growth} : RangeData{};
}

void TextStore::Fill(Layer layer, RangeData range, RunTable::Value value, Journal& journal) {
    for (TextIndex position = range.start; position < range.end;) {
        const RunTable::Run run = SeekRun(layer, position);
        const TextIndex end = std::min(run.range.end, range.end);
        // Stretches that already have the value get no step. Filling 2 to 9 with 2 over runs 0 to
        // 5 of value 1 and 5 to 12 of value 2 journals just 2 to 5, with the former value 1.
        if (run.value != value) {
            fRuns[layer].Set({position, end}, value);
            journal.steps.push_back({Kind::kFill, layer, position, end, run.value});
        }
        position = end;
    }
}

Journal TextStore::Revert(const Journal& journal) {
    Journal inverse;
    inverse.steps.reserve(journal.steps.size());
    inverse.text.reserve(journal.text.size());
    inverse.points.reserve(journal.points.size());
    WideStringView text = journal.text;
    auto point = journal.points.rbegin();
    for (auto step = journal.steps.rbegin(); step != journal.steps.rend(); ++step) {
        // The test keeps step[kPrefetchDistance] inside the journal: it must lie before rend.
        if (journal.steps.rend() - step > kPrefetchDistance) {
            const Journal::Step& later = step[kPrefetchDistance];
            if (later.kind == Kind::kSplice) Prefetch(later.start);
        }
        switch (step->kind) {
            case Kind::kSplice:
                // The former characters of this step are the last ones left in the text, because
                // later steps have already taken theirs off.
                Splice({step->start, step->end}, text.substr(text.size() - step->former), inverse);
                text.remove_suffix(step->former);
                break;
            case Kind::kFill:
                Fill(step->layer, {step->start, step->end}, step->former, inverse);
                break;
            case Kind::kDisplace:
                // Restoring adds no step to the inverse. When the inverse is reverted in turn, its
                // splice displaces the points again and journals them itself.
                for (uint32_t i = 0; i < step->former; ++i) fPoints.Restore(*point++);
                break;
        }
    }
    return inverse;
}

}  // namespace standin
