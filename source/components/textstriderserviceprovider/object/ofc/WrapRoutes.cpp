/*
 * Settles whether a wrap setting is taken from a frame or from the graphic inside it, and converts
 * offsets to and from their stored form. Offsets are sought more widely than they are changed:
 * Matches tries both objects, while FindHolder names one.
 */
#include "object/ofc/WrapRoutes.h"

#include <algorithm>

#include "host/core/ObjectModel.h"
#include "host/layout/PageItems.h"

UID GraphicWrapRoute::FindHolder(const UIDRef& item) const {
    const InterfacePtr<IFrameContent> content(item);
    return content && content->GetContentKind() == FrameContentKind::kGraphic ? GetFirstChild(item) : item.GetUID();
}

bool ContourTypeRoute::Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const {
    for (const UID item : items) {
        const InterfacePtr<IItemSettings> contour = QuerySettings({items.GetDataBase(), item});
        // A contour needs a path: where none is chosen yet, it takes the first.
        const int32_t path = contour ? std::max(contour->GetOr(kWrapContourPathAttrBoss, kNoContourPath), 0) : 0;
        // Type and path go to the contour's own object in one Apply. A path already chosen, such
        // as 2, stays as it is.
        if (!contour ||
            !Apply(UIDList(GetUIDRef(contour)), {{GetAttribute(), value}, {kWrapContourPathAttrBoss, path}})) {
            skipped.Append(item);
        }
    }
    return true;
}

bool WrapOffsetRoute::Matches(const UIDRef& item, const ValueTest& test) const {
    const auto passes = [&](UID holder) {
        const InterfacePtr<IItemSettings> wrap(item.GetDataBase(), holder, kTextWrap.settings);
        return wrap && test(Decode(*wrap));
    };
    // The class is named to bypass the override below, which gives the graphic only while the text
    // follows its contour.
    const UID graphic = GraphicWrapRoute::FindHolder(item);
    // Without a graphic both holders are the frame, which is then tested only once.
    return passes(graphic) || (graphic != item.GetUID() && passes(item.GetUID()));
}

UID WrapOffsetRoute::FindHolder(const UIDRef& item) const {
    const InterfacePtr<IItemSettings> wrap(item, kTextWrap.settings);
    const bool followsContour = wrap && wrap->GetOr(kWrapModeAttrBoss, 0) == kWrapAroundContour;
    return followsContour ? GraphicWrapRoute::FindHolder(item) : item.GetUID();
}

AttributeValue WrapOffsetRoute::Decode(const IItemSettings& settings) const {
    // With uniform offsets the top one counts for every side: if top is 12 and left is 5, the left
    // offset reads as 12.
    return settings.Get(settings.GetOr(kWrapUniformOffsetsAttrBoss, false) ? kWrapTopOffsetAttrBoss : GetAttribute());
}

AttributeBossList WrapOffsetRoute::Encode(const AttributeValue& value) const {
    // The wrap command reads this distance as "leave the side as it is": it would store nothing.
    return IsSameValue(value, kKeepWrapOffset) ? AttributeBossList() : GraphicWrapRoute::Encode(value);
}
