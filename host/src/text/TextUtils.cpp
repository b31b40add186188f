/*
 * Answers questions about a story's text and the items anchored in it: the order in which to walk
 * its ranges, whether note anchors fringe a range, which text variable stands at a position, and
 * what counts as an endnote number or reference. The three classes share no state. They get the
 * Story from the text model they are given and give an empty or false answer if there is none,
 * then look items up in its ItemIndex and characters in its store.
 */
#include <algorithm>

#include "core/BossTable.h"
#include "host/attribute/Resources.h"
#include "host/core/Session.h"
#include "host/text/ITextUtils.h"
#include "host/text/TextMarkers.h"
#include "text/Story.h"

namespace standin {
namespace {

/// `range` lies in one thread.
void AppendInReadingOrder(const ItemIndex& index, RangeData range, RangeList& out) {
    // Each anchor is followed by the threads of its item. With a table anchored at 5 in a range
    // from 0 to 20, the output is 0 to 6, then the ranges of the cells, then 6 to 20. Items
    // without threads do not cut the range, and neither does hidden text, whose threads are left
    // out.
    for (const Item* item : index.ItemsIn(range)) {
        if (item->threads.empty() || item->kind == kHiddenTextBoss) continue;
        // An anchor may reach beyond the range, so the cut stops at the range's end.
        const TextIndex cut = std::min(index.AnchorRangeOf(*item).end, range.end);
        out.push_back({range.start, cut});
        for (const Thread& thread : item->threads) AppendInReadingOrder(index, index.RangeOf(thread), out);
        range.start = cut;
    }
    // Nothing is left over when the last anchor ends the range.
    if (!range.IsEmpty()) out.push_back(range);
}

bool IsAnchoredIn(const ItemIndex& index, const Thread& thread, RangeData range) {
    return thread.owner && range.Contains(index.AnchorOf(*thread.owner));
}

ClassID ItemKindAt(const Story& story, TextIndex position) {
    const Item* item = story.items.ItemAt(position);
    return item ? item->kind : kInvalidClass;
}

class TextUtils final : public CZQUnknown<ITextUtils> {
public:
    using CZQUnknown::CZQUnknown;

    void CollectWalkableRanges(const ITextModel* model, RangeData range, RangeList& out) const override {
        const InterfacePtr<Story> story(model);
        if (!story) return;
        // The loop below does not run for an empty range, so it is passed on here as it is.
        if (range.IsEmpty()) out.push_back(range);
        const ItemIndex& index = story->items;
        const TextIndex end = std::min(range.end, story->store.Length());
        // Goes through the clamped range thread by thread. A thread whose anchor also lies in the
        // range is skipped, since the recursion from the anchor's thread deals with it. Hidden
        // text is thus walked only if the range leaves its anchor out.
        for (TextIndex position = std::max(range.start, 0); position < end;) {
            const Thread& thread = index.ThreadAt(position);
            const RangeData part{position, std::min(index.EndOf(thread), end), range.lean};
            // Otherwise it has had its turn behind its anchor.
            if (!IsAnchoredIn(index, thread, range)) AppendInReadingOrder(index, part, out);
            position = part.end;
        }
    }

    bool ExcludeOuterNoteAnchors(const ITextModel* model, RangeData& range) const override {
        const InterfacePtr<Story> story(model);
        if (!story || story->items.All().empty()) return false;
        // The character alone does not decide, as other items stand on U+FEFF too; the item's kind
        // must match as well.
        const auto isNoteAnchor = [&story](TextIndex position) {
            if (story->store.Text().At(position) != kTextChar_ZeroWidthNoBreakSpace) return false;
            const ClassID kind = ItemKindAt(*story, position);
            return kind == kNoteBoss || kind == kHiddenTextBoss;
        };
        // With note anchors at 4 and 9, the range 4 to 10 shrinks to 5 to 9. A range of nothing
        // but note anchors ends up empty, because the first loop eats it whole. Anchors between
        // other characters stay.
        const RangeData given = range;
        while (range.start < range.end && isNoteAnchor(range.start)) ++range.start;
        while (range.start < range.end && isNoteAnchor(range.end - 1)) --range.end;
        return range != given;
    }

    bool IsPlainStyleName(std::string_view styleName) const override {
        constexpr std::string_view kPlainNames[] = {"Regular", "Roman", "Plain", "Normal", "Book"};
        // The comparison is exact, case included: "regular" or "Book Italic" is not plain.
        return std::ranges::find(kPlainNames, styleName) != std::end(kPlainNames);
    }
};

class TextVariableUtils final : public CZQUnknown<ITextVariableUtils> {
public:
    using CZQUnknown::CZQUnknown;

    std::optional<AddVariableInfo> GetVariableAt(const ITextModel* model, TextIndex position) const override {
        const InterfacePtr<Story> story(model);
        const Item* item = story ? story->items.ItemAt(position) : nullptr;
        if (!item) return std::nullopt;
        IDataBase* database = story->ref.GetDataBase();
        const InterfacePtr<ITextVariableInstance> instance(database, item->uid);
        const InterfacePtr<ITextVariableTable> table(QueryWorkspaceOf(database).get());
        if (!instance || !table) return std::nullopt;
        // The instance on the item gives the name, and the definition is looked up by it in the
        // workspace's table. The caller gets a copy of the entry, or nullopt if the table lacks
        // the name.
        const auto found = std::ranges::find(table->Get(), instance->Get(), &AddVariableInfo::name);
        return found == table->Get().end() ? std::nullopt : std::optional(*found);
    }
};

class EndnoteUtils final : public CZQUnknown<IEndnoteUtils> {
public:
    using CZQUnknown::CZQUnknown;

    bool IsEndnoteStory(const ITextModel* model) const override {
        const InterfacePtr<Story> story(model);
        return story && story->isEndnoteStory;
    }

    bool IsEndnoteNumber(const ITextModel* model, TextIndex position) const override {
        const InterfacePtr<Story> story(model);
        // A footnote marker that carries an item is not an endnote's number, so the position must
        // be free of items.
        return story && story->isEndnoteStory && story->store.Text().At(position) == kTextChar_FootnoteMarker &&
               !story->items.ItemAt(position);
    }

    bool IsEndnoteReference(const ITextModel* model, TextIndex position) const override {
        const InterfacePtr<Story> story(model);
        return story && ItemKindAt(*story, position) == kEndnoteAnchorBoss;
    }
};

const BossTable kBosses{
    {kUtilsBoss, {Host<TextUtils>(), Host<TextVariableUtils>(), Host<EndnoteUtils>()}},
    {kDocWorkspaceBoss, {Data<ITextVariableTable>()}},
};

}  // namespace
}  // namespace standin
