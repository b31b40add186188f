#pragma once

#include "IFindChangeOptions.h"
#include "IObjectStrider.h"

// For everyone who drives the object strider.

/// The session's; nil, with an assertion, when there is none.
InterfacePtr<IObjectStrider> LookUpObjectStrider();

/// The include flags of `mode` and the object type, over `scope`. An unknown object type means all frames.
ObjectStriderOptions MakeObjectStriderOptions(const IFindChangeOptions& options, FindChangeSearchMode mode,
                                              ObjectStriderScope scope);

/// The strider goes by layers. These say whether an item that is itself hidden or locked is taken too.
struct ItemFilter {
    bool includeHidden = false;
    bool includeLocked = false;

    static ItemFilter Of(const IFindChangeOptions& options, FindChangeSearchMode mode) {
        return {options.GetIncludeHiddenLayers(mode), options.GetIncludeLockedLayersForFind(mode)};
    }
};

/// Advances to the next item that passes the filter; kInvalidUIDRef when the walk is done.
UIDRef NextAcceptableItem(IObjectStrider& strider, ItemFilter filter);
