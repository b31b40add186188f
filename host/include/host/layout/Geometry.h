#pragma once

#include "host/command/ICommand.h"

/// In points, with y growing downward.
struct ZQRect {
    ZQPoint leftTop;
    ZQPoint rightBottom;

    ZQReal Width() const { return rightBottom.x - leftTop.x; }
    ZQReal Height() const { return rightBottom.y - leftTop.y; }
    ZQPoint LeftBottom() const { return {leftTop.x, rightBottom.y}; }
    ZQPoint GetCenter() const { return {leftTop.x + Width() / 2, leftTop.y + Height() / 2}; }
};

/// On page items and graphics.
class IGeometry : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x16C8};

    virtual ZQRect GetBoundingBox() const = 0;
};

class IFrameFittingUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x2C56};

    /// Lays the graphic of each frame out anew, so that the frame's crops are what sticks out. The crops stay as they
    /// are.
    virtual InterfacePtr<ICommand> CreateRefitCommand(const UIDList& frames) const = 0;
};
