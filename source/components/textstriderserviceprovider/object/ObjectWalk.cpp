/*
 * Finds the object strider, builds its options from the search settings, and steps it to the next
 * item that passes a filter.
 */
#include "object/ObjectWalk.h"

#include "StriderLookup.h"
#include "object/PageItemState.h"

InterfacePtr<IObjectStrider> LookUpObjectStrider() {
    return QueryStrider<IObjectStrider>(kObjectStriderService, kObjectStriderServiceProviderBoss);
}

ObjectStriderOptions MakeObjectStriderOptions(const IFindChangeOptions& options, FindChangeSearchMode mode,
                                              ObjectStriderScope scope) {
    const ObjectSearchType type = options.GetObjectType();
    // fTarget and fSelection keep their defaults; a selection scope needs fSelection filled in by
    // the caller.
    return {
        .fIncludeMasterPages = options.GetIncludeMasterPages(mode),
        .fIncludeLockedLayers = options.GetIncludeLockedLayersForFind(mode),
        .fIncludeHiddenLayers = options.GetIncludeHiddenLayers(mode),
        .fIncludeLockedStories = options.GetIncludeLockedStoriesForFind(mode),
        .fIncludeFootnotes = options.GetIncludeFootnotes(mode),
        .fObjectType = IsKnownObjectType(type) ? type : kObjectTypeAllFrames,
        .fScope = scope,
    };
}

UIDRef NextAcceptableItem(IObjectStrider& strider, ItemFilter filter) {
    // New spreads and documents are treated like plain steps. The item is tested for validity
    // because entering a document without items gives an invalid one while the walk goes on.
    for (UIDRef item; strider.Next(&item) != kObjectStriderDone;) {
        if (item && (filter.includeHidden || !IsItemHidden(item)) && (filter.includeLocked || !IsItemLocked(item))) {
            return item;
        }
    }
    return kInvalidUIDRef;
}
