/*
 * Drives the find/change options of the session through commands and setters and reads them back,
 * often for a second document. Criteria that refer to swatches, styles or fonts are set together
 * with the database that owns them and kept in a database of the options' own, from which they are
 * matched to a target by name. The fixture supplies a source with one swatch and one style and an
 * empty target. Other tests cover scratch options, the stream, the panel's format data and
 * hexadecimal escapes.
 */
#include "FindChangeErrors.h"
#include "IFCUniversalAttrUIDDB.h"
#include "IFindChangeColorData.h"
#include "IFindChangeFormatData.h"
#include "IFindGlyphCmdData.h"
#include "OptionCommands.h"
#include "TextStriderImplementationIDs.h"
#include "attribute/Workspace.h"
#include "core/BossTable.h"
#include "core/MemoryStream.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/core/ErrorStringService.h"
#include "host/core/ISubject.h"
#include "host/core/Session.h"
#include "options/OptionStrings.h"
#include "support/EngineTest.h"

namespace {

using namespace OptionCommands;

constexpr auto kText = kTextSearchMode;
constexpr ClassID kListenerBoss{0x7F0101};
constexpr ClassID kColorDataBoss{0x7F0102};

struct Listener final : CObserver {
    using CObserver::CObserver;

    void Update(MessageID change, ISubject*, ZQIID, IZQUnknown*) override { heard.push_back(change.Get()); }

    std::vector<uint32_t> heard;
};

const standin::BossTable kBosses{
    {kListenerBoss, {standin::Host<Listener>()}},
    {kColorDataBoss, {standin::Module<IFindChangeColorData>(kFindChangeColorDataImpl)}},
};

class OptionsTest : public EngineTest {
protected:
    static IFindChangeOptions& Options() { return *QuerySessionPreferences<IFindChangeOptions>(); }

    static IDataBase* NewDataBase() {
        return standin::CreateWorkspace(DBUtils::CreateDataBase(UndoSupport::kFull), kDocWorkspaceBoss).GetDataBase();
    }
    static UID Add(IDataBase* database, ResourceKind kind, std::string_view name) {
        return QueryWorkspaceOf(database)->FindOrCreate(kind, name);
    }
    static const AttributeBossList& Stored(FindChangeSide side, FindChangeSearchMode mode) {
        return *Options().GetAttributes(side, Options().GetUIDAttrDB(), mode, WhenMissing::kDrop);
    }
    void SetFindList(const AttributeBossList& list, FindChangeSearchMode mode = kText) {
        SendFormat(mode, fSource, [&](auto& data) { data.SetFindAttributes(&list); });
    }

    // Declared before fRed and fStrong, whose initialisers add to it.
    IDataBase* fSource = NewDataBase();
    IDataBase* fTarget = NewDataBase();
    UID fRed = Add(fSource, ResourceKind::kSwatch, "Red");
    UID fStrong = Add(fSource, ResourceKind::kCharacterStyle, "Strong");
};

TEST_F(OptionsTest, CommandsAreNamedAndAnnounceThemselves) {
    struct Row {
        ClassID command;
        std::optional<bool> flag;
        const char* name;
        std::vector<uint32_t> messages;
    };
    // No flag means that the row sets none, and an empty list that its command announces nothing.
    const Row rows[] = {
        {kCaseSensitiveCmdBoss, true, "Setting Case Sensitive", {0x8407}},
        {kEntireWordCmdBoss, false, "Resetting Entire Word", {0x8406}},
        {kSearchBackwardsSilentCmdBoss, false, "Setting Search Forward silently", {0x8435}},
        {kGrepCmdBoss, true, "Setting Grep", {}},
        {kReplaceCharacterTypeCmdBoss, {}, "Setting Replace Character Type", {}},
        {kObjectSearchTypeCmdBoss, {}, "Setting Object Search Type", {0x843D}},
        {kFindROSFontGroupCmdBoss, {}, "Setting ROS Font Group", {0x841E}},
        {kFindChangeGlyphIDCmdBoss, false, "Setting Glyph ID", {0x841F}},
        {kClearChangeFormatCmdBoss, {}, "Clear Change Format", {0x8418}},
    };
    const auto listener = CreateObject<Listener>(kListenerBoss);
    QuerySessionPreferences<ISubject>()->AttachObserver(listener, IID_IFINDCHANGEOPTIONS);
    for (const Row& row : rows) {
        const auto command = CmdUtils::CreateCommand(row.command);
        if (row.flag) InterfacePtr<IBoolData>(command)->Set(*row.flag);
        EXPECT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
        EXPECT_EQ(command->CreateName(), row.name);
        EXPECT_EQ(std::exchange(listener->heard, {}), row.messages) << row.name;
    }
    QuerySessionPreferences<ISubject>()->DetachObserver(listener, IID_IFINDCHANGEOPTIONS);

    ASSERT_EQ(Recorded().usageEvents.size(), 1U);
    EXPECT_EQ(Recorded().usageEvents[0].data.at(0).second, "enable");
}

TEST_F(OptionsTest, AnEqualValueDirtiesNothing) {
    // Reset after the fixture has set up its databases. The three values below equal the defaults,
    // so none of them may count as an edit.
    Recorded().editsRecorded = 0;
    SendBool(kIncludeFootnotesCmdBoss, true, kText);
    SendString(kFindStringCmdBoss, "", kText);
    SendClearFormat(kChangeSide, kText);
    EXPECT_EQ(Recorded().editsRecorded, 0);
}

TEST_F(OptionsTest, StringsAreCleaned) {
    // In text mode the byte order mark goes, but the escape and the control character stay. In
    // GREP mode the escapes are expanded too, so a mark written as {{U+FEFF}} goes as well and
    // "ab" is left. The change string loses control characters such as \1 and \v, but keeps \3,
    // tab, line ends and the mark.
    Options().SetFindString(U"a\uFEFF{{U+0062}}\1", kText);
    Options().SetFindString(U"a{{U+FEFF}}{{U+0062}}", kGrepSearchMode);
    Options().SetChangeString(U"\1\3\t\n\v\f\r\x1F\uFEFF", kGrepSearchMode);
    // Glyph mode reads the string that was set for text mode; the two share it.
    EXPECT_EQ(Options().GetFindString(kGlyphSearchMode), U"a{{U+0062}}\1");
    EXPECT_EQ(Options().GetFindString(kGrepSearchMode), U"ab");
    EXPECT_EQ(Options().GetChangeString(kGrepSearchMode), U"\3\t\n\r\uFEFF");
}

TEST_F(OptionsTest, AModeOutsideTheSixStoresNothing) {
    for (const int32_t number : {-1, 6, 1 << 30}) {
        const auto mode = static_cast<FindChangeSearchMode>(number);
        SendSearchMode(mode);
        SendBool(kIncludeFootnotesCmdBoss, false, mode);
        SendString(kFindStringCmdBoss, "x", mode);
        SetFindList({{kTextAttrPointSizeBoss, 9.0}}, mode);
        // Reads with such a mode answer with defaults: footnotes included and an empty list.
        EXPECT_TRUE(Options().GetIncludeFootnotes(mode));
        EXPECT_TRUE(Stored(kFindSide, mode).IsEmpty());
        ExpectAssertion("Invalid search mode");
    }
    EXPECT_EQ(Options().GetSearchMode(), kText);
    EXPECT_FALSE(Options().HasFindCriteria(nullptr, kText));
}

TEST_F(OptionsTest, ListsMergeAndOutliveTheirDocument) {
    SetFindList({{kTextAttrPointSizeBoss, 9.0}, {kTextAttrFillColorBoss, fRed}});
    // Adds to the list instead of replacing it: the size goes from 9 to 12 and the fill stays.
    SetFindList({{kTextAttrPointSizeBoss, 12.0}});
    // From here on the options have to manage with their own copy of Red.
    DBUtils::CloseDataBase(fSource);

    // The target has no Red yet, so the fill is dropped from the answer and the criteria don't
    // count there. Asked without a document, the options report what they store.
    EXPECT_TRUE(Options().GetFindAttributes(fTarget, kText)->IsEqual({{kTextAttrPointSizeBoss, 12.0}}));
    EXPECT_FALSE(Options().HasFindCriteria(fTarget, kText));
    EXPECT_TRUE(Options().HasFindCriteria(nullptr, kText));

    Add(fTarget, ResourceKind::kSwatch, "Other");
    const UID red = Add(fTarget, ResourceKind::kSwatch, "Red");
    EXPECT_EQ(Options().GetFindAttributes(fTarget, kText)->GetOr(kTextAttrFillColorBoss, kInvalidUID), red);
    EXPECT_TRUE(Options().HasFindCriteria(fTarget, kText));

    EXPECT_EQ(Options().GetFindAttributes(nullptr, kText), nullptr);
    ExpectAssertion("targetDB");
}

TEST_F(OptionsTest, OnlyTheChangeSideImportsAMissingStyle) {
    // The clear doesn't take back the find style set before it in the same command, as the last
    // check of the test shows.
    SendFormat(kText, fSource, [&](auto& data) {
        data.SetFindCharStyle(fStrong);
        data.ClearFindCharStyle();
        data.SetChangeCharStyle(fStrong);
    });
    EXPECT_FALSE(Options().GetFindCharStyle(fTarget, kText));
    EXPECT_FALSE(Options().HasFindCriteria(fTarget, kText));
    EXPECT_FALSE(Options().GetChangeCharStyle(fTarget, kGrepSearchMode));

    // Reading the change style makes the missing style in the target. Glyph mode reaches the one
    // set for text mode, while GREP mode has its own, still unset.
    const UID imported = Options().GetChangeCharStyle(fTarget, kGlyphSearchMode);
    EXPECT_EQ(GetResourceName({fTarget, imported}), "Strong");
    EXPECT_EQ(Options().GetFindCharStyle(fTarget, kText), imported);
}

TEST_F(OptionsTest, AnUnnamedSwatchIsBroughtAlongUnlessANamedOneIsLostToo) {
    const UID unnamed = Add(fSource, ResourceKind::kSwatch, "");
    // The target lacks Red, so the whole list is dropped, the unnamed swatch with it. With the
    // stroke gone, the unnamed one is brought into the target.
    SetFindList({{kTextAttrFillColorBoss, unnamed}, {kTextAttrStrokeColorBoss, fRed}});
    EXPECT_TRUE(Options().GetFindAttributes(fTarget, kText)->IsEmpty());
    Options().ClearFindAttribute(kTextAttrStrokeColorBoss, kText);
    EXPECT_TRUE(Options().GetFindAttributes(fTarget, kText)->Has(kTextAttrFillColorBoss));

    // In object mode a swatch that isn't in the target stays in the list with an invalid UID
    // instead of being dropped.
    SetFindList({{kTextAttrFillColorBoss, fRed}}, kObjectSearchMode);
    EXPECT_TRUE(
        Options().GetFindAttributes(fTarget, kObjectSearchMode)->IsEqual({{kTextAttrFillColorBoss, kInvalidUID}}));
}

TEST_F(OptionsTest, ClearingAFormatReachesWhatItsModeOwns) {
    const UID boxed = Add(fSource, ResourceKind::kObjectStyle, "Boxed");
    Options().SetFindCharStyle(fStrong, fSource, kText);
    Options().SetFindObjectStyle(boxed, fSource);
    // Object mode owns the object style, so that is cleared, and the text style is left.
    SendClearFormat(kFindSide, kObjectSearchMode);
    EXPECT_EQ(Options().GetFindCharStyle(fSource, kText), fStrong);
    EXPECT_FALSE(Options().GetFindObjectStyle(fSource));

    for (const auto mode : {kText, kGrepSearchMode}) {
        Options().SetChangeXMLTag("tag", mode);
        Options().SetChangeCaseOption("lowercase", mode);
        // Clearing the attributes removes the XML tag in both modes but the case option in text
        // mode only; in GREP mode that takes a clear of the whole format.
        Options().ClearChangeAttributes(mode);
        EXPECT_EQ(Options().GetChangeXMLTag(mode), "");
        EXPECT_EQ(Options().GetChangeCaseOption(mode), mode == kText ? "" : "lowercase");
    }
    SendClearFormat(kChangeSide, kGrepSearchMode);
    EXPECT_EQ(Options().GetChangeCaseOption(kGrepSearchMode), "");
}

TEST_F(OptionsTest, AGlyphFontReplacesTheOneBefore) {
    const UID font = Add(fSource, ResourceKind::kFontFamily, "Serif");
    Send(kReplaceGlyphCmdBoss, kGlyphSearchMode, [&](ICommand* command) {
        const InterfacePtr<IFindGlyphCmdData> data(command);
        const AttributeBossList list{{kTextAttrFontUIDBoss, font}};
        data->SetTargetDB(fSource);
        data->SetFontAttributes(&list);
        data->SetGlyphID(7);
        // These don't reach the options beside the glyph number set above: the names read back
        // empty.
        data->SetROSNames({"Unused", "Unused"});
    });
    EXPECT_EQ(Options().GetChangeGlyphID(), 7);
    EXPECT_EQ(Options().GetChangeROSNames(), ROSNames());
    EXPECT_TRUE(Stored(kChangeSide, kGlyphSearchMode).Has(kTextAttrFontUIDBoss));

    const AttributeBossList bold{{kTextAttrFontStyleBoss, FontStyleValue{"Bold", {}}}};
    // Unlike a find list, a font replaces what was there, so the family from the first command is
    // gone. An empty list, which needs no database, removes the font.
    SendGlyphFont(kChangeSide, bold, fSource);
    EXPECT_TRUE(Stored(kChangeSide, kGlyphSearchMode).IsEqual(bold));
    SendGlyphFont(kChangeSide, {}, nullptr);
    EXPECT_TRUE(Stored(kChangeSide, kGlyphSearchMode).IsEmpty());
}

TEST_F(OptionsTest, ColorCriteriaComeFromTheirDocumentAndCanBeRemoved) {
    const auto readCriteria = [] {
        const auto data = CreateObject<IFindChangeColorData>(kColorDataBoss);
        data->SetFindFromAttributes(&Stored(kFindSide, kColorSearchMode), &Options());
        return std::tuple(GetResourceName(data->GetFindColor()), data->GetFindTintMode(), data->GetFindTint());
    };
    SendColorAttributes(kFindSide, {{kColorQuerySwatchBoss, fRed}, {kColorQueryTintBoss, 50.0}}, fSource);
    // Tints hold no UID, so no database is needed. The exact tint wins while both kinds are
    // stored; removing it brings out the range from 10 to 20.
    SendColorAttributes(kFindSide, {{kColorQueryTintFromBoss, 10.0}, {kColorQueryTintToBoss, 20.0}}, nullptr);
    EXPECT_EQ(readCriteria(), std::tuple("Red", kTintModeExact, 50.0));
    SendRemoveColorAttributes(kFindSide, {kColorQueryTintBoss});
    EXPECT_EQ(readCriteria(), std::tuple("Red", kTintModeRange, 10.0));
    // A range with its upper end removed no longer counts, even though the lower 10 is still
    // stored.
    SendRemoveColorAttributes(kFindSide, {kColorQuerySwatchBoss, kColorQueryTintToBoss});
    EXPECT_EQ(readCriteria(), std::tuple("", kTintModeNone, 0.0));
}

TEST_F(OptionsTest, FormatCommandDataNeedsItsDataBaseFirst) {
    const AttributeBossList list{{kTextAttrPointSizeBoss, 9.0}};
    // Without a database the UIDs have no owner, so assertions are raised and nothing reaches the
    // options. The plain size is turned down too, although it refers to nothing.
    SendFormat(kText, nullptr, [&](auto& data) {
        data.SetFindAttributes(&list);
        data.SetFindCharStyle(fStrong);
        data.SetFindParaStyle(kInvalidUID);
    });
    for (const char* message : {"fTargetDB", "findCharUID == kInvalidUID || fTargetDB", "targetDB"})
        ExpectAssertion(message);
    EXPECT_FALSE(Options().HasFindCriteria(nullptr, kText));
}

TEST_F(OptionsTest, ThePanelsObjectFormatSharesItsStylesButNotItsList) {
    const auto formats = QuerySessionPreferences<IFindChangeFormatData>();
    const AttributeBossList list{{kTextAttrPointSizeBoss, 9.0}};
    formats->SetFindAttributes(&list, kText);
    formats->SetFindCharStyle(fStrong, kText);
    // Object mode has a list of its own, while color mode sees that of text mode. The character
    // style is shared by text and object mode.
    EXPECT_TRUE(formats->GetFindAttributes(kObjectSearchMode)->IsEmpty());
    EXPECT_FALSE(formats->GetFindAttributes(kColorSearchMode)->IsEmpty());
    formats->ClearFindFormat(kGlyphSearchMode);
    EXPECT_TRUE(formats->GetFindAttributes(kText)->IsEmpty());
    EXPECT_EQ(formats->GetFindCharStyle(kObjectSearchMode), fStrong);
}

TEST_F(OptionsTest, AResetLeavesTheColorModeAlone) {
    Restart({.locale = {.kind = LocaleKind::kMiddleEastern}});
    for (const auto mode : {kGrepSearchMode, kColorSearchMode}) SendBool(kEntireWordCmdBoss, true, mode);
    SendInt(kFindCharacterTypeCmdBoss, kCharTypeKanji);
    SendSearchMode(kGlyphSearchMode);
    SendGlyphID(kFindSide, 3);
    EXPECT_TRUE(Options().HasFindCriteria(nullptr, kGlyphSearchMode));

    // Sent for text mode, the reset reaches GREP, glyph and the mode in use as well, but not the
    // color mode's flag.
    Send(kClearFindChangeOptionsCmdBoss, kText, [](ICommand*) {});
    EXPECT_FALSE(Options().GetEntireWord(kGrepSearchMode));
    EXPECT_TRUE(Options().GetEntireWord(kColorSearchMode));
    EXPECT_TRUE(Options().GetWidthSensitive(kObjectSearchMode));
    EXPECT_FALSE(Options().GetWidthSensitive(kTransliterateSearchMode));
    EXPECT_EQ(Options().GetFindCharType(), kCharTypeWesternArabicDigits);
    EXPECT_EQ(Options().GetSearchMode(), kText);
    EXPECT_FALSE(Options().HasFindCriteria(nullptr, kGlyphSearchMode));
}

TEST_F(OptionsTest, TheStreamCarriesSixteenBitsAndNoDirection) {
    Options().SetFindString(U"a+", kGrepSearchMode);
    Options().SetIncludeHiddenLayers(true, kColorSearchMode);
    Options().SetSearchBackwards(true, kText);
    // Seventeen set bits. The stream takes the lower sixteen, 0xFFFF, which read back as a signed
    // number give -1.
    Options().SetFindChangeMode(0x1FFFF);
    Options().SetObjectType(kObjectTypeGraphicFrames);
    standin::MemoryStream out;
    Options().ReadWrite(out, {});
    EXPECT_EQ(Options().GetFindChangeMode(), 0x1FFFF);

    const auto copy = CreateObject<IFindChangeOptions>(kNonSessionFindChangeOptionsBoss);
    standin::MemoryStream in(out.GetBytes());
    copy->ReadWrite(in, {});
    EXPECT_EQ(copy->GetFindString(kGrepSearchMode), U"a+");
    EXPECT_TRUE(copy->GetIncludeHiddenLayers(kColorSearchMode));
    EXPECT_FALSE(copy->GetSearchBackwards(kText));
    EXPECT_EQ(copy->GetFindChangeMode(), -1);
    EXPECT_EQ(copy->GetObjectType(), kObjectTypeGraphicFrames);
}

TEST_F(OptionsTest, ScratchOptionsOwnTheirDataBase) {
    auto scratch = CreateObject<IFindChangeOptions>(kNonSessionFindChangeOptionsBoss);
    EXPECT_EQ(scratch->QueryUniversalAttrDB()->GetScrapName(), "temp");
    EXPECT_EQ(Options().QueryTmpUniversalAttrDB()->GetScrapName(), "ProductName FindChangeDataTmp");
    // Copies Strong into the scratch options' database. The session's options, which have another,
    // notice nothing.
    scratch->SetFindCharStyle(fStrong, fSource, kText);
    EXPECT_TRUE(scratch->HasFindCriteria(fSource, kText));
    EXPECT_FALSE(Options().HasFindCriteria(fSource, kText));

    IDataBase* database = scratch->GetUIDAttrDB();
    EXPECT_EQ(database->GetMagicBytes(), "FINDDATA");
    EXPECT_EQ(NewDataBase()->GetMagicBytes(), "DOCUMENT");
    EXPECT_EQ(scratch->QueryUniversalAttrDB()->RevertIfValid(), kSuccess);
    EXPECT_FALSE(QueryWorkspaceOf(database)->Find(ResourceKind::kCharacterStyle, "Strong"));
    // The last reference to the scratch options goes, and their database has to close with them.
    scratch = nullptr;
    EXPECT_FALSE(database->IsOpen());
}

TEST_F(OptionsTest, OptionsWithoutADataBaseStoreNoFormat) {
    // Set before the options are created, so they never get a database.
    Inject().uncreatableClass = kFCUniversalAttrUIDDBBoss;
    const auto scratch = CreateObject<IFindChangeOptions>(kNonSessionFindChangeOptionsBoss);
    scratch->EnsureInitialised();
    EXPECT_FALSE(scratch->QueryTmpUniversalAttrDB());
    ExpectAssertion("fUnivDBIFace");

    const AttributeBossList list{{kTextAttrPointSizeBoss, 9.0}};
    scratch->SetFindAttributes(&list, fSource, kText);
    scratch->SetFindCharStyle(fStrong, fSource, kText);
    EXPECT_FALSE(scratch->HasFindCriteria(fSource, kText));
    scratch->ResetAll();
}

TEST_F(OptionsTest, TheModulesErrorCodesHaveWordings) {
    EXPECT_NE(ErrorUtils::ZQGetErrorString(kFindChangeQueryNotFoundError), "");
    EXPECT_EQ(ErrorUtils::ZQGetErrorString(kFailure), "");
}

TEST(HexEscapeTest, OnlyWholeEscapesAreExpanded) {
    // An escape without braces takes exactly two digits, so \x414 gives A and then 4. Braces take
    // up to seven digits but not eight. D83D and DE00 are two halves that join as 1F600 when they
    // are adjacent; apart, each stays as written.
    const std::pair<WideString, WideString> rows[] = {
        {UR"(\x414\tab)", UR"(A4\tab)"},
        {UR"(\x{1F600}\x{d83d}\x{DE00})", U"\U0001F600\U0001F600"},
        {UR"(\x{D83D}\x41\x{DE00})", UR"(\x{D83D}A\x{DE00})"},
        {UR"(\x{0000041}\x{00000041})", UR"(A\x{00000041})"},
    };
    for (auto [text, expanded] : rows) {
        EXPECT_TRUE(ExpandHexEscapes(text));
        EXPECT_EQ(ToUTF8(text), ToUTF8(expanded));
    }
    // These stay as they are: the highest code point, no digits, a single digit and braces without
    // an end.
    for (const WideString original : {UR"(\x{10FFFF})", UR"(\x{})", UR"(\x4)", UR"(\x{)", UR"(\x{41)"}) {
        WideString text = original;
        ExpandHexEscapes(text);
        EXPECT_EQ(ToUTF8(text), ToUTF8(original));
    }
    // The result is false when nothing was expanded, here with \x at the very end of the text too.
    WideString plain = UR"(\xg\tab\x)";
    EXPECT_FALSE(ExpandHexEscapes(plain));
}

}  // namespace
