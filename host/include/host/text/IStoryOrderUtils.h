#pragma once

#include "host/core/InterfacePtr.h"

/// A view of a document that shows some of its stories one below the other, as the copy editor does.
class IStoryView : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0xA280};

    /// From top to bottom.
    virtual const std::vector<UID>& GetStories() const = 0;
    /// Whether it is the view that the user works in, and not the layout.
    virtual bool IsInFront() const = 0;
};

class IStoryOrderUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0xA27F};

    /// Nil for a document that has no such view. Without a document, that of the front document.
    virtual InterfacePtr<IStoryView> QueryStoryView(const UIDRef& document) const = 0;
    /// Whether the story's document has such a view, and the story is not in it.
    virtual bool IsStoryExcluded(const UIDRef& story) const = 0;
    /// Gives the document a view of these stories; none closes the view.
    virtual void ShowStories(const UIDRef& document, std::vector<UID> stories, bool inFront) = 0;
};
