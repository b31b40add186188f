/*
 * Tests the two older preference objects, which serve whatever search mode is current instead of
 * one fixed mode. Both read and write the same mode and search flags, but a reset through one of
 * them clears only its own side's criteria. Tests therefore choose the mode first, then write
 * through one object and read through the other or from Options().
 */
#include "FindChangeScriptObjects.h"
#include "IFindChangeFormatData.h"
#include "OptionCommands.h"
#include "TextStriderIDs.h"
#include "host/attribute/TextAttributeIDs.h"
#include "scripting/prefs/ScriptPreferencesTest.h"

namespace {

// These two IDs do not depend on a mode, unlike those taken from the tables by index.
constexpr ScriptID kFind = FindChangeScript::kLegacyFindPreferences.preference;
constexpr ScriptID kChange = FindChangeScript::kLegacyChangePreferences.preference;

class LegacyPreferencesTest : public ScriptPreferencesTest {
protected:
    // Goes through the find object, though the change object sees the same mode. Call it before
    // writing anything that belongs to a mode.
    static void SetMode(ScriptID enumerator) {
        EXPECT_EQ(Set(kFind, "Fsmd", ScriptData::Enumeration(enumerator)), kSuccess);
    }
};

TEST_F(LegacyPreferencesTest, BothObjectsWorkOnTheCurrentMode) {
    SetMode("Fobs");
    EXPECT_EQ(Options().GetSearchMode(), kObjectSearchMode);
    ScriptID mode;
    EXPECT_EQ(Get(kChange, "Fsmd").value.GetEnumeration(&mode), kSuccess);
    EXPECT_EQ(mode, ScriptID("Fobs"));
    // An unknown enumerator is refused, and the object mode stays current.
    EXPECT_EQ(Set(kFind, "Fsmd", ScriptData::Enumeration("Fxxx")), kFindChangeInvalidSearchModeError);
    EXPECT_EQ(Options().GetSearchMode(), kObjectSearchMode);

    SetMode("Fgrs");
    // Written through the change object and read through the find object: the flag belongs to
    // GREP, the current mode, and the text mode's stays off.
    EXPECT_EQ(Set(kChange, "FCsS", ScriptData(true)), kSuccess);
    EXPECT_TRUE(Options().GetCaseSensitive(kGrepSearchMode));
    EXPECT_FALSE(Options().GetCaseSensitive(kTextSearchMode));
    bool on = false;
    EXPECT_EQ(Get(kFind, "FCsS").value.GetBoolean(&on), kSuccess);
    EXPECT_TRUE(on);
    EXPECT_EQ(Get(kFind, "FSSB").code, kScriptElementNotFoundError);

    // The find string is read for the mode that it is written for, GREP's own included.
    EXPECT_EQ(Set(kFind, "FndT", ScriptData("\\w+")), kSuccess);
    EXPECT_EQ(Set(kFind, "ChgT", ScriptData(int32_t{1})), kScriptDataTypeError);
    ZQString text;
    // The change object offers the find string as well, and the text mode's string remains empty.
    EXPECT_EQ(Get(kChange, "FndT").value.GetString(&text), kSuccess);
    EXPECT_EQ(text, "\\w+");
    EXPECT_EQ(Options().GetFindString(kTextSearchMode), U"");
}

TEST_F(LegacyPreferencesTest, ResetsClearOneSideOfTheCurrentMode) {
    SetMode("Ftrs");
    const FindChangeSearchMode mode = kTransliterateSearchMode;
    // Turns on four matching flags, which the find reset must clear, and the master pages option,
    // which it must keep.
    for (const ClassID flag : {kCaseSensitiveCmdBoss, kEntireWordCmdBoss, kKanaSensitiveCmdBoss, kWidthSensitiveCmdBoss,
                               kIncludeMasterPagesCmdBoss}) {
        OptionCommands::SendBool(flag, true, mode);
    }
    OptionCommands::SendString(kFindStringCmdBoss, "old", mode);
    OptionCommands::SendString(kReplaceStringCmdBoss, "new", mode);
    OptionCommands::SendFormat(mode, Options().GetUIDAttrDB(), [](IFindChangeFormatCmdData& data) {
        const AttributeBossList size{{kTextAttrPointSizeBoss, 9.0}};
        data.SetFindAttributes(&size);
        data.SetChangeAttributes(&size);
        data.SetChangeCaseOption("lowercase");
    });

    // A reset with a parameter is refused before it clears anything, so "old" is still there.
    EXPECT_EQ(Reset(kFind, ScriptData("x")), kInvalidPropertyParameterError);
    EXPECT_EQ(Options().GetFindString(mode), U"old");

    EXPECT_EQ(Reset(kFind), kSuccess);
    EXPECT_EQ(Options().GetFindString(mode), U"");
    EXPECT_FALSE(Options().GetCaseSensitive(mode) || Options().GetEntireWord(mode) ||
                 Options().GetKanaSensitive(mode) || Options().GetWidthSensitive(mode));
    EXPECT_TRUE(Options().GetIncludeMasterPages(mode));
    EXPECT_TRUE(Options().GetFindAttributes(Options().GetUIDAttrDB(), mode)->IsEmpty());
    EXPECT_FALSE(Options().GetChangeAttributes(Options().GetUIDAttrDB(), mode)->IsEmpty());
    // The format data is a second place that answers for the find attributes; it must be empty
    // along with the options.
    EXPECT_TRUE(QuerySessionPreferences<IFindChangeFormatData>()->GetFindAttributes(mode)->IsEmpty());

    // The find reset turned this flag off, so it is set again to show that the change reset leaves
    // it alone.
    OptionCommands::SendBool(kCaseSensitiveCmdBoss, true, mode);
    EXPECT_EQ(Reset(kChange), kSuccess);
    EXPECT_EQ(Options().GetChangeString(mode), U"");
    EXPECT_TRUE(Options().GetChangeAttributes(Options().GetUIDAttrDB(), mode)->IsEmpty());
    EXPECT_EQ(Options().GetChangeCaseOption(mode), "");
    EXPECT_TRUE(Options().GetCaseSensitive(mode));

    // A failing step takes back the whole reset.
    OptionCommands::SendString(kFindStringCmdBoss, "old", mode);
    // Makes the command that clears the find format fail within the reset. The string "old" and
    // the case flag must both be back afterwards, though the reset clears them when it succeeds.
    Inject().failCommandClass = kClearFindFormatCmdBoss;
    EXPECT_EQ(Reset(kFind), kFailure);
    Inject().failCommandClass = {};
    EXPECT_EQ(Options().GetFindString(mode), U"old");
    EXPECT_TRUE(Options().GetCaseSensitive(mode));
}

}  // namespace
