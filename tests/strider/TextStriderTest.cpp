/*
 * Walks text with a strider and a client that writes what it is told into a log, then compares the
 * log with an expected string. Prepare sets the direction and hands scope and client to the
 * strider. Walk runs until the client suspends at a wanted character or the walk ends, and a
 * second call goes on from a suspension. Client and observer are interfaces of one object and
 * share the log, which shows the order between their calls. Edits, deletions and undo happen
 * between two walks, or inside a client's call through firstAction.
 */
#include "OptionCommands.h"
#include "core/BossTable.h"
#include "host/core/ISubject.h"
#include "host/text/ITextModelCmds.h"
#include "layout/Layout.h"
#include "strider/StriderServiceProvider.h"
#include "strider/StriderTest.h"

namespace {

constexpr ClassID kRecordingClientBoss{0x7E5701};

/// Writes down what it is told. It stops at each `wanted` character, and otherwise uses its piece up.
class RecordingClient final : public CZQUnknown<ITextStriderClient> {
public:
    using CZQUnknown::CZQUnknown;

    bool ProcessRange(ITextStrider* strider, const StriderPiece& piece) override {
        // The exchange clears the member before the action runs, so the action gets one piece and
        // the next takes the usual path. The action's piece is missing from log and pieces.
        if (firstAction) return std::exchange(firstAction, nullptr)(*strider, piece);
        // What is left lies between the position and the far end: safeEnd going forward, safeStart
        // going backward. After the hit at 1 in "a?1" the position is 2, so the next piece reads
        // "1".
        const RangeData rest =
            piece.backward ? RangeData{piece.safeStart, piece.position} : RangeData{piece.position, piece.safeEnd};
        const ZQString text = StriderTest::TextOf(GetUIDRef(piece.story), rest);
        Note("[" + ZQString(piece.atWrapStart ? "@" : "") + text + "]");
        pieces.push_back(piece);

        // The offset counts UTF-8 bytes but is used as a count of characters below, so the texts
        // walked with this client have to be ASCII.
        const size_t offset = piece.backward ? text.rfind(wanted) : text.find(wanted);
        if (offset == ZQString::npos) {
            strider->SetPosition(piece.backward ? piece.safeStart : piece.safeEnd);
            return true;
        }
        const TextIndex hit = rest.start + static_cast<int32_t>(offset);
        // Going forward the position moves past the hit; going backward it stays on it, since the
        // text before the position is what remains. Either way a resumed walk doesn't meet the
        // same character again.
        strider->SetPosition(piece.backward ? hit : hit + 1);
        strider->Suspend();
        strider->SetClientSelection(hit, 1);
        return false;
    }

    void WalkStarted(ITextStrider*) override { NoteCall("start"); }
    void WalkSuspended(ITextStrider*) override { NoteCall("suspend"); }
    void WalkResumed(ITextStrider*) override { NoteCall("resume"); }
    void WalkEnded(ITextStrider*) override { NoteCall("end"); }
    void StoryEnded(ITextStrider*) override { NoteCall("/story"); }
    void DocumentEnded(ITextStrider*) override { NoteCall("/doc"); }
    bool AcceptDocument(ITextStrider*, const UIDRef& document) override { return Accept("doc", document); }
    bool AcceptStory(ITextStrider* strider, UID story) override {
        const UIDRef document = strider->QueryScope()->GetCurrentDocument(strider->GetCursor());
        // The stop comes before the note, so the log shows the end of the walk ahead of this
        // "story".
        if (stopsAt == UIDRef(document.GetDataBase(), story)) strider->Stop();
        return Accept("story", {document.GetDataBase(), story});
    }

    void NoteCall(const ZQString& call) {
        if (notesCalls) Note(call);
    }

    ZQString log;
    std::vector<StriderPiece> pieces;
    char wanted = '?';
    bool notesCalls = false;
    std::vector<UIDRef> refused;
    UIDRef stopsAt;  ///< the story at which it stops the walk when asked whether to enter it
    std::function<bool(ITextStrider&, const StriderPiece&)> firstAction;  ///< takes the place of the first call

private:
    void Note(const ZQString& entry) { log += (log.empty() ? "" : " ") + entry; }

    bool Accept(const ZQString& what, const UIDRef& object) {
        const bool accepts = std::ranges::find(refused, object) == refused.end();
        NoteCall(accepts ? what : "no-" + what);
        return accepts;
    }
};

class EventRecorder final : public CObserver {
public:
    using CZQUnknown::CZQUnknown;

    void Update(MessageID change, ISubject*, ZQIID, IZQUnknown*) override {
        // The index is the message's distance from the first one, so the names must stand in the
        // order of consecutive message ids.
        constexpr const char* kNames[] = {"STARTED", "ENDED", "STOPPING", "SUSPENDED", "RESUMED", "IN", "OUT"};
        InterfacePtr<RecordingClient>(this)->NoteCall(kNames[change.Get() - kTextStriderWalkStartedMsg.Get()]);
    }
};

const standin::BossTable kBosses{
    {kRecordingClientBoss, {standin::Host<RecordingClient>(), standin::Host<EventRecorder>()}}};

class TextStriderTest : public StriderTest {
protected:
    TextStriderTest() { Subject()->AttachObserver(InterfacePtr<IObserver>(fClient), IID_ITEXTSTRIDEREVENTS); }
    ~TextStriderTest() override { Subject()->DetachObserver(InterfacePtr<IObserver>(fClient), IID_ITEXTSTRIDEREVENTS); }

    InterfacePtr<ISubject> Subject() const { return InterfacePtr<ISubject>(fStrider); }

    // The strider takes its direction from the options given to Initialize, not from the scope, so
    // `backward` must agree with the options the scope was made with. Stop ends a walk that was
    // left suspended, and the log is cleared last so that notes from ending it don't count.
    void Prepare(const Scope& scope, bool backward = false) {
        fStrider->Stop();
        OptionCommands::SendBool(kSearchBackwardsCmdBoss, backward, kTextSearchMode);
        fStrider->Initialize(fClient, scope, QuerySessionPreferences<IFindChangeOptions>());
        fClient->log.clear();
    }

    /// What the client is told in one call of Walk.
    ZQString Walk() {
        fClient->log.clear();
        // True means the walk got to the end of its scope; a suspended or stopped walk gives
        // false.
        fReachedEnd = fStrider->Walk();
        return fClient->log;
    }

    static void Replace(const UIDRef& story, RangeData range, WideString text) {
        ASSERT_EQ(CmdUtils::ProcessCommand(InterfacePtr<ITextModelCmds>(story)->ReplaceCmd(range, std::move(text))),
                  kSuccess);
    }

    InterfacePtr<ITextStrider> fStrider = QueryTextStrider();
    InterfacePtr<RecordingClient> fClient = CreateObject<RecordingClient>(kRecordingClientBoss);
    bool fReachedEnd = false;
};

TEST_F(TextStriderTest, TellsClientAndObserversOfEveryStage) {
    OpenStories({"a?1", "b"});
    OpenStories({"c"});
    fClient->notesCalls = true;
    Prepare(Scopes()->CreateAllDocumentsScope(kForward));

    // The client hears of the start before the observers do, but of a suspension or a resume after
    // them.
    EXPECT_EQ(Walk(), "start STARTED doc story IN [a?1] SUSPENDED suspend");
    EXPECT_FALSE(fReachedEnd);
    // A suspended walk gives up its lock, which lets removals reach the scope in between.
    EXPECT_TRUE(fStrider->IsSuspended() && fStrider->QueryScope()->IsUnlocked());
    // OUT is sent on the way from one story to another. After the last story STOPPING follows
    // "/doc" without it.
    EXPECT_EQ(Walk(),
              "RESUMED resume [1] /story OUT story IN [b] /story OUT /doc doc story IN [c] "
              "/story /doc STOPPING end ENDED");
    EXPECT_TRUE(fReachedEnd && fStrider->IsDone());
    EXPECT_FALSE(fStrider->QueryScope() || fStrider->QueryClient());
    EXPECT_EQ(Walk(), "");
    ExpectAssertion("Unexpected call to TextStrider::Walk.");
}

TEST_F(TextStriderTest, WrapsBackwardOverDocumentsFromACaretAndLeavesOutWhatIsExcluded) {
    OpenStories({"p"});
    const UIDRef middle = Open(R"({"stories": [{"id": "a", "content": ["a1", {"footnote": ["n"]}, "a2"]},
                                               {"id": "b", "content": ["b"]}]})");
    const UIDRef caretStory = Story("a");
    OpenStories({"x"});
    QuerySessionInterface<IDocumentList>()->BringToFront(middle);
    Selection()->SelectText(caretStory, {4, 4});
    // No text here holds this character, so one call of Walk covers the whole scope.
    fClient->wanted = '#';
    fClient->notesCalls = true;
    // The footnote's text comes behind the stretch of main text that holds its anchor, whichever the direction.
    const std::pair<bool, const char*> kCases[] = {
        {true,
         "start STARTED doc story IN [@a1*a] [n] [2] /story OUT story IN [b] /story OUT /doc doc story IN [p] "
         "/story OUT /doc doc story IN [x] /story /doc STOPPING end ENDED"},
        {false,
         "start STARTED doc story IN [@a1*a] [2] /story OUT story IN [b] /story OUT /doc doc story IN [p] "
         "/story OUT /doc doc story IN [x] /story /doc STOPPING end ENDED"},
    };
    // Backward from 4 in "a1*a2", the first piece is 0 to 4 and "2" closes the story. Then "b" is
    // reached by wrapping round the stories, "p" is the document before, and "x" is reached by
    // wrapping round the documents.
    for (const auto& [footnotes, log] : kCases) {
        const StriderScopeOptions options{.fIncludeFootnotes = footnotes, .fSearchBackwards = true};
        Prepare(Scopes()->CreateScopeFromOptions(kAllDocumentsScope, options), true);
        EXPECT_EQ(Walk(), log);
        EXPECT_TRUE(fReachedEnd);
    }
}

TEST_F(TextStriderTest, PassesOverWhatTheClientRefuses) {
    fClient->refused = {OpenStories({"a"})};
    OpenStories({"b", "c", "d"});
    fClient->refused.insert(fClient->refused.end(), {Story("b"), Story("d")});
    fClient->notesCalls = true;

    Prepare(Scopes()->CreateAllDocumentsScope(kForward));
    EXPECT_EQ(Walk(), "start STARTED no-doc doc no-story story IN [c] /story OUT no-story STOPPING end ENDED");
    EXPECT_TRUE(fReachedEnd);
    // With its one story refused the walk never enters any text: no STOPPING is sent and Walk
    // returns false. Above, a refusal at the end still counted as reaching the end, because "c"
    // had been walked.
    Prepare(Scopes()->CreateWholeStoryScope(Story("b"), kForward));
    EXPECT_EQ(Walk(), "start STARTED doc no-story end ENDED");
    EXPECT_FALSE(fReachedEnd);
}

TEST_F(TextStriderTest, AStopWhileAStoryIsOfferedEndsTheWalkThere) {
    OpenStories({"a", "b"});
    fClient->stopsAt = Story("b");
    fClient->notesCalls = true;
    const Scope scope = Scopes()->CreateDocumentScope(fWorkbench.documents.back(), kForward);
    Prepare(scope);
    EXPECT_EQ(Walk(), "start STARTED doc story IN [a] /story OUT STOPPING end ENDED story");
    EXPECT_TRUE(!fReachedEnd && fStrider->IsDone() && scope->IsUnlocked());
    EXPECT_FALSE(fStrider->QueryScope() || fStrider->QueryClient());
}

TEST_F(TextStriderTest, GivesUpAResumeThatCannotLockItsScopeAndLeavesTheLockAlone) {
    OpenStories({"a?b"});
    const Scope scope = Scopes()->CreateWholeStoryScope(Story("a"), kForward);
    Prepare(scope);
    Walk();
    // Another walk of the same scope holds it; its lock is not the stopped walk's to undo.
    scope->Lock(kStriderScopeReadLocked);
    EXPECT_EQ(Walk(), "");
    EXPECT_TRUE(!fReachedEnd && fStrider->IsDone() && !scope->IsUnlocked());
    ExpectAssertion("Attempting to lock an already locked scope");
    ExpectAssertion("Could not lock scope");
    scope->Unlock();

    Prepare(Scopes()->CreateWholeStoryScope(Story("a"), kForward));
    EXPECT_EQ(Walk(), "[a?b]");
}

TEST_F(TextStriderTest, EndsAtOnceWithNothingToWalk) {
    fClient->notesCalls = true;
    EXPECT_EQ(Walk(), "");
    ExpectAssertion("Don't have a scope.");
    Prepare(CreateObject<ITextStriderScope>(kStriderScopeBoss));
    // An empty scope ends the walk without telling the client of a start.
    EXPECT_EQ(Walk(), "");
    EXPECT_TRUE(!fReachedEnd && fStrider->IsDone());

    OpenStories({"a"});
    fStrider->Initialize(nullptr, Scopes()->CreateWholeStoryScope(Story("a"), kForward));
    EXPECT_EQ(Walk(), "");
    EXPECT_TRUE(!fReachedEnd && fStrider->IsDone());
    ExpectAssertion("Invalid client Args");
    ExpectAssertion("pClient nil?");
}

TEST_F(TextStriderTest, HandsOverEveryCharacterOnceFromAnySelectionInEitherDirection) {
    Open(R"({"stories": [{"id": "empty"}, {"id": "s", "content": [{"footnote": []}, "ab", {"footnote": ["cd"]},
        {"table": [[["e"], []], [["f", {"footnote": ["g"]}], ["h"]]]}, "i\rj", {"note": ["k"]}]}]})");
    // Sorting makes the result independent of the walking order, so the comparison with kAll shows
    // a missing letter as well as a repeated one.
    const auto lettersOf = [](ZQString log) {
        std::erase_if(log, [](char c) { return !std::islower(c); });
        std::ranges::sort(log);
        return log;
    };
    constexpr const char* kAll = "abcdefghijk";
    // A selection may run through an anchor or from one thread into another; it is walked once all the same.
    for (const bool backward : {false, true}) {
        for (const char* story : {"empty", "s"}) {
            const TextIndex total = Model(story)->TotalLength();
            for (TextIndex start = 0; start < total; ++start) {
                for (const int32_t length : {0, 1, 2, 3}) {
                    if (start + length > total) continue;
                    Selection()->SelectText(Story(story), {start, start + length});
                    const auto walk = [&](FindChangeScope kind) {
                        Prepare(Scopes()->CreateScopeFromOptions(kind, backward ? kBackward : kForward), backward);
                        return lettersOf(Walk());
                    };
                    const auto where = testing::Message() << story << start << '+' << length << ' ' << backward;
                    EXPECT_EQ(walk(kDocumentScope), kAll) << where;
                    EXPECT_TRUE(fReachedEnd) << where;
                    EXPECT_EQ(walk(kStoryScope), ZQString(story) == "s" ? kAll : "") << where;
                    EXPECT_TRUE(fReachedEnd) << where;
                    // How much is left depends on the selection, so this checks for repeats alone:
                    // in sorted letters a repeat stands next to its twin.
                    const ZQString rest = walk(kToEndOfStoryScope);
                    EXPECT_EQ(std::ranges::adjacent_find(rest), rest.end()) << where << ' ' << rest;
                }
            }
        }
    }
}

TEST_F(TextStriderTest, StepsOverThreadEndsWithinOneRange) {
    const UIDRef document = Open(R"({"stories": [{"id": "s", "content": [{"table": [[["ab"], [], ["cd"]]]}]}]})");
    for (const auto& [backward, pieces] : {std::pair{false, "[ab] [] [cd]"}, {true, "[cd] [] [ab]"}}) {
        const auto scope = CreateObject<ITextStriderScope>(kStriderScopeBoss);
        scope->Lock(kStriderScopeWriteLocked);
        scope->AddDocument(document);
        scope->AddStory(Story("s").GetUID());
        // The table's anchor and the main text's paragraph end take 0 and 1. The single range 2 to
        // 9 then spans three cells: "ab." at 2, the empty one at 5 and "cd." at 6. Each cell is a
        // thread of its own and gets its own piece.
        scope->AddRanges({{2, 9}});
        scope->Unlock();
        Prepare(scope, backward);
        EXPECT_EQ(Walk(), pieces);
    }
}

TEST_F(TextStriderTest, AnEmptyStoryGetsOnePieceWhereverItStands) {
    const UIDRef document = Open(R"({"stories": [{"id": "a"}, {"id": "b"}]})");
    for (const bool backward : {false, true}) {
        Prepare(Scopes()->CreateDocumentScope(document, backward ? kBackward : kForward), backward);
        EXPECT_EQ(Walk(), "[] []");
    }
}

TEST_F(TextStriderTest, GoesForwardWithoutOptionsAndReportsProgress) {
    const UIDRef document = OpenStories({"a23456789", "b23456789"});
    // The option says backward, but Initialize gets no options here and the walk goes forward.
    OptionCommands::SendBool(kSearchBackwardsCmdBoss, true, kTextSearchMode);
    fStrider->Initialize(fClient, Scopes()->CreateDocumentScope(document, kForward));
    EXPECT_EQ(Walk(), "[a23456789] [b23456789]");
    EXPECT_FALSE(fClient->pieces[1].backward);
    // Each story is 10 long with its paragraph end, 20 in all. The first piece ends at 9, before
    // the paragraph end, which is 45 percent; the second runs from 10 to 19, or 50 to 95 percent.
    EXPECT_EQ(fClient->pieces[0].percentEnd, 45);
    EXPECT_EQ(fClient->pieces[1].percentStart, 50);
    EXPECT_EQ(fClient->pieces[1].percentEnd, 95);
}

TEST_F(TextStriderTest, BeginsAnewWhereTheClientMovesTheWrapPoint) {
    OpenStories({"abcdef"});
    for (const auto& [backward, pieces] : {std::pair{false, "[@ef] [abcd]"}, {true, "[@ab] [cdef]"}}) {
        fClient->firstAction = [](ITextStrider& strider, const StriderPiece& piece) {
            const auto skip = piece.backward ? &ITextStrider::SkipBackward : &ITextStrider::SkipForward;
            // Five is more than the story has left on this side, so the skip fails and leaves the
            // position alone. A skip of 1 moves the wrap point from 3 to 4, or to 2 going
            // backward, and the passed character joins the second piece: "d" in "abcd", "c" in
            // "cdef".
            EXPECT_FALSE((strider.*skip)(5));
            EXPECT_TRUE((strider.*skip)(1));
            return true;
        };
        Prepare(Scopes()->CreateStoryScope(Story("a"), {{3, 3}}, backward ? kBackward : kForward), backward);
        EXPECT_EQ(Walk(), pieces);
    }
}

TEST_F(TextStriderTest, HoldHandsOverTheEndOfAUsedUpRangeOnce) {
    OpenStories({"a?b"});
    Prepare(Scopes()->CreateRangeScope(Model("a"), {0, 2}, kForward));
    EXPECT_EQ(Walk(), "[a?]");
    // The hit at 1 left the position at 2, the end of the range. With the hold set, the client
    // gets one empty piece there and then the walk ends.
    fStrider->SetHoldAtRangeStart(true);
    EXPECT_EQ(Walk(), "[]");
    EXPECT_TRUE(fReachedEnd);
}

TEST_F(TextStriderTest, FollowsTheClientsEditsAndIgnoresItsStop) {
    Open(R"({"stories": [{"id": "s", "content": ["ab", {"footnote": ["gone"]}, "cd", {"footnote": ["kept"]}]}]})");
    fClient->firstAction = [this](ITextStrider& strider, const StriderPiece&) {
        // The selection holds "b" and the first anchor. Replacing them by "long" makes it 4 long
        // and deletes the footnote "gone" with its anchor. "c" now stands at 5, where the client
        // puts the position.
        strider.SetClientSelection(1, 2);
        Replace(Story("s"), {1, 3}, U"long");
        EXPECT_EQ(strider.GetClientSelection().length, 4);
        strider.SetPosition(5);
        // A stop from inside ProcessRange has no effect here: the walk goes on with "cd*" and the
        // footnote that is left.
        strider.Stop();
        return true;
    };
    Prepare(Scopes()->CreateWholeStoryScope(Story("s"), kForward));
    EXPECT_EQ(Walk(), "[cd*] [kept]");
}

TEST_F(TextStriderTest, AnEditShiftsASuspendedHitOrClearsIt) {
    OpenStories({"ab?c?d"});
    Prepare(Scopes()->CreateWholeStoryScope(Story("a"), kForward));
    Walk();
    // The text before the hit grows by two, so the hit moves from 2 to 4. Deleting 3 to 5 then
    // removes the hit itself, which clears the selection, while the walk goes on at "c", now at 3.
    Replace(Story("a"), {0, 1}, U"xyz");
    EXPECT_EQ(fStrider->GetClientSelection(), (Quillara::TextRange{Story("a"), 4, 1}));
    Replace(Story("a"), {3, 5}, U"");
    EXPECT_EQ(fStrider->GetClientSelection().start, kInvalidTextIndex);
    EXPECT_EQ(Walk(), "[c?d]");
    EXPECT_EQ(fStrider->GetClientSelection(), (Quillara::TextRange{Story("a"), 4, 1}));
}

TEST_F(TextStriderTest, UndoPutsTheWalkBackAndAnAbortDoesNot) {
    OpenStories({"a?1?2"});
    const UIDRef first = Story("a");
    OpenStories({"b?3"});
    Prepare(Scopes()->CreateAllDocumentsScope(kForward));
    Walk();
    {
        CommandSequence aborted = CmdUtils::BeginAbortableCmdSeq();
        Replace(first, {0, 1}, U"xyz");
        // The text is "xyz?1?2" at this point, and the hit at 5 leaves the position at 6. The
        // abort takes the two extra characters out again, so the position becomes 4, still after
        // the second hit. A walk put back would stand at 2.
        EXPECT_EQ(Walk(), "[1?2]");
        aborted.Abort();
    }
    EXPECT_EQ(fStrider->GetPosition(), 4);
    {
        const CommandSequence kept = CmdUtils::BeginCommandSequence("Edit");
        Replace(first, {0, 4}, U"");
        EXPECT_EQ(Walk(), "[2] [b?3]");
    }
    // The undo takes text and walk back together: the position is 4 as before the edit, not in
    // "b?3" where the walk had suspended. The redo brings the walk forward again, so "3" is next.
    Do(R"({"do": "undo"})");
    EXPECT_EQ(fStrider->GetClientSelection().start, kInvalidTextIndex);
    EXPECT_EQ(fStrider->GetPosition(), 4);
    Do(R"({"do": "redo"})");
    EXPECT_EQ(Walk(), "[3]");
}

TEST_F(TextStriderTest, GoesOnWhenStoriesAndDocumentsDisappear) {
    OpenStories({"a", "b?x"});
    const UIDRef earlier = Story("a");
    const UIDRef lastOfItsDocument = Story("b");
    const UIDRef second = OpenStories({"c?x", "d"});
    OpenStories({"e", "f?x"});
    Prepare(Scopes()->CreateAllDocumentsScope(kForward));

    EXPECT_EQ(Walk(), "[a] [b?x]");
    // This removes the story the walk stands in, and the next line the one before it, which leaves
    // the first document without stories. The walk goes on in the next document.
    standin::DeleteStory(lastOfItsDocument);
    standin::DeleteStory(earlier);
    EXPECT_EQ(fStrider->GetClientSelection().start, kInvalidTextIndex);
    EXPECT_EQ(Walk(), "[c?x]");
    standin::CloseDocument(second);
    standin::DeleteStory(Story("e"));
    EXPECT_EQ(Walk(), "[f?x]");
    standin::DeleteStory(Story("f"));
    EXPECT_TRUE(fStrider->QueryScope()->IsEmpty());
    EXPECT_EQ(Walk(), "");
    EXPECT_TRUE(fStrider->IsDone());
}

TEST_F(TextStriderTest, PassesOverAStoryThatWentWhileTheScopeWasLocked) {
    const UIDRef document = OpenStories({"a", "b", "c"});
    fClient->firstAction = [this](ITextStrider& strider, const StriderPiece& piece) {
        // The scope is locked while the client is called, so it refuses the removal with an
        // assertion, and the walk has to pass over the dead entry itself.
        standin::DeleteStory(Story("b"));
        strider.SetPosition(piece.safeEnd);
        return true;
    };
    const Scope scope = Scopes()->CreateDocumentScope(document, kForward);
    Prepare(scope);
    EXPECT_EQ(Walk(), "[c]");
    EXPECT_TRUE(fReachedEnd && fStrider->IsDone() && scope->IsUnlocked());
    ExpectAssertion("Trying to remove a story while strider scope is locked");
}

TEST_F(TextStriderTest, TakesOverThePlaceOfAnotherCursor) {
    const Scope scope = Scopes()->CreateDocumentScope(OpenStories({"a", "bcd"}), kForward);
    const StriderCursorToken other = scope->NewCursor();
    scope->NextStory(other);
    scope->SetPosition(other, 1);
    // The strider starts where the other cursor stands, at 1 in the second story, so "a" and "b"
    // aren't handed over.
    fStrider->Initialize(fClient, scope, nullptr, other);
    EXPECT_EQ(Walk(), "[cd]");
}

TEST_F(TextStriderTest, SwitchesALockedWalkFromTheRestOfAStoryToAllOfIt) {
    OpenStories({"ab?c"});
    const Scope scope = Scopes()->CreateToEndOfStoryScope(Story("a"), {{1, 1}}, kForward);
    Prepare(scope);
    // Before the walk has begun the request changes nothing, and the old kind comes back.
    EXPECT_EQ(Scopes()->SetScopeKind(fStrider, kStoryScope), kRestOfStoryScope);
    Walk();
    EXPECT_EQ(Scopes()->SetScopeKind(fStrider, kStoryScope), kStoryScope);
    // The kind returned for the walk and the scope's own kind differ here. The same call made
    // below while the scope is locked does change the scope's kind.
    EXPECT_EQ(Scopes()->GetScopeKind(scope), kRestOfStoryScope);

    scope->Lock(kStriderScopeReadLocked);
    Scopes()->SetScopeKind(fStrider, kStoryScope);
    scope->Unlock();
    EXPECT_EQ(Scopes()->GetScopeKind(scope), kStoryScope);
    // The hit at 2 left the position at 3, so "c" comes first. The walk then wraps round to "a",
    // which lies before the caret at 1 and wasn't part of the rest of the story.
    EXPECT_EQ(Walk(), "[c] [a]");
}

}  // namespace
