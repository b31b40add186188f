/*
 * Tells whether a place in a story can be seen, and picks the message for a hit there.
 * DetermineIfTextIsHidden looks at a single position through the story's frame list, and
 * GetHitMessage turns its flags into a message. The last two functions ask only about hidden
 * frames, for a range or for a whole story; they give false in the copy editor.
 */
#include "service/HitVisibility.h"

#include "TextStriderIDs.h"
#include "host/core/Assert.h"
#include "host/core/Locale.h"
#include "host/core/Session.h"
#include "host/layout/PageItems.h"
#include "host/text/IFrameList.h"
#include "host/text/IStoryOrderUtils.h"
#include "host/text/OwnedItems.h"

namespace {

/// The copy editor shows text apart from its frames.
bool IsCopyEditor() {
    return WLocaleSetting::GetLocale().HasProduct(Product::kCopyEditor);
}

bool IsStoryViewInFront() {
    if (!IsCopyEditor()) return false;
    const auto view = UtilsBoss::QueryUtils<IStoryOrderUtils>()->QueryStoryView(kInvalidUIDRef);
    return view && view->IsInFront();
}

// A frame without a hierarchy counts as visible, and one without a layer is judged by its own
// hidden state alone.
bool IsInvisible(const UIDRef& frame) {
    const InterfacePtr<IHierarchy> hierarchy(frame);
    if (!hierarchy) return false;
    const InterfacePtr<ILayer> layer(frame.GetDataBase(), hierarchy->GetLayerUID());
    return (layer && !layer->IsVisible()) || UtilsBoss::QueryUtils<IPageItemUtils>()->IsHidden(frame);
}

bool IsOffPage(const UIDRef& frame) {
    const InterfacePtr<IHierarchy> hierarchy(frame);
    return hierarchy && InterfacePtr<IMasterSpread>(frame.GetDataBase(), hierarchy->GetSpreadUID()) &&
           !UtilsBoss::QueryUtils<IPageItemUtils>()->IsOnPage(frame);
}

/// Such a character takes no room, so it is not overset although no frame shows it.
bool AnchorsUnprintedText(const ITextModel* story, TextIndex at) {
    const ClassID kind = InterfacePtr<IOwnedItemStrand>(story)->GetOwnedItem(at).kind;
    return kind == kDeletedTextBoss || kind == kNoteBoss;
}

bool IsAnyFrameHidden(const IFrameList& frames, int32_t first, int32_t last) {
    // The state of the frames has no bearing on what this program shows.
    if (IsCopyEditor()) return false;
    const auto frameUtils = UtilsBoss::QueryUtils<ITextFrameUtils>();
    IDataBase* const database = GetDataBase(&frames);
    // Both ends are included, so a last index below the first means that no frame is tested.
    for (int32_t index = first; index <= last; ++index) {
        if (frameUtils->IsFrameHidden({database, frames.GetNthFrame(index).item})) return true;
    }
    return false;
}

}  // namespace

TextVisibility DetermineIfTextIsHidden(const ITextModel* story, TextIndex at) {
    const InterfacePtr<IFrameList> frames(story);
    // A story without a frame list gets no flag at all, not even overset.
    if (!frames) return {};
    const auto getFrame = [&](int32_t index) { return UIDRef(GetDataBase(story), frames->GetNthFrame(index).item); };

    // A negative index means that no frame shows the position.
    if (const int32_t index = frames->FindFrame(at); index >= 0) {
        const std::optional<StoryThread> thread = story->GetStoryThread(at);
        return {.inTable = thread && thread->kind == kTableCellBoss,
                .hidden = IsInvisible(getFrame(index)),
                .offPage = IsOffPage(getFrame(index))};
    }
    // Has to come before the text is called overset, since a note or deleted text is in no frame
    // either.
    if (AnchorsUnprintedText(story, at)) return {};
    const int32_t count = frames->GetFrameCount();
    // Overset text has no frame of its own, so the last one of the story stands in for it. The
    // count is tested first because a story without frames would give the index -1.
    return {.overset = true, .hidden = count > 0 && IsInvisible(getFrame(count - 1))};
}

MessageID GetHitMessage(const ITextModel* story, TextIndex at) {
    // In the story view the text can be read whatever its frames are like, so the hit gets the
    // same message as plainly visible text.
    if (IsStoryViewInFront()) return kFindChangeClientResultMsg2;
    const TextVisibility text = DetermineIfTextIsHidden(story, at);
    // The order decides which state is named if several apply: hidden comes before overset, and
    // overset before a table. Overset text behind a hidden last frame thus gets message 7, not 1.
    if (text.hidden) return text.offPage ? kFindChangeClientResultMsg8 : kFindChangeClientResultMsg7;
    if (text.overset) return text.offPage ? kFindChangeClientResultMsg6 : kFindChangeClientResultMsg1;
    if (text.inTable) return text.offPage ? kFindChangeClientResultMsg5 : kFindChangeClientResultMsg3;
    return text.offPage ? kFindChangeClientResultMsg4 : kFindChangeClientResultMsg2;
}

bool IsTextInHiddenFrame(const ITextModel* story, RangeData range) {
    // An empty or invalid range is an ordinary answer of "no", so it is sorted out before the
    // assertions.
    if (range.start == kInvalidTextIndex || range.Length() <= 0) return false;
    if (!Assert(story, "pModel") || !Assert(range.start >= 0, "startIndex >= 0")) return false;
    const InterfacePtr<IFrameList> frames(story);
    if (!frames) return false;
    const int32_t first = frames->FindFrame(range.start);
    // The end of the range is exclusive: for 10 to 15 the frames of 10 and 14 are looked up, and
    // those between them are tested too. A range that starts in overset text counts as not hidden.
    return first >= 0 && IsAnyFrameHidden(*frames, first, frames->FindFrame(range.end - 1));
}

bool HasHiddenFrame(const ITextModel* story) {
    const InterfacePtr<IFrameList> frames(story);
    // With no frames the last index is -1 and the answer is false.
    return frames && IsAnyFrameHidden(*frames, 0, frames->GetFrameCount() - 1);
}
