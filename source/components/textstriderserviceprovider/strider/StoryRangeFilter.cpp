/*
 * Cuts out of a story's ranges the text that the options leave out. The text of excluded frames is
 * gathered first, then that of the items anchored in it, and both are cut; footnotes are looked up
 * afterwards, in what remains. The order of the ranges is kept throughout, as LeaveOut only
 * shortens, splits or drops them.
 */
#include "strider/StoryRangeFilter.h"

#include <algorithm>

#include "host/core/Assert.h"
#include "host/core/Locale.h"
#include "host/core/Session.h"
#include "host/layout/PageItems.h"
#include "host/text/IFrameList.h"
#include "host/text/OwnedItems.h"
#include "strider/StoryRangeLists.h"

namespace {

bool IsHidden(const UIDRef& frame, const ILayer* layer) {
    // An item may have no layer; then only its own state decides.
    return (layer && !layer->IsVisible()) || UtilsBoss::QueryUtils<IPageItemUtils>()->IsHidden(frame);
}

bool IsLocked(const UIDRef& frame, const ILayer* layer) {
    const InterfacePtr<IPageItemLock> lock(frame);
    if ((layer && layer->IsLocked()) || (lock && lock->IsPageItemLocked())) return true;
    // Except in the copy editor, the text of a hidden frame cannot be changed either.
    return !WLocaleSetting::GetLocale().HasProduct(Product::kCopyEditor) &&
           UtilsBoss::QueryUtils<ITextFrameUtils>()->IsFrameHidden(frame);
}

bool IsFrameExcluded(const UIDRef& frame, const StriderScopeOptions& options) {
    const InterfacePtr<IHierarchy> item(frame);
    // A frame without a place in the hierarchy cannot be judged, and its text stays.
    if (!item) return false;
    const InterfacePtr<ILayer> layer(frame.GetDataBase(), item->GetLayerUID());
    // Each test runs only if its option is off. A spread counts as a master if it has the
    // IMasterSpread interface.
    return (!options.fIncludeHiddenLayers && IsHidden(frame, layer)) ||
           (!options.fIncludeLockedLayers && IsLocked(frame, layer)) ||
           (!options.fIncludeMasterPages && InterfacePtr<IMasterSpread>(frame.GetDataBase(), item->GetSpreadUID()));
}

RangeList GetExcludedFrameText(const UIDRef& story, const StriderScopeOptions& options) {
    const InterfacePtr<IFrameList> frames(story);
    // With all three options on no frame can be excluded, which saves the walk through them.
    if (!frames || (options.fIncludeMasterPages && options.fIncludeLockedLayers && options.fIncludeHiddenLayers)) {
        return {};
    }
    RangeList excluded;
    for (int32_t index = 0; index < frames->GetFrameCount(); ++index) {
        const TextFrame frame = frames->GetNthFrame(index);
        if (IsFrameExcluded({story.GetDataBase(), frame.item}, options)) excluded.push_back(frame.range);
    }
    return excluded;
}

/// The text of the items that are anchored in `ranges`, and of all that is anchored in those in turn.
RangeList GetOwnedItemText(const UIDRef& story, const RangeList& ranges, bool footnotesOnly) {
    const InterfacePtr<IOwnedItemStrand> strand(story);
    // The test for empty ranges comes first, so a missing strand is reported only when it is
    // needed.
    if (ranges.empty() || !Assert(strand, "Cannot access owned item strand.")) return {};
    RangeList texts;
    // `range` is a copy on purpose: in the second loop it comes from `texts`, and push_back may
    // move the elements while it is still in use.
    const auto collect = [&](RangeData range, bool onlyFootnotes) {
        for (const OwnedItem& item : strand->CollectOwnedItems(range)) {
            if (onlyFootnotes && item.kind != kFootnoteBoss) continue;
            const InterfacePtr<IOwnedText> text(story.GetDataBase(), item.uid);
            if (text) texts.push_back(text->GetTextRange());
        }
    };
    // `footnotesOnly` holds for this first level only. A table or note inside a footnote that was
    // found goes with it, so the next loop passes false.
    for (const RangeData& range : ranges) collect(range, footnotesOnly);
    // Walked by index: collect appends the texts nested in each text.
    // NOLINTNEXTLINE(modernize-loop-convert): the loop body grows the list, which moves its elements.
    for (size_t index = 0; index < texts.size(); ++index) collect(texts[index], false);
    return texts;
}

}  // namespace

RangeList RemoveExcludedText(const UIDRef& story, const RangeList& ranges, const StriderScopeOptions& options) {
    const RangeList frameText = GetExcludedFrameText(story, options);
    const RangeList shown = LeaveOut(LeaveOut(ranges, frameText), GetOwnedItemText(story, frameText, false));
    // Only footnotes anchored in `shown` go. If the ranges hold nothing but a footnote's own text,
    // its anchor lies outside them and the text stays.
    return options.fIncludeFootnotes ? shown : LeaveOut(shown, GetOwnedItemText(story, shown, true));
}
