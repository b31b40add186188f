#pragma once

#include "host/text/ITextModel.h"

class ITextUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x28A};

    /// Appends `range` in reading order: it is cut behind each anchor of a footnote, table or note, and that item's
    /// threads stand there, whole and cut in the same way. An empty range gives itself.
    virtual void CollectWalkableRanges(const ITextModel* story, RangeData range, RangeList& out) const = 0;

    /// Narrows a range that is about to be replaced so that it neither begins nor ends with the anchor of a note or of
    /// hidden text, and answers whether it did.
    virtual bool ExcludeOuterNoteAnchors(const ITextModel* story, RangeData& range) const = 0;

    /// Whether the name is one of those that fonts give their plain face: "Regular", "Roman" and the like.
    virtual bool IsPlainStyleName(std::string_view styleName) const = 0;
};
