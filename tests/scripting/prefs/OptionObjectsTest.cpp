/*
 * Sends script requests to the find and change option objects and compares each answer with the
 * session's options behind them. A search mode picks the object, the base fixture's helpers carry
 * the request to it, and the options or their Arabic add-in are then read directly, so a write
 * that lands in the wrong mode shows up. Script calls and direct reads share the same session
 * state, so a value is either read or set before the request that should change or keep it. Where
 * a request is refused, the tests also check what stayed as it was.
 */
#include "FindChangeScriptObjects.h"
#include "TextStriderIDs.h"
#include "host/core/ErrorUtils.h"
#include "host/text/IArabicSearchOptions.h"
#include "scripting/prefs/ScriptPreferencesTest.h"

namespace {

using FindChangeScript::kOptionObjects;
using Flag = IFindChangeOptions::Flag;
using enum IFindChangeOptions::Flag;

/// Each flag property with the option that it reads and writes.
struct FlagProperty {
    ScriptID property;
    Flag flag;
};
// Both the set test and the reset test walk this table, so a flag that is not listed here is
// checked by neither.
constexpr FlagProperty kAllFlags[] = {
    {"FCsS", kCaseSensitive},
    {"FHWd", kEntireWord},
    {"FKnS", kKanaSensitive},
    {"FWdS", kWidthSensitive},
    {"FILS", kIncludeLockedStoriesForFind},
    {"FILL", kIncludeLockedLayersForFind},
    {"FIHL", kIncludeHiddenLayers},
    {"FIMP", kIncludeMasterPages},
    {"FIFN", kIncludeFootnotes},
    {"FSSB", kSearchBackwards},
};

class OptionObjectsTest : public ScriptPreferencesTest {
protected:
    // The mode's numeric value is the index, so the table has to follow the order of the mode
    // enumeration.
    static ScriptID Of(FindChangeSearchMode mode) { return kOptionObjects[mode].preference; }

    // Gives false when the request or the conversion fails, but the expectations have then already
    // marked the test as failed, so that false cannot pass for an answer.
    static bool Read(FindChangeSearchMode mode, ScriptID property) {
        const Answer answer = Get(Of(mode), property);
        bool on = false;
        EXPECT_EQ(answer.code, kSuccess) << property.ToString();
        EXPECT_EQ(answer.value.GetBoolean(&on), kSuccess) << property.ToString();
        return on;
    }

    // Asks the options object for its second interface, so it shows the same modes that Options()
    // does.
    static IArabicSearchOptions& AddIn() { return *InterfacePtr<IArabicSearchOptions>(&Options()); }
};

TEST_F(OptionObjectsTest, EachObjectSetsAndReadsItsOwnModesFlagsAlone) {
    struct Row {
        FindChangeSearchMode mode;
        std::vector<ScriptID> offered;
    };
    // Transliteration offers the same ten flags as text. Grep lacks case and entire word, glyph
    // also lacks kana and width, and object and colour lack the direction as well.
    const Row rows[] = {
        {kTextSearchMode, {"FCsS", "FHWd", "FKnS", "FWdS", "FILS", "FILL", "FIHL", "FIMP", "FIFN", "FSSB"}},
        {kGrepSearchMode, {"FKnS", "FWdS", "FILS", "FILL", "FIHL", "FIMP", "FIFN", "FSSB"}},
        {kGlyphSearchMode, {"FILS", "FILL", "FIHL", "FIMP", "FIFN", "FSSB"}},
        {kObjectSearchMode, {"FILS", "FILL", "FIHL", "FIMP", "FIFN"}},
        {kTransliterateSearchMode, {"FCsS", "FHWd", "FKnS", "FWdS", "FILS", "FILL", "FIHL", "FIMP", "FIFN", "FSSB"}},
        {kColorSearchMode, {"FILS", "FILL", "FIHL", "FIMP", "FIFN"}},
    };
    for (const Row& row : rows) {
        // The neighbouring mode, wrapping round to mode 0 after the last, serves as the one that
        // must not move.
        const auto other = static_cast<FindChangeSearchMode>((row.mode + 1) % kSearchModeCount);
        for (const auto& [property, flag] : kAllFlags) {
            const bool isOffered = std::ranges::find(row.offered, property) != row.offered.end();
            const bool before = Options().GetFlag(flag, row.mode);
            const bool otherBefore = Options().GetFlag(flag, other);
            // Writing the opposite of the stored value means that a set which reports success but
            // does nothing cannot pass.
            const ErrorCode code = Set(Of(row.mode), property, ScriptData(!before));
            SCOPED_TRACE(Of(row.mode).ToString() + " " + property.ToString());
            if (!isOffered) {
                // A flag outside the object's list is refused as an unknown property, although the
                // options do hold a value for it in this mode; that value has to stay.
                EXPECT_EQ(code, kScriptElementNotFoundError);
                EXPECT_EQ(Options().GetFlag(flag, row.mode), before);
                continue;
            }
            EXPECT_EQ(code, kSuccess);
            EXPECT_EQ(Options().GetFlag(flag, row.mode), !before);
            // Would fail if the write went to a flag that the modes share.
            EXPECT_EQ(Options().GetFlag(flag, other), otherBefore);
            EXPECT_EQ(Read(row.mode, property), !before);
        }
    }
}

TEST_F(OptionObjectsTest, TheTextOptionsReachTheAddInOfTheTextMode) {
    // Pointers to the getters let one loop body check both options: read in the add-in, set to the
    // opposite by script, then read back both directly and by script.
    for (const auto& [property, getter] : {std::pair{ScriptID("FIDi"), &IArabicSearchOptions::GetDiacritics},
                                           std::pair{ScriptID("FIKa"), &IArabicSearchOptions::GetKashidas}}) {
        const bool before = (AddIn().*getter)(kTextSearchMode);
        EXPECT_EQ(Set(Of(kTextSearchMode), property, ScriptData(!before)), kSuccess);
        EXPECT_EQ((AddIn().*getter)(kTextSearchMode), !before);
        EXPECT_EQ(Read(kTextSearchMode, property), !before);
        // The grep object does not know these properties at all, so even a valid boolean is
        // refused.
        EXPECT_EQ(Set(Of(kGrepSearchMode), property, ScriptData(true)), kScriptElementNotFoundError);
    }
}

TEST_F(OptionObjectsTest, TheObjectSearchTypeIsSharedByTheObjectAndColourOptions) {
    // Written through the colour object and read through the object one: there is a single stored
    // type, not one for each mode.
    EXPECT_EQ(Set(Of(kColorSearchMode), "FOTe", ScriptData::Enumeration("FGFs")), kSuccess);
    EXPECT_EQ(Options().GetObjectType(), kObjectTypeGraphicFrames);
    ScriptID read;
    EXPECT_EQ(Get(Of(kObjectSearchMode), "FOTe").value.GetEnumeration(&read), kSuccess);
    EXPECT_EQ(read, ScriptID("FGFs"));

    // An enumerator that names no object type and a value that is no enumerator fail with
    // different codes, and neither replaces the type set above.
    EXPECT_EQ(Set(Of(kObjectSearchMode), "FOTe", ScriptData::Enumeration("Fgrs")), kFindChangeInvalidObjectTypeError);
    EXPECT_EQ(Set(Of(kObjectSearchMode), "FOTe", ScriptData(int32_t{1})), kScriptDataTypeError);
    EXPECT_EQ(Options().GetObjectType(), kObjectTypeGraphicFrames);

    // Puts in a number directly, past the checks of a script's set. Reading it still succeeds and
    // falls back to FAFs.
    Options().SetObjectType(static_cast<ObjectSearchType>(7));
    EXPECT_EQ(Get(Of(kColorSearchMode), "FOTe").value.GetEnumeration(&read), kSuccess);
    EXPECT_EQ(read, ScriptID("FAFs"));
    EXPECT_EQ(Get(Of(kTextSearchMode), "FOTe").code, kScriptElementNotFoundError);
}

TEST_F(OptionObjectsTest, AValueThatIsMissingOrNoBooleanChangesNothing) {
    // The object is fetched once because the requests go through Run, which can leave the value
    // out; Set always passes one.
    const auto object = ObjectUnder(Of(kTextSearchMode));
    // The include options and the direction insist on a value; the others fail on converting the empty one.
    EXPECT_EQ(Run(ScriptRequestKind::kSetProperty, object, "FILS", nullptr).code, kScriptMissingParameterError);
    EXPECT_EQ(Run(ScriptRequestKind::kSetProperty, object, "FKnS", nullptr).code, kScriptDataTypeError);
    // Text is not converted to a boolean, not even a word that reads like one.
    EXPECT_EQ(Set(Of(kTextSearchMode), "FCsS", ScriptData("yes")), kScriptDataTypeError);
    EXPECT_FALSE(Options().GetCaseSensitive(kTextSearchMode));
}

TEST_F(OptionObjectsTest, AResetSwitchesItsListOffAndKeepsTheRest) {
    // Works on the options directly, so it also reaches flags that a mode's script object does not
    // offer. Only then can the test tell which ones a reset leaves alone.
    const auto switchAllOn = [] {
        for (int32_t mode = 0; mode < kSearchModeCount; ++mode) {
            for (const auto& [property, flag] : kAllFlags)
                Options().SetFlag(flag, true, static_cast<FindChangeSearchMode>(mode));
        }
        Options().SetObjectType(kObjectTypeTextFrames);
    };
    struct Row {
        FindChangeSearchMode mode;
        FormatID version;
        std::vector<Flag> on;  ///< after the reset
    };
    // What a reset clears depends on the mode and on the script version. For grep, version 5
    // switches off only the stories, layers, hidden layers and master pages, while version 4 also
    // switches off kana, width and footnotes. The search direction survives in each of these rows.
    const Row rows[] = {
        {kTextSearchMode, kTavo5ScriptVersion, {kSearchBackwards}},
        {kTransliterateSearchMode, kTavo5ScriptVersion, {kSearchBackwards}},
        {kGrepSearchMode,
         kTavo5ScriptVersion,
         {kCaseSensitive, kEntireWord, kKanaSensitive, kWidthSensitive, kIncludeFootnotes, kSearchBackwards}},
        {kGrepSearchMode, kTavo4ScriptVersion, {kCaseSensitive, kEntireWord, kSearchBackwards}},
        {kGlyphSearchMode,
         kTavo5ScriptVersion,
         {kCaseSensitive, kEntireWord, kKanaSensitive, kWidthSensitive, kSearchBackwards}},
        {kColorSearchMode,
         kTavo3ScriptVersion,
         {kCaseSensitive, kEntireWord, kKanaSensitive, kWidthSensitive, kSearchBackwards}},
    };
    for (const Row& row : rows) {
        // Needed for each row, since the reset of the row before has switched flags off.
        switchAllOn();
        // Off while the flags are on, so a reset that switched it on would be noticed.
        AddIn().SetDiacritics(false, kTextSearchMode);
        // Has to come before the reset, which acts by the version in force.
        SetScriptVersion(row.version);
        SCOPED_TRACE(Of(row.mode).ToString());
        EXPECT_EQ(Reset(Of(row.mode)), kSuccess);
        for (const FlagProperty& each : kAllFlags) {
            // Checks both ways: a listed flag must still be on and an unlisted one must be off.
            EXPECT_EQ(Options().GetFlag(each.flag, row.mode), std::ranges::find(row.on, each.flag) != row.on.end())
                << each.property.ToString();
        }
        const auto other = static_cast<FindChangeSearchMode>((row.mode + 1) % kSearchModeCount);
        EXPECT_TRUE(Options().GetIncludeFootnotes(other));
        EXPECT_FALSE(AddIn().GetDiacritics(kTextSearchMode));
        EXPECT_EQ(Options().GetObjectType(), kObjectTypeTextFrames);
    }
}

TEST_F(OptionObjectsTest, AResetTakesNothingButNothing) {
    Options().SetIncludeMasterPages(true, kTextSearchMode);
    // The integer's four bytes are the characters Ftxs, 0x46 being F, and the message has to show
    // the value in that form along with the name of the property.
    EXPECT_EQ(Reset(Of(kTextSearchMode), ScriptData(int32_t{0x46747873})), kInvalidPropertyParameterError);
    EXPECT_EQ(ErrorUtils::ZQGetGlobalErrorMessage().find("Ftxs") != ZQString::npos, true)
        << ErrorUtils::ZQGetGlobalErrorMessage();
    EXPECT_NE(ErrorUtils::ZQGetGlobalErrorMessage().find("findChangeTextOptions"), ZQString::npos);
    // A false boolean does not count as nothing either, and the flag set above survives both
    // refusals.
    EXPECT_EQ(Reset(Of(kTextSearchMode), ScriptData(false)), kInvalidPropertyParameterError);
    EXPECT_TRUE(Options().GetIncludeMasterPages(kTextSearchMode));

    // A null object and the nothing enumerator are both taken as nothing. The flag is switched on
    // again in between so that the second reset has something to clear.
    EXPECT_EQ(Reset(Of(kTextSearchMode), ScriptData(InterfacePtr<IScript>())), kSuccess);
    EXPECT_FALSE(Options().GetIncludeMasterPages(kTextSearchMode));
    Options().SetIncludeMasterPages(true, kTextSearchMode);
    EXPECT_EQ(Reset(Of(kTextSearchMode), ScriptData::Enumeration(kNothingEnumerator)), kSuccess);
    EXPECT_FALSE(Options().GetIncludeMasterPages(kTextSearchMode));
}

TEST_F(OptionObjectsTest, AResetStopsAtTheCommandThatFails) {
    for (const FlagProperty& each : kAllFlags) Options().SetFlag(each.flag, true, kTextSearchMode);
    // The injected failure ends the reset when the count has risen by three; a reset that carried
    // on would count more. Case sensitivity is still on, so its command is not among those that
    // took effect.
    Inject().failCommandCountdown = 3;
    const int32_t processedBefore = Recorded().commandsProcessed;
    EXPECT_EQ(Reset(Of(kTextSearchMode)), kFailure);
    EXPECT_EQ(ErrorUtils::ZQGetGlobalErrorCode(), kFailure);
    EXPECT_EQ(Recorded().commandsProcessed - processedBefore, 3);
    EXPECT_TRUE(Options().GetCaseSensitive(kTextSearchMode));

    // A command that cannot even be created fails the whole reset and the single set alike, and
    // the footnotes flag keeps its value.
    Inject().uncreatableClass = kIncludeFootnotesCmdBoss;
    EXPECT_EQ(Reset(Of(kColorSearchMode)), kFailure);
    EXPECT_EQ(Set(Of(kColorSearchMode), "FIFN", ScriptData(false)), kFailure);
    EXPECT_TRUE(Options().GetIncludeFootnotes(kColorSearchMode));
}

}  // namespace
