#pragma once

#include "host/text/ITextModelCmds.h"
#include "text/Story.h"

namespace standin {

/// Makes one edit of a story by the rules of ITextModelCmds, records it for undo and tells the foci. Each operation
/// answers false, having changed nothing, when its range is not allowed.
class StoryEditor {
public:
    explicit StoryEditor(Story& story) : fStory(story), fStore(story.store) {}

    bool Replace(std::span<const SingleReplacementInfo> replacements);
    bool InsertBreak(RangeData range, BreakKind kind);
    /// A U+FEFF that owns a new item of that kind, without threads. Answers with the item, or with no UID.
    UID InsertMarker(TextIndex position, ClassID kind);
    bool ChangeCase(RangeData range, CaseMode mode);
    bool ApplyStyle(RangeData range, StyleStrand strand, UID style, Overrides overrides);
    bool ApplyAttributes(RangeData range, StyleStrand strand, const AttributeBossList& attributes);

private:
    Journal& OpenJournal();
    template <class Edit>
    void EditText(Edit edit);
    template <class Change>
    void Reformat(Layer layer, RangeData range, Change change);

    void ReplaceOne(RangeData range, WideStringView text, Journal& journal);
    bool LiesWithinPlainRun(RangeData range);
    Format FormatForNewText(RangeData range);
    void JoinParagraphAt(TextIndex position, Journal& journal);
    void AddOverrides(RangeData range, StyleStrand strand, const AttributeBossList& attributes);

    Story& fStory;
    TextStore& fStore;
    Journal fUnrecorded;  // for edits outside any command
};

/// Deletes the object of an owned item from the story's database, with whatever it holds.
void DeleteItemObject(const Story& story, const Item& item);

}  // namespace standin
