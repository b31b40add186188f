/*
 * Carries out edits of a story and records what undo and redo need to run them backwards and
 * forwards. A batch of replacements is planned first, so a refused one touches nothing; then lost
 * items are withdrawn, the text and its format layers change through the store, and the items'
 * objects are deleted. Style and attribute edits walk the existing runs and fill them with new
 * values. Changes of the store go into the journal that OpenJournal finds or begins, while items
 * have records of their own, whose place before or after the journal's matters. Only edits of text
 * are bracketed by the foci's watching calls.
 */
#include "text/StoryEditor.h"

#include <algorithm>
#include <ranges>

#include "command/UndoHistory.h"
#include "host/attribute/AttributeCatalogue.h"
#include "host/attribute/TextAttributeIDs.h"
#include "text/BatchPlan.h"
#include "text/CaseChange.h"
#include "text/ItemObjects.h"
#include "text/StoryBuilder.h"

namespace standin {
namespace {

struct JournalRecord final : UndoRecord {
    explicit JournalRecord(Story& edited) : story(InterfacePtr<Story>::Share(&edited)) {}

    void Undo() override {
        // The ranges have to be taken before the text moves. Revert answers with the journal of
        // the opposite change, which takes the place of the old one, so the same code serves redo.
        const auto watches = story->foci.BeginWatching();
        journal = story->store.Revert(journal);
        story->AdvanceRevision();
        FocusRegistry::EndWatching(watches, journal.steps);
    }
    void Redo() override { Undo(); }

    // Shared, so the story's state lives as long as a record may have to run.
    InterfacePtr<Story> story;
    Journal journal;
};

/// Comes before the record of the items' text, so that the text is there whenever it runs.
struct WithdrawalRecord final : UndoRecord {
    WithdrawalRecord(Story& edited, std::vector<const Item*> lost)
        : story(InterfacePtr<Story>::Share(&edited)), items(std::move(lost)) {}

    // Undo runs the records backwards: the journal has already brought the anchors' characters
    // back when the items return.
    void Undo() override { story->items.Reinstate(items); }
    void Redo() override { story->items.Withdraw(items); }

    InterfacePtr<Story> story;
    std::vector<const Item*> items;
};

/// Comes after the record of the marker's character, for the same reason.
struct MarkerRecord final : UndoRecord {
    MarkerRecord(Story& edited, const Item& added) : story(InterfacePtr<Story>::Share(&edited)), marker(added) {}

    void Undo() override { story->items.RemoveMarker(marker); }
    void Redo() override { story->items.InsertMarker(marker); }

    InterfacePtr<Story> story;
    // A reference, as in the withdrawal's list of pointers: an Item must keep its address while a
    // record may run.
    const Item& marker;
};

/// How many replacements ahead of the one being made a batch names the text of, for TextStore::Prefetch.
constexpr ptrdiff_t kPrefetchDistance = 8;

// The layers that have one value throughout a paragraph. Reformat widens its fills for them.
bool IsParagraphLayer(Layer layer) {
    return layer == kParagraphStyle || layer == kParagraphOverrides;
}

}  // namespace

/// Edits that follow each other within a command share a record.
Journal& StoryEditor::OpenJournal() {
    fStory.AdvanceRevision();
    // Edits that are not recorded still need a journal, because the foci are told from its steps.
    if (!UndoLog::IsRecording()) return fUnrecorded;
    // Only the very latest record will do. If a withdrawal or a marker was recorded since, adding
    // to an older journal would break the order in which undo runs them.
    auto* latest = dynamic_cast<JournalRecord*>(UndoHistory::GetLatestRecordOfLevel());
    if (latest && latest->story == &fStory) return latest->journal;

    auto record = std::make_unique<JournalRecord>(fStory);
    Journal& journal = record->journal;
    UndoLog::Record(fStory.ref.GetDataBase(), std::move(record));
    return journal;
}

template <class Edit>
void StoryEditor::EditText(Edit edit) {
    const auto watches = fStory.foci.BeginWatching();
    Journal& journal = OpenJournal();
    // A shared journal may already hold steps of earlier edits, which the foci have heard of. With
    // 3 steps before and 5 after, they are told the last 2.
    const size_t earlierSteps = journal.steps.size();
    edit(journal);
    FocusRegistry::EndWatching(watches, std::span(journal.steps).subspan(earlierSteps));
}

bool StoryEditor::Replace(std::span<const SingleReplacementInfo> replacements) {
    const std::optional<BatchPlan> plan = PlanBatch(fStory, replacements);
    if (!plan) return false;
    const auto changesText = [](const SingleReplacementInfo& one) {
        return one.length > 0 || !one.replacement.empty();
    };
    // A batch that changes nothing succeeds without a record, a new revision or a word to the
    // foci.
    if (std::ranges::none_of(plan->replacements, changesText)) return true;

    fStory.foci.AnnounceEdit();
    if (!plan->lostItems.empty()) {
        // Withdrawn while their anchors are still in the text, and recorded ahead of the journal.
        fStory.items.Withdraw(plan->lostItems);
        UndoLog::Record(fStory.ref.GetDataBase(), std::make_unique<WithdrawalRecord>(fStory, plan->lostItems));
    }
    EditText([&](Journal& journal) {
        // Only for a fresh journal: asking for an exact size at every batch would defeat the
        // vector's own growth and copy the steps again and again.
        if (journal.steps.empty()) journal.steps.reserve(plan->replacements.size());
        // From last to first, so that the starts still to come stay right: with replacements at 10
        // and 50, the one at 50 leaves 10 where it was.
        for (auto one = plan->replacements.rbegin(); one != plan->replacements.rend(); ++one) {
            // The comparison keeps the index inside the plan: with 9 left, one[8] is the last of
            // them; with 8 left there is none.
            if (plan->replacements.rend() - one > kPrefetchDistance) fStore.Prefetch(one[kPrefetchDistance].start);
            if (changesText(*one)) ReplaceOne(RangeOf(*one), one->replacement, journal);
        }
    });
    // Comes last, so that undo restores what the items held before it brings back the text and the
    // items.
    for (const Item* item : plan->lostItems) DeleteItemObject(fStory, *item);
    return true;
}

void StoryEditor::ReplaceOne(RangeData range, WideStringView text, Journal& journal) {
    // The common case of typing inside a run: the splice alone suffices, as the new text takes the
    // format around it.
    if (LiesWithinPlainRun(range)) {
        fStore.Splice(range, text, journal);
        return;
    }
    // Read before the fills below overwrite the runs it comes from.
    const Format format = FormatForNewText(range);
    const TextIndex neighbour = range.start > 0 ? range.start - 1 : range.end;
    for (const Layer layer : kLayers) {
        // The old text is given the format its replacement should inherit from it. Text that is
        // only deleted takes its neighbour's value instead, so no run boundary stays behind:
        // deleting a bold 5 to 8 between plain text first makes it plain like position 4.
        fStore.Fill(layer, range, text.empty() ? fStore.SeekRun(layer, neighbour).value : format[layer], journal);
    }
    fStore.Splice(range, text, journal);

    const RangeData inserted{range.start, range.start + static_cast<int32_t>(text.size())};
    // An insertion had no old text to fill, so its characters get their format once they are
    // there: 3 characters at 10 fill 10 to 13.
    if (range.IsEmpty()) {
        for (const Layer layer : kLayers) fStore.Fill(layer, inserted, format[layer], journal);
    }
    JoinParagraphAt(inserted.end, journal);
}

/// Whether the range and both its neighbours have one format, all of which new text inherits.
bool StoryEditor::LiesWithinPlainRun(RangeData range) {
    for (const Layer layer : kLayers) {
        const RunTable::Run run = fStore.SeekRun(layer, range.start);
        // The run must reach beyond the range on both sides. In a run from 0 to 20, the range 5 to
        // 8 passes, but 0 to 3 and 15 to 20 do not. A U+000D deleted within such a run needs no
        // joining, since both paragraphs have the same formats.
        if (run.range.start == range.start || run.range.end <= range.end) return false;
        if (layer == kCharacterOverrides && fStory.overrides.BoundPart(run.value) != OverridePool::kNone) return false;
    }
    return true;
}

Format StoryEditor::FormatForNewText(RangeData range) {
    // Replacing text takes the format of its first character, inserting that of the character
    // before. At the start of a paragraph the character before belongs to another paragraph, so
    // the one at the position serves.
    const TextIndex source = range.IsEmpty() && !fStore.IsParagraphStart(range.start) ? range.start - 1 : range.start;
    Format format;
    for (const Layer layer : kLayers) format[layer] = fStore.SeekRun(layer, source).value;
    format[kCharacterOverrides] = fStory.overrides.InheritedPart(format[kCharacterOverrides]);
    return format;
}

/// Where two paragraphs have become one, the first gives its formats to the rest of the second.
void StoryEditor::JoinParagraphAt(TextIndex position, Journal& journal) {
    if (fStore.IsParagraphStart(position)) return;
    for (const Layer layer : {kParagraphStyle, kParagraphOverrides}) {
        const RunTable::Run head = fStore.SeekRun(layer, position - 1);
        // A run that ends exactly here means the halves differ; otherwise they already agree. If
        // the first half is 0 to 9 and the rest runs to 20, then 9 to 20 takes the value found at
        // 8.
        if (head.range.end == position) {
            fStore.Fill(layer, {position, fStore.FindParagraphEnd(position)}, head.value, journal);
        }
    }
}

bool StoryEditor::InsertBreak(RangeData range, BreakKind kind) {
    // Not into the anchor of a table, which an edit would be moved out of.
    if (fStory.items.IsInsideAnchor(range.start)) return false;

    const SingleReplacementInfo replacement{range.start, range.Length(), {&kTextChar_CR, 1}};
    if (!Replace({&replacement, 1})) return false;
    if (kind != BreakKind::kNone) {
        // The kind of break sits on the U+000D alone, not on the text around it.
        AddOverrides({range.start, range.start + 1}, StyleStrand::kCharacter,
                     {{kTextAttrBreakKindBoss, static_cast<int32_t>(kind)}});
    }
    return true;
}

UID StoryEditor::InsertMarker(TextIndex position, ClassID kind) {
    const SingleReplacementInfo insertion{position, 0, {&kTextChar_ZeroWidthNoBreakSpace, 1}};
    if (fStory.items.IsInsideAnchor(position) || !Replace({&insertion, 1})) return kInvalidUID;

    IDataBase* database = fStory.ref.GetDataBase();
    // The point follows insertions, so text put right before the marker pushes it along with its
    // character.
    const Item& marker =
        fStory.items.Store({kind, database->NewUID(kind), fStore.Points().Add(position, Gravity::kFollowing)});
    SetUpItemObject(fStory, marker, {kind});
    fStory.items.InsertMarker(marker);
    UndoLog::Record(database, std::make_unique<MarkerRecord>(fStory, marker));
    return marker.uid;
}

bool StoryEditor::ChangeCase(RangeData range, CaseMode mode) {
    if (!fStore.Holds(range)) return false;
    const WideString before = fStore.Copy(range);
    const WideString after = WithCase(before, mode);
    // Text that already has the case leaves no step and keeps the revision.
    if (after != before) EditText([&](Journal& journal) { fStore.Splice(range, after, journal); });
    return true;
}

/// Gives each run in the range the value that `change` makes of its own.
template <class Change>
void StoryEditor::Reformat(Layer layer, RangeData range, Change change) {
    const bool wholeParagraphs = IsParagraphLayer(layer);
    // A caret formats the paragraph it stands in. At the end of a story of 20 characters it is
    // moved back, to 19 to 20. In the character layers an empty range changes nothing.
    if (wholeParagraphs && range.IsEmpty()) {
        range.start = std::min(range.start, fStore.Length() - 1);
        range.end = range.start + 1;
    }
    for (TextIndex position = range.start; position < range.end;) {
        // Sought anew in each round, because the fill before may have changed the runs.
        const RunTable::Run run = fStore.SeekRun(layer, position);
        RangeData part{position, std::min(run.range.end, range.end)};
        // The journal is opened only for a real change, so formatting text with what it already
        // has adds no record.
        if (const RunTable::Value value = change(run.value); value != run.value) {
            if (wholeParagraphs) part = {fStore.FindParagraphStart(part.start), fStore.FindParagraphEnd(part.end - 1)};
            fStore.Fill(layer, part, value, OpenJournal());
        }
        // After widening, this is the end of the paragraph: for 12 to 15 in a paragraph from 10 to
        // 18, the walk goes on at 18.
        position = part.end;
    }
}

// No UID passes the check, as it stands for the root style.
bool StoryEditor::ApplyStyle(RangeData range, StyleStrand strand, UID style, Overrides overrides) {
    if (!fStore.Holds(range) || (style && !fStory.ref.GetDataBase()->IsValidUID(style))) return false;
    Reformat(StyleLayer(strand), range, [number = fStory.NumberOf(strand, style)](RunTable::Value) { return number; });
    if (overrides == Overrides::kClear) {
        // Clearing keeps the bound part of the overrides, the part that new text does not inherit.
        Reformat(OverridesLayer(strand), range,
                 [this](OverridePool::ID old) { return fStory.overrides.BoundPart(old); });
    }
    return true;
}

bool StoryEditor::ApplyAttributes(RangeData range, StyleStrand strand, const AttributeBossList& attributes) {
    if (!fStore.Holds(range)) return false;
    const auto isOfParagraphs = [](const auto& entry) {
        return AttributeCatalogue::IsParagraphAttribute(entry.attribute);
    };
    if (strand == StyleStrand::kCharacter && std::ranges::any_of(attributes, isOfParagraphs)) {
        // On characters they would make a paragraph differ from itself.
        const OverridesByStrand parted(attributes);
        AddOverrides(range, StyleStrand::kParagraph, parted.paragraph);
        AddOverrides(range, StyleStrand::kCharacter, parted.character);
    } else {
        // Paragraphs take the list whole, character attributes included.
        AddOverrides(range, strand, attributes);
    }
    return true;
}

void StoryEditor::AddOverrides(RangeData range, StyleStrand strand, const AttributeBossList& attributes) {
    OverridePool& pool = fStory.overrides;
    // Interned once, so that each run only merges two IDs.
    const OverridePool::ID added = pool.Intern(attributes);
    Reformat(OverridesLayer(strand), range, [&](OverridePool::ID old) { return pool.Merge(old, added); });
}

void DeleteItemObject(const Story& story, const Item& item) {
    IDataBase* database = story.ref.GetDataBase();
    if (const InterfacePtr<IAnchoredContent> content{database, item.uid}) content->DeleteContent();
    database->DeleteUID(item.uid);
}

}  // namespace standin
