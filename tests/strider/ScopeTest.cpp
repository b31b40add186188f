/*
 * Builds strider scopes from options, selections, lists, ranges and XML elements, and compares the
 * text they walk with an expected string. Show takes a cursor through a scope's ranges, joins
 * their texts with spaces and checks the lengths the scope reports. So "cde. b" stands for two
 * ranges in walking order, "nil" for no scope at all and "" for a scope that yields no text. The
 * results also depend on state outside the arguments, such as the selection, the front document
 * and the find string, so the order of the set-up calls counts.
 */
#include "OptionCommands.h"
#include "command/ActionCommand.h"
#include "host/core/FeatureState.h"
#include "host/core/ISubject.h"
#include "host/layout/IDocument.h"
#include "host/text/IStoryOrderUtils.h"
#include "host/text/ITextModelCmds.h"
#include "host/text/ITextRangeSource.h"
#include "host/text/OwnedItems.h"
#include "layout/Layout.h"
#include "strider/StriderTest.h"
#include "xml/DocumentStructure.h"

namespace {

// The main text takes 0 to 8 (anchors at 2 and 5, paragraph end at 8), the first footnote 9 to 11
// and the second 12 to 14. The carets and ranges in the tests below rely on these places.
constexpr const char* kNotes = R"({"stories": [{"id": "s", "content":
    ["ab", {"footnote": ["cd"]}, "ef", {"footnote": ["gh"]}, "ij"]}]})";

class ScopeTest : public StriderTest {
protected:
    /// The text of each range, in walking order.
    static ZQString Show(const Scope& scope) {
        if (!scope) return "nil";
        ZQString shown;
        const StriderCursorToken cursor = scope->NewCursor();
        int64_t length = 0;
        while (const auto current = scope->QueryCurrentRange(cursor, false)) {
            const UIDRef story(scope->GetCurrentDocument(cursor).GetDataBase(), scope->GetCurrentStory(cursor));
            shown += (shown.empty() ? "" : " ") + TextOf(story, current->range);
            // For "cde. b" the ranges must report 0 and 4, so a wrong running length fails even
            // when the text is right.
            EXPECT_EQ(current->precedingLength, length);
            length += current->range.Length();
            if (!scope->NextRange(cursor)) break;
        }
        EXPECT_EQ(scope->GetTotalLength(), length);
        scope->ReleaseCursor(cursor);
        return shown;
    }

    static ZQString ShowKind(FindChangeScope kind, const StriderScopeOptions& options = kForward) {
        return Show(Scopes()->CreateScopeFromOptions(kind, options));
    }

    static void SetFindString(FindChangeSearchMode mode, const ZQString& text) {
        OptionCommands::SendSearchMode(mode);
        OptionCommands::SendString(kFindStringCmdBoss, text, mode);
    }
};

TEST_F(ScopeTest, EachKindBeginsAtTheSelection) {
    OpenStories({"p", "q"});
    const UIDRef middle = OpenStories({"a", "bcde", "f"});
    const UIDRef story = Story("b");
    OpenStories({"x"});
    QuerySessionInterface<IDocumentList>()->BringToFront(middle);

    // The rows without a selection have to come first: the loop sets a selection and never clears
    // it, so a later row without one would take over the one before.
    const struct {
        std::optional<RangeData> selection;
        FindChangeScope kind;
        // A forward walk begins at the selection's start and a backward one at its end. For {1, 3}
        // in "bcde." that gives "cde." and then "b" going forward, but "bcd" and then "e." going
        // backward.
        const char* forward;
        const char* backward;
    } kCases[] = {
        {{}, kDefaultScope, "p. q. a. bcde. f. x.", "x. f. bcde. a. q. p."},
        {{}, kDocumentScope, "a. bcde. f.", "f. bcde. a."},
        {{}, kStoryScope, "nil", "nil"},
        {{}, kSelectionScope, "nil", "nil"},
        {{{2, 2}}, kAllDocumentsScope, "de. bc f. a. x. p. q.", "bc de. a. f. q. p. x."},
        {{{2, 2}}, kDocumentScope, "de. bc f. a.", "bc de. a. f."},
        {{{2, 2}}, kToEndOfStoryScope, "de.", "bc"},
        {{{2, 2}}, kSelectionScope, "nil", "nil"},
        {{{0, 0}}, kStoryScope, "bcde.", "bcde."},
        {{{0, 0}}, kRestOfStoryScope, "bcde.", ""},
        {{{1, 3}}, kStoryScope, "cde. b", "bcd e."},
        {{{1, 3}}, kToEndOfStoryScope, "cde.", "bcd"},
        {{{1, 3}}, kSelectionScope, "cd", "cd"},
        {{{1, 5}}, kStoryScope, "cde. b", "bcde."},
    };
    for (const auto& row : kCases) {
        if (row.selection) Selection()->SelectText(story, *row.selection);
        EXPECT_EQ(ShowKind(row.kind, kForward), row.forward) << &row - kCases;
        EXPECT_EQ(ShowKind(row.kind, kBackward), row.backward) << &row - kCases;
    }
}

TEST_F(ScopeTest, AnchoredTextFollowsItsAnchor) {
    Open(kNotes);
    const UIDRef story = Story("s");
    const auto scopes = Scopes();
    EXPECT_EQ(Show(scopes->CreateWholeStoryScope(story, kBackward)), "ab*ef*ij. gh. cd.");
    // A footnote comes along when its anchor lies in the range: 1 to 4 holds the anchor at 2 but
    // not the one at 5, so "cd." is added and "gh." isn't.
    EXPECT_EQ(Show(scopes->CreateRangeScope(Model("s"), {1, 4}, kBackward)), "b*e cd.");
    EXPECT_EQ(Show(scopes->CreateStoryScope(story, {{10, 10}}, kForward)), "d. ab*ef*ij. gh. c");
    // After the two selected places, the gap between them from 1 to 4 comes last, with the
    // footnote anchored in it.
    EXPECT_EQ(Show(scopes->CreateStoryScope(story, {{0, 1}, {4, 5}}, kForward)), "a f*ij. gh. b*e cd.");
    // The second footnote begins where the first one ends, and "ef" where the first anchor does.
    EXPECT_EQ(Show(scopes->CreateToEndOfStoryScope(story, {{12, 12}}, kForward)), "gh. ij.");
    EXPECT_EQ(Show(scopes->CreateToEndOfStoryScope(story, {{3, 4}}, kForward)), "ef*ij. gh.");
    EXPECT_EQ(Show(scopes->CreateToEndOfStoryScope(story, {{4, 4}}, kBackward)), "ab*e cd.");
    EXPECT_EQ(Show(scopes->CreateStoryScope(story, {{15, 15}}, kForward)), "ab*ef*ij. cd. gh.");
}

TEST_F(ScopeTest, EachOptionLeavesOutItsText) {
    // The frames divide the main text by their lengths into "aa", "b*", "cc", "dd" and "ee*", and
    // "overset" is left without a frame. A frame that is left out takes its stretch with it, and
    // the cells and footnotes anchored there.
    const UIDRef document = Open(R"({
        "layers": [{"name": "Off", "visible": false}, {"name": "Fixed", "locked": true}],
        "stories": [{"id": "s", "content": ["aa", "b", {"table": [[["t", {"footnote": ["u"]}]]]}, "cc", "dd", "ee",
                                            {"footnote": ["v"]}, "overset"]},
                    {"id": "locked", "locked": true, "content": ["L"]}, {"id": "master", "content": ["M"]}],
        "spreads": [{"items": [{"id": "1", "kind": "text", "story": "s", "length": 2},
                               {"id": "2", "kind": "text", "story": "s", "length": 2, "layer": "Off"},
                               {"id": "3", "kind": "text", "story": "s", "length": 2, "layer": "Fixed"},
                               {"id": "4", "kind": "text", "story": "s", "length": 2, "locked": true},
                               {"id": "5", "kind": "text", "story": "s", "length": 3, "hidden": true}]},
                    {"master": true, "items": [{"id": "6", "kind": "text", "story": "master"}]}]})");
    // The hidden fifth frame drops out with the locked layers as well as with the hidden ones, so
    // "ee*" and "v." are missing from both rows. Without hidden layers "b*" goes too, and through
    // its anchor the cell "t*." and the footnote "u.".
    const std::pair<StriderScopeOptions, const char*> kCases[] = {
        {{}, "aab* t*. u. ccddee*overset. v. L. M."},
        {{.fIncludeMasterPages = false}, "aab* t*. u. ccddee*overset. v. L."},
        {{.fIncludeLockedLayers = false}, "aab* t*. u. overset. L. M."},
        {{.fIncludeHiddenLayers = false}, "aa ccdd overset. L. M."},
        {{.fIncludeLockedStories = false}, "aab* t*. u. ccddee*overset. v. M."},
        {{.fIncludeFootnotes = false}, "aab* t*. ccddee*overset. L. M."},
    };
    for (const auto& [options, text] : kCases) EXPECT_EQ(Show(Scopes()->CreateDocumentScope(document, options)), text);

    const StriderScopeOptions unlockedOnly{.fIncludeLockedStories = false};
    // A caret in a story that is left out gives no story scope, but it still decides where the
    // document scope begins: at "M", the story after it.
    Selection()->SelectText(Story("locked"), {0, 0});
    EXPECT_EQ(ShowKind(kStoryScope, unlockedOnly), "nil");
    EXPECT_EQ(ShowKind(kDocumentScope, unlockedOnly), "M. aab* t*. u. ccddee*overset. v.");
}

TEST_F(ScopeTest, FramesAndCellsStandForTheirText) {
    Open(R"({"stories": [{"id": "s", "content": ["aabbcc", {"id": "t", "table": [[["1"], ["2"]], [["3"], ["4"]]]}]},
                         {"id": "other", "content": ["o"]}],
             "spreads": [{"items": [{"id": "1", "kind": "text", "story": "s", "length": 2},
                                    {"id": "2", "kind": "text", "story": "s", "length": 2},
                                    {"id": "3", "kind": "text", "story": "s"},
                                    {"id": "4", "kind": "text", "story": "other"}, {"id": "box"}]}]})");
    // The picking order has no effect within a story: frames 1 and 2 join into "aabb" in reading
    // order. The box holds no text and adds nothing.
    Do(R"({"do": "select", "items": ["2", "4", "box", "1"]})");
    EXPECT_EQ(Scopes()->GetSelectionSuiteValue(), kSelectionScope);
    EXPECT_EQ(Show(Scopes()->CreateSelectionScope(Selection(), kForward)), "aabb o.");
    EXPECT_EQ(ShowKind(kStoryScope), "aabbcc** 1. 2. 3. 4. . o.");

    // The area runs from row 0, column 1 up to but not including row 2, column 2, so it takes in
    // "2" and "4". The story scope starts at the first of them and wraps round to "1".
    Selection()->SelectTableCells(Named(NameKind::kTable, "t"), {0, 1, 2, 2});
    EXPECT_EQ(ShowKind(kSelectionScope), "2. 4.");
    EXPECT_EQ(ShowKind(kStoryScope), "2. 3. 4. . aabbcc** 1.");
    Do(R"({"do": "select", "items": ["box"]})");
    EXPECT_EQ(ShowKind(kSelectionScope), "nil");
}

TEST_F(ScopeTest, ListsAndSourcesKeepTheirOrder) {
    OpenStories({"x"});
    const UIDRef elsewhere = Story("x");
    Open(R"({"stories": [{"id": "a", "content": ["ab", {"footnote": ["n"]}]}, {"id": "b", "locked": true},
                         {"id": "c", "content": ["c"]}]})");
    const UIDList stories(Story("a").GetDataBase(), {Story("c").GetUID(), Story("b").GetUID(), Story("a").GetUID()});
    // The list's order is kept even for a backward search.
    EXPECT_EQ(Show(Scopes()->CreateStoryListScope(stories, {.fIncludeLockedStories = false, .fSearchBackwards = true})),
              "c. ab*. n.");

    // The numbers are a start and a length, so {1, 2} is "b*". The ranges keep the source's order
    // across documents, and the last argument decides whether "n." follows its anchor.
    const auto source = CreateTextRangeSource({{Story("a"), 1, 2}, {elsewhere, 0, 1}, {Story("a"), 0, 1}});
    EXPECT_EQ(Show(Scopes()->CreateRangeSourceScope(source, kBackward, true)), "b* n. x a");
    EXPECT_EQ(Show(Scopes()->CreateRangeSourceScope(source, kForward, false)), "b* x a");
    EXPECT_EQ(Show(Scopes()->CreateRangeSourceScope(CreateTextRangeSource({}), kForward, true)), "");
    EXPECT_EQ(Show(Scopes()->CreateRangeSourceScope(nullptr, kForward, true)), "nil");
    EXPECT_EQ(Show(Scopes()->CreateRangeScope(Model("a"), {1, 1}, kForward)), "nil");
    ExpectAssertion("Zero length ranges not supported.");
}

TEST_F(ScopeTest, AnXMLElementStandsForItsTextAndTheStoriesUnderIt) {
    IDataBase* database = Open(R"({"stories": [{"id": "a", "content": ["abc", {"id": "t", "table": [[["1"], ["2"]]]}]},
                                               {"id": "b", "content": ["b"]}]})")
                              .GetDataBase();
    const auto xml = UtilsBoss::QueryUtils<IXMLUtils>();
    const UIDRef tag(database, xml->FindOrCreateTag(database, "tag"));
    const auto show = [](const UIDRef& element) {
        return Show(Scopes()->CreateXMLElementScope(XMLReference(element), kForward));
    };
    const auto holding = [&tag](const UIDRef& object, std::optional<GridAddress> cell = {}) {
        return standin::CreateStructureElement(tag, XMLContentReference(object, cell), {});
    };
    // The element for "b" comes first, which shows that the stories follow the order of the
    // elements and not that of the document.
    const std::vector<UID> children{holding(Story("b")).GetUID(), holding(Story("a")).GetUID()};
    EXPECT_EQ(show(standin::CreateStructureElement(tag, {}, children)), "b. abc* 1. 2. .");
    EXPECT_EQ(show(holding(Named(NameKind::kTable, "t"))), "1. 2.");
    EXPECT_EQ(show(holding(Named(NameKind::kTable, "t"), GridAddress{0, 1})), "2.");
    EXPECT_EQ(show({}), "nil");

    // Tagging puts a marker into the text before "b". The element's uid is read from the owned
    // item at 1, and its text shows as "*b", marker included.
    ASSERT_EQ(CmdUtils::ProcessCommand(xml->TagTextCmd(Story("a"), {1, 2}, tag.GetUID())), kSuccess);
    EXPECT_EQ(show({database, InterfacePtr<IOwnedItemStrand>(Story("a"))->GetOwnedItem(1).uid}), "*b");
}

TEST_F(ScopeTest, AWordAnchorKeepsTheWalkFromBeginningInsideAWord) {
    OpenStories({"a cat sat"});
    const auto rest = [this](TextIndex caret) {
        return Show(Scopes()->CreateToEndOfStoryScope(Story("a"), {{caret, caret}}, kForward));
    };
    // With this pattern, which begins on a word boundary, a caret inside a word moves to the
    // word's end: from 3 to 5, and from 7 to 9, where the paragraph end alone is left. At 2 a word
    // begins, so nothing moves.
    SetFindString(kGrepSearchMode, "(\\b.at)");
    EXPECT_EQ(rest(2), "cat sat.");
    EXPECT_EQ(rest(3), " sat.");
    EXPECT_EQ(rest(7), ".");
    EXPECT_EQ(Show(Scopes()->CreateToEndOfStoryScope(Story("a"), {}, kForward)), "nil");
    // Under this pattern the caret at 3 stays where it is, so the move depends on the pattern and
    // not on grep mode alone. The story scope comes as one range from 0 instead of being split at
    // the caret.
    SetFindString(kGrepSearchMode, "t \\<");
    EXPECT_EQ(rest(3), "at sat.");
    EXPECT_EQ(Show(Scopes()->CreateStoryScope(Story("a"), {{3, 3}}, kForward)), "a cat sat.");
}

TEST_F(ScopeTest, EachThreadIsOnePieceAcrossFootnotesAndNotesWhereverTheWalkBegins) {
    Open(kNotes);
    const auto from = [this](TextIndex caret, const StriderScopeOptions& options = kForward) {
        return Show(Scopes()->CreateStoryScope(Story("s"), {{caret, caret}}, options));
    };
    EXPECT_EQ(from(1), "b*ef*ij. cd. gh. a");
    // The footnote "gh." comes before "cd." because its anchor at 5 lies in the stretch that is
    // walked first. The caret splits the main text, but both footnotes stay whole.
    EXPECT_EQ(from(4), "f*ij. gh. cd. ab*e");
    EXPECT_EQ(from(4, kBackward), "ab*e cd. gh. f*ij.");
    EXPECT_EQ(from(13), "h. ab*ef*ij. cd. g");
    EXPECT_EQ(Show(Scopes()->CreateToEndOfStoryScope(Story("s"), {{5, 5}}, {true, true, true, true, false, true})),
              "ab*ef");
    EXPECT_EQ(Show(Scopes()->CreateRangeScope(Model("s"), {9, 11}, kForward)), "cd");

    Open(R"({"stories": [{"id": "s", "content": ["a", {"footnote": ["n"]}, "b",
        {"table": [[["c", {"table": [[["d"]]]}], ["e"]]]}, "f"]}]})");
    // A table interrupts its thread where a footnote doesn't: the main text stops after the
    // table's anchor, "n." follows that stretch, then come the cells, and "f." is last. The nested
    // table splits its cell into "c*" and "." in the same way. Backward the ranges turn round,
    // except that "n." still follows "a*b*".
    EXPECT_EQ(Show(Scopes()->CreateWholeStoryScope(Story("s"), kForward)), "a*b* n. c* d. . e. f.");
    EXPECT_EQ(Show(Scopes()->CreateWholeStoryScope(Story("s"), kBackward)), "f. e. . d. c* a*b* n.");
}

TEST_F(ScopeTest, TheCopyEditorsViewDecidesWhichStoriesAndInWhatOrder) {
    Restart({.locale = {.featureSet = 0x0200}});
    const UIDRef document = OpenStories({"a", "b", "c"});
    UtilsBoss::QueryUtils<IStoryOrderUtils>()->ShowStories(document, {Story("c").GetUID(), Story("a").GetUID()}, true);
    EXPECT_EQ(ShowKind(kDocumentScope), "a. b. c.");

    // From here the view counts: stories come in its order, c then a, and "b", which it doesn't
    // show, is left out. A caret in "b" therefore gives no story scope.
    QuerySessionInterface<IFindChangeState>()->SetSpellCheckActive(true);
    EXPECT_EQ(ShowKind(kDocumentScope, kBackward), "a. c.");
    Selection()->SelectText(Story("b"), {0, 0});
    EXPECT_EQ(ShowKind(kAllDocumentsScope), "c. a.");
    EXPECT_EQ(ShowKind(kStoryScope), "nil");
}

TEST_F(ScopeTest, RefusesWhatItsLockForbidsAndClipsRanges) {
    const UIDRef document = OpenStories({"abc", "d"});
    const auto scope = CreateObject<ITextStriderScope>(kStriderScopeBoss);
    scope->AddDocument(document);
    ExpectAssertion("Scope not locked for write");

    scope->Lock(kStriderScopeWriteLocked);
    EXPECT_FALSE(scope->Lock(kStriderScopeReadLocked));
    ExpectAssertion("Attempting to lock an already locked scope");
    // AddStory names no document and AddRanges no story, so each belongs to the one added just
    // before and the calls must come in this order. "d" with its paragraph end is 2 long, so a
    // range that starts at 7 is dropped.
    scope->AddDocument(document);
    scope->AddStory(Story("d").GetUID());
    scope->AddRanges({{7, 9}});
    ExpectAssertion("(*list)[i].GetStart() < pModel->TotalLength()");
    scope->AddDocument(document);
    scope->AddStory(Story("a").GetUID());
    // "abc" is 4 long with its paragraph end, so {1, 9} is cut to {1, 4}, the "bc." seen below.
    scope->AddRanges({{1, 9}});
    ExpectAssertion("(*list)[i].GetEnd() <= pModel->TotalLength()");
    scope->Unlock();
    EXPECT_EQ(Show(scope), "bc.");

    // The document's first entry was dropped, but it is still watched for the second.
    standin::DeleteStory(Story("a"));
    EXPECT_TRUE(scope->IsEmpty());
    EXPECT_FALSE(scope->NextRange(StriderCursorToken(9)));
    ExpectAssertion("Invalid token");
}

TEST_F(ScopeTest, LengthsFollowEditsRemovalsAndUndo) {
    OpenStories({"ab"});
    OpenStories({"cd", "ef"});
    OpenStories({"gh"});
    const UIDRef last = Story("g");
    const auto scope = Scopes()->CreateAllDocumentsScope(kForward);
    // Show checks each range's preceding length and the total against what it walks.
    EXPECT_EQ(Show(scope), "ab. cd. ef. gh.");

    const auto replace = [](const UIDRef& story, RangeData range, WideString text) {
        ASSERT_EQ(CmdUtils::ProcessCommand(InterfacePtr<ITextModelCmds>(story)->ReplaceCmd(range, std::move(text))),
                  kSuccess);
    };
    const auto inSecond = [this](const char* id) {
        return FindNamed(NameKind::kStory, fWorkbench.documents[1], JsonView(Json(id)));
    };
    // The second story grows from 3 to 6 with its paragraph end, so "ef." must now report a
    // preceding length of 9 instead of 6.
    replace(inSecond("c"), {0, 1}, U"wxyz");
    EXPECT_EQ(Show(scope), "ab. wxyzd. ef. gh.");
    // Emptying a story doesn't take it out of the scope: its paragraph end is still walked.
    replace(last, {0, 2}, U"");
    EXPECT_EQ(Show(scope), "ab. wxyzd. ef. .");
    Do(R"({"do": "undo"})");
    EXPECT_EQ(Show(scope), "ab. wxyzd. ef. gh.");

    standin::DeleteStory(inSecond("e"));
    EXPECT_EQ(Show(scope), "ab. wxyzd. gh.");
    standin::CloseDocument(fWorkbench.documents[0]);
    EXPECT_EQ(Show(scope), "wxyzd. gh.");
}

TEST_F(ScopeTest, IgnoresNoticesThatNameNothingToRemove) {
    const UIDRef document = OpenStories({"a", "b"});
    const auto scope = Scopes()->CreateDocumentScope(document, kForward);
    const InterfacePtr<ISubject> subject(document);
    const InterfacePtr<ICommand> empty = standin::MakeCommand("Close", [] { return kSuccess; });
    // Two of these notices carry nothing, one a command that was given no item, and the last pairs
    // a close message with the story list's interface although it carries a real story. The scope
    // must keep both stories after all of them.
    subject->Change(kCloseDocumentMsg, IDocument::kIID, nullptr);
    subject->Change(kCloseDocumentMsg, IDocument::kIID, empty);
    subject->Change(kDeleteStoryMsg, IStoryList::kIID, nullptr);
    subject->Change(kCloseDocumentMsg, IStoryList::kIID, InterfacePtr<ITextModel>(Story("a")));
    EXPECT_EQ(Show(scope), "a. b.");
}

}  // namespace
