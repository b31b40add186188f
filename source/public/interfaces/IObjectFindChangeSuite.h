#pragma once

#include "FindChangeTypes.h"
#include "host/command/ICommand.h"

inline constexpr ZQIID IID_IOBJECTFINDCHANGESUITE{0x8428};

/// On the selection manager: runs an object command over the selected page items.
class IObjectFindChangeSuite : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IOBJECTFINDCHANGESUITE;

    /// With `restart` the walk begins anew from the selection. The command's outcome is written to `item`, `count` and
    /// `result`; they stay as they are for a selection that holds no page items to search. The caller keeps its
    /// reference to the command. False if no suite serves the selection.
    virtual bool FindInSelection(ICommand* command, UIDRef& item, int32_t& count, bool restart,
                                 FindChangeResult& result) = 0;
    virtual bool CanFindInSelection() const = 0;
};
