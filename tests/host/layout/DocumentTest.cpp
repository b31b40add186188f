/*
 * Drives whole documents through JSON requests and then inspects them through the host interfaces.
 * The helpers open, dump, undo and redo, and look up stories, items and elements by name in the
 * front document. Because a dump is JSON too, a test can compare the states before an edit, after
 * it and after undo by plain equality. The tests cover the order of items, anchored items,
 * deletion, the numbering of documents, XML tagging and pasting.
 */
#include "Names.h"
#include "host/command/CmdUtils.h"
#include "host/core/Session.h"
#include "host/layout/IHierarchyIterator.h"
#include "host/selection/IClipboard.h"
#include "host/selection/ISelection.h"
#include "host/text/ITextModelCmds.h"
#include "host/xml/XMLElements.h"
#include "layout/Layout.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

namespace {

class DocumentTest : public EngineTest {
protected:
    void Open(const char* description) { Do({{"do", "open"}, {"document", ParseJson(description)}}); }
    void OpenEverything() { Do({{"do", "open"}, {"file", SourcePath("tests/tools/data/everything.json")}}); }
    Json Dump() { return Do(R"({"do": "dump"})")["document"]; }
    void Undo() { Do(R"({"do": "undo"})"); }
    void Redo() { Do(R"({"do": "redo"})"); }

    static UIDRef Front() { return QuerySessionInterface<IDocumentList>()->GetFrontDocument(); }
    // Looks in whatever document is in front at the time of the call, so opening or closing one
    // changes what the same name finds.
    static UIDRef Named(NameKind kind, const char* id) { return FindNamed(kind, Front(), JsonView(Json(id))); }
    static UIDRef Story(const char* id) { return Named(NameKind::kStory, id); }
    static UIDRef Item(const char* id) { return Named(NameKind::kItem, id); }
    static void Delete(const char* story, RangeData range) {
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_EQ(CmdUtils::ProcessCommand(InterfacePtr<ITextModelCmds>(Story(story))->DeleteCmd(range)), kSuccess);
    }
    static SelectionKind KindSelected() {
        return UtilsBoss::QueryUtils<ISelectionUtils>()->QueryActiveSelection()->GetKind();
    }
};

TEST_F(DocumentTest, IteratesLayerByLayerAndDepthFirst) {
    struct Names : ICallback {
        void Visit(IZQUnknown* item) override { visited += GetName(GetUIDRef(item)) + " "; }
        ZQString visited;
    };
    OpenEverything();
    const UIDRef spread(Front().GetDataBase(), InterfacePtr<ISpreadList>(Front())->GetSpreads()[0]);
    const auto iterate = [&](IterationOptions options) {
        // Each call collects into a fresh object, and the names are joined into one string, so a
        // comparison checks both the choice of items and their order.
        Names names;
        CreateObject<IHierarchyIterator>(kHierarchyIteratorBoss)->Iterate(spread, names, options);
        return names.visited;
    };
    EXPECT_EQ(iterate({}), "second mask inner pair box logo ");
    // Either option alone drops pair, box and logo and leaves the order of the others as it was.
    EXPECT_EQ(iterate({.skipHiddenLayers = true}), "second mask inner ");
    EXPECT_EQ(iterate({.skipLockedLayers = true}), "second mask inner ");
}

TEST_F(DocumentTest, AnItemTakesItsPlaceFromWhatHoldsIt) {
    // The frame shows one character of story "s". That is the footnote anchor at 0, so the item
    // anchored in the footnote is placed, while the anchor of "overset" at 1 falls outside the
    // frame.
    Open(R"({"layers": [{"name": "Top"}], "stories": [{"id": "side"}, {"id": "s", "content": [
            {"footnote": [{"anchored": {"id": "shown", "story": "side"}}]}, {"anchored": {"id": "overset"}}]}],
        "spreads": [{"items": [{"id": "group", "layer": "Top", "locked": true, "hidden": true, "pasteboard": true,
            "items": [{"id": "frame", "story": "s", "length": 1}]}]}]})");
    const auto items = UtilsBoss::QueryUtils<IPageItemUtils>();
    // The item states no layer. The answer comes by way of its footnote, the frame that shows the
    // footnote's anchor, and the group around the frame, which is on "Top".
    EXPECT_EQ(InterfacePtr<IHierarchy>(Item("shown"))->GetLayerUID(), standin::FindLayer(Front().GetDataBase(), "Top"));
    EXPECT_TRUE(items->IsOnSpread(Item("shown")));
    EXPECT_FALSE(items->IsOnPage(Item("shown")));
    EXPECT_FALSE(items->IsOnSpread(Item("overset")));
    EXPECT_TRUE(InterfacePtr<IPageItemLock>(Item("frame"))->IsPageItemLocked());
    // Just the group is marked hidden. IsHidden does not report that for the anchored item,
    // whereas IsFrameHidden does.
    EXPECT_FALSE(items->IsHidden(Item("shown")));
    EXPECT_TRUE(UtilsBoss::QueryUtils<ITextFrameUtils>()->IsFrameHidden(Item("shown")));
}

TEST_F(DocumentTest, DeletingAnchorsOrAStoryTakesWhatTheyHoldUntilUndone) {
    OpenEverything();
    const Json before = Dump();
    const UIDRef inset = Item("inset");
    const UIDRef icon = Item("icon");
    // Expects one undo step to have removed both items and the selection, and a single Undo to
    // restore the whole dump.
    const auto expectGoneUntilUndone = [&](size_t storiesLeft) {
        EXPECT_FALSE(inset.ExistsInDB() || icon.ExistsInDB());
        EXPECT_EQ(KindSelected(), SelectionKind::kNothing);
        const Json after = Dump();
        EXPECT_EQ(after["stories"].size(), storiesLeft);
        // The dump made after the deletion has to open as a document in its own right, so it may
        // not refer to anything that is gone. Closing it brings the edited document back to the
        // front before the undo.
        EXPECT_EQ(ErrorOf({{"do", "open"}, {"document", after}}), "");
        Do(R"({"do": "close"})");
        Undo();
        EXPECT_EQ(Dump(), before);
    };

    Do(R"({"do": "select", "items": ["inset"]})");
    Delete("body", {17, 21});
    expectGoneUntilUndone(2);

    Do(R"({"do": "select", "story": "body", "start": 2})");
    // The sequence turns the deletion into one undo step, which the single Undo in the check
    // depends on.
    CommandSequence sequence = CmdUtils::BeginCommandSequence("Delete");
    standin::DeleteStory(Story("body"));
    sequence.End();
    expectGoneUntilUndone(1);
}

TEST_F(DocumentTest, RequestsReachTheDocumentThatTheyNumber) {
    OpenEverything();
    Open("{}");
    Open("{}");
    // Document 0 is the one opened first and now lies behind two empty ones. The requests that
    // follow give no number and still reach it.
    Do(R"({"do": "select", "document": 0, "table": "prices", "cells": [0, 1, 2, 2]})");
    // The request fails, so the selection of table cells made before must survive it.
    EXPECT_EQ(ErrorOf({{"do", "select"}, {"story", "aside"}, {"end", 9}}), "/end: expected a number from 0 to 8");
    EXPECT_EQ(KindSelected(), SelectionKind::kTableCells);

    Do(R"({"do": "close"})");
    EXPECT_EQ(Front(), fWorkbench.documents[2]);
    // Closing does not pass the number on: 0 stays the number of the closed document, and the
    // front one is still found at index 2.
    EXPECT_EQ(ErrorOf({{"do", "dump"}, {"document", 0}}), "/document: document 0 is not open");
    EXPECT_EQ(ErrorOf({{"do", "undo"}}), "there is nothing to undo");
}

TEST_F(DocumentTest, TaggingNestsButNeverOverlapsAndIsUndone) {
    Open(R"({"xmlTags": ["t"], "stories": [{"id": "s", "content": ["one two", {"footnote": ["n"]}]}]})");
    const Json before = Dump();
    const auto xml = UtilsBoss::QueryUtils<IXMLUtils>();
    const auto tag = [&](RangeData range) {
        return CmdUtils::ProcessCommand(
            xml->TagTextCmd(Story("s"), range, xml->FindOrCreateTag(Front().GetDataBase(), "t")));
    };
    EXPECT_EQ(tag({4, 7}), kSuccess);
    // Tagging "two" put a start mark at 4 and an end mark at 8. This range would take the start
    // without the end, so the elements would overlap.
    EXPECT_EQ(tag({0, 6}), kFailure);
    // The main thread now ends with index 10, and 11 is the "n" of the footnote, so this range
    // runs across two threads.
    EXPECT_EQ(tag({9, 12}), kFailure);
    // Encloses the first element with both its marks, which is proper nesting.
    EXPECT_EQ(tag({0, 9}), kSuccess);
    const Json tagged = Dump();
    EXPECT_EQ(tagged["stories"][0]["content"], ParseJson(R"([{"startTag": "t"}, "one ", {"startTag": "t"}, "two",
        {"marker": "endTag"}, {"marker": "endTag"}, {"footnote": ["n"]}])"));

    // Takes out the inner element whole but only the end mark of the outer one. The three undos
    // below cover this deletion and the two successful taggings; the refused ones leave no step.
    Delete("s", {3, 11});
    for (int i = 0; i < 3; ++i) Undo();
    EXPECT_EQ(Dump(), before);
    Redo();
    Redo();
    EXPECT_EQ(Dump(), tagged);
}

TEST_F(DocumentTest, AnElementSpansItsTextUntilItsEndIsDeleted) {
    OpenEverything();
    const XMLReference element(Named(NameKind::kElement, "who"));
    const auto xml = UtilsBoss::QueryUtils<IXMLUtils>();
    EXPECT_EQ(xml->GetTextSpan(element), (RangeData{21, 25}));
    // The span ends before its end mark, which stands at 25. With the mark gone the element keeps
    // its start and has no valid end.
    Delete("body", {25, 26});
    EXPECT_EQ(xml->GetTextSpan(element), (RangeData{21, kInvalidTextIndex}));
}

TEST_F(DocumentTest, PastesFormatsFromADocumentThatHasClosed) {
    OpenEverything();
    Do(R"({"do": "copy", "story": "body", "start": 3, "end": 21})");
    Do(R"({"do": "close"})");
    Open(R"({"stories": [{"id": "s", "content": [{"text": "*!", "attributes": {"size": 9}}]}]})");
    const Json before = Dump();

    const auto clipboard = QuerySessionInterface<IClipboard>();
    // Eighteen characters were selected, but the clipboard holds the 14 that are pasted below: 3
    // of "le" with its paragraph end, 7 of "Plain, " and 4 of "bold".
    EXPECT_EQ(clipboard->GetLength(), 14);
    // Replaces the "*" alone. The "!" behind it must keep its own size and take nothing from the
    // pasted text.
    EXPECT_EQ(CmdUtils::ProcessCommand(clipboard->PasteCmd(Story("s"), {0, 1})), kSuccess);
    EXPECT_EQ(Dump()["stories"][0]["content"], ParseJson(R"([{"text": "le\r", "paragraphStyle": "Heading"}, "Plain, ",
        {"text": "bold", "characterStyle": "Strong",
         "attributes": {"fillColor": [1, 2, 3, 4], "conditions": ["Draft"], "font": "Other Sans"}},
        {"text": "!", "attributes": {"size": 9}}])"));
    // This document had no such style, so the paste has to bring the definition along with the
    // name. The undo must remove it again for the dumps to match.
    EXPECT_EQ(Dump()["characterStyles"]["Strong"]["fontStyle"], "Bold");
    Undo();
    EXPECT_EQ(Dump(), before);
}

}  // namespace
