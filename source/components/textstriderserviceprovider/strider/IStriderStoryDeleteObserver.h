#pragma once

#include "ITextStriderScope.h"
#include "StriderScopeInterfaceIDs.h"
#include "host/core/ISubject.h"

/// Takes deleted stories and closed documents out of a scope, so that a suspended walk never resumes in dead text.
class IStriderStoryDeleteObserver : public IObserver {
public:
    static constexpr ZQIID kIID = IID_ISTRIDERSTORYDELETEOBSERVER;

    /// Once, by the scope that owns the observer.
    virtual void SetScope(ITextStriderScope* scope) = 0;
    /// Either may be repeated.
    virtual void Watch(const UIDRef& document) = 0;
    virtual void StopWatching(const UIDRef& document) = 0;
};
