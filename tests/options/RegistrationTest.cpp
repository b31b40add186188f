/*
 * Checks the module's implementation table against what the host holds, and sends rarer attributes
 * through a saved query. kRegistrations lists the expected IDs once, and ExpectedRegistrations
 * turns it into a map for the first two tests. One test compares that map with the IDs the host
 * received and with the factory list. The next uses FindHome to pick a host boss for an ID, then
 * makes the boss, asks it for the interface and watches both go. The last test opens a document
 * and works through Do commands: set a format, save, clear, load, compare.
 */
#include <map>
#include <set>

#include "core/Boss.h"
#include "core/BossTable.h"
#include "plugins/FactoryRecord.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

namespace {

using RegistrationTest = EngineTest;

// One expected registration. A change to the module's set of implementations needs a change here
// too, because the first test fails both on a received ID that the table lacks and on a listed ID
// that was not received.
struct Registration {
    // Raw number that ExpectedRegistrations wraps in an ImplementationID. It must be unique in the
    // table.
    uint32_t id;
    // Appears in failure messages and traces. No test compares it with the host, so the ID alone
    // decides whether a test passes.
    const char* implementation;
};

// Every implementation class of the module, by ID.
constexpr Registration kRegistrations[] = {
    {0x8401, "TextStriderServiceProvider"},
    {0x8402, "FindTextCmd"},
    {0x8403, "VQReplaceTextCmd"},
    {0x8404, "ReplaceFindTextCmd"},
    {0x8405, "ReplaceAllTextCmd"},
    {0x8406, "FindChangeOptions"},
    {0x8407, "EntireWordCmd"},
    {0x8408, "CaseSensitiveCmd"},
    {0x840A, "ScopeCmd"},
    {0x840B, "FindStringCmd"},
    {0x840C, "ReplaceStringCmd"},
    {0x840D, "FindChangeUtils"},
    {0x840E, "FindChangeCmdData"},
    {0x840F, "FindChangeService"},
    {0x8410, "FindChangeClient"},
    {0x8411, "FindGlyphCmd"},
    {0x8412, "ReplaceGlyphCmd"},
    {0x8413, "FindGlyphCmdData"},
    {0x8414, "DocTextStriderScope"},
    {0x8415, "TextStriderPosition"},
    {0x8416, "SearchBackwardsCmd"},
    {0x8417, "SearchBackwardsSilentCmd"},
    {0x8418, "FindChangeFormatCmd"},
    {0x8419, "FindChangeFormatCmdData"},
    {0x841A, "FindChangeFormatData"},
    {0x841B, "TextStriderErrorStringService"},
    {0x841C, "ClearFindFormatCmd"},
    {0x841D, "ClearChangeFormatCmd"},
    {0x841E, "ApplyNFormatsCmd"},
    {0x841F, "FindFontClient"},
    {0x8420, "GrepCmd"},
    {0x8421, "TextStrider"},
    {0x8422, "KanaSensitiveCmd"},
    {0x8423, "WidthSensitiveCmd"},
    {0x8424, "FindCharacterTypeCmd"},
    {0x8425, "ReplaceCharacterTypeCmd"},
    {0x8426, "FindChangeModeCmd"},
    {0x8429, "NonSession_FindChangeOptions"},
    {0x842A, "FindSearchModeCmd"},
    {0x842B, "TextStriderScope"},
    {0x842C, "StriderScopeFactoryUtils"},
    {0x842D, "StriderStoryDeleteObserver"},
    {0x842E, "FindFontCmdData"},
    {0x842F, "StriderScopeCursor"},
    {0x8431, "ReplaceAllTextUtil"},
    {0x8432, "ReplaceAllTextData"},
    {0x8433, "FindChangeAction"},
    {0x8434, "TextStriderProgressMonitor"},
    {0x8435, "ApplyNOTFAttributesCmd"},
    {0x8436, "FindStringFunObj"},
    {0x843D, "FCUniversalAttrUIDDBImpl"},
    {0x843E, "TmpFCUniversalAttrUIDDBImpl"},
    {0x843F, "TextStriderIteratorRegister"},
    {0x8440, "ClearFindChangeOptionsCmd"},
    {0x8441, "FCStartupShutdownImpl"},
    {0x8444, "FindChangePrefScriptProvider"},
    {0x8448, "FindChangeScriptProvider"},
    {0x8449, "VQClientFocusImpl"},
    {0x844A, "TextStriderScopeFocus"},
    {0x844B, "IncludeLockedStoriesForFindCmd"},
    {0x844C, "IncludeLockedLayersForFindCmd"},
    {0x844D, "IncludeHiddenLayersCmd"},
    {0x844E, "IncludeMasterPagesCmd"},
    {0x844F, "IncludeFootnotesCmd"},
    {0x8450, "ObjectSearchTypeCmd"},
    {0x8451, "ROSFontGroupsCache"},
    {0x8453, "ObjectStriderServiceProvider"},
    {0x8454, "ObjectStrider"},
    {0x8455, "FindChangeGlyphIDCmd"},
    {0x8456, "FindChangeGlyphFontCmd"},
    {0x8457, "FindROSFontGroupCmd"},
    {0x8458, "UseROSFontGroupCmd"},
    {0x845A, "FCGlyphPanelQueryXMLWriter"},
    {0x845B, "FCTextPanelQueryXMLWriter"},
    {0x845C, "FCGrepPanelQueryXMLWriter"},
    {0x845D, "FCObjectPanelQueryXMLWriter"},
    {0x845E, "XMLDOMDocumentPtrHack"},
    {0x845F, "FCQueryXMLReaderCmd"},
    {0x8460, "FCGlyphPanelQueryXMLReader"},
    {0x8461, "FCTextPanelQueryXMLReader"},
    {0x8462, "FCGrepPanelQueryXMLReader"},
    {0x8464, "FCAttrImExpBoolean"},
    {0x8465, "FCAttrImpExpRealNumber"},
    {0x8466, "FCAttrImpExpInt16"},
    {0x8467, "FCAttrImpExpInt32"},
    {0x8468, "FCAttrImpExpString"},
    {0x8469, "FCAttrImpExpEnum<ITextAttrAlign, ICompositionStyle::TextAlignment>"},
    {0x846A, "FCAttrImpExpEnum<ITextAttrBalanceStyle, ICompositionStyle::BalanceLinePreference>"},
    {0x846B, "FCAttrImpExpEnum<ITextAttrBreakBeforeMode, Text::StartBreakLocation>"},
    {0x846C, "FCAttrImpExpEnum<ITextAttrCapitalMode, IDrawingStyle::CapitalizeMode>"},
    {0x846D, "FCAttrImpExpEnum<ITextAttrFigureStyle, ITextAttrFigureStyle::FigureStyle>"},
    {0x846E, "FCAttrImpExpEnum<ITextAttrListType, ITextAttrListType::ListType const>"},
    {0x846F, "FCAttrImpExpEnum<ITextAttrOTPosForm, IDrawingStyle::OTPositioningForm>"},
    {0x8470, "FCAttrImpExpEnum<ITextAttrPositionMode, IDrawingStyle::PositionMode>"},
    {0x8471, "FCAttrImpExpEnum<ITextAttrUnderlineMode, IDrawingStyle::UnderlineMode>"},
    {0x8472, "FCAttrImpExpClassID"},
    {0x8473, "FCAttrImpExpStrokeType"},
    {0x8474, "FCAttrImpExpUID"},
    {0x8475, "FCAttrImpExpFontStyle"},
    {0x8476, "FCAttrImpExpNumberingStyle"},
    {0x8477, "FCAttrImpExpRestartPolicy"},
    {0x8478, "FCAttrImpExpBulletChar"},
    {0x8479, "FCAttrImpExpEnum<ITextAttrRubyAlign, IRubyStyle::RubyAlign>"},
    {0x847A, "FCAttrImpExpEnum<ITextAttrRubyOverhang, IRubyStyle::RubyOverHang>"},
    {0x847B, "FCAttrImpExpEnum<ITextAttrKinsokuType, IMojikumiStyle::KinsokuType>"},
    {0x847C, "FCAttrImpExpEnum<ITextAttrKinsokuHangType, IMojikumiStyle::KinsokuHangType>"},
    {0x847D, "FCAttrImpExpEnum<ITextAttrLeadingModel, Text::LeadingModel>"},
    {0x847E, "FCAttrImpExpEnum<ITextAttrGridAlignment, Text::GridAlignmentMetric>"},
    {0x847F, "FCAttrImpExpEnum<ITextAttrRubyAdjustParent, IRubyStyle::RubyAdjustParent>"},
    {0x8480, "FindObjectCmd"},
    {0x8481, "ReplaceObjectCmd"},
    {0x8482, "ReplaceFindObjectCmd"},
    {0x8483, "ReplaceAllObjectCmd"},
    {0x8484, "ObjectFindChangeCmdData"},
    {0x8485, "FindChangeTextScriptProvider"},
    {0x8486, "FindChangeGrepScriptProvider"},
    {0x8487, "FindChangeGlyphScriptProvider"},
    {0x8488, "FindChangeObjectScriptProvider"},
    {0x8489, "FindChangeTransliterateScriptProvider"},
    {0x848A, "FindChangeTextOptionsScriptProvider"},
    {0x848B, "FindChangeGrepOptionsScriptProvider"},
    {0x848C, "FindChangeGlyphOptionsScriptProvider"},
    {0x848D, "FindChangeObjectOptionsScriptProvider"},
    {0x848E, "FindChangeTransliterateOptionsScriptProvider"},
    {0x848F, "FindTextPreferencesScriptProvider"},
    {0x8490, "ChangeTextPreferencesScriptProvider"},
    {0x8491, "FindGrepPreferencesScriptProvider"},
    {0x8492, "ChangeGrepPreferencesScriptProvider"},
    {0x8493, "FindTransliteratePreferencesScriptProvider"},
    {0x8494, "ChangeTransliteratePreferencesScriptProvider"},
    {0x8495, "FindGlyphPreferencesScriptProvider"},
    {0x8496, "ChangeGlyphPreferencesScriptProvider"},
    {0x8497, "FindObjectPreferencesScriptProvider"},
    {0x8498, "ChangeObjectPreferencesScriptProvider"},
    {0x8499, "FCObjectPanelQueryXMLReader"},
    {0x849A, "FCTransliteratePanelQueryXMLWriter"},
    {0x849B, "FCTransliteratePanelQueryXMLReader"},
    {0x849C, "FCGraphicAttrImpExpBoolean"},
    {0x849D, "FCGraphicAttrImpExpInt16"},
    {0x849E, "FCGraphicAttrImpExpInt32"},
    {0x849F, "FCGraphicAttrImpExpRealNumber"},
    {0x84A0, "FCGraphicAttrImpExpClassID"},
    {0x84A1, "FCGraphicAttrImpExpPoint"},
    {0x84A2, "FCGraphicAttrImpExpUID"},
    {0x84A3, "FCLoadSaveQueryScriptProvider"},
    {0x84A4, "ObjectFindChangeASB"},
    {0x84A5, "ObjectFindChangeTextCSBImpl"},
    {0x84A6, "ObjectFindChangeTableCSBImpl"},
    {0x84A7, "ObjectFindChangeDefaultCSBImpl"},
    {0x84A8, "ObjectFindChangeLayoutCSBImpl"},
    {0x84A9, "FCGraphicAttrImpExpOpacityStops"},
    {0x84AA, "FCAttrImpExpUIDList"},
    {0x84AB, "FCAttrImpExpEnum<ITextAttrGlyphForm, ITextAttrGlyphForm::GlyphForm>"},
    {0x84AC, "FCQuerySettingsMigration"},
    {0x84AD, "FontSearchStrider"},
    {0x84AE, "FontSearchStriderServiceProvider"},
    {0x84AF, "FindChangeColorCmd"},
    {0x84B1, "ColorSearchStriderServiceProvider"},
    {0x84B2, "ColorSearchStrider"},
    {0x84B3, "FindColorCmd"},
    {0x84B4, "FindChangeColorData"},
    {0x84B5, "TextStriderColorClient"},
    {0x84B6, "ReplaceColorCmd"},
    {0x84B7, "ReplaceAllColorCmd"},
    {0x84B8, "ReplaceAndFindColorCmd"},
    {0x84B9, "FCColorPanelQueryXMLWriter"},
    {0x84BA, "FCColorPanelQueryXMLReader"},
    {0x84BB, "RemoveFCColorAttrCmd"},
    {0x84BC, "ObjectStriderColorClient"},
    {0x84BD, "FindChangeColorScriptProvider"},
    {0x84BE, "FindChangeColorOptionsScriptProvider"},
    {0x84BF, "FindColorPreferencesScriptProvider"},
    {0x84C0, "ChangeColorPreferencesScriptProvider"},
    {0x50F9F, "FCAttrImpExpEnum<IKashidaAttr, IKashidaAttr::Kashidas>"},
    {0x50FA0, "FCAttrImpExpEnum<IDigitsAttr, IDigitsAttr::Digits>"},
    {0x50FA1, "FCAttrImpExpEnum<IParagraphDirAttr, ICompositionStyle::ParagraphDirection>"},
    {0x50FA2, "FCAttrImpExpEnum<IJustifMethodAttr, IJustificationStyle::JustificationMethod>"},
    {0x50FA3, "FCAttrImpExpEnum<IDiacVPosAttr, IDiacVPosAttr::DiacPosition>"},
    {0x50FA4, "FCAttrImpExpEnum<IDirOverrideAttr, IDirOverrideAttr::DirOverride>"},
};

// Keys the table by ID for lookups. emplace keeps the first of two rows with the same ID and drops
// the second without a sign, so the map then has fewer entries than the table; the first test
// compares the two sizes for this reason. The names stay valid because they point at string
// literals.
std::map<ImplementationID, const char*> ExpectedRegistrations() {
    std::map<ImplementationID, const char*> expected;
    for (const auto& [id, implementation] : kRegistrations) expected.emplace(ImplementationID(id), implementation);
    return expected;
}

// Tests define their own bosses in this block; a home there is no home in the host.
constexpr ClassID kFirstTestBoss{0x7E0000};
// Belongs to the block itself, which therefore spans 0x20000 IDs.
constexpr ClassID kLastTestBoss{0x7FFFFF};

// Both ends count as test bosses: 0x7E0000 and 0x7FFFFF give true, 0x7DFFFF and 0x800000 give
// false.
bool IsTestBoss(ClassID boss) {
    return kFirstTestBoss <= boss && boss <= kLastTestBoss;
}

/// A boss of the host whose definition has the module implementation, with the interface that it serves there.
std::optional<std::pair<ClassID, ZQIID>> FindHome(ImplementationID id) {
    // Walks the definitions in the order the host gives them and stops at the first match. An
    // implementation that sits on several bosses is therefore tried in just one place.
    for (const standin::BossDefinition* definition : standin::AllBossDefinitions()) {
        // Without this skip, a boss defined by a test could be returned as the home and hide that
        // the host has none for the implementation.
        if (IsTestBoss(definition->boss)) continue;
        for (const standin::InterfaceDefinition& entry : definition->interfaces) {
            if (entry.moduleImplementation == id) return std::pair(definition->boss, entry.iid);
        }
    }
    // The caller reports a missing home itself and goes on with the next ID.
    return std::nullopt;
}

// Compares the two sets in both directions, then the order. If the host had received 0x8401,
// 0x8401 and 0x9999, the loop would report one duplicate and one unexpected ID, and the pass over
// the expected map would name all the other rows as missing.
TEST_F(RegistrationTest, TheHostReceivesEachImplementationOnceLastRegisteredFirst) {
    const auto expected = ExpectedRegistrations();
    // A repeated ID makes the map smaller than the table. ASSERT stops the test here, since the
    // comparisons below would rest on a wrong table.
    ASSERT_EQ(expected.size(), std::size(kRegistrations));

    const std::vector<ImplementationID>& received = standin::factories::Registered();
    std::set<ImplementationID> seen;
    for (const ImplementationID id : received) {
        EXPECT_TRUE(expected.contains(id)) << "unexpected 0x" << std::hex << id.Get();
        // insert returns false in second when the ID is already present, so a repeated
        // registration fails although the set itself does not change.
        EXPECT_TRUE(seen.insert(id).second) << "twice 0x" << std::hex << id.Get();
    }
    for (const auto& [id, implementation] : expected) EXPECT_TRUE(seen.contains(id)) << "missing " << implementation;

    // Follows the list from its head through next until null. Equal vectors mean the same IDs in
    // the same order and number, so a record linked in the wrong place shows up even when the sets
    // above agree.
    std::vector<ImplementationID> listed;
    for (const FactoryRecord* record = GetFactoryList(); record; record = record->next) listed.push_back(record->id);
    EXPECT_EQ(received, listed);
}

// Runs one full life for each expected ID: find a home, make the boss, get the interface, compare
// identities, release, check that nothing is left. A missing home counts as a failure but lets the
// loop go on, while a failed ASSERT ends the whole test, so the IDs after it are not checked.
TEST_F(RegistrationTest, EachImplementationSitsOnABossAndIsMadeAndDestroyedWithIt) {
    for (const auto& [id, implementation] : ExpectedRegistrations()) {
        SCOPED_TRACE(implementation);
        const auto home = FindHome(id);
        if (!home) {
            ADD_FAILURE() << "on no boss";
            continue;
        }
        const auto [bossClass, iid] = *home;
        // Declared outside the block so that it can be asked after both pointers are gone. Being
        // weak, it does not keep the boss alive itself.
        std::weak_ptr<const void> life;
        {
            // The enclosing block limits the life of both pointers. The object is declared after
            // the boss and is therefore released first.
            const InterfacePtr<standin::Boss> boss = standin::Boss::Create(bossClass);
            ASSERT_TRUE(boss);
            life = boss->GetLifeToken();
            // Asks for the interface that FindHome reported with this boss, so the object obtained
            // should be the implementation under test. The next check confirms that by ID.
            const InterfacePtr<IZQUnknown> object(boss.get(), iid);
            ASSERT_TRUE(object) << "not made";
            EXPECT_EQ(boss->GetImplementationID(object.get()), id);
            // Going from the object back to its boss must end at the same pointer. Any other
            // result, null included, fails.
            EXPECT_EQ(InterfacePtr<standin::Boss>(object.get()), boss) << "does not forward to its boss";
            // The recorded size must leave room for at least one pointer, which is 8 bytes on a
            // 64-bit platform.
            EXPECT_GE(standin::factories::Find(id)->size(), sizeof(IZQUnknown*));
        }
        // Stands after the block because the token expires only when its last strong owner goes. A
        // reference that was never released keeps the boss alive and fails here.
        EXPECT_TRUE(life.expired()) << "outlives its boss";
    }
}

// The attributes whose codecs no other attribute of the host uses.
TEST_F(RegistrationTest, TheRarerAttributeKindsTravelThroughASavedQuery) {
    // Pairs a mode with attributes that are set, saved and read back together, so one codec that
    // drops or alters its value fails the comparison for the whole mode. Numbers, strings and
    // lists all occur, for example the list 1, 0, 3 for numberingRestart.
    const std::pair<const char*, Json> cases[] = {
        {"text",
         {{"balanceLines", 2},
          {"positionalForm", 3},
          {"underline", 1},
          {"figureStyle", 2},
          {"position", 1},
          {"glyphForm", 4},
          {"rubyAlignment", 5},
          {"rubyOverhang", 1},
          {"rubyAdjustParent", 2},
          {"kinsokuType", 1},
          {"kinsokuHangType", 2},
          {"leadingModel", 3},
          {"gridAlignment", 4},
          {"kashidas", 1},
          {"digits", 3},
          {"paragraphDirection", 1},
          {"justificationMethod", 2},
          {"diacriticPosition", 1},
          {"directionOverride", 2},
          {"composer", "0x1B2B"},
          {"numberingStyle", "0x1A401"},
          {"bulletCharacter", {8226, 1}},
          {"numberingRestart", {1, 0, 3}}}},
        {"object", {{"strokeDashCount", 3}}},
    };
    // Both modes use the name query.xml in this folder, so the second save has to replace the
    // first file.
    const TemporaryFolder folder;
    Do({{"do", "open"}, {"document", {{"stories", {{{"id", "s"}, {"content", {"one"}}}}}}}});
    for (const auto& [mode, attributes] : cases) {
        const Json format{{"attributes", attributes}};
        // The attributes are wrapped in the same shape in which the options command reports them,
        // so the last check can compare the two directly.
        Do({{"do", "options"}, {"mode", mode}, {"findFormat", format}});
        // ASSERT rather than EXPECT: after a failed save, the load below would find no file or the
        // one left by the mode before.
        ASSERT_EQ(Do({{"do", "saveQuery"}, {"file", folder.Path("query.xml")}})["code"], 0) << mode;
        // Empties the find format between save and load. Without this step, a load that applied
        // nothing would leave the old attributes in place and the comparison would still pass.
        Do({{"do", "options"}, {"findFormat", Json::object()}});
        ASSERT_EQ(Do({{"do", "loadQuery"}, {"file", folder.Path("query.xml")}})["code"], 0) << mode;
        // Equality of the whole object also catches an attribute that the load adds, or a number
        // that comes back as a string.
        EXPECT_EQ(Do({{"do", "options"}})["options"]["findFormat"], format) << mode;
    }
}

}  // namespace
