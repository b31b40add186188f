/*
 * Answers what attributes, breaks and page numbers a story has at a position or over a range. A
 * position leads to its format run, GetSources turns the run's format into four attribute lists,
 * and Resolve takes the value from the strongest list that has one, or else the default. Ranges
 * from callers are clipped to the story first.
 */
#include <algorithm>

#include "core/BossTable.h"
#include "host/attribute/AttributeCatalogue.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/text/IComposeScanner.h"
#include "text/Story.h"

namespace standin {
namespace {

class ComposeScanner final : public StoryPart<IComposeScanner> {
public:
    using StoryPart::StoryPart;

    WideString CopyText(TextIndex start, int32_t length) const override {
        // The sum is taken in 64 bits, so a huge `length` can't overflow and just means up to the
        // story's end. A negative one gives an empty text, because Clip never lets the end lie
        // before the start.
        const auto end = static_cast<TextIndex>(std::clamp<int64_t>(int64_t{start} + length, 0, fStory.store.Length()));
        return fStory.store.Copy(Clip({start, end}));
    }

    AttributeValue GetAttributeAt(TextIndex position, ClassID attribute) const override {
        if (!fStory.store.Holds(position)) return {};
        return Resolve(GetSources(fStory.store.FindFormatRun(position).format), attribute);
    }

    AttributeRun GetAttributeRun(RangeData range, std::span<const ClassID> attributes,
                                 ScanDirection direction) const override {
        range = Clip(range);
        if (range.IsEmpty()) return {range};
        const bool forward = direction == ScanDirection::kForward;
        // Going backward, the range's last character is at `end - 1`, and the run grows toward the
        // start from there.
        const TextStore::FormatRun first = fStory.store.FindFormatRun(forward ? range.start : range.end - 1);
        // This is the whole format run, which may reach beyond the range on both sides until the
        // last step trims it.
        AttributeRun run{first.range};
        const Sources sources = GetSources(first.format);
        for (const ClassID attribute : attributes) run.attributes.Set(attribute, Resolve(sources, attribute));

        while (forward ? run.range.end < range.end : run.range.start > range.start) {
            const TextStore::FormatRun next = fStory.store.FindFormatRun(forward ? run.range.end : run.range.start - 1);
            // Runs with different formats still join if the requested attributes resolve to the
            // same values. If none are requested, nothing can differ and the run fills the range.
            // Comparing the formats first saves resolving the values.
            if (next.format != first.format && !HasValues(next.format, run.attributes)) break;
            run.range = {std::min(run.range.start, next.range.start), std::max(run.range.end, next.range.end)};
        }
        // For the range {2, 10}, joined format runs {0, 4} and {4, 12} make {0, 12}, which is cut
        // to {2, 10}.
        run.range = {std::max(run.range.start, range.start), std::min(run.range.end, range.end)};
        return run;
    }

    RangeData GetFormatRun(TextIndex position) const override {
        return fStory.store.Holds(position) ? fStory.store.FindFormatRun(position).range
                                            : RangeData{position, position};
    }

    BreakKind GetBreakKind(TextIndex position) const override {
        if (fStory.store.Text().At(position) != kTextChar_CR) return BreakKind::kNone;
        return static_cast<BreakKind>(GetNumberAt(position, kTextAttrBreakKindBoss));
    }

    std::optional<PageNumberKind> GetPageNumberKind(TextIndex position) const override {
        // An object marker that anchors an item isn't a page number.
        if (fStory.store.Text().At(position) != kTextChar_ObjectMarker || fStory.items.ItemAt(position))
            return std::nullopt;
        return static_cast<PageNumberKind>(GetNumberAt(position, kTextAttrPageNumberBoss));
    }

private:
    /// The lists that give a format its values, the strongest first. A style that is gone gives nil.
    using Sources = std::array<const AttributeBossList*, kLayers.size()>;

    RangeData Clip(RangeData range) const {
        const TextIndex start = std::clamp(range.start, 0, fStory.store.Length());
        // Clamping from `start` up turns a reversed range into an empty one.
        return {start, std::clamp(range.end, start, fStory.store.Length())};
    }

    Sources GetSources(const Format& format) const {
        const auto styleAttributes = [&](StyleStrand strand) {
            const UID uid = fStory.StyleOf(strand, format[StyleLayer(strand)]);
            const InterfacePtr<IStyleAttributes> style(fStory.ref.GetDataBase(), uid);
            return style ? &style->GetAttributes() : nullptr;
        };
        // The order decides the result, since Resolve stops at the first list with a value: even a
        // paragraph override yields to a character style.
        return {&fStory.overrides.Get(format[kCharacterOverrides]), styleAttributes(StyleStrand::kCharacter),
                &fStory.overrides.Get(format[kParagraphOverrides]), styleAttributes(StyleStrand::kParagraph)};
    }

    const AttributeValue& Resolve(const Sources& sources, ClassID attribute) const {
        for (const AttributeBossList* list : sources) {
            if (const AttributeValue* value = list ? list->Find(attribute) : nullptr) return *value;
        }
        // The catalogue is asked once for each attribute. The reference returned stays good when
        // later defaults are added, since an unordered_map doesn't move its elements.
        const auto [entry, isNew] = fDefaults.try_emplace(attribute);
        if (isNew) entry->second = AttributeCatalogue::GetDefault(attribute, fStory.ref.GetDataBase());
        return entry->second;
    }

    bool HasValues(const Format& format, const AttributeBossList& values) const {
        const Sources sources = GetSources(format);
        return std::ranges::all_of(values, [&](const AttributeBossList::Entry& entry) {
            return IsSameValue(Resolve(sources, entry.attribute), entry.value);
        });
    }

    int32_t GetNumberAt(TextIndex position, ClassID attribute) const {
        const AttributeValue value = GetAttributeAt(position, attribute);
        const int32_t* number = std::get_if<int32_t>(&value);
        // A value that isn't an int32_t reads as 0.
        return number ? *number : 0;
    }

    /// Defaults refer only to what a workspace holds from the start, so they never change.
    mutable std::unordered_map<ClassID, AttributeValue> fDefaults;
};

const BossTable kBosses{{kTextStoryBoss, {Host<ComposeScanner>()}}};

}  // namespace
}  // namespace standin
