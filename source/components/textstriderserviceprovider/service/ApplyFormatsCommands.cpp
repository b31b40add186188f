/*
 * Formats the text of a batch of replacement records through two commands that share one base.
 * ProcessApplyCommand creates the command for the given class, hands it the story and the records,
 * and processes it. The base command goes from the last record to the first at the positions as
 * recorded, so it belongs before the text is replaced. The derived one goes forward and corrects
 * each position by what earlier records added or removed, so it belongs after. Both stop once a
 * global error is set.
 */
#include "service/ApplyFormatsCommands.h"

#include "TextStriderImplementationIDs.h"
#include "host/command/CmdUtils.h"
#include "host/core/ErrorUtils.h"
#include "host/core/StringUtils.h"
#include "plugins/FactoryRecord.h"
#include "search/ChangeFormatting.h"
#include "service/Replacement.h"

using namespace FindChangeStriderUtils;

namespace {

class ApplyNFormatsCmd : public Command {
public:
    using Command::Command;

    /// The records must outlive the command's processing.
    void SetUpApplyCommand(ITextModel* story, std::span<const ReplacementRecord> batch) {
        SetItemList(UIDList(GetUIDRef(story)));
        fStory = InterfacePtr<ITextModel>::Share(story);
        fEditing = InterfacePtr<ITextModelCmds>(story);
        fBatch = batch;
    }

    ZQString CreateName() const final { return "Change all apply formatting Command"; }

    /// Paragraph styles go first, since one clears what an earlier hit of its paragraph was given.
    void Do() override {
        // An error set in this pass also keeps the next one from touching a record, because the
        // loop asks for failure before each call.
        ForEachFromLast([this](const ReplacementRecord& record) { ApplyParagraphStyle(record); });
        ForEachFromLast([this](const ReplacementRecord& record) { ApplyOtherFormats(record); });
    }

protected:
    static bool HasFailed() { return ErrorUtils::ZQGetGlobalErrorCode() != kSuccess; }

    InterfacePtr<ITextModel> fStory;
    InterfacePtr<ITextModelCmds> fEditing;
    // This is a view into the caller's records, not a copy.
    std::span<const ReplacementRecord> fBatch;

private:
    template <class Apply>
    void ForEachFromLast(Apply apply) const {
        for (auto record = fBatch.rbegin(); record != fBatch.rend() && !HasFailed(); ++record) apply(*record);
    }

    // A zero style means that none was chosen, and the text keeps the one it has.
    void ApplyStyle(RangeData range, StyleStrand strand, UID style) const {
        if (style) fEditing->ApplyStyle(range, strand, style, OverridesForChangeStyle(fStory, strand, style));
    }

    /// Those of a record whose new text holds paragraph ends are applied to that text afterwards.
    static bool FormatsFoundParagraphs(const ReplacementRecord& record) {
        return !FormatsParagraphsOfNewText(record.changeString, *record.info);
    }

    void ApplyParagraphStyle(const ReplacementRecord& record) const {
        if (FormatsFoundParagraphs(record))
            ApplyStyle(record.GetRange(), StyleStrand::kParagraph, record.info->paraStyle);
    }

    void ApplyOtherFormats(const ReplacementRecord& record) const {
        const RangeData range = record.GetRange();
        const ReplacementInfo& info = *record.info;
        if (!info.caseOption.empty()) ApplyChangeCase(fStory, range, info.caseOption);
        ApplyStyle(range, StyleStrand::kCharacter, info.charStyle);
        // Paragraph attributes wait under the same condition as the paragraph style. Character
        // formats do not, so a record can be formatted in part here and in part later.
        if (HasAttributes(info.paraAttributes) && FormatsFoundParagraphs(record)) {
            fEditing->ApplyAttributes(range, StyleStrand::kParagraph, *info.paraAttributes);
        }
        if (HasAttributes(info.charAttributes)) ApplyCharacterAttributes(range, info);
    }

    void ApplyCharacterAttributes(RangeData range, const ReplacementInfo& info) const {
        const AttributeBossList& attributes = *info.charAttributes;
        if (!MergesConditions(attributes, info.changeCondMode)) {
            fEditing->ApplyAttributes(range, StyleStrand::kCharacter, attributes);
            return;
        }
        // What merging yields depends on the conditions that the text already has, so the range is
        // split into runs, each with its own list. Without merging, one list serves the whole
        // range.
        for (const AttributeRun& run : BuildReplacementAttributes(fStory, range, attributes, info.changeCondMode)) {
            fEditing->ApplyAttributes(run.range, StyleStrand::kCharacter, run.attributes);
        }
    }
};

class ApplyNOTFAttributesCmd final : public ApplyNFormatsCmd {
public:
    using ApplyNFormatsCmd::ApplyNFormatsCmd;

    void Do() override {
        // The records hold positions from before the replacement, so they must come in ascending
        // order for this sum to fit. If a record at 10 turns 3 characters into 5, its new text is
        // 10 to 15 and shift becomes 2; a record at 20 is then formatted from 22.
        int32_t shift = 0;
        for (const ReplacementRecord& record : fBatch) {
            const TextIndex start = record.textIndex + shift;
            const int32_t newLength = Length(record.changeString);
            if (HasAttributes(record.info->glyphAttributes)) {
                fEditing->ApplyAttributes({start, start + newLength}, StyleStrand::kCharacter,
                                          *record.info->glyphAttributes);
                if (HasFailed()) return;
            }
            // This also counts records without glyph attributes, since their new text moves what
            // follows just the same.
            shift += newLength - record.length;
        }
    }
};

const Factory<ApplyNFormatsCmd> kFormatsFactory(kApplyNFormatsCmdImpl);
const Factory<ApplyNOTFAttributesCmd> kGlyphFactory(kApplyNOTFAttributesCmdImpl);

}  // namespace

ErrorCode ProcessApplyCommand(ClassID commandClass, ITextModel* story, std::span<const ReplacementRecord> batch) {
    const InterfacePtr<ICommand> command = CmdUtils::CreateCommand(commandClass);
    // The cast to the base accepts both commands. A null command or one of another class ends in
    // kFailure before anything is processed.
    auto* const applyCommand = dynamic_cast<ApplyNFormatsCmd*>(command.get());
    if (!applyCommand) return kFailure;
    applyCommand->SetUpApplyCommand(story, batch);
    return CmdUtils::ProcessCommand(command);
}
