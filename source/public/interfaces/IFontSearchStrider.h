#pragma once

#include "host/font/IPageItemFontUtils.h"
#include "host/text/RangeData.h"

enum FontSearchState : int32_t {
    kFontSearchNothingFound,
    kFontSearchPageItemHit,
    kFontSearchTextHit,
    kFontSearchExhausted,
    kFontSearchNotStarted,
};

/// The session's search for a font, through the text and the page items of one document side by side. Of a hit in a
/// story and a page item, the one with the lower UID comes first.
///
///     strider->FindChangeFont(document, font);
///     if (strider->FindNext() == kFontSearchTextHit) Show(strider->GetTextHitRange());
class IFontSearchStrider : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x842A};

    /// Before every FindNext. The search goes on if it is for the same font and document, and is neither used up nor
    /// invalidated, and nobody else has taken the text strider. Otherwise it begins at the top.
    virtual void FindChangeFont(const UIDRef& document, const FontChoice& font) = 0;
    virtual FontSearchState FindNext() = 0;
    /// Forgets the current hit, and makes the next search a new one.
    virtual void Invalidate() = 0;

    virtual FontSearchState GetState() const = 0;
    /// Each is empty unless the state is that kind of hit.
    virtual Quillara::TextRange GetTextHitRange() const = 0;
    virtual UIDRef GetFoundPageItem() const = 0;

    /// Those of the front document.
    virtual UIDList CollectPageItemsWithFont(const FontChoice& font) const = 0;
};
