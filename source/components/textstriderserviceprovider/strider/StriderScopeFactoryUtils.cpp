/*
 * Builds the scopes that a search walks, out of a selection, a story, documents, ranges or an XML
 * element. Requests that start from a selection go to its suite. The other Create methods check
 * what they are given, answer nil when it cannot be walked, and otherwise feed stories and ranges
 * to a ScopeBuilder, whose Finish gives the scope. Two of them pass Finish a kind of their own,
 * and SetScopeKind can later switch a suspended walk between a story and the rest of it.
 */
#include <unordered_set>

#include "IFindChangeOptions.h"
#include "IFindChangeScopeSuite.h"
#include "ITextStrider.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/Assert.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "host/core/UnicodeClass.h"
#include "host/database/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/selection/ISelection.h"
#include "host/text/ITextRangeSource.h"
#include "host/text/ITextStrand.h"
#include "host/text/OwnedItems.h"
#include "host/xml/XMLElements.h"
#include "plugins/FactoryRecord.h"
#include "search/PerlClasses.h"
#include "strider/AnchorJoins.h"
#include "strider/ScopeBuilder.h"
#include "strider/StoryOrder.h"
#include "strider/StoryRangeFilter.h"
#include "strider/StoryRangeLists.h"

namespace {

// These match between two characters, so whether they match where a range begins depends on the
// text before it.
constexpr WideStringView kWordAnchors[] = {U"\\b", U"\\<"};

/// Empty unless the session is in GREP mode.
WideString GetSessionPattern() {
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    return options && options->GetSearchMode() == kGrepSearchMode ? options->GetFindString(kGrepSearchMode) : U"";
}

bool HasWordAnchor(WideStringView pattern) {
    // An anchor counts wherever it stands, so `cat\b` passes here but not in BeginsWithWordAnchor.
    return std::ranges::any_of(kWordAnchors, [pattern](WideStringView anchor) { return Contains(pattern, anchor); });
}

bool BeginsWithWordAnchor(WideStringView pattern) {
    // One opening parenthesis is looked through: `(\bcat)` begins with an anchor, `((\bcat))` does
    // not.
    if (pattern.starts_with(U'(')) pattern.remove_prefix(1);
    return std::ranges::any_of(kWordAnchors, [pattern](WideStringView anchor) { return pattern.starts_with(anchor); });
}

/// A search that began inside a word would take that place for the word's start, so it begins at the word's end.
RangeList SkipRestOfWord(const ITextModel& story, const RangeList& selection) {
    // The selection must not be empty; CreateToEndOfStoryScope checks that before it calls. In
    // "cat sat", a start of 2 follows the word character "a", so the loop passes "t" and the
    // answer is the empty range at 3. A start of 3 stays where it is, because a space follows, and
    // a start of 4 returns at once, because a space precedes it. In both cases the selection comes
    // back unchanged.
    const StoryText text = InterfacePtr<ITextStrand>(&story)->GetText();
    TextIndex position = selection.front().start;
    if (!IsPerlWordCharacter(text.At(position - 1))) return selection;
    // The scan stops at the thread's end, since the text after it belongs to another thread and
    // cannot continue the word.
    const TextIndex threadEnd = story.GetSpan(position).end;
    while (position < threadEnd && IsPerlWordCharacter(text[position])) ++position;
    // One empty range is enough to replace a selection of several: the list to the story's end is
    // built from where the selection starts.
    return position == selection.front().start ? selection : RangeList{{position, position}};
}

InterfacePtr<IFindChangeScopeSuite> QueryActiveSuite() {
    return InterfacePtr<IFindChangeScopeSuite>(UtilsBoss::QueryUtils<ISelectionUtils>()->QueryActiveSelection());
}

bool IsDocument(const UIDRef& document) {
    return InterfacePtr<IDocument>(document) && InterfacePtr<IStoryList>(document);
}

InterfacePtr<IStoryList> QueryStoryList(IDataBase* database) {
    // A missing database or root is quietly answered with nil, while a root that has no story list
    // asserts.
    if (!database || !database->GetRootUID()) return nullptr;
    InterfacePtr<IStoryList> stories(database->GetRoot());
    Assert(stories, "pDocStoryList");
    return stories;
}

/// For the builders of one story: nil when it is not to be walked.
InterfacePtr<ITextModel> QueryWalkableStory(const UIDRef& story, const StriderScopeOptions& options) {
    InterfacePtr<ITextModel> model(story);
    if (!model || IsLockedStorySkipped(story, options)) return nullptr;
    const auto stories = QueryStoryList(story.GetDataBase());
    // A negative index means that the document does not list the story. That asserts, whereas a
    // story that is locked or excluded by the host is refused without complaint.
    if (!stories || !Assert(stories->GetStoryIndex(story.GetUID()) >= 0, "Story not accessible")) return nullptr;
    return IsStoryExcludedByHost(story) ? nullptr : model;
}

/// Those of `candidates` that the document lists and the host shows, each once.
std::vector<UID> KeepAccessibleStories(const IStoryList& stories, const UIDList& candidates) {
    std::vector<UID> kept;
    std::unordered_set<UID> seen;
    for (const UID story : candidates) {
        if (stories.GetStoryIndex(story) < 0 || IsStoryExcludedByHost({candidates.GetDataBase(), story})) continue;
        // The first occurrence decides the order: 7, 9, 7 gives 7, 9. Stories that fail the tests
        // above never reach the set.
        if (seen.insert(story).second) kept.push_back(story);
    }
    return kept;
}

std::vector<UIDRef> GetOpenDocuments(const UIDRef& first, bool backward) {
    const auto documents = QuerySessionInterface<IDocumentList>();
    return documents ? InWalkOrder(documents->GetDocuments(), first, backward) : std::vector<UIDRef>();
}

class CollectXMLStories final : public IXMLUtils::IXMLCallback {
public:
    explicit CollectXMLStories(IDataBase* database) : fStories(database) {}

    bool Visit(const IXMLElement& element) override {
        const UID content = element.GetContentReference().GetUID();
        // Content that is not a story has no text model and is passed over. A story met twice is
        // appended twice; KeepAccessibleStories drops the repeat.
        if (InterfacePtr<ITextModel>(fStories.GetDataBase(), content)) fStories.Append(content);
        return false;
    }
    const UIDList& GetStories() const { return fStories; }

private:
    UIDList fStories;
};

/// Empty for an element without text of its own; nothing when its table is gone.
std::optional<RangeData> GetElementText(const XMLReference& element, const XMLContentReference& content) {
    // The kind of content decides where the range comes from: a table's text is that of the owned
    // item, a cell is looked up in its table, and other elements are asked for their span in the
    // text.
    if (content.IsTable()) return InterfacePtr<IOwnedText>(content.GetUIDRef())->GetTextRange();
    if (content.IsTableCell()) {
        const InterfacePtr<ITableModel> table(content.GetUIDRef());
        if (!table) return std::nullopt;
        // A cell that covers several rows or columns is addressed by its top left corner.
        return table->GetCellRange({content.GetGridArea().topRow, content.GetGridArea().leftColumn});
    }
    RangeData span = UtilsBoss::QueryUtils<IXMLUtils>()->GetTextSpan(element).value_or(RangeData());
    // A span without an end is taken as one character, so a start of 40 gives 40 to 41.
    if (span.end == kInvalidTextIndex) span.end = span.start + 1;
    return span;
}

class StriderScopeFactoryUtils final : public CZQUnknown<IStriderScopeFactoryUtils> {
public:
    using CZQUnknown::CZQUnknown;

    Scope CreateScopeFromOptions(FindChangeScope kind, const Options& options) const override {
        const auto suite = QueryActiveSuite();
        return suite ? suite->CreateScope(kind, options) : nullptr;
    }

    Scope CreateSelectionScope(IZQUnknown* selection, const Options& options) const override {
        // The caller's selection is asked here, which need not be the active one.
        const InterfacePtr<IFindChangeScopeSuite> suite(selection);
        return suite ? suite->CreateSelectionScope(options) : nullptr;
    }

    FindChangeScope GetSelectionSuiteValue() const override {
        const auto suite = QueryActiveSuite();
        return suite ? suite->GetNarrowestScope() : kDefaultScope;
    }

    Scope CreateStoryScope(const UIDRef& story, const RangeList& ranges, const Options& options) const override {
        // Only the checks matter here; the model is not kept, as the builder takes the story's
        // reference.
        if (!QueryWalkableStory(story, options)) return nullptr;
        ScopeBuilder builder(*this, options);
        // A word anchor would match at the wrap point, even in the middle of a word.
        builder.AddWrapAroundRanges(story, ranges, HasWordAnchor(GetSessionPattern()));
        return builder.Finish();
    }

    Scope CreateDocumentScopeFromStory(const UIDRef& document, const UIDRef& story, const RangeList& ranges,
                                       const Options& options) const override {
        // The story must lie in the very document that is to be walked, or its ranges would be
        // applied to the wrong one.
        if (story.GetDataBase() != document.GetDataBase() || !IsDocument(document)) return nullptr;
        ScopeBuilder builder(*this, options);
        builder.AddDocumentFromStory(document, story, ranges);
        return builder.Finish();
    }

    Scope CreateOpenDocumentsScopeFromCurrent(const UIDRef& story, const RangeList& ranges,
                                              const Options& options) const override {
        // Without a story, `current` is invalid and equals none of the open documents, so each is
        // added whole. CreateAllDocumentsScope relies on this.
        const UIDRef current = story ? story.GetDataBase()->GetRoot() : kInvalidUIDRef;
        const std::vector<UIDRef> documents = GetOpenDocuments(current, options.fSearchBackwards);
        if (documents.empty()) return nullptr;
        ScopeBuilder builder(*this, options);
        for (const UIDRef& document : documents) {
            // The ranges mean something only in the document that holds their story, so the others
            // are walked from their own beginning.
            if (document == current) {
                builder.AddDocumentFromStory(document, story, ranges);
            } else {
                builder.AddWholeDocument(document);
            }
        }
        return builder.Finish(kAllDocumentsScope);
    }

    Scope CreateToEndOfStoryScope(const UIDRef& story, const RangeList& ranges, const Options& options) const override {
        if (!Assert(story, "No text story available")) return nullptr;
        const auto model = QueryWalkableStory(story, options);
        // SkipRestOfWord reads the first range, so an empty list has to be turned away here.
        if (!model || ranges.empty()) return nullptr;
        ScopeBuilder builder(*this, options);
        // Backward the walk leaves the word behind at once.
        const bool skipsWord = !options.fSearchBackwards && BeginsWithWordAnchor(GetSessionPattern());
        builder.AddRangesToStoryEnd(story, skipsWord ? SkipRestOfWord(*model, ranges) : ranges);
        // SetScopeKind looks for this kind when it is asked to widen the walk to the whole story.
        return builder.Finish(kRestOfStoryScope);
    }

    Scope CreateAllDocumentsScope(const Options& options) const override {
        return CreateOpenDocumentsScopeFromCurrent(kInvalidUIDRef, {}, options);
    }

    Scope CreateDocumentScope(const UIDRef& document, const Options& options) const override {
        if (!IsDocument(document)) return nullptr;
        ScopeBuilder builder(*this, options);
        builder.AddWholeDocument(document);
        return builder.Finish();
    }

    Scope CreateWholeStoryScope(const UIDRef& story, const Options& options) const override {
        if (!InterfacePtr<ITextModel>(story) || IsLockedStorySkipped(story, options)) return nullptr;
        // The story's document must have a story list, but unlike in QueryWalkableStory the story
        // is not looked up in it.
        if (!QueryStoryList(story.GetDataBase()) || IsStoryExcludedByHost(story)) return nullptr;
        ScopeBuilder builder(*this, options);
        builder.AddStoriesWithRanges(story.GetDataBase(), {story.GetUID()});
        return builder.Finish();
    }

    Scope CreateStoryListScope(const UIDList& stories, const Options& options) const override {
        // The list is tested first, so that an empty one is never asked for its database.
        const auto listed = stories.IsEmpty() ? nullptr : QueryStoryList(stories.GetDataBase());
        if (!listed) return nullptr;
        ScopeBuilder builder(*this, options);
        builder.AddStoriesWithRanges(stories.GetDataBase(), KeepAccessibleStories(*listed, stories));
        return builder.Finish();
    }

    Scope CreateRangeScope(ITextModel* story, RangeData range, const Options& options) const override {
        // The range travels as start and length: 10 to 25 becomes 10 and 15, and is put together
        // again as 10 to 25. An empty range therefore meets the length assertion there.
        return CreateStoryRangesScope(story, range.start, range.Length(), options);
    }

    Scope CreateStoryRangesScope(ITextModel* story, TextIndex start, int32_t length,
                                 const Options& options) const override {
        const UIDRef ref = GetUIDRef(story);
        if (!QueryWalkableStory(ref, options)) return nullptr;
        // A length of zero or less asserts. An invalid start is refused silently, before it can be
        // used in the sum below.
        if (!Assert(length > 0, "Zero length ranges not supported.") || start == kInvalidTextIndex) return nullptr;
        ScopeBuilder builder(*this, options);
        builder.AddRanges(ref, GetWalkableRanges(*story, {start, start + length}));
        return builder.Finish();
    }

    Scope CreateRangeSourceScope(ITextRangeSource* source, const Options& options, bool split) const override {
        if (!source) return nullptr;
        ScopeBuilder builder(*this, options);
        // The inner loop advances the source, so this one has no step of its own. Only
        // neighbouring entries of one story are grouped: the stories A, A, B, A lead to three
        // calls of AddRanges, the first with both ranges of A. The first entry of a group always
        // matches its own story, so each round makes progress.
        for (auto entry = source->First(); entry;) {
            const UIDRef story = entry->story;
            const InterfacePtr<ITextModel> model(story);
            RangeList ranges;
            for (; entry && entry->story == story; entry = source->Next()) {
                const RangeData range{entry->start, entry->End()};
                // With `split`, text anchored in the range is walked too. Otherwise, or when the
                // story has no model, the range is passed on as it is.
                const RangeList pieces = split && model ? GetWalkableRanges(*model, range) : RangeList{range};
                ranges.insert(ranges.end(), pieces.begin(), pieces.end());
            }
            builder.AddRanges(story, ranges);
        }
        return builder.Finish();
    }

    Scope CreateXMLElementScope(const XMLReference& reference, const Options& options) const override {
        const InterfacePtr<IXMLElement> element = reference.Instantiate();
        const auto listed = element ? QueryStoryList(reference.GetDataBase()) : nullptr;
        if (!listed) return nullptr;
        const std::optional<RangeData> text = GetElementText(reference, element->GetContentReference());
        // A missing table ends the whole attempt. An element with empty text goes on, since
        // stories may still be found among the elements visited below.
        if (!text) return nullptr;

        ScopeBuilder builder(*this, options);
        const InterfacePtr<ITextModel> model(element->GetStory());
        // The element's own text is added ahead of the stories that the visit collects.
        if (model && text->Length() > 0) builder.AddRanges(element->GetStory(), GetWalkableRanges(*model, *text));
        CollectXMLStories collector(reference.GetDataBase());
        UtilsBoss::QueryUtils<IXMLUtils>()->VisitElements(reference, collector);
        builder.AddStoriesWithRanges(reference.GetDataBase(), KeepAccessibleStories(*listed, collector.GetStories()));
        return builder.Finish();
    }

    RangeList FilterStoryRanges(const UIDRef& story, const RangeList& ranges, const Options& options) const override {
        // Excluded text is taken out first, so the joining works on what is left.
        return JoinAcrossAnchors(story, RemoveExcludedText(story, ranges, options), options.fSearchBackwards);
    }

    FindChangeScope GetScopeKind(ITextStriderScope* scope) const override {
        const InterfacePtr<IIntData> kind(scope);
        // A scope that is nil or carries no kind counts as kDefaultScope, which SetScopeKind
        // leaves alone.
        return kind ? static_cast<FindChangeScope>(kind->Get()) : kDefaultScope;
    }

    FindChangeScope SetScopeKind(ITextStrider* strider, FindChangeScope kind) const override {
        const Scope scope = strider ? strider->QueryScope() : nullptr;
        const FindChangeScope old = GetScopeKind(scope);
        // A nil strider has no scope, so `old` is kDefaultScope and the strider is not touched
        // after this test.
        if (old == kDefaultScope || !strider->IsWalking()) return old;
        // The answer is `kind` here, yet the scope keeps its old one. The same goes for every
        // change other than the two below.
        if (scope->IsUnlocked() || !strider->IsSuspended()) return kind;

        if (old == kStoryScope && kind == kRestOfStoryScope) {
            strider->ReloadRangeListChecked();
        } else if (old == kRestOfStoryScope && kind == kStoryScope) {
            strider->ReloadRangeList();
        } else {
            return kind;
        }
        // The kind is stored after the reload, so while the range list is being reloaded the scope
        // still reports the old one.
        InterfacePtr<IIntData>(scope)->Set(kind);
        return kind;
    }
};

const Factory<StriderScopeFactoryUtils> kFactory(kStriderScopeFactoryUtilsImpl);

}  // namespace

StriderScopeOptions GetStriderScopeOptions(const IFindChangeOptions& options, FindChangeSearchMode mode) {
    // The settings are read for `mode` alone. The initialisers have to follow the order in which
    // the struct declares its fields.
    return {
        .fIncludeMasterPages = options.GetIncludeMasterPages(mode),
        .fIncludeLockedLayers = options.GetIncludeLockedLayersForFind(mode),
        .fIncludeHiddenLayers = options.GetIncludeHiddenLayers(mode),
        .fIncludeLockedStories = options.GetIncludeLockedStoriesForFind(mode),
        .fIncludeFootnotes = options.GetIncludeFootnotes(mode),
        .fSearchBackwards = options.GetSearchBackwards(mode),
    };
}
