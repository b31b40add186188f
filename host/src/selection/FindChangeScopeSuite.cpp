#include <algorithm>
#include <unordered_map>

#include "IFindChangeScopeSuite.h"
#include "core/BossTable.h"
#include "host/core/Session.h"
#include "host/layout/PageItems.h"
#include "host/selection/ISelection.h"
#include "host/text/IFrameList.h"
#include "host/text/ITextModel.h"
#include "host/text/ITextRangeSource.h"
#include "host/text/OwnedItems.h"

namespace standin {
namespace {

using Scope = InterfacePtr<ITextStriderScope>;

struct StorySelection {
    UIDRef story;
    RangeList ranges;
};

StorySelection GetCellText(const ITableTarget& target) {
    const InterfacePtr<ITableModel> table(target.GetTable());
    const GridArea cells = target.GetCells();
    StorySelection text{InterfacePtr<IOwnedItem>(table)->GetStory()};
    for (int32_t row = cells.topRow; row < cells.bottomRow; ++row) {
        for (int32_t column = cells.leftColumn; column < cells.rightColumn; ++column) {
            text.ranges.push_back(table->GetCellRange({row, column}));
        }
    }
    return text;
}

/// The item itself, or those in a group.
void CollectTextFrames(const UIDRef& item, std::vector<UIDRef>& frames) {
    if (InterfacePtr<ITextFrame>(item)) {
        frames.push_back(item);
    } else if (const InterfacePtr<IHierarchy> hierarchy{item}) {
        for (const UID child : hierarchy->GetChildren()) CollectTextFrames({item.GetDataBase(), child}, frames);
    }
}

/// A hit may run from one selected frame on into the next.
RangeList SortAndMerge(RangeList ranges) {
    std::ranges::sort(ranges, {}, &RangeData::start);
    RangeList merged;
    for (const RangeData& range : ranges) {
        if (merged.empty() || merged.back().end < range.start) merged.push_back(range);
        merged.back().end = std::max(merged.back().end, range.end);
    }
    return merged;
}

std::vector<StorySelection> GetFrameText(const UIDList& items) {
    std::vector<UIDRef> frames;
    for (const UID item : items) CollectTextFrames({items.GetDataBase(), item}, frames);

    std::vector<StorySelection> texts;
    std::unordered_map<UID, size_t> indexOfStory;
    for (const UIDRef& frame : frames) {
        const UIDRef story(items.GetDataBase(), InterfacePtr<ITextFrame>(frame)->GetStoryUID());
        const InterfacePtr<IFrameList> frameList(story);
        const int32_t frameIndex = frameList ? frameList->GetFrameIndex(frame.GetUID()) : -1;
        if (frameIndex < 0) continue;
        const auto [entry, isNew] = indexOfStory.try_emplace(story.GetUID(), texts.size());
        if (isNew) texts.push_back({story});
        texts[entry->second].ranges.push_back(frameList->GetNthFrame(frameIndex).range);
    }
    for (StorySelection& text : texts) text.ranges = SortAndMerge(std::move(text.ranges));
    return texts;
}

class FindChangeScopeSuite final : public CZQUnknown<IFindChangeScopeSuite> {
public:
    using CZQUnknown::CZQUnknown;

    FindChangeScope GetNarrowestScope() const override {
        const std::vector<StorySelection> texts = GetSelectedText();
        if (texts.empty()) return kDocumentScope;
        return IsCaret() ? kStoryScope : kSelectionScope;
    }

    Scope CreateScope(FindChangeScope kind, const StriderScopeOptions& options) const override {
        const auto factory = UtilsBoss::QueryUtils<IStriderScopeFactoryUtils>();
        const UIDRef document = InterfacePtr<ISelectionManager>(this)->GetDocument();
        const std::optional<StorySelection> start = GetStartingPoint();
        switch (kind) {
            case kDefaultScope:
            case kAllDocumentsScope:
                return start ? factory->CreateOpenDocumentsScopeFromCurrent(start->story, start->ranges, options)
                             : factory->CreateAllDocumentsScope(options);
            case kDocumentScope:
                return start ? factory->CreateDocumentScopeFromStory(document, start->story, start->ranges, options)
                             : factory->CreateDocumentScope(document, options);
            case kStoryScope:
                return start ? factory->CreateStoryScope(start->story, start->ranges, options)
                             : factory->CreateStoryListScope(GetSelectedStories(document), options);
            case kToEndOfStoryScope:
            case kRestOfStoryScope:
                return start ? factory->CreateToEndOfStoryScope(start->story, start->ranges, options)
                             : factory->CreateStoryListScope(GetSelectedStories(document), options);
            case kSelectionScope:
                return CreateSelectionScope(options);
        }
        return nullptr;
    }

    Scope CreateSelectionScope(const StriderScopeOptions& options) const override {
        if (IsCaret()) return nullptr;
        std::vector<Quillara::TextRange> ranges;
        for (const StorySelection& text : GetSelectedText()) {
            for (const RangeData& range : text.ranges) ranges.push_back({text.story, range.start, range.Length()});
        }
        if (ranges.empty()) return nullptr;
        const auto factory = UtilsBoss::QueryUtils<IStriderScopeFactoryUtils>();
        if (QueryTarget<ITextTarget>()) {
            const Quillara::TextRange& only = ranges.front();
            return factory->CreateStoryRangesScope(InterfacePtr<ITextModel>(only.story), only.start, only.length,
                                                   options);
        }
        return factory->CreateRangeSourceScope(CreateTextRangeSource(std::move(ranges)), options, true);
    }

private:
    template <class Target>
    InterfacePtr<Target> QueryTarget() const {
        return InterfacePtr<Target>(InterfacePtr<ISelectionManager>(this)->QueryConcreteSelection());
    }

    bool IsCaret() const {
        const auto text = QueryTarget<ITextTarget>();
        return text && text->GetRange().IsEmpty();
    }

    std::vector<StorySelection> GetSelectedText() const {
        if (const auto text = QueryTarget<ITextTarget>()) return {{text->GetStory(), {text->GetRange()}}};
        if (const auto table = QueryTarget<ITableTarget>()) return {GetCellText(*table)};
        if (const auto layout = QueryTarget<ILayoutTarget>()) return GetFrameText(layout->GetItems());
        return {};
    }

    /// Selected cells count as the text from the first to the last. Frames give no place to begin at.
    std::optional<StorySelection> GetStartingPoint() const {
        if (!QueryTarget<ITextTarget>() && !QueryTarget<ITableTarget>()) return std::nullopt;
        const StorySelection text = GetSelectedText().front();
        if (text.ranges.empty()) return std::nullopt;
        return StorySelection{text.story, {{text.ranges.front().start, text.ranges.back().end}}};
    }

    UIDList GetSelectedStories(const UIDRef& document) const {
        UIDList stories(document.GetDataBase());
        for (const StorySelection& text : GetSelectedText()) stories.Append(text.story.GetUID());
        return stories;
    }
};

const BossTable kBosses{{kSelectionManagerBoss, {Host<FindChangeScopeSuite>()}}};

}  // namespace
}  // namespace standin
