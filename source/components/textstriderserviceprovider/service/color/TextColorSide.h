#pragma once

#include "IFindChangeColorData.h"
#include "IFindChangeOptions.h"
#include "ITextStrider.h"
#include "ITextStriderColorClient.h"

struct TextColorHit {
    Quillara::TextRange range;
    ClassID attribute;
    /// Empty unless the colour is that of a table or cell.
    GridArea cells;
};

/// The text half of one colour search: a forward walk of the session's text strider with a colour client.
class TextColorSide {
public:
    /// Has nothing to search.
    TextColorSide() = default;
    /// Over `targetDocument`, or without one over the colour mode's scope. Ends any walk under way.
    TextColorSide(InterfacePtr<ITextStrider> strider, const IFindChangeOptions& options, const UIDRef& targetDocument);

    bool IsDone() const { return fDone; }
    /// Without a story when there is no further hit.
    TextColorHit FindNext(const IFindChangeColorData& data);
    /// Changes the last hit, and answers whether anything was applied.
    bool Replace(const IFindChangeColorData& data);

private:
    /// Another search may have taken the strider over.
    bool IsOwnWalkSuspended() const;
    void Walk(FindChangeActionKind action, const IFindChangeColorData& data);

    InterfacePtr<ITextStrider> fStrider;
    InterfacePtr<ITextStriderColorClient> fClient;
    InterfacePtr<ITextStriderScope> fScope;  // until the walk begins
    bool fDone = true;
};
