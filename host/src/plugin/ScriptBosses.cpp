/*
 * Connects the script methods for finding and changing to the providers that carry them out. The
 * first table puts an IScriptProvider implementation on each provider boss; the second says which
 * method ID, on which object classes, leads to which of those bosses. A request meets the second
 * table first: the script request dispatcher looks up the row for the method and the target's
 * class, creates the boss named there and calls HandleMethod on its IScriptProvider. Both tables
 * do their work when they are constructed during static initialisation, so their names are not
 * used again here.
 */
#include "ScriptProviderBosses.h"
#include "TextStriderImplementationIDs.h"
#include "core/BossTable.h"
#include "host/script/CScriptProvider.h"
#include "host/script/ScriptDispatch.h"

// The module's method providers, and which methods they serve on which objects.

namespace standin {
namespace {

using Kind = ScriptElementKind;
namespace Types = ScriptTypes;

// A boss that a row of kMethods names has to be given its provider here, or the dispatcher would
// find the row but get no IScriptProvider from it.
const BossTable kBosses{
    {kFindChangeTextScriptProviderBoss, {Module<IScriptProvider>(kFindChangeTextScriptProviderImpl)}},
    {kFindChangeGrepScriptProviderBoss, {Module<IScriptProvider>(kFindChangeGrepScriptProviderImpl)}},
    {kFindChangeGlyphScriptProviderBoss, {Module<IScriptProvider>(kFindChangeGlyphScriptProviderImpl)}},
    {kFindChangeObjectScriptProviderBoss, {Module<IScriptProvider>(kFindChangeObjectScriptProviderImpl)}},
    {kFindChangeTransliterateScriptProviderBoss, {Module<IScriptProvider>(kFindChangeTransliterateScriptProviderImpl)}},
    {kFindChangeColorScriptProviderBoss, {Module<IScriptProvider>(kFindChangeColorScriptProviderImpl)}},
    {kFCLoadSaveQueryScriptProviderBoss, {Module<IScriptProvider>(kFCLoadSaveQueryScriptProviderImpl)}},
    {kFindChangeScriptProviderBoss, {Module<IScriptProvider>(kFindChangeScriptProviderImpl)}},
};

/// What has text to search.
constexpr ScriptID kTextTargets[] = {Types::kApplication, Types::kDocument, Types::kStory,     Types::kTextFrame,
                                     Types::kTextPath,    Types::kTable,    Types::kCell,      Types::kRow,
                                     Types::kColumn,      Types::kText,     Types::kXMLElement};
/// What has page items to search, or is one.
constexpr ScriptID kItemTargets[] = {Types::kApplication, Types::kDocument, Types::kTextFrame, Types::kTextPath,
                                     Types::kPageItem};
/// What has swatches in use.
constexpr ScriptID kColorTargets[] = {Types::kApplication, Types::kDocument, Types::kStory,   Types::kTextFrame,
                                      Types::kTextPath,    Types::kText,     Types::kPageItem};

// A row becomes one entry per class in its target list, so findText alone makes eleven. A page
// item can be asked for findObject or findColor but has no findText row, and that request ends in
// kScriptElementNotFoundError unless another table adds a match. The find and change rows of a
// pair share a boss, so its provider has to tell them apart by the method ID it is given.
const ScriptDispatchTable kMethods{
    // clang-format off
    {Kind::kMethod, "FndT", kTextTargets,   kFindChangeTextScriptProviderBoss,          "findText"},
    {Kind::kMethod, "ChgT", kTextTargets,   kFindChangeTextScriptProviderBoss,          "changeText"},
    {Kind::kMethod, "FGrp", kTextTargets,   kFindChangeGrepScriptProviderBoss,          "findGrep"},
    {Kind::kMethod, "FCGp", kTextTargets,   kFindChangeGrepScriptProviderBoss,          "changeGrep"},
    {Kind::kMethod, "FGph", kTextTargets,   kFindChangeGlyphScriptProviderBoss,         "findGlyph"},
    {Kind::kMethod, "FCGh", kTextTargets,   kFindChangeGlyphScriptProviderBoss,         "changeGlyph"},
    {Kind::kMethod, "FOjt", kItemTargets,   kFindChangeObjectScriptProviderBoss,        "findObject"},
    {Kind::kMethod, "FCOt", kItemTargets,   kFindChangeObjectScriptProviderBoss,        "changeObject"},
    {Kind::kMethod, "FTlt", kTextTargets,   kFindChangeTransliterateScriptProviderBoss, "findTransliteration"},
    {Kind::kMethod, "FCTl", kTextTargets,   kFindChangeTransliterateScriptProviderBoss, "changeTransliteration"},
    {Kind::kMethod, "FClr", kColorTargets,  kFindChangeColorScriptProviderBoss,         "findColor"},
    {Kind::kMethod, "FCCl", kColorTargets,  kFindChangeColorScriptProviderBoss,         "changeColor"},
    {Kind::kMethod, "FCLq", kOnApplication, kFCLoadSaveQueryScriptProviderBoss,         "loadFindChangeQuery"},
    {Kind::kMethod, "FCSq", kOnApplication, kFCLoadSaveQueryScriptProviderBoss,         "saveFindChangeQuery"},
    {Kind::kMethod, "FCDq", kOnApplication, kFCLoadSaveQueryScriptProviderBoss,         "deleteFindChangeQuery"},
    {Kind::kMethod, "Find", kTextTargets,   kFindChangeScriptProviderBoss,              "search"},
    // clang-format on
};

}  // namespace
}  // namespace standin
