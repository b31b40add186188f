#pragma once

#include "FindChangeTypes.h"
#include "host/core/InterfacePtr.h"

inline constexpr ZQIID IID_IOBJECTSTRIDER{0x8420};
/// The protocol under which the object commands announce their outcome on the subject of the strider's boss.
inline constexpr ZQIID IID_IOBJECTSTRIDEREVENTS{0x8427};

constexpr bool IsKnownObjectType(ObjectSearchType type) {
    return type >= kObjectTypeAllFrames && type <= kObjectTypeUnassignedFrames;
}

enum ObjectStriderScope : int32_t {
    kObjectStriderAllDocuments,  ///< beginning with the front document
    kObjectStriderDocument,      ///< `fTarget`, or without one the front document
    kObjectStriderSelection,     ///< `fSelection`
};

struct ObjectStriderOptions {
    bool fIncludeMasterPages = true;
    bool fIncludeLockedLayers = true;
    bool fIncludeHiddenLayers = true;
    bool fIncludeLockedStories = true;
    bool fIncludeFootnotes = true;
    ObjectSearchType fObjectType = kObjectTypeAllFrames;
    ObjectStriderScope fScope = kObjectStriderDocument;
    UIDRef fTarget;
    UIDList fSelection;
};

enum ObjectStriderStatus : int32_t {
    kObjectStriderDone = 1,
    kObjectStriderNextItem = 2,
    kObjectStriderNextSpread = 4,
    kObjectStriderNextDocument = 5,  ///< comes with an item without UID when that document yields none
};

/// The session's cursor over page items: spread by spread, document by document. It does no matching. A closed
/// document or a deleted item yields nothing.
///
///     strider->SetOptions(options);
///     for (UIDRef item; strider->Next(&item) != kObjectStriderDone;) {
///         if (item) ...
///     }
class IObjectStrider : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IOBJECTSTRIDER;

    /// Discards the walk under way, whoever began it, and prepares another.
    virtual void SetOptions(ObjectStriderOptions options) = 0;
    /// When done it leaves `item` alone. A walk of documents then starts over; that of a selection stays done.
    virtual ObjectStriderStatus Next(UIDRef* item) = 0;
    /// What Next last handed out; nothing once the walk is done or the item is gone.
    virtual UIDRef GetCurrentItem() const = 0;
    virtual UIDRef GetCurrentSpread() const = 0;
    /// Always false.
    virtual bool Reserved() const = 0;
    /// Makes the walk pass over a spread of the current document. False if it was visited or marked already.
    virtual bool MarkSpreadVisited(const UIDRef& spread) = 0;
    /// Makes the walk go round the current spread once more, beginning at `item`. False if the item is not on it.
    virtual bool AppendWrapFrom(const UIDRef& item) = 0;
};
