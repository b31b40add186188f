/*
 * Fills a scope story by story: the ranges of each are worked out, filtered by the factory and
 * passed to Add, through which every document and story enters the scope. Ranges derived from the
 * story are reversed for a backward walk, those given outright are not. The constructor locks the
 * scope for writing, and Finish unlocks it and gives it away, so Finish has to be the last call.
 */
#include "strider/ScopeBuilder.h"

#include "TextStriderIDs.h"
#include "host/core/Assert.h"
#include "host/core/ObjectModel.h"
#include "host/database/IDataBase.h"
#include "host/layout/IDocument.h"
#include "strider/StoryOrder.h"
#include "strider/StoryRangeLists.h"

// The factory is held by reference and must outlive the builder; the options are copied.
ScopeBuilder::ScopeBuilder(const IStriderScopeFactoryUtils& factory, const StriderScopeOptions& options)
    : fFactory(factory), fOptions(options), fScope(CreateObject<ITextStriderScope>(kStriderScopeBoss)) {
    if (Assert(fScope, "Cannot instantiate ITextStriderScope off of kStriderScopeBoss")) {
        fScope->Lock(kStriderScopeWriteLocked);
    }
}

void ScopeBuilder::AddRanges(const UIDRef& story, const RangeList& ranges) {
    // These are walked in the order given, whichever the direction.
    StriderScopeOptions inGivenOrder = fOptions;
    // The filter reads the options too, so it is not enough to go round AddInWalkOrder.
    inGivenOrder.fSearchBackwards = false;
    if (QueryModelToAdd(story)) Add(story, fFactory.FilterStoryRanges(story, ranges, inGivenOrder));
}

void ScopeBuilder::AddStoriesWithRanges(IDataBase* database, const std::vector<UID>& stories) {
    for (const UID uid : stories) {
        const UIDRef story(database, uid);
        if (const auto model = QueryModelToAdd(story)) AddInWalkOrder(story, Filter(story, GetThreadRanges(*model)));
    }
}

void ScopeBuilder::AddWrapAroundRanges(const UIDRef& story, const RangeList& selection, bool join) {
    const auto model = QueryModelToAdd(story);
    if (!model) return;
    const RangeList ranges = Filter(story, GetWrapAroundRanges(*model, selection, fOptions.fSearchBackwards));
    // Joined after filtering, so pieces that are parted by text left out stay apart, and before
    // any reversal. {40, 100}, {0, 40} becomes {0, 100}.
    AddInWalkOrder(story, join ? JoinTouchingRanges(ranges) : ranges);
}

void ScopeBuilder::AddRangesToStoryEnd(const UIDRef& story, const RangeList& selection) {
    const auto model = QueryModelToAdd(story);
    if (!model) return;
    AddInWalkOrder(story, Filter(story, GetRangesToStoryEnd(*model, selection, fOptions.fSearchBackwards)));
}

void ScopeBuilder::AddWholeDocument(const UIDRef& document) {
    const InterfacePtr<IDocument> layout(document);
    if (!Assert(layout, "pDoc nil")) return;
    // The filter judges hidden and locked layers by the frames that hold the text, so the layout
    // is prepared before any story is filtered.
    if (!fOptions.fIncludeHiddenLayers || !fOptions.fIncludeLockedLayers) layout->PrepareLayout();
    AddStoriesWithRanges(document.GetDataBase(), CollectDocumentStories(document, fOptions, kInvalidUID));
}

void ScopeBuilder::AddDocumentFromStory(const UIDRef& document, const UIDRef& story, const RangeList& selection) {
    if (!IsStoryExcludedByHost(story)) AddWrapAroundRanges(story, selection, false);
    std::vector<UID> others = CollectDocumentStories(document, fOptions, story.GetUID());
    // The start story comes first in the list and has been dealt with above, so it would otherwise
    // be walked twice. From B in A, B, C, a forward walk goes on with C and A.
    std::erase(others, story.GetUID());
    AddStoriesWithRanges(document.GetDataBase(), others);
}

InterfacePtr<ITextStriderScope> ScopeBuilder::Finish(FindChangeScope kind) {
    if (!fScope) return nullptr;
    fScope->Unlock();
    InterfacePtr<IIntData>(fScope)->Set(kind);
    return std::move(fScope);
}

InterfacePtr<ITextModel> ScopeBuilder::QueryModelToAdd(const UIDRef& story) const {
    // The test for the scope comes first: if none could be made, no story gets through and nothing
    // is added.
    if (!fScope || !Assert(story, "No text story available") || IsLockedStorySkipped(story, fOptions)) return nullptr;
    InterfacePtr<ITextModel> model(story);
    Assert(model, "StriderScopeFactoryUtils - missing IID_ITEXTMODEL");
    return model;
}

RangeList ScopeBuilder::Filter(const UIDRef& story, const RangeList& ranges) const {
    return fFactory.FilterStoryRanges(story, ranges, fOptions);
}

void ScopeBuilder::AddInWalkOrder(const UIDRef& story, RangeList ranges) {
    // Only the order of the ranges turns round; each keeps its start and end.
    if (fOptions.fSearchBackwards) std::ranges::reverse(ranges);
    Add(story, ranges);
}

void ScopeBuilder::Add(const UIDRef& story, const RangeList& ranges) {
    // Comes before anything is added, so a story that is filtered out entirely leaves no slot and
    // no document behind.
    if (ranges.empty()) return;
    IDataBase* database = story.GetDataBase();
    // Compares with the last story's database only, so the stories of one document should come in
    // a row: databases A, A, B, A make three calls to AddDocument.
    if (std::exchange(fLastDataBase, database) != database) fScope->AddDocument(database->GetRoot());
    fScope->AddStory(story.GetUID());
    fScope->AddRanges(ranges);
}
