/*
 * Reads and writes settings of the story behind a text frame. Write first sets aside the frames
 * whose story is locked and hands the rest to the inherited Write, for which FindHolder leads from
 * frame to story. The switch and grid routes add rules for the value on top of this.
 */
#include "object/ofc/StoryRoutes.h"

#include "host/attribute/Resources.h"
#include "host/layout/PageItems.h"

namespace {

constexpr int32_t kOff = 0;
constexpr int32_t kOn = 1;

}  // namespace

UID StorySettingRoute::FindHolder(const UIDRef& item) const {
    const InterfacePtr<ITextFrame> frame(item);
    return frame ? frame->GetStoryUID() : kInvalidUID;
}

bool StorySettingRoute::Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const {
    UIDList open(items.GetDataBase());
    for (const UID item : items) {
        // A text frame answers for the lock of its story.
        const InterfacePtr<IItemLock> storyLock(items.GetDataBase(), item);
        (storyLock && storyLock->IsLocked() ? skipped : open).Append(item);
    }
    if (open.IsEmpty()) return false;
    return SettingRoute::Write(open, value, skipped);
}

AttributeValue StorySwitchRoute::Decode(const IItemSettings& settings) const {
    // A missing field reads as 0, and so does a stored 2.
    return settings.GetOr(GetAttribute(), kOff) == kOn ? kOn : kOff;
}

AttributeBossList StorySwitchRoute::Encode(const AttributeValue& value) const {
    return {{GetAttribute(), std::get<int32_t>(value) == kOn ? kOn : kOff}};
}

bool NamedGridRoute::Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const {
    const InterfacePtr<IWorkspace> workspace = QueryWorkspaceOf(items.GetDataBase());
    // An unknown grid name skips all items before any lock is looked at, so no story is left with
    // its frame grid on and no grid.
    if (!workspace || !workspace->Find(ResourceKind::kNamedGrid, std::get<ZQString>(value)))
        return SkipAll(items, skipped);
    return StorySettingRoute::Write(items, value, skipped);
}

AttributeBossList NamedGridRoute::Encode(const AttributeValue& value) const {
    return {{kFrameGridAttrBoss, kOn}, {GetAttribute(), value}};
}
