/*
 * Wraps edits of one story as named commands that change nothing until they run, and offers styles
 * and attributes as immediate calls too. Insertion, deletion and replacement meet in
 * MakeReplacement, which puts them all as one replacement. It and the other command makers go
 * through MakeEdit. That builds the StoryEditor when the command runs, so positions count in the
 * text as it stands then, not as it stood when the command was made.
 */
#include "command/ActionCommand.h"
#include "core/BossTable.h"
#include "host/core/ErrorUtils.h"
#include "text/StoryEditor.h"

namespace standin {
namespace {

class TextModelCmds final : public StoryPart<ITextModelCmds> {
public:
    using StoryPart::StoryPart;

    InterfacePtr<ICommand> InsertCmd(TextIndex position, WideString text) override {
        // The empty range makes this a replacement of nothing: position 4 becomes start 4 with
        // length 0.
        return MakeReplacement("Insert Text", {position, position}, std::move(text));
    }

    InterfacePtr<ICommand> DeleteCmd(RangeData range) override { return MakeReplacement("Delete Text", range, {}); }

    InterfacePtr<ICommand> ReplaceCmd(RangeData range, WideString text) override {
        return MakeReplacement("Replace Text", range, std::move(text));
    }

    InterfacePtr<ICommand> ReplaceBatchCmd(std::vector<SingleReplacementInfo> replacements) override {
        // The command owns the batch, as it may run after the caller's vector is gone, and gives
        // it to the editor in a single call.
        return MakeEdit("Replace Text",
                        [batch = std::move(replacements)](StoryEditor& editor) { return editor.Replace(batch); });
    }

    InterfacePtr<ICommand> ApplyStyleCmd(RangeData range, StyleStrand strand, UID style, Overrides overrides) override {
        return MakeEdit("Apply Style",
                        [=](StoryEditor& editor) { return editor.ApplyStyle(range, strand, style, overrides); });
    }

    InterfacePtr<ICommand> ApplyAttributesCmd(RangeData range, StyleStrand strand,
                                              AttributeBossList attributes) override {
        return MakeEdit("Apply Attributes", [range, strand, list = std::move(attributes)](StoryEditor& editor) {
            return editor.ApplyAttributes(range, strand, list);
        });
    }

    InterfacePtr<ICommand> ChangeCaseCmd(RangeData range, CaseMode mode) override {
        return MakeEdit("Change Case", [=](StoryEditor& editor) { return editor.ChangeCase(range, mode); });
    }

    InterfacePtr<ICommand> InsertBreakCmd(RangeData range, BreakKind kind) override {
        return MakeEdit("Insert Break", [=](StoryEditor& editor) { return editor.InsertBreak(range, kind); });
    }

    void ApplyStyle(RangeData range, StyleStrand strand, UID style, Overrides overrides) override {
        // No command result can carry a failure from here, so it goes into the global error code.
        // ApplyAttributes below does the same.
        if (!StoryEditor(fStory).ApplyStyle(range, strand, style, overrides))
            ErrorUtils::ZQSetGlobalErrorCode(kFailure);
    }

    void ApplyAttributes(RangeData range, StyleStrand strand, const AttributeBossList& attributes) override {
        if (!StoryEditor(fStory).ApplyAttributes(range, strand, attributes)) ErrorUtils::ZQSetGlobalErrorCode(kFailure);
    }

private:
    template <class Edit>
    InterfacePtr<ICommand> MakeEdit(std::string_view name, Edit edit) {
        // The command holds its own share of the story, but the story may leave the database
        // before the command runs. ExistsInDB is therefore asked at run time, and if it says no,
        // the edit is not called and the command fails. The lambda is not mutable, so running it
        // leaves the captured edit unchanged.
        return MakeCommand(name, [story = InterfacePtr<Story>::Share(&fStory), edit = std::move(edit)] {
            StoryEditor editor(*story);
            return story->ref.ExistsInDB() && edit(editor) ? kSuccess : kFailure;
        });
    }

    InterfacePtr<ICommand> MakeReplacement(std::string_view name, RangeData range, WideString text) {
        return MakeEdit(name, [range, text = std::move(text)](StoryEditor& editor) {
            // The editor takes a start and a length, not two ends: the range from 4 to 9 becomes
            // start 4 with length 5.
            const SingleReplacementInfo replacement{range.start, range.Length(), text};
            return editor.Replace({&replacement, 1});
        });
    }
};

const BossTable kBosses{{kTextStoryBoss, {Host<TextModelCmds>()}}};

}  // namespace
}  // namespace standin
