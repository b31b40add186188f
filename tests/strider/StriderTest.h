/*
 * Gives the strider tests short ways to open documents, find their stories by name and turn a text
 * range into a readable string. A document goes in as JSON and becomes the last entry of
 * fWorkbench.documents, where the lookups search, so a ref into an earlier document has to be
 * taken before the next one opens.
 */
#pragma once

#include "IStriderScopeFactoryUtils.h"
#include "Names.h"
#include "host/core/Session.h"
#include "host/database/IDataBase.h"
#include "host/selection/ISelection.h"
#include "host/text/IComposeScanner.h"
#include "host/text/ITextModel.h"
#include "support/EngineTest.h"

class StriderTest : public EngineTest {
protected:
    using Scope = InterfacePtr<ITextStriderScope>;

    static constexpr StriderScopeOptions kForward{};
    static constexpr StriderScopeOptions kBackward{.fSearchBackwards = true};

    UIDRef Open(const Json& document) {
        Do({{"do", "open"}, {"document", document}});
        return fWorkbench.documents.back();
    }
    UIDRef Open(const char* document) { return Open(ParseJson(document)); }

    /// Each story is named after the first letter of its text.
    UIDRef OpenStories(std::initializer_list<ZQString> texts) {
        Json stories = Json::array();
        // The texts of one document need different first letters, or their stories would share an
        // id.
        for (const ZQString& text : texts) stories.push_back({{"id", text.substr(0, 1)}, {"content", {text}}});
        return Open(Json{{"stories", stories}});
    }

    /// These look in the document opened last.
    UIDRef Named(NameKind kind, const Json& id) const {
        return FindNamed(kind, fWorkbench.documents.back(), JsonView(id));
    }
    UIDRef Story(const Json& id) const { return Named(NameKind::kStory, id); }
    InterfacePtr<ITextModel> Model(const Json& id) const { return InterfacePtr<ITextModel>(Story(id)); }

    static InterfacePtr<IStriderScopeFactoryUtils> Scopes() {
        return UtilsBoss::QueryUtils<IStriderScopeFactoryUtils>();
    }
    static InterfacePtr<ISelectionManager> Selection() {
        return UtilsBoss::QueryUtils<ISelectionUtils>()->QueryActiveSelection();
    }

public:
    /// With "." for a paragraph's end and "*" for any anchor.
    static ZQString TextOf(const UIDRef& story, RangeData range) {
        WideString text = InterfacePtr<IComposeScanner>(story)->CopyText(range.start, range.Length());
        for (UTF32TextChar& c : text) {
            // The paragraph end lies below the space and becomes "."; whatever else lies there, or
            // from U+FEFF up, becomes "*", so a tab or an emoji looks like an anchor.
            if (c < U' ' || c >= kTextChar_ZeroWidthNoBreakSpace) c = c == kTextChar_CR ? U'.' : U'*';
        }
        return ToUTF8(text);
    }
};
