#include "core/BossTable.h"
#include "host/core/Session.h"
#include "host/database/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/layout/PageItems.h"
#include "host/script/ITextScriptUtils.h"
#include "host/text/IFrameList.h"
#include "script/ScriptObjects.h"

namespace standin {
namespace {

void PrepareLayout(IDataBase* database) {
    if (!database) return;
    const InterfacePtr<IDocument> document(database->GetRoot());
    if (document) document->PrepareLayout();
}

class TextScriptUtils final : public CZQUnknown<ITextScriptUtils> {
public:
    using CZQUnknown::CZQUnknown;

    ErrorCode GetFrameTextRange(IScript* frame, UIDRef* story, TextIndex* start, TextIndex* end) const override {
        const InterfacePtr<ITextFrame> textFrame(frame);
        if (!textFrame) return kFailure;
        const UIDRef storyRef(::GetDataBase(frame), textFrame->GetStoryUID());
        const InterfacePtr<IFrameList> frames(storyRef);
        const int32_t index = frames ? frames->GetFrameIndex(::GetUID(frame)) : -1;
        if (index < 0) return kFailure;
        const RangeData shown = frames->GetNthFrame(index).range;
        *story = storyRef;
        *start = shown.start;
        *end = shown.end;
        return kSuccess;
    }

    InterfacePtr<ITextPathFrame> QueryTextPathFrame(IScript* path) const override {
        InterfacePtr<ITextPathFrame> frame(path);
        return frame && frame->IsTextPath() ? frame : nullptr;
    }

    InterfacePtr<IScript> CreateTextObject(ITextModel* story, TextIndex start, TextIndex end,
                                           const ScriptInfo::RequestContext& /*context*/,
                                           int32_t /*kind*/) const override {
        if (!story || start < 0 || start > end || end > story->TotalLength()) return nullptr;
        auto object = CreateObject<IScript>(kTextScriptObjectBoss);
        InterfacePtr<TextScriptRange>(object, ITextScriptRange::kIID)->Set(GetUIDRef(story), RangeData{start, end});
        return object;
    }

    InterfacePtr<IScript> CreateCellsObject(const UIDRef& table, GridArea cells,
                                            const ScriptInfo::RequestContext& /*context*/) const override {
        const InterfacePtr<ITableModel> model(table);
        const GridArea whole = model ? model->GetTotalArea() : GridArea();
        const bool isInside = !cells.IsEmpty() && cells.topRow >= whole.topRow &&
                              cells.leftColumn >= whole.leftColumn && cells.bottomRow <= whole.bottomRow &&
                              cells.rightColumn <= whole.rightColumn;
        if (!isInside) return nullptr;
        auto object = CreateObject<IScript>(kTableCellsScriptObjectBoss);
        InterfacePtr<TableCellsSource>(object, ITextRangeSource::kIID)->Set(table, cells);
        return object;
    }

    void PrepareForSearch(IScript* target) const override {
        if (!target) return;
        if (target->IsObjectOfType(ScriptTypes::kApplication, {})) {
            const InterfacePtr<IDocumentList> documents(GetExecutionContextSession());
            for (const UIDRef& document : documents->GetDocuments()) PrepareLayout(document.GetDataBase());
            return;
        }
        PrepareLayout(target->GetDataBase({}));
    }
};

const BossTable kBosses{{kUtilsBoss, {Host<TextScriptUtils>()}}};

}  // namespace
}  // namespace standin
