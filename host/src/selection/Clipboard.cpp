#include "attribute/Workspace.h"
#include "command/ActionCommand.h"
#include "core/BossTable.h"
#include "host/attribute/ImportService.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "host/selection/IClipboard.h"
#include "text/StoryBuilder.h"
#include "text/StoryEditor.h"

namespace standin {
namespace {

constexpr std::string_view kClipboardMagicBytes = "CLIPTEXT";

TextFormat Import(const TextFormat& format, IDataBase* source, IDataBase* target) {
    const auto importer = QuerySessionInterface<IImportService>();
    return {importer->Convert({source, format.characterStyle}, target, WhenMissing::kImport),
            importer->Convert({source, format.paragraphStyle}, target, WhenMissing::kImport),
            AttributeBossUtilities::ConvertAttributeBossList(source, format.attributes, target, WhenMissing::kImport)};
}

class Clipboard final : public CZQUnknown<IClipboard> {
public:
    using CZQUnknown::CZQUnknown;

    bool IsEmpty() const override { return fText.empty(); }
    int32_t GetLength() const override { return Length(fText); }

    void Copy(const UIDRef& storyRef, RangeData range) override {
        Clear();
        const InterfacePtr<Story> story(storyRef);
        if (!story || !story->store.Holds(range)) return;
        for (const Item* item : story->items.ItemsFrom(range.start)) {
            const RangeData anchor = story->items.AnchorRangeOf(*item);
            if (anchor.start >= range.end) break;
            Append(*story, {range.start, anchor.start});
            range.start = anchor.end;
        }
        Append(*story, range);
    }

    InterfacePtr<ICommand> PasteCmd(const UIDRef& story, RangeData range) override {
        return MakeCommand("Paste", [self = InterfacePtr<Clipboard>::Share(this), story, range] {
            const InterfacePtr<Story> target(story);
            return target && self->Paste(*target, range) ? kSuccess : kFailure;
        });
    }

private:
    void Clear() {
        fText.clear();
        fRuns.clear();
        DBUtils::CloseDataBase(fScrap);
        DBUtils::SetMagicBytes(kClipboardMagicBytes);
        fScrap = DBUtils::CreateDataBase(UndoSupport::kWithoutSteps);
        DBUtils::SetMagicBytes(DBUtils::kDocumentMagicBytes);
        CreateWorkspace(fScrap, kWorkspaceBoss);
    }

    void Append(const Story& story, RangeData range) {
        for (const FormatRun& run : ReadFormatRuns(story.ref, range)) {
            const TextIndex start = Length(fText);
            fText += story.store.Copy(run.range);
            fRuns.push_back({{start, Length(fText)}, Import(run.format, story.ref.GetDataBase(), fScrap)});
        }
    }

    bool Paste(Story& story, RangeData range) const {
        StoryEditor editor(story);
        const SingleReplacementInfo replacement{range.start, range.Length(), fText};
        if (IsEmpty() || story.items.IsInsideAnchor(range.start) || !editor.Replace({&replacement, 1})) return false;

        for (const FormatRun& run : fRuns) {
            const TextFormat format = Import(run.format, fScrap, story.ref.GetDataBase());
            const OverridesByStrand overrides(format.attributes);
            const auto apply = [&](StyleStrand strand, UID style, const AttributeBossList& attributes, int32_t length) {
                const RangeData pasted{range.start + run.range.start, range.start + run.range.start + length};
                editor.ApplyStyle(pasted, strand, style, Overrides::kClear);
                editor.ApplyAttributes(pasted, strand, attributes);
            };
            apply(StyleStrand::kCharacter, format.characterStyle, overrides.character, run.range.Length());
            // A paragraph's formats travel with its end.
            const size_t lastEnd =
                WideStringView(fText).substr(run.range.start, run.range.Length()).rfind(kTextChar_CR);
            if (lastEnd == WideStringView::npos) continue;
            apply(StyleStrand::kParagraph, format.paragraphStyle, overrides.paragraph,
                  static_cast<int32_t>(lastEnd) + 1);
        }
        return true;
    }

    WideString fText;
    std::vector<FormatRun> fRuns;
    IDataBase* fScrap = nullptr;  // holds what the runs refer to
};

const BossTable kBosses{{kSessionBoss, {Host<Clipboard>()}}};

}  // namespace
}  // namespace standin
