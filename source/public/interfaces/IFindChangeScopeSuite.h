#pragma once

#include "IStriderScopeFactoryUtils.h"

/// The host puts this on the selection manager: it knows which builder of the scope factory a kind of scope means for
/// the present selection.
class IFindChangeScopeSuite : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x4906};

    /// kSelectionScope with something selected that holds text, kStoryScope at a caret, else kDocumentScope.
    virtual FindChangeScope GetNarrowestScope() const = 0;
    /// Nil when the selection offers no scope of that kind.
    virtual InterfacePtr<ITextStriderScope> CreateScope(FindChangeScope kind,
                                                        const StriderScopeOptions& options) const = 0;
    virtual InterfacePtr<ITextStriderScope> CreateSelectionScope(const StriderScopeOptions& options) const = 0;
};
