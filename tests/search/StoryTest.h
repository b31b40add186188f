#pragma once

#include "IFindChangeUtils.h"
#include "attribute/Workspace.h"
#include "host/core/Session.h"
#include "host/database/IDataBase.h"
#include "support/EngineTest.h"
#include "text/StoryBuilder.h"

/// Single stories in a database without layout, for the searches that look at nothing else.
class StoryTest : public EngineTest {
protected:
    using Hits = std::vector<std::pair<TextIndex, TextIndex>>;
    static constexpr ScanDirection kForward = ScanDirection::kForward;
    static constexpr ScanDirection kBackward = ScanDirection::kBackward;

    UID Resource(ResourceKind kind, std::string_view name) { return fWorkspace->FindOrCreate(kind, name); }

    void MakeStory(standin::ThreadContent content) {
        fStory = InterfacePtr<ITextModel>(standin::CreateStory(fDataBase, {std::move(content)}));
    }

    static standin::ContentPiece With(WideString text, AttributeBossList attributes) {
        return {std::move(text), {.attributes = std::move(attributes)}};
    }

    /// The main thread without its closing U+000D.
    RangeData Body() const { return {0, fStory->GetPrimaryStoryThreadSpan() - 1}; }

    /// Asks `search` for hit after hit of the body, and lists them in text order.
    template <class Search>
    Hits AllHits(ScanDirection direction, Search search) const {
        Hits hits;
        for (RangeData rest = Body(); !rest.IsEmpty();) {
            const std::optional<RangeData> hit = search(rest);
            if (!hit) break;
            hits.emplace_back(hit->start, hit->end);
            rest = direction == kForward ? RangeData{hit->end, rest.end} : RangeData{rest.start, hit->start};
        }
        std::ranges::sort(hits);
        return hits;
    }

    /// `search` takes a range and a direction.
    template <class Search>
    void ExpectBothWays(const Hits& expected, Search search) const {
        for (const ScanDirection direction : {kForward, kBackward}) {
            EXPECT_EQ(AllHits(direction, [&](RangeData range) { return search(range, direction); }), expected)
                << (direction == kForward ? "forward" : "backward");
        }
    }

    IDataBase* fDataBase = DBUtils::CreateDataBase(UndoSupport::kFull);
    InterfacePtr<IWorkspace> fWorkspace{standin::CreateWorkspace(fDataBase, kDocWorkspaceBoss)};
    InterfacePtr<IFindChangeUtils> fUtils = UtilsBoss::QueryUtils<IFindChangeUtils>();
    InterfacePtr<ITextModel> fStory;
};
