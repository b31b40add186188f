#pragma once

#include <array>

#include "host/text/TextChar.h"
#include "text/GapBuffer.h"
#include "text/PointSet.h"
#include "text/RunTable.h"

namespace standin {

/// The four numbers that make a character's format, each with a run table of its own. A style is the number of its UID,
/// or 0 for the root style; overrides are an ID of the story's OverridePool.
enum Layer : uint8_t { kCharacterStyle, kCharacterOverrides, kParagraphStyle, kParagraphOverrides };
inline constexpr std::array kLayers{kCharacterStyle, kCharacterOverrides, kParagraphStyle, kParagraphOverrides};
using Format = std::array<RunTable::Value, kLayers.size()>;
using RunTables = std::array<RunTable, kLayers.size()>;

constexpr Layer StyleLayer(StyleStrand strand) {
    return strand == StyleStrand::kCharacter ? kCharacterStyle : kParagraphStyle;
}

constexpr Layer OverridesLayer(StyleStrand strand) {
    return strand == StyleStrand::kCharacter ? kCharacterOverrides : kParagraphOverrides;
}

/// What it takes to reverse changes of a TextStore: three stacks, with the latest change on top.
struct Journal {
    struct Step {
        enum class Kind : uint8_t {
            kSplice,    ///< `former` characters of `text` stood in [start, end)
            kFill,      ///< [start, end) had the value `former` in `layer`
            kDisplace,  ///< the splice that follows displaced `former` of the `points`
        };

        Kind kind;
        Layer layer;
        TextIndex start;
        TextIndex end;
        uint32_t former;
    };

    std::vector<Step> steps;
    WideString text;
    std::vector<PointSet::Displaced> points;
};

/// A story's characters, formats and points, kept in step. Every change is a Splice or a Fill, and goes into a journal.
class TextStore {
public:
    struct FormatRun {
        RangeData range;
        Format format;
    };

    TextStore() = default;
    TextStore(GapBuffer::Storage text, RunTables runs);

    int32_t Length() const { return fText.Length(); }
    StoryText Text() const { return fText.View(); }
    WideString Copy(RangeData range) const;
    bool Holds(TextIndex position) const { return position >= 0 && position < Length(); }
    bool Holds(RangeData range) const { return range.start >= 0 && range.start <= range.end && range.end <= Length(); }

    bool IsParagraphStart(TextIndex position) const { return position == 0 || Text()[position - 1] == kTextChar_CR; }
    TextIndex FindParagraphStart(TextIndex position) const;
    /// Behind the first U+000D from `position` on.
    TextIndex FindParagraphEnd(TextIndex position);

    RunTable::Run FindRun(Layer layer, TextIndex position) const { return fRuns[layer].Find(position); }
    RunTable::Run SeekRun(Layer layer, TextIndex position) { return fRuns[layer].Seek(position); }
    FormatRun FindFormatRun(TextIndex position) const;

    PointSet& Points() { return fPoints; }
    const PointSet& Points() const { return fPoints; }

    /// Replaces text and leaves the runs as they are, but for their length. So if the length changes, the range must
    /// lie in one run of each layer; an insertion or deletion, in the run of its neighbour: the character before it, or
    /// at the story's start the one behind it.
    void Splice(RangeData range, WideStringView text, Journal& journal);
    void Fill(Layer layer, RangeData range, RunTable::Value value, Journal& journal);
    /// A hint that the characters at `position` are about to be replaced. The edits of a batch lie far apart in a long
    /// story, so each would wait for memory on its own; naming the later ones early lets those waits overlap.
    void Prefetch(TextIndex position) const { fText.Prefetch(position); }
    /// Takes back the latest changes, which `journal` holds, and answers with the journal that makes them again.
    Journal Revert(const Journal& journal);

private:
    GapBuffer fText;
    RunTables fRuns;
    PointSet fPoints;
    /// Known to hold no U+000D. It keeps the joining of paragraph after paragraph, from the last to the first, linear.
    RangeData fUnbroken;
};

}  // namespace standin
