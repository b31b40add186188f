#pragma once

#include "IStriderScopeFactoryUtils.h"
#include "host/text/ITextModel.h"

/// Fills a new scope, which it keeps write-locked until it is finished. Every list of ranges passes the factory's
/// filter. A story that is skipped for being locked, or that has no text model, is passed over.
class ScopeBuilder {
public:
    ScopeBuilder(const IStriderScopeFactoryUtils& factory, const StriderScopeOptions& options);

    /// In the order given, whatever the direction.
    void AddRanges(const UIDRef& story, const RangeList& ranges);
    void AddStoriesWithRanges(IDataBase* database, const std::vector<UID>& stories);
    /// With `join` the pieces that meet at the selection become one, which is walked from its beginning.
    void AddWrapAroundRanges(const UIDRef& story, const RangeList& selection, bool join);
    void AddRangesToStoryEnd(const UIDRef& story, const RangeList& selection);

    void AddWholeDocument(const UIDRef& document);
    /// Once round `story` from the selection, then the document's other stories.
    void AddDocumentFromStory(const UIDRef& document, const UIDRef& story, const RangeList& selection);

    /// Nil if no scope could be made.
    InterfacePtr<ITextStriderScope> Finish(FindChangeScope kind = kDefaultScope);

private:
    InterfacePtr<ITextModel> QueryModelToAdd(const UIDRef& story) const;
    RangeList Filter(const UIDRef& story, const RangeList& ranges) const;
    void AddInWalkOrder(const UIDRef& story, RangeList ranges);
    void Add(const UIDRef& story, const RangeList& ranges);

    const IStriderScopeFactoryUtils& fFactory;
    const StriderScopeOptions fOptions;
    InterfacePtr<ITextStriderScope> fScope;
    const IDataBase* fLastDataBase = nullptr;
};
