/*
 * Searches for glyphs and fonts and replaces them by sending JSON requests to small documents,
 * then compares hits, texts and whole dumps with what is expected. Hits are written as character
 * offsets such as 3-5, in the order the walk gives them. GlyphTest puts a font and a glyph ID into
 * the shared search options, while FontTest passes its fonts along with the findFont, changeFont
 * and changeAllFonts requests. The walk keeps its place between requests, so a test that needs a
 * fresh start reopens a story, drops the selection or lets a search run out. Comparing a dump from
 * before a change with one from after undo, cancel or failure shows that nothing is left over.
 */
#include "IFindChangeService.h"
#include "IROSFontGroupsCache.h"
#include "TextStriderIDs.h"
#include "host/attribute/Resources.h"
#include "host/core/Session.h"
#include "host/font/IFontMgr.h"
#include "service/ROFontsGroup.h"
#include "support/SearchTest.h"

namespace {

const Json kRegular{{"font", "EB Garamond"}, {"fontStyle", "Regular"}};
const Json kItalic{{"font", "EB Garamond"}, {"fontStyle", "Italic"}};
const Json kCaption{{"font", "EB Garamond"}, {"fontStyle", "08 Regular"}};
const Json kUnifont{{"font", "Unifont"}, {"fontStyle", "Regular"}};
// The tests count on no installed font having this family name: text in it has no glyphs to find,
// and a glyph cannot be changed to it.
const Json kUninstalled{{"font", "Nowhere"}, {"fontStyle", "Regular"}};

/// A run of text in a font.
Json In(Json font, const ZQString& text, const Json& more = Json::object()) {
    // The font came in by value, so this changes a copy and not the shared constant. A key that
    // stands in both takes its value from `more`.
    font.update(more);
    return {{"text", text}, {"attributes", font}};
}

// Both keys must be there, since operator[] on a const Json does not allow a missing one. The
// result is null for a style that the family lacks.
InterfacePtr<IZQFont> FaceOf(const Json& font) {
    const InterfacePtr<IWorkspace> workspace = GetExecutionContextSession()->QueryWorkspace();
    const UID family = workspace->FindOrCreate(ResourceKind::kFontFamily, font["font"].get<ZQString>());
    return InterfacePtr<IFontFamily>(GetDataBase(workspace), family)->QueryFace(font["fontStyle"].get<ZQString>());
}

// Goes through the glyph IDs from 0 and takes the first whose name fits. An unknown name is
// reported as a failure but does not end the test. The font must be one that FaceOf finds, as the
// face is used unchecked.
GlyphID GlyphNamed(const Json& font, std::string_view name) {
    const InterfacePtr<IZQFont> face = FaceOf(font);
    for (GlyphID glyph = 0; glyph < face->GetGlyphCount(); ++glyph) {
        if (face->GetGlyphName(glyph) == name) return glyph;
    }
    ADD_FAILURE() << "no glyph " << name;
    return kNoGlyph;
}

class GlyphTest : public SearchTest {
protected:
    // The bare select drops the hit that an earlier find selected, so the next search does not go
    // on from there. An empty `font` leaves the format without attributes. Options set earlier,
    // such as the font group, stay as they are.
    void LookFor(const Json& font, GlyphID glyph, bool backwards = false) {
        Do({{"do", "select"}});
        SetOptions({{"mode", "glyph"},
                    {"findGlyph", glyph},
                    {"findFormat", {{"attributes", font}}},
                    {"backwards", backwards}});
    }
    // Sets the change side alone, so the glyph and font given to LookFor still hold.
    void ChangeTo(const Json& font, GlyphID glyph) {
        SetOptions({{"changeGlyph", glyph}, {"changeFormat", {{"attributes", font}}}});
    }
};

TEST_F(GlyphTest, StyleNamesMeanTheFaceForRunningText) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"EB Garamond", "Regular", "EBGaramond12-Regular"}, {"EB Garamond", "Roman", "EBGaramond12-Regular"},
        {"EB Garamond", "Italic", "EBGaramond12-Italic"},   {"EB Garamond", "08 Italic", "EBGaramond08-Italic"},
        {"EB Garamond 08", "", "EBGaramond08-Regular"},     {"EB Garamond", "Black", ""},
    };
    for (const auto& [family, style, expected] : cases) {
        const InterfacePtr<IZQFont> face = FaceOf({{"font", family}, {"fontStyle", style}});
        // No face reads as an empty name, which is what the style "Black" expects.
        EXPECT_EQ(face ? face->GetPostScriptName() : "", expected) << family << " " << style;
    }
}

TEST_F(GlyphTest, IsFoundOnlyWhereTheTextShowsIt) {
    struct Case {
        const Json& font;
        const char* glyph;
        Json content;
        const char* hits;
        bool backwards = false;
    };
    // In the first case the ligatures are off for 0-3, so that "fi" shows two glyphs. Behind it
    // "fi" at 3-5 shows uniFB01, "ffi" at 6-9 shows another glyph, and the character U+FB01 at 10
    // shows uniFB01 again: "3-5 10-11". Tracking, kerning or a change of size between the letters
    // also keeps the ligature from forming. In "fff" the first two letters form f_f, even when the
    // search runs backwards.
    const Case cases[] = {
        {kItalic, "uniFB01", {In(kItalic, "fi ", {{"ligatures", false}}), In(kItalic, "fi ffi \uFB01")}, "3-5 10-11"},
        {kItalic, "uniFB01", {In(kItalic, "fi ", {{"tracking", 50}}), In(kItalic, "fi ", {{"kerning", 5}}), "fi"}, ""},
        {kItalic, "uniFB01", {In(kItalic, "f"), In(kItalic, "i ", {{"size", 20}})}, ""},
        {kItalic, "i", {In(kItalic, "fi "), In(kItalic, "in")}, "3-4"},
        {kCaption, "f_i", {"x", In(kCaption, "fit fin")}, "5-7 1-3", true},
        {kCaption, "f_f", {"x", In(kCaption, "fff")}, "1-3", true},
        {kRegular, "f._i", {"fa fi ", In(kRegular, "fi", {{"ligatures", false}})}, "3-4"},
        {kRegular,
         "a.sc",
         {"aA", In(kRegular, "aA", {{"capitalization", 1}}), In(kRegular, "aA", {{"capitalization", 3}})},
         "2-3 4-5"},
        {kRegular, "T_h", {"The ", In(kRegular, "The", {{"discretionaryLigatures", true}})}, "4-6"},
        {kRegular, ".notdef", {"a\u4E2D\t\r\u4E2D", In(kItalic, "\u4E2D")}, "4-5 1-2", true},
    };
    for (const Case& each : cases) {
        Restart();
        OpenStory(each.content);
        LookFor(each.font, GlyphNamed(each.font, each.glyph), each.backwards);
        EXPECT_EQ(FindAll(), each.hits) << each.glyph << " in " << each.content;
    }
}

TEST_F(GlyphTest, MissingGlyphsAreFoundInEveryInstalledFont) {
    OpenStory({In(kUninstalled, "a\u4E2D"), "a\u4E2D", In(kUnifont, "\u4E2D"), In(kItalic, "\u4E2D")});
    LookFor(Json::object(), kAnyMissingGlyph);
    // The character U+4E2D stands at 1, 3, 4 and 5. At 1 its font is not installed, and at 4
    // Unifont has a glyph for it, so the default font at 3 and the italic at 5 are left.
    EXPECT_EQ(FindAll(), "3-4 5-6");
    LookFor(kUninstalled, 0);
    EXPECT_EQ(FindAll(), "");
}

TEST_F(GlyphTest, IsNotLookedForInADocumentWithoutItsFont) {
    OpenStory("AAA");
    // Braces around a single Json value may copy it instead of making a list of it, so the array
    // is spelled out.
    OpenStory(Json::array({In(kUnifont, "x")}));
    // The glyph ID comes from one font and the font to look in is another. The A's of the first
    // document would fit by their ID, so a hit there would mean that the font was ignored.
    LookFor(kUnifont, GlyphNamed(kRegular, "A"));
    SetOptions({{"scope", "all"}});
    EXPECT_EQ(FindAll(), "");
}

TEST_F(GlyphTest, ChangedGlyphIsFoundAgain) {
    // The third column shows which characters a glyph brings into the text. The glyph f_i brings
    // two, so "An A" becomes "fin fi" and the hits are two characters long, 0-2 and 4-6. The glyph
    // f._i brings U+001A, whose escape ends before the "n" because that is no hex digit.
    const std::tuple<const Json&, const char*, const char*, const char*> cases[] = {
        {kRegular, "b", "bn b", "0-1 3-4"},        {kItalic, "uniFB01", "\uFB01n \uFB01", "0-1 3-4"},
        {kCaption, "f_i", "fin fi", "0-2 4-6"},    {kRegular, "T_h", "Thn Th", "0-2 4-6"},
        {kRegular, "one.lnum", "1n 1", "0-1 3-4"}, {kRegular, "c_t", "ctn ct", "0-2 4-6"},
        {kRegular, "a.sc", "an a", "0-1 3-4"},     {kRegular, "f._i", "\x1An \x1A", "0-1 3-4"},
    };
    for (const auto& [font, glyph, text, hits] : cases) {
        for (const bool allAtOnce : {true, false}) {
            Restart();
            OpenStory("An A");
            const Json before = Dump();
            LookFor(kRegular, GlyphNamed(kRegular, "A"));
            ChangeTo(font, GlyphNamed(font, glyph));
            allAtOnce ? void(Ask("changeAll")) : ChangeOneByOne();
            EXPECT_EQ(Text(), text) << glyph;
            LookFor(font, GlyphNamed(font, glyph));
            EXPECT_EQ(FindAll(), hits) << glyph;
            // A change-all is one undo step, while changing one by one makes a step for each of
            // the two A's.
            for (int32_t steps = allAtOnce ? 1 : 2; steps > 0; --steps) Ask("undo");
            EXPECT_EQ(Dump(), before) << glyph;
        }
    }
}

TEST_F(GlyphTest, OnlyNoGlyphDeletes) {
    OpenStory("An A");
    LookFor(kRegular, GlyphNamed(kRegular, "A"));
    // One font is missing and the other is installed. With neither may an ID that cannot be set
    // remove the A's, whichever way they are changed.
    for (const Json& font : {kUninstalled, kItalic}) {
        ChangeTo(font, 60000);
        EXPECT_EQ(Ask("changeAll")["count"], 0);
        ChangeOneByOne();
        EXPECT_EQ(Text(), "An A");
    }
    // Takes up the assertion that the changes in the loop raised, so it has to stand behind them.
    ExpectAssertion("FindChangeStriderUtils::QueryFont - font attribute is not valid.");
    ChangeTo(kRegular, kNoGlyph);
    EXPECT_EQ(Ask("changeAll")["count"], 2);
    EXPECT_EQ(Text(), "n ");
}

TEST_F(GlyphTest, CIDIsFoundInEveryFontOfItsGroup) {
    const InterfacePtr<IZQFont> face = FaceOf(kUnifont);
    ASSERT_EQ(face->GetTechnology(), FontTechnology::kCIDKeyed);
    const CIDInfo& collection = *face->GetCIDInfo();
    OpenStory({In(kUnifont, "AB"), "A", In({{"font", "Unifont-JP"}, {"fontStyle", "Roman"}}, "A"),
               In({{"font", "Unifont-JP"}, {"fontStyle", "Bold"}}, "A")});
    SetOptions({{"findFontGroup", true},
                {"findRegistry", collection.registry},
                {"findOrdering", collection.ordering},
                {"changeFontGroup", true},
                {"changeRegistry", collection.registry},
                {"changeOrdering", collection.ordering}});
    for (const Json& format : {Json::object(), kRegular}) {
        LookFor(format, face->MapCharacter(U'A'));
        // The A's stand at 0, 2, 3 and 4. The default font at 2 is outside the group, and the
        // style "Bold" at 4 gives no hit either. A font in the find format makes no difference
        // while a group is looked for, so both rounds agree.
        EXPECT_EQ(FindAll(), "0-1 3-4") << format;
    }
    ChangeTo(Json::object(), face->MapCharacter(U'Z'));
    Ask("changeAll");
    EXPECT_EQ(Text(), "ZBAZA");

    const auto cache = QuerySessionInterface<IROSFontGroupsCache>();
    const auto group = cache->QueryGroup(collection.registry, collection.ordering);
    EXPECT_EQ(group->GetRangeFont(group->FindRange(1)), group->QueryFirstFont());
    // The missing glyph belongs to no range, and -1 says so.
    EXPECT_EQ(group->FindRange(face->GetMissingGlyph()), -1);
    EXPECT_EQ(cache->QueryGroup(collection.registry, collection.ordering), group);
    EXPECT_EQ(cache->QueryGroup(collection.registry, "other"), nullptr);
}

TEST(FontGroupTest, EachCIDComesFromTheFirstFontThatHoldsIt) {
    using Fonts = std::vector<std::vector<CIDRange>>;
    // Each case lists the CID ranges of the fonts in order, then the ranges that are handed out
    // with the index of the font that supplies them. With 1-100 and 50-200, the second font is
    // left with 101-200. A range can also be split: 20-31 around an earlier 21-30 gives 20 and 31.
    // CID 0 is not handed out, so 0-5 becomes 1-5.
    const std::pair<Fonts, std::vector<SuppliedCIDs>> cases[] = {
        {{{{1, 100}}, {{50, 200}}, {{20, 30}}}, {{{1, 100}, 0}, {{101, 200}, 1}}},
        {{{{1, 10}, {21, 30}}, {{14, 16}}, {{18, 25}}}, {{{1, 10}, 0}, {{14, 16}, 1}, {{18, 20}, 2}, {{21, 30}, 0}}},
        {{{{1, 10}, {21, 30}}, {{20, 31}}}, {{{1, 10}, 0}, {{20, 20}, 1}, {{21, 30}, 0}, {{31, 31}, 1}}},
        {{{}, {{0, 5}}, {}}, {{{1, 5}, 1}}},
    };
    for (const auto& [fonts, expected] : cases) EXPECT_EQ(AssignCIDs(fonts), expected);
}

class FontTest : public SearchTest {
protected:
    Json FindFont(const Json& font) { return Do({{"do", "findFont"}, {"find", font}}); }
    Json ChangeFont(const Json& font) { return Do({{"do", "changeFont"}, {"change", font}}); }
    // `request` can bring further keys, such as cancelAtPoll, but the three set here win over its
    // own.
    Json ChangeAllFonts(const Json& find, const Json& change, Json request = Json::object()) {
        request.update({{"do", "changeAllFonts"}, {"find", find}, {"change", change}});
        return Do(request);
    }

    /// "s:0-3 box". It gives up on a search that does not end.
    ZQString Uses(const Json& font) {
        ZQString hits;
        for (Json hit; hits.size() < 1000 && (hit = FindFont(font))["result"] == 1;) hits += Describe(hit) + " ";
        // Cuts off the last blank. Without hits the size wraps round to the largest value, and
        // substr still gives an empty string.
        return hits.substr(0, hits.size() - 1);
    }
    static ZQString Describe(const Json& hit) {
        // A frame grid is reported by its item and has no text range.
        if (hit.contains("item")) return hit["item"];
        return hit.value("story", "") + ":" + hit.value("start", Json()).dump() + "-" + hit.value("end", Json()).dump();
    }

    /// Italic stands in two stories, the second of them locked, and is the font of a frame grid.
    void OpenMixed() {
        // The offsets are "a" 0, "bb" 1-3, "c" 3, "d" 4 and "e" 5, so the italic runs are 1-3 and
        // 4-5 in both stories.
        const Json content{"a", In(kItalic, "bb"), In(kUnifont, "c"), In(kItalic, "d"), "e"};
        const Json grid{{"id", "grid"}, {"kind", "frameGrid"}, {"story", "s"}, {"attributes", kItalic}};
        Open({{"stories", {{{"id", "s"}, {"content", content}}, {{"id", "t"}, {"locked", true}, {"content", content}}}},
              {"spreads", {{{"items", {grid}}}}}});
    }
};

TEST_F(FontTest, ChangeAllReplacesExactlyTheRunsOfTheFont) {
    OpenMixed();
    const Json before = Dump();
    SetOptions({{"backwards", true}, {"lockedStories", true}});
    EXPECT_EQ(Uses(kItalic), "s:1-3 s:4-5 t:1-3 t:4-5 grid");
    // The grid is changed as well, as the next line shows, but the count covers the two text runs.
    // The locked story keeps its font.
    EXPECT_EQ(ChangeAllFonts(kItalic, kCaption), Json({{"result", 4}, {"count", 2}}));
    EXPECT_EQ(Uses(kCaption), "s:1-3 s:4-5 grid");
    EXPECT_EQ(Uses(kItalic), "t:1-3 t:4-5");
    EXPECT_EQ(Uses({{"font", "Unifont"}, {"fontStyle", "Roman"}}), "s:3-4 t:3-4");
    EXPECT_EQ(Ask("undo")["name"], "Replace Text");
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(FindFont(kCaption)["result"], 3);
}

TEST_F(FontTest, SingleChangesGoOnPastALockedStory) {
    OpenMixed();
    int32_t hits = 0;
    while (FindFont(kItalic)["result"] == 1 && ++hits < 10) EXPECT_EQ(ChangeFont(kCaption)["result"], 1);
    // The hits are two runs in each story and the grid. A change on a locked run also answers 1
    // and the walk goes on, although that text stays as it was.
    EXPECT_EQ(hits, 5);
    EXPECT_EQ(ChangeFont(kCaption)["result"], 0);
    EXPECT_EQ(Uses(kCaption), "s:1-3 s:4-5 grid");
}

TEST_F(FontTest, SearchBeginsAnewAfterAnotherSearch) {
    OpenMixed();
    SetOptions({{"find", "e"}, {"change", "x"}});
    const std::function<void()> interruptions[] = {
        [&] { FindFont(kUnifont); },
        [&] { SetOptions(Json::object()); },
        [&] { Ask("find"); },
        [&] { EXPECT_EQ(Ask("changeAll")["count"], 1); },
    };
    FindFont(kItalic);
    for (const auto& interrupt : interruptions) {
        interrupt();
        // Without a new start the answer would be the run behind the last hit, s:4-5.
        EXPECT_EQ(Describe(FindFont(kItalic)), "s:1-3");
    }
    EXPECT_EQ(Text(), "abbcdx");
}

TEST_F(FontTest, EachHitGetsItsOwnChange) {
    const Json bullet{{"listType", 1}, {"bulletFont", "Unifont"}, {"bulletFontStyle", "Regular"}};
    const Json ruby{{"ruby", true}, {"rubyFont", "Unifont"}, {"rubyFontStyle", "Regular"}};
    const Json unusedBullet{{"bulletFont", "Unifont"}, {"bulletFontStyle", "Regular"}};
    const Json numbered{{"listType", 2}, {"numberingCharacterStyle", "Numbers"}};
    const Json content{In(kItalic, "a\r", bullet), In(kUnifont, "b\r"),          In(kItalic, "c\r", unusedBullet),
                       In(kItalic, "d\r", ruby),   In(kItalic, "e\r", numbered), "f"};
    Open({{"characterStyles", {{"Numbers", kUnifont}}}, {"stories", {{{"id", "s"}, {"content", content}}}}});
    EXPECT_EQ(ChangeAllFonts(kUnifont, kCaption)["count"], 4);
    // The bullet at 0-2, the text at 2-4 and the ruby at 6-8 change their own font attribute and
    // leave the italic text alone. The paragraph at 4-6 names a bullet font but has no list type,
    // so it is no hit. The one at 8-10 has its font from the character style "Numbers", which
    // keeps Unifont.
    EXPECT_EQ(Uses(kCaption), "s:0-2 s:2-4 s:6-8");
    EXPECT_EQ(Uses(kItalic), "s:0-2 s:4-6 s:6-8 s:8-10");
    EXPECT_EQ(Uses(kUnifont), "s:8-10");
}

TEST_F(FontTest, ChangeAllReachesNotesAndClosingMarks) {
    OpenStory({"a", {{"footnote", {"b"}}}, {{"table", {{Json::array(), {"c"}}}}}});
    ChangeAllFonts(kRegular, kUnifont);
    // Text without a font of its own is in the regular face. If the empty cell, the footnote or a
    // closing paragraph mark were passed over, it would still turn up here.
    EXPECT_EQ(Uses(kRegular), "");
}

TEST_F(FontTest, OtherDocumentsKnowTheFontsByName) {
    OpenStory({In(kUninstalled, "a"), In(kUnifont, "b"), "c"});
    OpenStory({In(kUnifont, "a"), "b"});
    SetOptions({{"scope", "all"}});
    const Json other{{"font", "Other"}};
    EXPECT_EQ(ChangeAllFonts(kUnifont, other)["count"], 2);
    Do({{"do", "close"}});
    EXPECT_EQ(Uses(other), "s:1-2");

    const UIDRef document = fWorkbench.documents[0];
    const auto font = [&](const char* family) {
        IDataBase* const database = document.GetDataBase();
        // A UID holds for one database, so the family is looked up in the document that the
        // service gets. Find does not create it: "Other" is there because the change-all above
        // brought it in.
        return FontChoice{{database, QueryWorkspaceOf(database)->Find(ResourceKind::kFontFamily, family)}, "Regular"};
    };
    SetOptions({{"backwards", true}, {"scope", "selection"}});
    const auto service = CreateObject<IFindChangeService>(kFindChangeServiceBoss);
    // Called directly, the service walks the whole document in spite of the selection scope in the
    // options. The two neighbouring runs then share a font and are found as one, 0-2.
    EXPECT_EQ(service->ReplaceAllFontInRange(document, font("Nowhere"), font("Other")).replaceCount, 1);
    EXPECT_EQ(Uses(other), "s:0-2");
}

TEST_F(FontTest, CancelOrFailureAtAnyPointLeavesNothing) {
    OpenMixed();
    OpenMixed();
    SetOptions({{"scope", "all"}});
    const auto both = [&] { return Json{Dump(), Do({{"do", "dump"}, {"document", 0}})["document"]}; };
    const Json before = both();
    int32_t poll = 1;
    // Cancels one poll later in each round until the request gets through with result 4. Until
    // then both documents must be untouched.
    for (Json answer; (answer = ChangeAllFonts(kItalic, kCaption, {{"cancelAtPoll", poll}}))["result"] != 4; ++poll) {
        ASSERT_EQ(answer["count"], 0) << poll;
        ASSERT_EQ(both(), before) << poll;
    }
    // Makes sure that the loop has met at least four points of cancellation.
    EXPECT_GT(poll, 4);

    Ask("undo");
    for (int32_t command = 1;; ++command) {
        Inject().failCommandCountdown = command;
        if (ErrorOf({{"do", "changeAllFonts"}, {"find", kItalic}, {"change", kCaption}}).empty()) break;
        ASSERT_EQ(both(), before) << command;
    }
    // The countdown had not run out, so the last round succeeded because no command failed, not
    // because a failure went unreported.
    EXPECT_GT(Inject().failCommandCountdown, 0);
}

}  // namespace
