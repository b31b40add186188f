/*
 * Turns the target of a script method into the text scope that a search walks. The entry point
 * reads the options of the session's current search mode, packs them with the target into a
 * ScopeRequest and hands that to the first builder in the table whose kind matches. Targets that
 * come down to one stretch of a story meet in OfRange, which turns away empty ranges; the others
 * go to the scope factory directly. The search mode must be set before the call, because the
 * options are taken for the mode in force at that moment.
 */
#include "IFindChangeOptions.h"
#include "IStriderScopeFactoryUtils.h"
#include "host/core/Session.h"
#include "host/database/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/script/ITextScriptUtils.h"
#include "host/script/IXMLScriptUtils.h"
#include "host/text/ITextRangeSource.h"
#include "host/text/OwnedItems.h"
#include "scripting/FindChangeScriptingUtils.h"

namespace FindChangeScripting {
namespace {

using ScopePtr = InterfacePtr<ITextStriderScope>;

/// What a scope is built from: the factory, the options of the current mode, and the target.
struct ScopeRequest {
    // The factory and the options are held by reference and the options are a local of the caller,
    // so a request must not outlive the call that builds it.
    const IStriderScopeFactoryUtils& factory;
    const StriderScopeOptions& options;
    IScriptRequestData* request;
    IScript* target;
    // Already kSuccess when a builder starts; a builder writes to it only to report a failure, and
    // otherwise a nil scope means no text.
    ErrorCode* error;
};

/// Layers that are left out must be known to be hidden or locked before the scope is built.
bool MustPrepareLayout(const StriderScopeOptions& options) {
    return !options.fIncludeHiddenLayers || !options.fIncludeLockedLayers;
}

// The story is tested before the length, so a missing story gives nil without an error even when
// the length is 0.
ScopePtr OfRange(const ScopeRequest& in, ITextModel* story, TextIndex start, int32_t length) {
    if (!story) return nullptr;
    if (length <= 0) {
        *in.error = kFindChangeNothingToFindError;
        return nullptr;
    }
    return in.factory.CreateStoryRangesScope(story, start, length, in.options);
}

ScopePtr OfApplication(const ScopeRequest& in) {
    return in.factory.CreateAllDocumentsScope(in.options);
}

ScopePtr OfDocument(const ScopeRequest& in) {
    const InterfacePtr<IDocument> document(in.target);
    if (!document) return nullptr;
    if (MustPrepareLayout(in.options)) document->PrepareLayout();
    return in.factory.CreateDocumentScope(GetUIDRef(document), in.options);
}

ScopePtr OfStory(const ScopeRequest& in) {
    const InterfacePtr<ITextModel> story(in.target);
    if (!story) return nullptr;
    if (MustPrepareLayout(in.options)) {
        // The story's document is the root of its database. When the root is no document, the
        // scope is built without preparing a layout.
        if (const InterfacePtr<IDocument> document{GetDataBase(story)->GetRoot()}) document->PrepareLayout();
    }
    return in.factory.CreateWholeStoryScope(GetUIDRef(story), in.options);
}

ScopePtr OfTextFrame(const ScopeRequest& in) {
    UIDRef storyRef;
    TextIndex start = 0;
    TextIndex end = 0;
    const ErrorCode error =
        UtilsBoss::QueryUtils<ITextScriptUtils>()->GetFrameTextRange(in.target, &storyRef, &start, &end);
    // The error of the lookup is passed on as it is, so the script sees why the frame has no
    // range.
    if (error != kSuccess) {
        *in.error = error;
        return nullptr;
    }
    const InterfacePtr<ITextModel> story(storyRef);
    // A frame showing 40 to 55 gives a length of 15; one without text has equal ends and is
    // reported as nothing to find.
    return OfRange(in, story, start, end - start);
}

/// The text along the path, without the closing character of its thread when it reaches that far.
ScopePtr OfTextPath(const ScopeRequest& in) {
    const InterfacePtr<ITextPathFrame> path = UtilsBoss::QueryUtils<ITextScriptUtils>()->QueryTextPathFrame(in.target);
    if (!path) return nullptr;
    // Comes before the start and the span are read, so that both are taken from prepared text.
    path->PrepareText();
    const InterfacePtr<ITextModel> story = path->QueryTextModel();
    if (!story) return nullptr;
    const TextIndex start = path->GetTextStart();
    int32_t span = path->GetTextSpan();
    // With a thread ending at 20, a path from 5 with span 15 is cut to 14. A path that holds just
    // the closing character drops to 0 and becomes nothing to find.
    if (span != 0 && start + span == story->GetSpan(start).end) --span;
    return OfRange(in, story, start, span);
}

ScopePtr OfText(const ScopeRequest& in) {
    const InterfacePtr<ITextScriptRange> text(in.target);
    if (!text) return nullptr;
    const RangeData range = text->GetRange();
    return OfRange(in, text->QueryTextModel(), range.start, range.Length());
}

/// All the text of its cells.
ScopePtr OfTable(const ScopeRequest& in) {
    const InterfacePtr<IOwnedItem> table(in.target);
    const InterfacePtr<IOwnedText> cells(in.target);
    // The story comes from one interface of the target and the range from the other, so both are
    // needed.
    if (!table || !cells) return nullptr;
    const InterfacePtr<ITextModel> story(table->GetStory());
    const RangeData range = cells->GetTextRange();
    return OfRange(in, story, range.start, range.Length());
}

/// The text of each of the cells.
ScopePtr OfCells(const ScopeRequest& in) {
    // Cells, rows and columns all come here. No length is tested, so an empty cell does not set
    // the error.
    const InterfacePtr<ITextRangeSource> cells(in.target);
    return cells ? in.factory.CreateRangeSourceScope(cells, in.options, true) : nullptr;
}

ScopePtr OfXMLElement(const ScopeRequest& in) {
    const XMLReference element = UtilsBoss::QueryUtils<IXMLScriptUtils>()->GetXMLReference(in.target);
    // A default reference means that the target has no element, which gives nil without an error.
    return element == XMLReference() ? nullptr : in.factory.CreateXMLElementScope(element, in.options);
}

/// Tried in order; the first kind that the target is decides.
constexpr struct {
    ScriptID type;
    ScopePtr (*build)(const ScopeRequest&);
} kBuilders[] = {
    {ScriptTypes::kApplication, OfApplication},
    {ScriptTypes::kDocument, OfDocument},
    {ScriptTypes::kStory, OfStory},
    {ScriptTypes::kTextFrame, OfTextFrame},
    {ScriptTypes::kTextPath, OfTextPath},
    {ScriptTypes::kTable, OfTable},
    {ScriptTypes::kCell, OfCells},
    {ScriptTypes::kRow, OfCells},
    {ScriptTypes::kColumn, OfCells},
    {ScriptTypes::kText, OfText},
    {ScriptTypes::kXMLElement, OfXMLElement},
};

}  // namespace

InterfacePtr<ITextStriderScope> CreateScopeFromScriptTarget(IScriptRequestData* request, IScript* target,
                                                            ErrorCode* error) {
    *error = kSuccess;
    // Without options or a target the answer is nil with the error still at kSuccess, which
    // RunTextMethod turns into an empty list.
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    if (!options || !target) return nullptr;
    const StriderScopeOptions included = GetStriderScopeOptions(*options, options->GetSearchMode());
    const ScopeRequest in{*UtilsBoss::QueryUtils<IStriderScopeFactoryUtils>(), included, request, target, error};
    for (const auto& builder : kBuilders) {
        // The first match is final: when its builder gives nil, no later kind is tried.
        if (target->IsObjectOfType(builder.type, request->GetRequestContext())) return builder.build(in);
    }
    return nullptr;
}

}  // namespace FindChangeScripting
