/*
 * Tests stories as they are edited: their threads and anchors, the ranges that commands accept,
 * formats, foci, markers and undo. The fixture builds a story from a list of content pieces and
 * keeps its interfaces until Make is called again. The random test holds the story against a plain
 * vector with one entry per character: it applies the same edits to both, compares them after each
 * sequence, walks the undo history back and forth, and at last rebuilds the story from its own
 * description.
 */
#include <map>
#include <random>
#include <set>

#include "attribute/Workspace.h"
#include "command/UndoHistory.h"
#include "core/BossTable.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/command/CmdUtils.h"
#include "host/database/IDataBase.h"
#include "host/text/IComposeScanner.h"
#include "host/text/ITableModel.h"
#include "host/text/ITextFocus.h"
#include "host/text/ITextIndexMarkers.h"
#include "host/text/ITextModelCmds.h"
#include "host/text/ITextUtils.h"
#include "support/EngineTest.h"
#include "text/StoryBuilder.h"

namespace {

using namespace standin;

constexpr StyleStrand kCharacters = StyleStrand::kCharacter;
constexpr StyleStrand kParagraphs = StyleStrand::kParagraph;

// Each entry of threads becomes a thread of its own. For a table these are the cells, so with the
// default of one column two threads make two rows.
ContentPiece Owned(ClassID kind, std::vector<ThreadContent> threads = {}, int32_t columns = 1) {
    return {.item = ItemContent{.kind = kind, .threads = std::move(threads), .columns = columns}};
}

ContentPiece Footnote(ThreadContent content) {
    return Owned(kFootnoteBoss, {std::move(content)});
}

class StoryTest : public EngineTest {
protected:
    // Can be called again within a test. The members then point to the new story, and foci or
    // markers taken from the earlier one do not move over.
    void Make(ThreadContent content) {
        fStory = CreateStory(fDataBase, {std::move(content)});
        fModel = InterfacePtr<ITextModel>(fStory);
        fScanner = InterfacePtr<IComposeScanner>(fStory);
        fCmds = InterfacePtr<ITextModelCmds>(fStory);
    }

    UID Style(ResourceKind kind, const char* name, AttributeBossList attributes = {}) const {
        const UID style = QueryWorkspaceOf(fDataBase)->FindOrCreate(kind, name);
        InterfacePtr<IStyleAttributes>(fDataBase, style)->SetAttributes(std::move(attributes));
        return style;
    }

    static void Process(ICommand* command) { ASSERT_EQ(CmdUtils::ProcessCommand(command), kSuccess); }
    // Covers the whole story and not just the main thread, so the expected strings go on with
    // cells and footnotes after the first closing "\r".
    ZQString Text() const { return ToUTF8(fScanner->CopyText(0, fModel->TotalLength())); }
    ZQReal SizeAt(TextIndex at) const { return std::get<ZQReal>(fScanner->GetAttributeAt(at, kTextAttrPointSizeBoss)); }
    OwnedItem ItemAt(TextIndex at) const { return InterfacePtr<IOwnedItemStrand>(fStory)->GetOwnedItem(at); }

    InterfacePtr<ITextFocus> Focus(RangeData range, ClassID boss = kTextFocusBoss) const {
        return InterfacePtr<IFocusMgr>(fStory)->NewFocus(range, boss);
    }

    // Belongs to the base fixture and is therefore ready when the derived one creates its styles
    // in member initializers.
    IDataBase* const fDataBase =
        CreateWorkspace(DBUtils::CreateDataBase(UndoSupport::kFull), kDocWorkspaceBoss).GetDataBase();
    UIDRef fStory;
    InterfacePtr<ITextModel> fModel;
    InterfacePtr<IComposeScanner> fScanner;
    InterfacePtr<ITextModelCmds> fCmds;
};

TEST_F(StoryTest, ThreadsFollowTheirAnchorsAndAreWalkedInReadingOrder) {
    Make({{U"a"},
          Owned(kTableBoss, {{{U"1"}, Footnote({{U"inner"}})}, {{U"2"}}}),
          Owned(kHiddenTextBoss, {{{U"h"}}}),
          Footnote({{U"f"}}),
          {U"b"}});
    // The main thread ends with the "\r" at 6. The other threads follow in the order of their
    // anchors, so "inner" comes last: its anchor is at 8, in the first cell, behind all anchors of
    // the main thread. The table has one anchor character for each of its two rows.
    EXPECT_EQ(Text(), "a\x16\x17\uFEFF\4b\r1\4\r2\rh\rf\rinner\r");
    // The position behind the last character counts as part of the last thread.
    EXPECT_EQ(fModel->GetSpan(fModel->TotalLength()), (RangeData{16, 22}));
    EXPECT_EQ(fModel->GetStoryThread(10)->kind, kTableCellBoss);
    EXPECT_EQ(fModel->GetStoryThread(16)->anchor, 8);

    const InterfacePtr<ITableModel> table(fDataBase, ItemAt(1).uid);
    EXPECT_EQ(table->GetCellRange({1, 0}), (RangeData{10, 12}));
    // The closing "\r" at 11 still belongs to the second cell, while 12 is where the hidden text
    // begins.
    EXPECT_EQ(table->GetCellAt(11), (GridAddress{1, 0}));
    EXPECT_FALSE(table->GetCellAt(12));

    // Reading leaves a thread right behind an anchor and comes back afterwards: the first cell is
    // read up to 9, then its footnote from 16 to 22, then the rest of the cell. The hidden text,
    // 12 to 14, is left out.
    const RangeList readingOrder{{0, 3}, {7, 9}, {16, 22}, {9, 10}, {10, 12}, {3, 5}, {14, 16}, {5, 7}};
    // The main thread alone and the whole story must give the same list, so threads reached
    // through anchors may not be listed twice.
    for (const TextIndex end : {fModel->GetPrimaryStoryThreadSpan(), fModel->TotalLength()}) {
        RangeList ranges;
        UtilsBoss::QueryUtils<ITextUtils>()->CollectWalkableRanges(fModel, {0, end}, ranges);
        EXPECT_EQ(ranges, readingOrder);
    }
}

TEST_F(StoryTest, RefusesEditsThatLeaveAThread) {
    Make({{U"a"}, Footnote({{U"f"}})});
    // The text is "a", the anchor, "\r", "f", "\r". In turn the ranges start below zero, run
    // backwards, take the end of the main thread, cross into the footnote, take the end of the
    // footnote, and lie behind the last thread.
    for (const RangeData range : {RangeData{-1, 1}, {1, 0}, {2, 3}, {1, 4}, {4, 5}, {5, 5}}) {
        EXPECT_EQ(CmdUtils::ProcessCommand(fCmds->ReplaceCmd(range, U"x")), kFailure) << range.start;
    }
    // The entries are out of order, and the batch fails as a whole: the unchanged text below shows
    // that neither was carried out.
    EXPECT_EQ(CmdUtils::ProcessCommand(fCmds->ReplaceBatchCmd({{3, 1, U"x"}, {0, 1, U"x"}})), kFailure);
    EXPECT_EQ(Text(), "a\4\rf\r");
}

TEST_F(StoryTest, ATableAnchorGoesWholeOrNotAtAll) {
    Make({Owned(kTableBoss, {{{U"1"}}, {{U"2"}}, {{U"3"}}}), {U"b"}});
    // The table's anchor has three characters, 0 to 2. The range covers the last two without the
    // first, so they stay and just "b" at 3 gives way.
    Process(fCmds->ReplaceCmd({1, 4}, U"x"));
    EXPECT_EQ(Text(), "\x16\x17\x17x\r1\r2\r3\r");
    // This time the first anchor character is replaced, and the whole table goes. The third anchor
    // character and the cells vanish too, although neither replacement covers them.
    Process(fCmds->ReplaceBatchCmd({{0, 1, U"y"}, {1, 1, U"z"}}));
    EXPECT_EQ(Text(), "yzx\r");
}

TEST_F(StoryTest, ValuesComeFromTheStrongestSourceAndRunsAreMaximal) {
    const UID heading = Style(ResourceKind::kParagraphStyle, "Heading", {{kTextAttrPointSizeBoss, 18.0}});
    const UID small = Style(ResourceKind::kCharacterStyle, "Small", {{kTextAttrPointSizeBoss, 8.0}});
    Make({{U"a"},
          {U"b", {.paragraphStyle = heading, .attributes = {{kTextAttrLigaturesBoss, false}}}},
          {U"c", {small}},
          {U"d", {small, {}, {{kTextAttrPointSizeBoss, 9.0}}}},
          {U"\rplain"}});
    // The paragraph style is given on "b" but holds for the paragraph, so "a" has 18 as well. The
    // character style beats it with 8 on "c", and the direct value beats both with 9 on "d". The
    // "\r" falls back to 18, and the next paragraph has the default of 12.
    EXPECT_EQ((std::vector{SizeAt(0), SizeAt(2), SizeAt(3), SizeAt(4), SizeAt(5)}),
              (std::vector{18.0, 8.0, 9.0, 18.0, 12.0}));

    const std::span size(&kTextAttrPointSizeBoss, 1);
    // The differing ligatures of "a" and "b" do not split the run, because only the size is asked
    // for.
    EXPECT_EQ(fScanner->GetAttributeRun({0, 9}, size, ScanDirection::kForward).range, (RangeData{0, 2}));
    EXPECT_EQ(fScanner->GetAttributeRun({0, 2}, size, ScanDirection::kBackward).range, (RangeData{0, 2}));
    // The size of 12 goes on to the end of the story, but the run is cut off at the end of the
    // range asked for.
    EXPECT_EQ(fScanner->GetAttributeRun({0, 9}, size, ScanDirection::kBackward).range, (RangeData{5, 9}));
}

/// The texts of the pieces, in every thread, in order; those of an outline are read from the story by their ranges.
void CollectTexts(const ThreadContent& thread, const StoryText* story, std::vector<WideString>& texts) {
    for (const ContentPiece& piece : thread) {
        if (piece.item) {
            for (const ThreadContent& inner : piece.item->threads) CollectTexts(inner, story, texts);
            continue;
        }
        // An outline piece has a range instead of text, and its slice comes in two parts because
        // it can lie across both blocks. A piece with its own text fills just the first part.
        const auto [front, back] = story ? story->Slice(piece.range) : std::array<WideStringView, 2>{piece.text, {}};
        texts.push_back(WideString(front) + WideString(back));
    }
}

TEST_F(StoryTest, AnOutlineGivesWhereEachPieceOfTheStoryLies) {
    const UID small = Style(ResourceKind::kCharacterStyle, "Small", {{kTextAttrPointSizeBoss, 8.0}});
    Make({{U"ab"},
          Owned(kTableBoss, {{{U"1"}, Footnote({{U"in", {small}}, {U"ner"}})}, {{U"2"}}}),
          {U"cd", {small}},
          Footnote({{U"f"}}),
          {U"e\rgh"},
          {U"", {small}}});
    // An edit in the middle leaves the text in two blocks, which a piece can straddle.
    Process(fCmds->ReplaceCmd({1, 1}, U"x"));
    std::vector<WideString> copied;
    std::vector<WideString> outlined;
    CollectTexts(ReadStory(fStory).main, nullptr, copied);
    const StoryText text = InterfacePtr<ITextStrand>(fStory)->GetText();
    CollectTexts(ReadStoryOutline(fStory).main, &text, outlined);
    EXPECT_EQ(outlined, copied);
    // Makes sure that the edit landed inside the first piece.
    EXPECT_EQ(copied.front(), U"axb");
}

TEST_F(StoryTest, ChangesCaseAndKeepsLengthAndItems) {
    const std::pair<CaseMode, const char*> cases[] = {
        {CaseMode::kLower, "éa straße\4. \"no\"\rf\r"},
        {CaseMode::kUpper, "ÉA STRAßE\4. \"NO\"\rf\r"},
        {CaseMode::kTitle, "Éa Straße\4. \"no\"\rf\r"},
        {CaseMode::kSentence, "Éa straße\4. \"No\"\rf\r"},
    };
    // "ß" must stay, since writing it as "SS" would lengthen the text and move the footnote anchor
    // away from 9. Sentence case has to find the start of "No" behind a quotation mark, and the
    // "f" of the footnote lies outside the range.
    for (const auto& [mode, expected] : cases) {
        Make({{U"éA straße"}, Footnote({{U"f"}}), {U". \"nO\""}});
        Process(fCmds->ChangeCaseCmd({0, fModel->GetPrimaryStoryThreadSpan()}, mode));
        EXPECT_EQ(Text(), expected);
        EXPECT_EQ(ItemAt(9).kind, kFootnoteBoss);
    }
}

struct CountingFocus final : CTextFocus {
    using CTextFocus::CTextFocus;
    void BeforeChange() override { ++announced; }
    void TextChanged() override { ++touched; }

    int32_t announced = 0;
    int32_t touched = 0;
};

constexpr ClassID kCountingFocusBoss{0xFFF206};
const BossTable kBosses{{kCountingFocusBoss, {Host<CountingFocus>()}}};

TEST_F(StoryTest, FociAndMarkersFollowEdits) {
    Make({{U"one two three"}});
    const InterfacePtr<CountingFocus> two(Focus({4, 7}, kCountingFocusBoss).get());
    const InterfacePtr<ITextIndexMarkers> markers(fStory);
    const TextIndexID behindOne = markers->AddMarker(3);

    CommandSequence sequence = CmdUtils::BeginAbortableCmdSeq();
    // All positions refer to the text before the batch, which becomes "1 <two> three". The focus
    // was 4 to 7: it moves back by two for the shorter number and forward by one for "<". Text
    // inserted right at either edge stays outside it, hence 3 to 6.
    Process(fCmds->ReplaceBatchCmd({{0, 3, U"1"}, {4, 0, U"<"}, {7, 0, U">"}}));
    EXPECT_EQ(two->GetCurrentRange(), (RangeData{3, 6}));
    // Moving a focus is not a change of its text, so nothing is counted here.
    EXPECT_EQ(two->touched, 0);
    EXPECT_EQ(markers->GetMarkerPosition(behindOne), 1);
    // Removes the "o" of "two" with the two characters behind it. The focus shrinks to 3 to 5 and
    // is notified once before and once after the change.
    Process(fCmds->DeleteCmd({5, 8}));
    EXPECT_EQ(two->GetCurrentRange(), (RangeData{3, 5}));
    EXPECT_EQ(two->touched, 1);
    EXPECT_EQ(two->announced, 1);
    sequence.Abort();
    EXPECT_EQ(two->GetCurrentRange(), (RangeData{4, 7}));

    markers->ReleaseMarker(behindOne);
    // A released ID is not handed out again right away, so a holder of the old one gets an invalid
    // position instead of a foreign marker.
    EXPECT_NE(markers->AddMarker(0), behindOne);
    EXPECT_EQ(markers->GetMarkerPosition(behindOne), kInvalidTextIndex);

    DeleteStoryObjects(fStory);
    // The focus outlives its story. It keeps its last range, but the story that it names no longer
    // has a text model.
    EXPECT_FALSE(InterfacePtr<ITextModel>(two->GetStory()));
    EXPECT_EQ(two->GetCurrentRange(), (RangeData{4, 7}));
}

/// All that a story knows of one character. A vector of them is the model that the story is held against.
struct Character {
    UTF32TextChar code;
    UID characterStyle;
    UID paragraphStyle;
    ZQReal size;
    BreakKind breakKind;
    UID item;
    // The story itself for the main thread, otherwise the item that holds the thread. This is how
    // the model finds threads whose anchor is gone.
    UID threadOwner;

    bool operator==(const Character&) const = default;
};

class RandomStoryEditTest : public StoryTest {
protected:
    /// What the model leaves out, but undo must bring back.
    using Places = std::vector<TextIndex>;

    // Gives a number from 0 to count - 1, so count has to be positive.
    int32_t Pick(int32_t count) { return static_cast<int32_t>(fRandom() % count); }

    WideString RandomText() {
        WideString text(Pick(4), U'\0');
        // With "\r" among the letters, random text also splits paragraphs.
        for (UTF32TextChar& character : text) character = U"abc\r"[Pick(4)];
        return text;
    }

    ThreadContent RandomThread(int32_t pieces) {
        ThreadContent content;
        for (int32_t i = 0; i < pieces; ++i) {
            content.push_back({RandomText(), {fCharacterStyles[Pick(2)], fParagraphStyles[Pick(2)]}});
            // A nested footnote gets a quarter of the pieces, so 16 goes to 4, 1 and 0, and the
            // recursion ends with an empty thread.
            if (Pick(3) == 0) content.push_back(Footnote(RandomThread(pieces / 4)));
        }
        return content;
    }

    /// Short of the closing U+000D of its thread.
    RangeData RandomRangeAt(TextIndex start) {
        // The closing "\r" must stay, as commands refuse to take it. A start on that very
        // character gives an empty range before it.
        return {start, std::min(start + Pick(4), fModel->GetSpan(start).end - 1)};
    }

    std::vector<Character> Observe() const {
        const InterfacePtr<ITextStrand> strand(fStory);
        std::vector<Character> seen;
        for (TextIndex at = 0; at < fModel->TotalLength(); ++at) {
            seen.push_back(
                {strand->GetText()[at], strand->GetStyleRun(kCharacters, at).style,
                 strand->GetStyleRun(kParagraphs, at).style, SizeAt(at),
                 static_cast<BreakKind>(std::get<int32_t>(fScanner->GetAttributeAt(at, kTextAttrBreakKindBoss))),
                 ItemAt(at).uid, fModel->GetStoryThread(at)->owner});
        }
        return seen;
    }

    Places ObservePlaces(const std::vector<InterfacePtr<ITextFocus>>& foci) const {
        Places places;
        // The start and length of each focus are followed by the ends of the frames and of the
        // format runs. These are compared between undo states, not with the model.
        for (const auto& focus : foci) places.insert(places.end(), {focus->GetCurrentRange().start, focus->Length()});
        const InterfacePtr<IFrameList> frames(fStory);
        for (int32_t i = 0; i < frames->GetFrameCount(); ++i) places.push_back(frames->GetNthFrame(i).range.end);
        for (const FormatRun& run : ReadFormatRuns(fStory)) places.push_back(run.range.end);
        return places;
    }

    // Each thread ends with U+000D, so the start of a thread counts as the start of a paragraph
    // without a case of its own.
    bool StartsParagraph(TextIndex at) const { return at == 0 || fExpected[at - 1].code == kTextChar_CR; }

    void ExpectReplacement(RangeData range, WideStringView text) {
        // New text takes its format from the first character replaced. An insertion takes it from
        // the character before: at 3 that is character 2, unless 3 starts a paragraph, in which
        // case it is character 3 itself.
        Character fresh = fExpected[range.IsEmpty() && !StartsParagraph(range.start) ? range.start - 1 : range.start];
        // A break and an owned item belong to one character and must not be copied with its
        // format.
        fresh.breakKind = BreakKind::kNone;
        fresh.item = kInvalidUID;
        fExpected.erase(fExpected.begin() + range.start, fExpected.begin() + range.end);
        TextIndex at = range.start;
        for (const UTF32TextChar code : text) fExpected.insert(fExpected.begin() + at++, fresh)->code = code;
        // Removing a "\r" joins two paragraphs, and the rest of the second then takes the
        // paragraph style of the first. The loop stops at the next paragraph start at the latest,
        // since the end of a thread is not replaced.
        for (; !StartsParagraph(at); ++at) fExpected[at].paragraphStyle = fExpected[at - 1].paragraphStyle;
    }

    void ExpectOrphanedThreadsGone() {
        // One pass is enough because a thread lies behind its anchor. An item counts as an owner
        // once its anchor has been kept, so footnotes nested in a dropped thread are dropped as
        // well.
        std::set<UID> owners{fStory.GetUID()};
        std::vector<Character> kept;
        for (const Character& character : fExpected) {
            const bool isOwned = owners.contains(character.threadOwner);
            // The database must agree with the model: the object that owned a dropped thread is
            // gone too.
            EXPECT_EQ(fDataBase->IsValidUID(character.threadOwner), isOwned);
            if (!isOwned) continue;
            owners.insert(character.item);
            kept.push_back(character);
        }
        fExpected = std::move(kept);
    }

    void ReplaceRandomly() {
        // A deque does not move its elements when it grows at the end, so whatever the batch
        // refers to stays in place.
        std::deque<WideString> texts;
        std::vector<SingleReplacementInfo> batch;
        // The next start lies at or behind the end of the last range, which keeps the batch in
        // ascending order and free of overlaps.
        for (TextIndex at = Pick(10); at < fModel->TotalLength(); at += batch.back().length + Pick(25)) {
            batch.push_back({at, RandomRangeAt(at).Length(), texts.emplace_back(RandomText())});
        }
        Process(fCmds->ReplaceBatchCmd(batch));
        // The positions refer to the text before the batch. Going from back to front keeps those
        // still to come valid in the model.
        for (auto one = batch.rbegin(); one != batch.rend(); ++one) {
            ExpectReplacement({one->start, one->start + one->length}, one->replacement);
        }
        ExpectOrphanedThreadsGone();
    }

    void BreakRandomly(RangeData range) {
        Process(fCmds->InsertBreakCmd(range, BreakKind::kPage));
        ExpectReplacement(range, U"\r");
        // The break is a "\r" put in place of the range, so it stands at the start of the range.
        fExpected[range.start].breakKind = BreakKind::kPage;
        ExpectOrphanedThreadsGone();
    }

    void FormatCharactersRandomly(RangeData range) {
        const UID style = fCharacterStyles[Pick(2)];
        const ZQReal size = Pick(2) == 0 ? kDefaultSize : 20;
        // The style has to come first, because it clears direct values and would wipe out a size
        // applied before it. Neither style sets a size, so without a direct one the text falls
        // back to the default.
        Process(fCmds->ApplyStyleCmd(range, kCharacters, style, Overrides::kClear));
        if (size != kDefaultSize)
            Process(fCmds->ApplyAttributesCmd(range, kCharacters, {{kTextAttrPointSizeBoss, size}}));
        for (TextIndex at = range.start; at < range.end; ++at) {
            fExpected[at].characterStyle = style;
            fExpected[at].size = size;
        }
    }

    void FormatParagraphsRandomly(RangeData range) {
        const UID style = fParagraphStyles[Pick(2)];
        Process(fCmds->ApplyStyleCmd(range, kParagraphs, style, Overrides::kKeep));
        TextIndex at = range.start;
        while (!StartsParagraph(at)) --at;
        // Covers whole paragraphs, from the start of the first one touched to the end of the last.
        // An empty range still formats the paragraph it lies in, and a range that ends right
        // behind a "\r" leaves the next one alone.
        for (; at <= range.start || at < range.end || !StartsParagraph(at); ++at) fExpected[at].paragraphStyle = style;
    }

    void EditRandomly() {
        const RangeData range = RandomRangeAt(Pick(fModel->TotalLength()));
        // Two of the five choices, 3 and 4, lead to replacements, which pick their own positions
        // and ignore the range.
        const int32_t choice = Pick(5);
        if (choice == 0) BreakRandomly(range);
        if (choice == 1) FormatCharactersRandomly(range);
        if (choice == 2) FormatParagraphsRandomly(range);
        if (choice > 2) ReplaceRandomly();
    }

    static constexpr ZQReal kDefaultSize = 12;
    // Starts from the fixed default seed, so every run makes the same edits and a failure can be
    // repeated.
    std::mt19937 fRandom;
    const UID fCharacterStyles[2] = {QueryWorkspaceOf(fDataBase)->GetRootStyle(ResourceKind::kCharacterStyle),
                                     Style(ResourceKind::kCharacterStyle, "Strong")};
    const UID fParagraphStyles[2] = {QueryWorkspaceOf(fDataBase)->GetRootStyle(ResourceKind::kParagraphStyle),
                                     Style(ResourceKind::kParagraphStyle, "Heading")};
    std::vector<Character> fExpected;
};

TEST_F(RandomStoryEditTest, MatchesASimpleModelAndIsUndoneExactly) {
    for (int32_t round = 0; round < 15; ++round) {
        SCOPED_TRACE(round);
        Make(RandomThread(16));
        SetStoryFrames(fStory, {{UID(1), {0, 5}}, {UID(2), {5, 11}}, {UID(3), {11, kEndOfStory}}});
        std::vector<InterfacePtr<ITextFocus>> foci;
        while (foci.size() < 12) foci.push_back(Focus(RandomRangeAt(Pick(fModel->TotalLength()))));

        // The model is read from the story once per round. From here on it changes only through
        // the expected effects of the edits.
        fExpected = Observe();
        std::map<int32_t, std::pair<std::vector<Character>, Places>> states;  // by the number of undo steps
        states[UndoHistory::CountUndoSteps()] = {fExpected, ObservePlaces(foci)};
        for (int32_t step = 0; step < 8; ++step) {
            // Three edits share a sequence and so become one undo step, which makes the states fit
            // the step count they are filed under.
            CommandSequence sequence = CmdUtils::BeginCommandSequence();
            for (int32_t edit = 0; edit < 3; ++edit) EditRandomly();
            sequence.End();
            // Stops at the first difference, as later edits would build on a model that no longer
            // fits.
            ASSERT_EQ(Observe(), fExpected);
            states[UndoHistory::CountUndoSteps()] = {fExpected, ObservePlaces(foci)};
        }

        // Compares the story as it is now with the state filed under the current number of steps.
        // The undo loop stops at the lowest number filed, because nothing was recorded for the
        // steps that built the story; the redo loop then returns to the last state.
        const auto isAsItWas = [&] {
            return states[UndoHistory::CountUndoSteps()] == std::pair(Observe(), ObservePlaces(foci));
        };
        while (UndoHistory::CountUndoSteps() > states.begin()->first && UndoHistory::Undo()) ASSERT_TRUE(isAsItWas());
        while (UndoHistory::Redo()) ASSERT_TRUE(isAsItWas());

        const ZQString text = Text();
        // Rebuilds a new story from the description of the edited one, which shows that the
        // description is complete.
        Make(ReadStory(fStory).main);
        ASSERT_EQ(Text(), text);
        // Items and thread owners are left out, since the new story has objects of its own with
        // other UIDs. The characters themselves were compared as text just before.
        EXPECT_TRUE(std::ranges::equal(Observe(), fExpected, [](const Character& a, const Character& b) {
            return std::tie(a.characterStyle, a.paragraphStyle, a.size, a.breakKind) ==
                   std::tie(b.characterStyle, b.paragraphStyle, b.size, b.breakKind);
        }));
    }
}

}  // namespace
