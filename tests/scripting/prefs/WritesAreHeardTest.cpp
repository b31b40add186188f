/*
 * Checks that a property set by script runs exactly one command, that observers of the options
 * hear that command's id, and that reading the property back is silent. One listener spans the
 * whole table and is emptied after each write and each read, so every notification counts against
 * the step that caused it.
 */
#include "TextStriderIDs.h"
#include "scripting/prefs/ScriptPreferencesTest.h"

namespace {

using WritesAreHeardTest = ScriptPreferencesTest;

TEST_F(WritesAreHeardTest, EachWriteIsOneCommandThatTheObserversHearAndAReadIsNone) {
    struct Row {
        ScriptID preference;
        ScriptID property;
        ScriptData value;
        ClassID heard;
    };
    // Two rows expect the same format command, though one sets a case and the other a tag: the id
    // tells the command, not the property.
    const Row rows[] = {
        {"pFCp", "FIMP", ScriptData(true), kIncludeMasterPagesCmdBoss},
        {"pFCC", "FOTe", ScriptData::Enumeration("FTFr"), kObjectSearchTypeCmdBoss},
        {"pFGP", "FndW", ScriptData("a+"), kFindStringCmdBoss},
        {"pFLP", "FCTy", ScriptData::Enumeration("FFwR"), kFindCharacterTypeCmdBoss},
        {"pCxP", "Chgo", ScriptData("b"), kReplaceStringCmdBoss},
        {"pCGP", "ccfc", ScriptData::Enumeration("cclc"), kFindChangeFormatCmdBoss},
        {"pCLP", "XMLt", ScriptData("em"), kFindChangeFormatCmdBoss},
        {"pChg", "Fsmd", ScriptData::Enumeration("Fcol"), kFindSearchModeCmdBoss},
    };
    OptionsListener listener;
    for (const Row& row : rows) {
        const int32_t processedBefore = Recorded().commandsProcessed;
        EXPECT_EQ(Set(row.preference, row.property, row.value), kSuccess) << row.property.ToString();
        // The count catches a second command that announces nothing, which the listener alone
        // would miss.
        EXPECT_EQ(Recorded().commandsProcessed - processedBefore, 1) << row.property.ToString();
        EXPECT_EQ(listener.TakeHeard(), std::vector<uint32_t>{row.heard.Get()}) << row.property.ToString();
        EXPECT_EQ(Get(row.preference, row.property).code, kSuccess);
        EXPECT_TRUE(listener.TakeHeard().empty());
    }
    // The glyph side says which side changed.
    EXPECT_EQ(Set("pCPP", "Fgid", ScriptData(int32_t{3})), kSuccess);
    EXPECT_EQ(listener.TakeHeard(), std::vector<uint32_t>{kChangeGlyphFontChangedMsg.Get()});
}

}  // namespace
