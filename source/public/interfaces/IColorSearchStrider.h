#pragma once

#include "host/core/InterfacePtr.h"
#include "host/text/RangeData.h"

class IFindChangeColorData;
class IObjectStrider;
class ITextStrider;

/// The protocol under which the colour commands announce their outcome on the subject of the strider's boss.
inline constexpr ZQIID IID_ICOLORSEARCHEVENTS{0x842E};

enum ColorSearchStriderState : int32_t {
    kColorSearchNothingFound,  ///< by this step
    kColorSearchObjectHit,
    kColorSearchTextHit,
    kColorSearchTableHit,
    kColorSearchFinished,
    kColorSearchNotStarted,
};

/// The session's search for a swatch: it walks page items and text side by side and merges their hits.
class IColorSearchStrider : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x842B};

    /// Prepares both sides for a new search, from the session's options.
    virtual void Start() = 0;
    /// Confines the searches that start from now on to one document, whatever the scope; kInvalidUIDRef lifts that.
    virtual void SetTargetDocument(const UIDRef& document) = 0;
    /// Goes to the next hit and writes it into `data`. It starts a search when none is under way.
    virtual ColorSearchStriderState FindNext(IFindChangeColorData* data) = 0;
    /// Changes the current hit, and answers whether anything was applied.
    virtual bool Replace(IFindChangeColorData* data) = 0;
    /// Ends the search, and stops the text strider. The state keeps its value.
    virtual void Reset() = 0;

    virtual ColorSearchStriderState GetState() const = 0;
    /// Without a story unless the hit is in text or a table.
    virtual Quillara::TextRange GetTextHitRange() const = 0;
    /// The page item or the story of the hit.
    virtual UIDRef GetFoundItem() const = 0;
    /// Unless `silent`, it asks the user before the colour of a footnote rule is changed.
    virtual bool CanChange(bool silent) = 0;
    virtual bool IsLinkedAssetHit() const = 0;

    virtual InterfacePtr<ITextStrider> QueryTextStrider() const = 0;
    virtual InterfacePtr<IObjectStrider> QueryObjectStrider() const = 0;
};
