/*
 * Works out the bounding box of page items and graphics from their stored position and size, and
 * refits graphics to their frames through an undoable-style command object that runs Refit on each
 * frame.
 */
#include "host/layout/Geometry.h"

#include "command/ActionCommand.h"
#include "core/BossTable.h"
#include "host/core/Session.h"
#include "host/layout/PageItemAttributeIDs.h"
#include "layout/ItemProperties.h"
#include "layout/Layout.h"

namespace standin {
namespace {

class Geometry final : public CZQUnknown<IGeometry> {
public:
    using CZQUnknown::CZQUnknown;

    // Worked out anew on each call, so a changed position or size shows at once.
    ZQRect GetBoundingBox() const override {
        const InterfacePtr<ItemProperties> item(this);
        const auto corner = item->GetAs<ZQPoint>(kPositionAttrBoss);
        return {corner,
                {corner.x + item->GetAs<ZQReal>(kWidthAttrBoss), corner.y + item->GetAs<ZQReal>(kHeightAttrBoss)}};
    }
};

// Crops are the parts of the graphic beyond the frame's edges. With the frame at x 10, width 100,
// left crop 5 and right crop 15, the graphic goes to x 5 with width 120. Frames without a graphic
// are left alone.
void Refit(const UIDRef& frame) {
    const InterfacePtr<IFrameContent> content(frame);
    if (!content || content->GetContentKind() != FrameContentKind::kGraphic) return;

    const InterfacePtr<ItemProperties> crops(frame);
    const auto left = crops->GetAs<ZQReal>(kLeftCropAttrBoss);
    const auto top = crops->GetAs<ZQReal>(kTopCropAttrBoss);
    const ZQRect box = InterfacePtr<IGeometry>(frame)->GetBoundingBox();
    // The crops belong to the frame, but the result is set on its first child, which a frame of
    // kind kGraphic must have.
    const InterfacePtr<ItemProperties> graphic(frame.GetDataBase(),
                                               InterfacePtr<IHierarchy>(frame)->GetChildren().front());
    graphic->Set(kPositionAttrBoss, ZQPoint{box.leftTop.x - left, box.leftTop.y - top});
    graphic->Set(kWidthAttrBoss, left + box.Width() + crops->GetAs<ZQReal>(kRightCropAttrBoss));
    graphic->Set(kHeightAttrBoss, top + box.Height() + crops->GetAs<ZQReal>(kBottomCropAttrBoss));
}

class FrameFittingUtils final : public CZQUnknown<IFrameFittingUtils> {
public:
    using CZQUnknown::CZQUnknown;

    InterfacePtr<ICommand> CreateRefitCommand(const UIDList& frames) const override {
        // The list is copied into the command, which may run after the caller's list is gone.
        return MakeCommand("Fit Content", [frames] {
            for (const UID frame : frames) Refit({frames.GetDataBase(), frame});
            return kSuccess;
        });
    }
};

const BossTable kItemBosses(kPageItemBosses, {Host<Geometry>()});
const BossTable kContentBosses(kGraphicBosses, {Host<Geometry>()});
const BossTable kBosses{{kUtilsBoss, {Host<FrameFittingUtils>()}}};

}  // namespace
}  // namespace standin
