#pragma once

#include "FindChangeTypes.h"
#include "ITextStriderScope.h"

class IFindChangeOptions;
class ITextModel;
class ITextRangeSource;
class ITextStrider;
class XMLReference;

inline constexpr ZQIID IID_ISTRIDERSCOPEFACTORYUTILS{0x840D};

/// What a scope takes in. As it is made: everything, forward.
struct StriderScopeOptions {
    bool fIncludeMasterPages = true;
    bool fIncludeLockedLayers = true;  ///< and locked frames
    bool fIncludeHiddenLayers = true;  ///< and hidden frames
    bool fIncludeLockedStories = true;
    bool fIncludeFootnotes = true;
    bool fSearchBackwards = false;
};

/// The options of one mode. For the module's own use; it is not exported.
StriderScopeOptions GetStriderScopeOptions(const IFindChangeOptions& options, FindChangeSearchMode mode);

/// On the utilities boss: builds the scopes that the text strider walks. A builder answers with an unlocked scope,
/// which may be empty, or with nil when what it is given does not exist or is left out by the options. `ranges` are the
/// selection in `story`, in text order; a caret is one empty range.
class IStriderScopeFactoryUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_ISTRIDERSCOPEFACTORYUTILS;

    using Scope = InterfacePtr<ITextStriderScope>;
    using Options = StriderScopeOptions;

    /// The scope of that kind, from where the active selection stands.
    virtual Scope CreateScopeFromOptions(FindChangeScope kind, const Options& options) const = 0;
    /// The text that a selection manager has selected.
    virtual Scope CreateSelectionScope(IZQUnknown* selection, const Options& options) const = 0;
    /// The narrowest kind of scope that the active selection offers; kDefaultScope without a selection.
    virtual FindChangeScope GetSelectionSuiteValue() const = 0;

    /// These go once round the story from `ranges`, and then through the other stories and documents, wrapping.
    virtual Scope CreateStoryScope(const UIDRef& story, const RangeList& ranges, const Options& options) const = 0;
    virtual Scope CreateDocumentScopeFromStory(const UIDRef& document, const UIDRef& story, const RangeList& ranges,
                                               const Options& options) const = 0;
    virtual Scope CreateOpenDocumentsScopeFromCurrent(const UIDRef& story, const RangeList& ranges,
                                                      const Options& options) const = 0;
    /// From `ranges` to the story's end; backward, to its start.
    virtual Scope CreateToEndOfStoryScope(const UIDRef& story, const RangeList& ranges,
                                          const Options& options) const = 0;

    virtual Scope CreateAllDocumentsScope(const Options& options) const = 0;
    virtual Scope CreateDocumentScope(const UIDRef& document, const Options& options) const = 0;
    virtual Scope CreateWholeStoryScope(const UIDRef& story, const Options& options) const = 0;
    /// The stories keep the list's order in either direction.
    virtual Scope CreateStoryListScope(const UIDList& stories, const Options& options) const = 0;

    /// These are never reversed. A range takes along the text anchored in it, and must not be empty.
    virtual Scope CreateRangeScope(ITextModel* story, RangeData range, const Options& options) const = 0;
    virtual Scope CreateStoryRangesScope(ITextModel* story, TextIndex start, int32_t length,
                                         const Options& options) const = 0;
    /// Only with `split` do the ranges take along the text anchored in them.
    virtual Scope CreateRangeSourceScope(ITextRangeSource* source, const Options& options, bool split) const = 0;
    /// The element's own text, and then the stories under it.
    virtual Scope CreateXMLElementScope(const XMLReference& element, const Options& options) const = 0;

    /// `ranges` without the text that the options leave out, and without empty ranges.
    virtual RangeList FilterStoryRanges(const UIDRef& story, const RangeList& ranges, const Options& options) const = 0;

    /// kAllDocumentsScope or kRestOfStoryScope for scopes built as such, else kDefaultScope.
    virtual FindChangeScope GetScopeKind(ITextStriderScope* scope) const = 0;
    /// Switches a suspended walk whose scope is held locked between kStoryScope and kRestOfStoryScope. Answers with
    /// `kind` for any walk under way, with the scope's own kind otherwise, and with kDefaultScope if it has none.
    virtual FindChangeScope SetScopeKind(ITextStrider* strider, FindChangeScope kind) const = 0;
};
