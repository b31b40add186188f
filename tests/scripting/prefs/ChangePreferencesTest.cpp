/*
 * Writes, reads and resets the change-side preferences of the search modes the way a script does,
 * by four-character property IDs, and checks the outcome in the stored options. A test sends
 * values with Set, Get and Reset and then asks Options() directly, so a wrong mapping cannot hide
 * behind a matching read. The modes and the two sides share one options object, which is why many
 * checks look at a neighbouring mode or the find side after a write. The fixture's document
 * supplies a swatch and an object style that do not start out in the workspace.
 */
#include "FindChangeScriptObjects.h"
#include "OptionCommands.h"
#include "TextStriderIDs.h"
#include "host/attribute/Resources.h"
#include "host/attribute/TextAttributeIDs.h"
#include "scripting/prefs/ScriptPreferencesTest.h"

namespace {

using FindChangeScript::kChangePreferenceObjects;

// The table is indexed by search mode, so its rows have to stay in the order of the mode
// constants. As these are constexpr, an index beyond the table does not compile.
constexpr ScriptID kChangeText = kChangePreferenceObjects[kTextSearchMode].preference;
constexpr ScriptID kChangeGrep = kChangePreferenceObjects[kGrepSearchMode].preference;
constexpr ScriptID kChangeGlyph = kChangePreferenceObjects[kGlyphSearchMode].preference;
constexpr ScriptID kChangeObject = kChangePreferenceObjects[kObjectSearchMode].preference;
constexpr ScriptID kChangeTransliterate = kChangePreferenceObjects[kTransliterateSearchMode].preference;
constexpr ScriptID kChangeColor = kChangePreferenceObjects[kColorSearchMode].preference;

// The constructor opens the document, and GoogleTest builds a new fixture for each test, so "Blue"
// and "Boxed" are there before a test body runs.
class ChangePreferencesTest : public ScriptPreferencesTest {
protected:
    ChangePreferencesTest() {
        Do(R"({"do": "open", "document": {"swatches": {"Blue": [100, 60, 0, 0]},
               "objectStyles": {"Boxed": {"strokeWeight": 2}}, "stories": [{"id": "s", "content": ["text"]}]}})");
    }

    // UIDs taken from here mean something only together with this database; at() throws if no
    // document was opened.
    IDataBase* DocumentDataBase() const { return fWorkbench.documents.at(0).GetDataBase(); }

    // Names the property when the read fails, since several properties go through this helper.
    static ScriptID ReadEnumerator(ScriptID preference, ScriptID property) {
        const Answer answer = Get(preference, property);
        ScriptID enumerator;
        EXPECT_EQ(answer.code, kSuccess) << property.ToString();
        answer.value.GetEnumeration(&enumerator);
        return enumerator;
    }

    // Dereferences the list at once and hands out a reference, so ask again after a write instead
    // of keeping the result.
    static const AttributeBossList& StoredColorList(FindChangeSide side) {
        return *Options().GetAttributes(side, Options().GetUIDAttrDB(), kColorSearchMode, WhenMissing::kDrop);
    }

    // An unset style gives an empty string, without a name lookup on an invalid UID, so tests can
    // compare with "".
    static ZQString StoredObjectStyle(FindChangeSide side) {
        IDataBase* database = Options().GetUIDAttrDB();
        const UID style = Options().GetStyle(side, kObjectStyleKind, database, kObjectSearchMode, WhenMissing::kDrop);
        return style ? GetResourceName({database, style}) : ZQString();
    }
};

// Text and transliteration share one change string, while GREP has its own: "^t" written through
// the text object is read for transliteration, and "$1-$2" stays with GREP.
TEST_F(ChangePreferencesTest, TheChangeStringOfGrepIsItsOwn) {
    EXPECT_EQ(Set(kChangeGrep, "Chgo", ScriptData("$1-$2")), kSuccess);
    EXPECT_EQ(Set(kChangeText, "Chgo", ScriptData("^t")), kSuccess);
    EXPECT_EQ(Options().GetChangeString(kGrepSearchMode), U"$1-$2");
    EXPECT_EQ(Options().GetChangeString(kTransliterateSearchMode), U"^t");

    // A number is refused and leaves the string as it was; the nothing enumerator is what empties
    // it, and for GREP alone.
    EXPECT_EQ(Set(kChangeGrep, "Chgo", ScriptData(12.5)), kScriptDataTypeError);
    EXPECT_EQ(Options().GetChangeString(kGrepSearchMode), U"$1-$2");
    EXPECT_EQ(Set(kChangeGrep, "Chgo", ScriptData::Enumeration(kNothingEnumerator)), kSuccess);
    EXPECT_EQ(Options().GetChangeString(kGrepSearchMode), U"");
    EXPECT_EQ(Options().GetChangeString(kTextSearchMode), U"^t");
}

TEST_F(ChangePreferencesTest, CaseConditionsAndTagMapByTheirTables) {
    // With no change case set there is no enumerator to return, so the read answers with an error.
    EXPECT_EQ(Get(kChangeText, "ccfc").code, kInvalidPropertyParameterError);
    EXPECT_EQ(Set(kChangeText, "ccfc", ScriptData::Enumeration("ccsc")), kSuccess);
    EXPECT_EQ(Options().GetChangeCaseOption(kTextSearchMode), "Sentence case");
    EXPECT_EQ(ReadEnumerator(kChangeText, "ccfc"), ScriptID("ccsc"));
    // "repW" is a real enumerator, but of the condition mode, and "UPPERCASE" is a string where an
    // enumerator is due. The two get different errors, and "Sentence case" survives both.
    EXPECT_EQ(Set(kChangeText, "ccfc", ScriptData::Enumeration("repW")), kInvalidPropertyParameterError);
    EXPECT_EQ(Set(kChangeText, "ccfc", ScriptData("UPPERCASE")), kScriptDataTypeError);
    EXPECT_EQ(Options().GetChangeCaseOption(kTextSearchMode), "Sentence case");

    // Untouched, the condition mode reads as replace. A case enumerator is refused here with
    // kFailure, not with the parameter error that the case property gives.
    EXPECT_EQ(ReadEnumerator(kChangeTransliterate, "CHcm"), ScriptID("repW"));
    EXPECT_EQ(Set(kChangeTransliterate, "CHcm", ScriptData::Enumeration("add2")), kSuccess);
    EXPECT_EQ(Options().GetChangeCondMode(kTransliterateSearchMode), kAddConditions);
    EXPECT_EQ(Set(kChangeTransliterate, "CHcm", ScriptData::Enumeration("ccsc")), kFailure);
    EXPECT_EQ(Options().GetChangeCondMode(kTransliterateSearchMode), kAddConditions);
    // Goes past the script's own check to store a mode that has no enumerator; reading it has to
    // fail instead of naming a wrong one.
    Options().SetChangeCondMode(2, kGrepSearchMode);
    EXPECT_EQ(Get(kChangeGrep, "CHcm").code, kFailure);

    EXPECT_EQ(Set(kChangeGrep, "XMLt", ScriptData("em")), kSuccess);
    EXPECT_EQ(Options().GetChangeXMLTag(kGrepSearchMode), "em");
    ZQString tag;
    EXPECT_EQ(Get(kChangeGrep, "XMLt").value.GetString(&tag), kSuccess);
    EXPECT_EQ(tag, "em");
    // Unlike the change string, the tag accepts a number, and the effect is to empty it: "em"
    // becomes "".
    EXPECT_EQ(Set(kChangeGrep, "XMLt", ScriptData(int32_t{5})), kSuccess);
    EXPECT_EQ(Options().GetChangeXMLTag(kGrepSearchMode), "");
    EXPECT_EQ(Get(kChangeGlyph, "XMLt").code, kScriptElementNotFoundError);
}

// The glyph and character type properties of the change objects must not reach the find side, and
// a wrong enumerator gets the error of the change side.
TEST_F(ChangePreferencesTest, GlyphAndTransliterationTypeAreTheChangeSides) {
    EXPECT_EQ(Set(kChangeGlyph, "Fgid", ScriptData(int32_t{42})), kSuccess);
    EXPECT_EQ(Options().GetChangeGlyphID(), 42);
    EXPECT_EQ(Options().GetFindGlyphID(), kNoGlyph);

    EXPECT_EQ(Set(kChangeTransliterate, "CCTy", ScriptData::Enumeration("FFwH")), kSuccess);
    EXPECT_EQ(Options().GetReplaceCharType(), kCharTypeFullWidthHiragana);
    EXPECT_EQ(ReadEnumerator(kChangeTransliterate, "CCTy"), ScriptID("FFwH"));
    EXPECT_EQ(Set(kChangeTransliterate, "CCTy", ScriptData::Enumeration("Fcol")),
              kFindChangeInvalidChangeCharTypeError);
}

TEST_F(ChangePreferencesTest, TheChangeSwatchAndTintLeaveTheFindSideAlone) {
    // A find tint is stored first, so that a change-side write or reset that strays to the other
    // side is noticed.
    OptionCommands::SendColorAttributes(kFindSide, {{kColorQueryTintBoss, 30.0}}, WorkspaceDataBase());
    const UID blue = QueryWorkspaceOf(DocumentDataBase())->Find(ResourceKind::kSwatch, "Blue");
    EXPECT_EQ(Set(kChangeColor, "Chgo", ScriptData(ScriptObjectOf({DocumentDataBase(), blue}))), kSuccess);
    EXPECT_EQ(Set(kChangeColor, "tint", ScriptData(int32_t{60})), kSuccess);
    // The upper limit is 100, and 100.0001 is already refused. The lower tint limit "FCLL" is no
    // property of the change object at all.
    EXPECT_EQ(Set(kChangeColor, "tint", ScriptData(100.0001)), kScriptValueOutOfRangeError);
    EXPECT_EQ(Get(kChangeColor, "FCLL").code, kScriptElementNotFoundError);

    // The script gets the document's swatch back; reading brings nothing into the script's database.
    InterfacePtr<IScript> swatch;
    EXPECT_EQ(Get(kChangeColor, "Chgo").value.GetObject(&swatch), kSuccess);
    EXPECT_EQ(GetUIDRef(swatch), UIDRef(DocumentDataBase(), blue));
    EXPECT_EQ(QueryWorkspaceOf(WorkspaceDataBase())->Find(ResourceKind::kSwatch, "Blue"), kInvalidUID);

    // Nothing removes the tint entry instead of storing zero, and the property then reads as the
    // nothing enumerator.
    EXPECT_EQ(Set(kChangeColor, "tint", ScriptData::Nothing()), kSuccess);
    EXPECT_FALSE(StoredColorList(kChangeSide).Has(kColorQueryTintBoss));
    EXPECT_TRUE(StoredColorList(kFindSide).Has(kColorQueryTintBoss));
    ScriptID nothing;
    EXPECT_EQ(Get(kChangeColor, "tint").value.GetEnumeration(&nothing), kSuccess);
    EXPECT_EQ(nothing, kNothingEnumerator);

    // After the reset an absent swatch reads as an error, whereas an absent tint reads as nothing.
    EXPECT_EQ(Reset(kChangeColor), kSuccess);
    EXPECT_TRUE(StoredColorList(kChangeSide).IsEmpty());
    EXPECT_EQ(Get(kChangeColor, "Chgo").code, kInvalidSwatchObjectError);
    EXPECT_TRUE(StoredColorList(kFindSide).Has(kColorQueryTintBoss));
}

TEST_F(ChangePreferencesTest, AnObjectStyleOfADocumentNeedsAScriptOfVersion4) {
    // The UID is paired with its document in the script object, and that foreign database is what
    // the version 3 script is refused for.
    const UID boxed = QueryWorkspaceOf(DocumentDataBase())->Find(ResourceKind::kObjectStyle, "Boxed");
    const ScriptData style(ScriptObjectOf({DocumentDataBase(), boxed}));
    SetScriptVersion(kTavo3ScriptVersion);
    EXPECT_EQ(Set(kChangeObject, "fcos", style), kObjectStyleOfOtherDataBaseError);
    EXPECT_EQ(StoredObjectStyle(kChangeSide), "");
    // A name is looked for in the documents whatever the version.
    EXPECT_EQ(Set(kChangeObject, "fcos", ScriptData("Boxed")), kSuccess);
    EXPECT_EQ(StoredObjectStyle(kChangeSide), "Boxed");
    // Clears the style, so that the "Boxed" expected below can only come from the object set under
    // version 4.
    EXPECT_EQ(Set(kChangeObject, "fcos", ScriptData("")), kSuccess);

    SetScriptVersion(kTavo4ScriptVersion);
    EXPECT_EQ(Set(kChangeObject, "fcos", style), kSuccess);
    EXPECT_EQ(StoredObjectStyle(kChangeSide), "Boxed");
    EXPECT_EQ(StoredObjectStyle(kFindSide), "");
}

TEST_F(ChangePreferencesTest, ResetsEmptyTheChangeSideOfTheirMode) {
    // Fills the text, GREP and transliteration modes, so that the resets below show what they
    // clear and what they leave.
    OptionCommands::SendString(kReplaceStringCmdBoss, "new", kTextSearchMode);
    OptionCommands::SendString(kReplaceStringCmdBoss, "$0", kGrepSearchMode);
    OptionCommands::SendFormat(kTransliterateSearchMode, DocumentDataBase(), [&](IFindChangeFormatCmdData& data) {
        const AttributeBossList size{{kTextAttrPointSizeBoss, 9.0}};
        data.SetChangeAttributes(&size);
        data.SetChangeXMLTag("b");
        data.SetChangeCondMode(kAddConditions);
    });
    Options().SetReplaceCharType(kCharTypeFullWidthRoman);

    // The change-text object is offered under its own property, which is no other object's.
    EXPECT_EQ(Reset("pCTP"), kScriptElementNotFoundError);
    EXPECT_EQ(Options().GetChangeString(kTextSearchMode), U"new");
    // Because the string is shared, resetting transliteration also empties the text mode's "new";
    // GREP keeps "$0". The replace character type is not part of this reset.
    EXPECT_EQ(Reset(kChangeTransliterate), kSuccess);
    EXPECT_EQ(Options().GetChangeString(kTextSearchMode), U"");
    EXPECT_EQ(Options().GetChangeString(kGrepSearchMode), U"$0");
    EXPECT_TRUE(Options().GetChangeAttributes(Options().GetUIDAttrDB(), kTransliterateSearchMode)->IsEmpty());
    EXPECT_EQ(Options().GetChangeXMLTag(kTransliterateSearchMode), "");
    EXPECT_EQ(Options().GetChangeCondMode(kTransliterateSearchMode), kReplaceConditions);
    EXPECT_EQ(Options().GetReplaceCharType(), kCharTypeFullWidthRoman);
    EXPECT_EQ(Reset(kChangeText), kSuccess);

    // The glyph reset drops the ID but leaves the change side's font group flag on, while the find
    // reset turns its own flag off.
    Options().SetChangeGlyphID(9);
    Options().SetChangeROSFlag(true);
    EXPECT_EQ(Reset(kChangeGlyph), kSuccess);
    EXPECT_EQ(Options().GetChangeGlyphID(), kNoGlyph);
    EXPECT_TRUE(Options().GetChangeROSFlag());
}

TEST_F(ChangePreferencesTest, TheObjectResetOfOldScriptsClearsTheFindSide) {
    // Refills both sides, as each reset empties one of them. Without the second call the find side
    // would still be "" from the version 3 reset, and the check for "Boxed" would fail.
    const auto setBoth = [&] {
        EXPECT_EQ(Set(kChangeObject, "fcos", ScriptData("Boxed")), kSuccess);
        EXPECT_EQ(
            Set(FindChangeScript::kFindPreferenceObjects[kObjectSearchMode].preference, "fcos", ScriptData("Boxed")),
            kSuccess);
    };
    setBoth();
    SetScriptVersion(kTavo3ScriptVersion);
    EXPECT_EQ(Reset(kChangeObject), kSuccess);
    EXPECT_EQ(StoredObjectStyle(kFindSide), "");
    EXPECT_EQ(StoredObjectStyle(kChangeSide), "Boxed");

    // This runs while the script is still version 3, which works because the style is given by
    // name.
    setBoth();
    SetScriptVersion(kTavo4ScriptVersion);
    EXPECT_EQ(Reset(kChangeObject), kSuccess);
    EXPECT_EQ(StoredObjectStyle(kFindSide), "Boxed");
    EXPECT_EQ(StoredObjectStyle(kChangeSide), "");
}

}  // namespace
