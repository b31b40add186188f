/*
 * Checks the find-side preferences of each search mode: what a script value becomes in the stored
 * options, what reads back, and which values are refused. Tests write with Set or prepare state
 * through OptionCommands and the option setters, then compare both the script's answer and
 * Options(). A refused value must leave the earlier one in place, so a refusal is usually followed
 * by a second look at the store. Resources come from two documents and the workspace, and reading
 * a property must not copy a document's resource into the workspace. The last test makes commands
 * fail and expects one uniform answer.
 */
#include "FindChangeScriptObjects.h"
#include "IFindChangeFormatData.h"
#include "Names.h"
#include "OptionCommands.h"
#include "TextStriderIDs.h"
#include "host/attribute/Resources.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/core/ErrorUtils.h"
#include "scripting/prefs/ScriptPreferencesTest.h"

namespace {

using FindChangeScript::kFindPreferenceObjects;

// Taken by mode from the find table, the counterpart of the change table; a property that two
// modes share, such as "Fgid" or "FndW", still needs the right object ID to reach its mode.
constexpr ScriptID kFindText = kFindPreferenceObjects[kTextSearchMode].preference;
constexpr ScriptID kFindGrep = kFindPreferenceObjects[kGrepSearchMode].preference;
constexpr ScriptID kFindGlyph = kFindPreferenceObjects[kGlyphSearchMode].preference;
constexpr ScriptID kFindObject = kFindPreferenceObjects[kObjectSearchMode].preference;
constexpr ScriptID kFindTransliterate = kFindPreferenceObjects[kTransliterateSearchMode].preference;
constexpr ScriptID kFindColor = kFindPreferenceObjects[kColorSearchMode].preference;

// Opens two documents whose object styles differ, "Boxed" in the first and "Framed" in the second,
// so a lookup by name shows whether it goes beyond the first document.
class FindPreferencesTest : public ScriptPreferencesTest {
protected:
    FindPreferencesTest() {
        Do(R"({"do": "open", "document": {"swatches": {"Red": [0, 100, 100, 0], "Blue": [100, 60, 0, 0]},
               "objectStyles": {"Boxed": {"strokeWeight": 2}}, "paragraphStyles": {"Heading": {"size": 18}},
               "stories": [{"id": "s", "content": ["text"]}]}})");
        Do(R"({"do": "open", "document": {"objectStyles": {"Framed": {"strokeWeight": 1}},
               "stories": [{"id": "t", "content": ["more"]}]}})");
    }

    // The index follows the order of opening: 0 holds "Red", "Blue", "Boxed" and "Heading", 1
    // holds "Framed".
    IDataBase* DocumentDataBase(size_t index) const { return fWorkbench.documents.at(index).GetDataBase(); }

    // Gives kInvalidUID when the database lacks the name, which is how tests show that a read
    // brought nothing along.
    static UID Find(IDataBase* database, ResourceKind kind, std::string_view name) {
        return QueryWorkspaceOf(database)->Find(kind, name);
    }

    // Reads the side's colour list from the options' own database; call it again after a write to
    // see the new state.
    static const AttributeBossList& StoredColorList(FindChangeSide side) {
        return *Options().GetAttributes(side, Options().GetUIDAttrDB(), kColorSearchMode, WhenMissing::kDrop);
    }

    // Expects the value to be a string, so an unset property that reads as nothing or as an error
    // fails here, while an empty string passes.
    static ZQString ReadString(ScriptID preference, ScriptID property) {
        ZQString text;
        EXPECT_EQ(Get(preference, property).value.GetString(&text), kSuccess);
        return text;
    }
};

TEST_F(FindPreferencesTest, TheFindStringGoesAsItStandsAndOnlyNothingEmptiesIt) {
    // The text is kept unexpanded: "a^tb" stays four characters, with no tab put in for "^t".
    EXPECT_EQ(Set(kFindText, "FndW", ScriptData("a^tb")), kSuccess);
    EXPECT_EQ(Set(kFindGrep, "FndW", ScriptData("\\d+")), kSuccess);
    EXPECT_EQ(Options().GetFindString(kTextSearchMode), U"a^tb");
    EXPECT_EQ(Options().GetFindString(kGrepSearchMode), U"\\d+");
    EXPECT_EQ(ReadString(kFindText, "FndW"), "a^tb");
    // A character style that was not set reads as an empty string, not as an error.
    EXPECT_EQ(ReadString(kFindTransliterate, "crst"), "");

    // Another kind of value would empty the string, and the next change-all would delete every hit.
    EXPECT_EQ(Set(kFindText, "FndW", ScriptData(int32_t{4})), kScriptDataTypeError);
    EXPECT_EQ(Set(kFindText, "FndW", ScriptData(true)), kScriptDataTypeError);
    EXPECT_EQ(Options().GetFindString(kTextSearchMode), U"a^tb");

    // Nothing empties the string of the text mode, and the GREP string beside it stays.
    EXPECT_EQ(Set(kFindText, "FndW", ScriptData::Nothing()), kSuccess);
    EXPECT_EQ(Options().GetFindString(kTextSearchMode), U"");
    EXPECT_EQ(Options().GetFindString(kGrepSearchMode), U"\\d+");
}

TEST_F(FindPreferencesTest, StylesAreTheHosts) {
    // The style is kept per mode: set for GREP, it leaves the text mode's empty.
    EXPECT_EQ(Set(kFindGrep, "prst", ScriptData(kNormalParagraphStyleName.data())), kSuccess);
    EXPECT_EQ(ReadString(kFindGrep, "prst"), kNormalParagraphStyleName);
    EXPECT_EQ(ReadString(kFindText, "prst"), "");
    // Which properties exist depends on the object: glyph has no character style, and text has no
    // font group.
    EXPECT_EQ(Get(kFindGlyph, "crst").code, kScriptElementNotFoundError);
    EXPECT_EQ(Get(kFindText, "Fros").code, kScriptElementNotFoundError);

    // A style of a document reads back by its name, for the older object too, and the read brings nothing along.
    const UID heading = Find(DocumentDataBase(0), ResourceKind::kParagraphStyle, "Heading");
    EXPECT_EQ(Set(kFindText, "prst", ScriptData(ScriptObjectOf({DocumentDataBase(0), heading}))), kSuccess);
    EXPECT_EQ(ReadString(kFindText, "prst"), "Heading");
    // The older objects have no mode of their own and follow the current one, so the mode must be
    // text before "Heading" can be read through them. The change object shows its own side, which
    // is empty.
    Options().SetSearchMode(kTextSearchMode);
    EXPECT_EQ(ReadString(FindChangeScript::kLegacyFindPreferences.preference, "prst"), "Heading");
    EXPECT_EQ(ReadString(FindChangeScript::kLegacyChangePreferences.preference, "prst"), "");
    // In object mode there is no paragraph style, so the same read on the same older object now
    // finds no property.
    Options().SetSearchMode(kObjectSearchMode);
    EXPECT_EQ(Get(FindChangeScript::kLegacyFindPreferences.preference, "prst").code, kScriptElementNotFoundError);
    EXPECT_EQ(Find(WorkspaceDataBase(), ResourceKind::kParagraphStyle, "Heading"), kInvalidUID);
}

TEST_F(FindPreferencesTest, TransliterationTypesMapByTheirTable) {
    struct Row {
        FindChangeCharType stored;
        ScriptID read;
    };
    // The first three types have their own enumerators. None, Kanji and the number 12 have none in
    // this table and read as "FHwK", the same answer as for half-width Katakana, so that answer
    // alone does not tell what is stored.
    const Row rows[] = {
        {kCharTypeHalfWidthKatakana, "FHwK"},
        {kCharTypeFullWidthRoman, "FFwR"},
        {kCharTypeFarsiDigits, "difa"},
        {kCharTypeNone, "FHwK"},
        {kCharTypeKanji, "FHwK"},
        {static_cast<FindChangeCharType>(12), "FHwK"},
    };
    for (const Row& row : rows) {
        // Stored directly, since a script could not write the types that have no enumerator.
        Options().SetFindCharType(row.stored);
        ScriptID read;
        EXPECT_EQ(Get(kFindTransliterate, "FCTy").value.GetEnumeration(&read), kSuccess);
        EXPECT_EQ(read, row.read) << row.stored;
    }
    EXPECT_EQ(Set(kFindTransliterate, "FCTy", ScriptData::Enumeration("AIdi")), kSuccess);
    EXPECT_EQ(Options().GetFindCharType(), kCharTypeArabicIndicDigits);
    // "Ftxs" is no character type; the error is the find side's own, and the Arabic-Indic digits
    // stay stored.
    EXPECT_EQ(Set(kFindTransliterate, "FCTy", ScriptData::Enumeration("Ftxs")), kFindChangeInvalidFindCharTypeError);
    EXPECT_EQ(Options().GetFindCharType(), kCharTypeArabicIndicDigits);
}

TEST_F(FindPreferencesTest, TheGlyphAndItsFontGroup) {
    // The special value for a missing glyph passes through like an ordinary ID in both directions.
    EXPECT_EQ(Set(kFindGlyph, "Fgid", ScriptData(int32_t{kAnyMissingGlyph})), kSuccess);
    EXPECT_EQ(Options().GetFindGlyphID(), kAnyMissingGlyph);
    EXPECT_EQ(Options().GetChangeGlyphID(), kNoGlyph);
    int32_t glyph = 0;
    EXPECT_EQ(Get(kFindGlyph, "Fgid").value.GetInt32(&glyph), kSuccess);
    EXPECT_EQ(glyph, kAnyMissingGlyph);
    // A fraction is refused, not rounded to a glyph ID.
    EXPECT_EQ(Set(kFindGlyph, "Fgid", ScriptData(2.5)), kScriptDataTypeError);

    // Builds the list value that the font group takes, one string item per name.
    const auto names = [](std::initializer_list<const char*> texts) {
        ScriptList list;
        for (const char* text : texts) list.emplace_back(text);
        return ScriptData(list);
    };
    // With both names filled in, the write also turns on the flag for using the font group.
    EXPECT_EQ(Set(kFindGlyph, "Fros", names({"R", "O"})), kSuccess);
    EXPECT_EQ(Options().GetFindROSNames(), (ROSNames{"R", "O"}));
    EXPECT_TRUE(Options().GetFindROSFlag());
    ScriptList read;
    EXPECT_EQ(Get(kFindGlyph, "Fros").value.GetList(&read), kSuccess);
    ZQString ordering;
    // Stops the test here if the size is wrong, as the next line indexes the second item.
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[1].GetString(&ordering), kSuccess);
    EXPECT_EQ(ordering, "O");

    // The list must have exactly two items: one or three give kFailure, and a bare string gives a
    // type error. The stored pair stays "R" and "O".
    EXPECT_EQ(Set(kFindGlyph, "Fros", names({"R"})), kFailure);
    EXPECT_EQ(Set(kFindGlyph, "Fros", names({"R", "O", "x"})), kFailure);
    EXPECT_EQ(Set(kFindGlyph, "Fros", ScriptData("R")), kScriptDataTypeError);
    EXPECT_EQ(Options().GetFindROSNames(), (ROSNames{"R", "O"}));

    // An empty second name is accepted and stored, but it turns the flag off, so the font group is
    // no longer used.
    EXPECT_EQ(Set(kFindGlyph, "Fros", names({"R", ""})), kSuccess);
    EXPECT_EQ(Options().GetFindROSNames(), (ROSNames{"R", ""}));
    EXPECT_FALSE(Options().GetFindROSFlag());
}

TEST_F(FindPreferencesTest, TheGlyphResetAlsoStopsUsingTheFontGroup) {
    // Sets everything that the reset has to clear, and the change side's flag too, which must come
    // through unchanged.
    OptionCommands::SendGlyphFont(kFindSide, {{kTextAttrPointSizeBoss, 9.0}}, WorkspaceDataBase());
    Options().SetFindGlyphID(12);
    Options().SetFindROSNames({"R", "O"});
    Options().SetFindROSFlag(true);
    Options().SetChangeROSFlag(true);

    EXPECT_EQ(Reset(kFindGlyph), kSuccess);
    EXPECT_EQ(Options().GetFindGlyphID(), kNoGlyph);
    EXPECT_TRUE(
        Options().GetAttributes(kFindSide, Options().GetUIDAttrDB(), kGlyphSearchMode, WhenMissing::kDrop)->IsEmpty());
    // Names and flag go together: clearing the names alone would leave the search told to use a
    // font group that has no names.
    EXPECT_EQ(Options().GetFindROSNames(), ROSNames());
    EXPECT_FALSE(Options().GetFindROSFlag());
    EXPECT_TRUE(Options().GetChangeROSFlag());
}

TEST_F(FindPreferencesTest, TintsAreCheckedAndEachLeavesTheOthersAlone) {
    struct Row {
        ScriptID property;
        ZQReal value;
        ErrorCode code;
    };
    // The limits are 0 and 100 with a small tolerance for rounding: 100.000000005 and -0.000000005
    // pass, while 100.0001 and -0.0001 do not.
    const Row rows[] = {
        {"tint", 100.000000005, kSuccess},
        {"FCLL", -0.000000005, kSuccess},
        {"FCUL", 80, kSuccess},
        {"tint", 100.0001, kScriptValueOutOfRangeError},
        {"FCLL", -0.0001, kScriptValueOutOfRangeError},
    };
    for (const Row& row : rows) EXPECT_EQ(Set(kFindColor, row.property, ScriptData(row.value)), row.code);
    EXPECT_EQ(Set(kFindColor, "FCUL", ScriptData("80")), kScriptDataTypeError);
    // Compares the whole list, so a refused value that left a trace would show. The two values
    // just outside the limits are kept as given, not clamped to 100 and 0.
    const AttributeBossList& list = StoredColorList(kFindSide);
    EXPECT_TRUE(list.IsEqual({{kColorQueryTintBoss, 100.000000005},
                              {kColorQueryTintFromBoss, -0.000000005},
                              {kColorQueryTintToBoss, 80.0}}));

    // Nothing removes the lower limit's entry and leaves the tint and the upper limit in place.
    EXPECT_EQ(Set(kFindColor, "FCLL", ScriptData::Nothing()), kSuccess);
    EXPECT_TRUE(
        StoredColorList(kFindSide).IsEqual({{kColorQueryTintBoss, 100.000000005}, {kColorQueryTintToBoss, 80.0}}));
    ScriptID nothing;
    EXPECT_EQ(Get(kFindColor, "FCLL").value.GetEnumeration(&nothing), kSuccess);
    EXPECT_EQ(nothing, kNothingEnumerator);
    ZQReal upper = 0;
    EXPECT_EQ(Get(kFindColor, "FCUL").value.GetReal(&upper), kSuccess);
    EXPECT_EQ(upper, 80.0);
}

TEST_F(FindPreferencesTest, TheSwatchReadsBackAsSetAndANonSwatchIsRefused) {
    // A swatch that the workspace lacks is read back from the document, not as whatever has its UID in the workspace,
    // and the read brings nothing into the workspace.
    const UID blue = Find(DocumentDataBase(0), ResourceKind::kSwatch, "Blue");
    EXPECT_EQ(Set(kFindColor, "FndW", ScriptData(ScriptObjectOf({DocumentDataBase(0), blue}))), kSuccess);
    // The stored UID belongs to the options' attribute database, not to the document, so the name
    // has to be looked up there.
    EXPECT_EQ(GetResourceName(
                  {Options().GetUIDAttrDB(), StoredColorList(kFindSide).GetOr(kColorQuerySwatchBoss, kInvalidUID)}),
              "Blue");
    InterfacePtr<IScript> swatch;
    EXPECT_EQ(Get(kFindColor, "FndW").value.GetObject(&swatch), kSuccess);
    EXPECT_EQ(GetUIDRef(swatch), UIDRef(DocumentDataBase(0), blue));
    EXPECT_EQ(Find(WorkspaceDataBase(), ResourceKind::kSwatch, "Blue"), kInvalidUID);

    // For a swatch that the workspace does have, the read returns the workspace's object.
    // FindOrCreate makes sure that it exists.
    const UID red = QueryWorkspaceOf(WorkspaceDataBase())->FindOrCreate(ResourceKind::kSwatch, "Red");
    EXPECT_EQ(Set(kFindColor, "FndW", ScriptData(ScriptObjectOf({WorkspaceDataBase(), red}))), kSuccess);
    const Answer read = Get(kFindColor, "FndW");
    EXPECT_EQ(read.code, kSuccess);
    EXPECT_EQ(read.value.GetObject(&swatch), kSuccess);
    EXPECT_EQ(GetUIDRef(swatch), UIDRef(WorkspaceDataBase(), red));

    // A paragraph style, a plain name and a null object get the same error. A swatch is not looked
    // up by name, unlike an object style, so even "Red", which exists, is refused as a string.
    const UID heading = Find(DocumentDataBase(0), ResourceKind::kParagraphStyle, "Heading");
    EXPECT_EQ(Set(kFindColor, "FndW", ScriptData(ScriptObjectOf({DocumentDataBase(0), heading}))),
              kInvalidSwatchObjectError);
    EXPECT_EQ(Set(kFindColor, "FndW", ScriptData("Red")), kInvalidSwatchObjectError);
    EXPECT_EQ(Set(kFindColor, "FndW", ScriptData(InterfacePtr<IScript>())), kInvalidSwatchObjectError);
    EXPECT_EQ(GetResourceName(
                  {Options().GetUIDAttrDB(), StoredColorList(kFindSide).GetOr(kColorQuerySwatchBoss, kInvalidUID)}),
              "Red");
}

TEST_F(FindPreferencesTest, TheObjectStyleIsFoundByNameOrTakenAsAnObject) {
    // Reads the name behind the stored style, or an empty string when there is none.
    const auto stored = [] {
        const UID style = Options().GetFindObjectStyle(Options().GetUIDAttrDB());
        return style ? GetResourceName({Options().GetUIDAttrDB(), style}) : ZQString();
    };
    // Only the second document has it.
    EXPECT_EQ(Set(kFindObject, "fcos", ScriptData("Framed")), kSuccess);
    EXPECT_EQ(stored(), "Framed");
    EXPECT_EQ(ReadString(kFindObject, "fcos"), "Framed");

    // Taking the object directly replaces "Framed", and the checks below then expect "Boxed" to
    // outlast the refusals.
    const UID boxed = Find(DocumentDataBase(0), ResourceKind::kObjectStyle, "Boxed");
    EXPECT_EQ(Set(kFindObject, "fcos", ScriptData(ScriptObjectOf({DocumentDataBase(0), boxed}))), kSuccess);
    EXPECT_EQ(stored(), "Boxed");

    // A style of another kind, an unknown name, a number and an enumerator other than nothing
    // share one error.
    const UID heading = Find(DocumentDataBase(0), ResourceKind::kParagraphStyle, "Heading");
    EXPECT_EQ(Set(kFindObject, "fcos", ScriptData(ScriptObjectOf({DocumentDataBase(0), heading}))),
              kInvalidPropertyParameterError);
    EXPECT_EQ(Set(kFindObject, "fcos", ScriptData("Nowhere")), kInvalidPropertyParameterError);
    EXPECT_EQ(Set(kFindObject, "fcos", ScriptData(int32_t{3})), kInvalidPropertyParameterError);
    EXPECT_EQ(Set(kFindObject, "fcos", ScriptData::Enumeration("Ftxs")), kInvalidPropertyParameterError);
    EXPECT_EQ(stored(), "Boxed");

    EXPECT_EQ(Set(kFindObject, "fcos", ScriptData("")), kSuccess);
    EXPECT_EQ(stored(), "");
    // Sets a style again between the two ways of clearing; otherwise nothing would be left for the
    // second one to remove.
    EXPECT_EQ(Set(kFindObject, "fcos", ScriptData("Framed")), kSuccess);
    EXPECT_EQ(Set(kFindObject, "fcos", ScriptData::Nothing()), kSuccess);
    EXPECT_EQ(stored(), "");
}

TEST_F(FindPreferencesTest, ResetsEmptyTheFindSideOfTheirMode) {
    // Fills the text and GREP modes, so that a reset of text that reaches too far is seen in GREP.
    OptionCommands::SendString(kFindStringCmdBoss, "plain", kTextSearchMode);
    OptionCommands::SendString(kFindStringCmdBoss, "grep", kGrepSearchMode);
    OptionCommands::SendFormat(kTextSearchMode, DocumentDataBase(0), [&](IFindChangeFormatCmdData& data) {
        const AttributeBossList size{{kTextAttrPointSizeBoss, 9.0}};
        data.SetFindAttributes(&size);
        data.SetFindParaStyle(Find(DocumentDataBase(0), ResourceKind::kParagraphStyle, "Heading"));
    });
    // Where to search is not a criterion: the reset must leave the footnote option off instead of
    // returning it to a default.
    Options().SetIncludeFootnotes(false, kTextSearchMode);
    EXPECT_EQ(Reset(kFindText), kSuccess);
    EXPECT_EQ(Options().GetFindString(kTextSearchMode), U"");
    EXPECT_EQ(Options().GetFindString(kGrepSearchMode), U"grep");
    // Covers the string, the attributes and the paragraph style in one question.
    EXPECT_FALSE(Options().HasFindCriteria(nullptr, kTextSearchMode));
    EXPECT_FALSE(Options().GetIncludeFootnotes(kTextSearchMode));

    const UID red = QueryWorkspaceOf(WorkspaceDataBase())->FindOrCreate(ResourceKind::kSwatch, "Red");
    // Gives both sides a swatch, so that clearing the find list can be told from clearing both.
    OptionCommands::SendColorAttributes(kFindSide, {{kColorQuerySwatchBoss, red}, {kColorQueryTintToBoss, 5.0}},
                                        WorkspaceDataBase());
    OptionCommands::SendColorAttributes(kChangeSide, {{kColorQuerySwatchBoss, red}}, WorkspaceDataBase());
    EXPECT_EQ(Reset(kFindColor), kSuccess);
    EXPECT_TRUE(StoredColorList(kFindSide).IsEmpty());
    EXPECT_FALSE(StoredColorList(kChangeSide).IsEmpty());

    EXPECT_EQ(Set(kFindObject, "fcos", ScriptData("Framed")), kSuccess);
    EXPECT_EQ(Reset(kFindObject), kSuccess);
    EXPECT_FALSE(Options().GetFindObjectStyle(Options().GetUIDAttrDB()));

    // The reset takes no parameter, and even an empty string counts as one.
    EXPECT_EQ(Reset(kFindText, ScriptData("")), kInvalidPropertyParameterError);
}

TEST_F(FindPreferencesTest, AMissingCommandFailsAlikeForEveryCallerAndChangesNothing) {
    // Whoever sends the command, the failure is the answer and the global error code, which rolls back a sequence
    // around the write.
    const auto failsAlike = [](ErrorCode answer) {
        // The write runs as the argument, so the global code read here is the one it left behind.
        // The code is then cleared, or a later row could pass on the failure of an earlier one.
        const ErrorCode global = ErrorUtils::ZQGetGlobalErrorCode();
        ErrorUtils::ZQSetGlobalErrorCode(kSuccess);
        return answer == kFailure && global == kFailure;
    };
    // One write through the script and the command class that it depends on.
    struct Row {
        ClassID uncreatable;
        ScriptID preference;
        ScriptID property;
        ScriptData value;
    };
    const UID red = QueryWorkspaceOf(WorkspaceDataBase())->FindOrCreate(ResourceKind::kSwatch, "Red");
    // The tint appears twice because setting it and removing it go through different commands; a
    // row covers one path to a command, not one property.
    const Row rows[] = {
        {kFindStringCmdBoss, kFindText, "FndW", ScriptData("x")},
        {kFindChangeGlyphIDCmdBoss, kFindGlyph, "Fgid", ScriptData(int32_t{3})},
        {kUseROSFontGroupCmdBoss, kFindGlyph, "Fros", ScriptData(ScriptList{ScriptData("a"), ScriptData("b")})},
        {kFindCharacterTypeCmdBoss, kFindTransliterate, "FCTy", ScriptData::Enumeration("FFwK")},
        {kFindChangeColorCmdBoss, kFindColor, "FndW", ScriptData(ScriptObjectOf({WorkspaceDataBase(), red}))},
        {kFindChangeColorCmdBoss, kFindColor, "tint", ScriptData(50.0)},
        {kRemoveFCColorAttrCmdBoss, kFindColor, "tint", ScriptData::Nothing()},
        {kFindChangeFormatCmdBoss, kFindObject, "fcos", ScriptData("Framed")},
    };
    for (const Row& row : rows) {
        // From here on the named command cannot be created, until the next assignment replaces it.
        Inject().uncreatableClass = row.uncreatable;
        EXPECT_TRUE(failsAlike(Set(row.preference, row.property, row.value))) << row.property.ToString();
    }
    // The GREP reset needs two commands, one for the string and one for the format; the failure of
    // either must fail the whole reset.
    for (const ClassID uncreatable : {kFindStringCmdBoss, kClearFindFormatCmdBoss}) {
        Inject().uncreatableClass = uncreatable;
        EXPECT_TRUE(failsAlike(Reset(kFindGrep)));
    }
    // The glyph reset likewise depends on the font command and the font group command.
    for (const ClassID uncreatable : {kFindChangeGlyphFontCmdBoss, kUseROSFontGroupCmdBoss}) {
        Inject().uncreatableClass = uncreatable;
        EXPECT_TRUE(failsAlike(Reset(kFindGlyph)));
    }
    // The legacy method sets the options from its parameters.
    Inject().uncreatableClass = kFindStringCmdBoss;
    const auto engine = QuerySessionInterface<IScriptEngine>();
    const auto legacyFind = engine->CreateScriptRequest();
    // Built by hand, since this is a method call on a story and not a property of a preference
    // object.
    legacyFind->SetRequestKind(ScriptRequestKind::kMethod);
    legacyFind->SetRequestID("Find");
    legacyFind->SetRequestData("for ", ScriptData("x"));
    const UIDRef story = FindStory(fWorkbench.documents.at(0), JsonView(Json("s")));
    EXPECT_TRUE(failsAlike(engine->QueryDispatcher()->DispatchRequest(legacyFind, ScriptObjectOf(story))));

    // Lifts the failure before looking at the store; the find string, glyph ID and colour list
    // must be as empty as at the start.
    Inject().uncreatableClass = {};
    EXPECT_EQ(Options().GetFindString(kTextSearchMode), U"");
    EXPECT_EQ(Options().GetFindGlyphID(), kNoGlyph);
    EXPECT_TRUE(StoredColorList(kFindSide).IsEmpty());
}

}  // namespace
