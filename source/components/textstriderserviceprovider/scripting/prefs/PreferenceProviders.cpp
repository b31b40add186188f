/*
 * Declares which script properties the find/change preference objects offer and serves them
 * through one provider class. A property request is looked up in the provider's table, and the
 * matching row goes to its handler together with the request, the script object and the search
 * mode; an ID that the table lacks goes to the base class. Setting a whole object to nothing runs
 * that object's reset. Tables and provider records are compile-time constants, and a factory is
 * built for each record when the module's static objects are initialised. Rows are shared between
 * tables, so changing one affects the objects that list it.
 */
#include <algorithm>
#include <optional>

#include "TextStriderIDs.h"
#include "TextStriderImplementationIDs.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/core/ErrorUtils.h"
#include "host/core/Session.h"
#include "host/script/CScriptProvider.h"
#include "host/text/IArabicSearchOptions.h"
#include "plugins/FactoryRecord.h"
#include "scripting/FindChangeScriptingUtils.h"
#include "scripting/prefs/PropertyTable.h"

namespace ScriptPreferences {
namespace {

using namespace FindChangeScript;
using enum IFindChangeOptions::Flag;
using enum Extraction;

/// A flag of the options, for the object's mode.
constexpr PropertyRow FlagRow(ScriptID property, ClassID command, IFindChangeOptions::Flag flag,
                              Extraction extraction = kGoOn) {
    // The row holds no mode: FlagProperty gets that with the call, which lets one row serve the
    // text, grep and glyph options alike.
    return {.property = property, .handler = FlagProperty, .command = command, .flag = flag, .extraction = extraction};
}

/// A property of the find or of the change side.
constexpr PropertyRow SidedRow(ScriptID property, PropertyHandler handler, ClassID command, FindChangeSide side,
                               ClassID attribute = {}) {
    // The attribute matters only to handlers that share a command and a side; rows that leave it
    // out get the empty class ID.
    return {.property = property, .handler = handler, .command = command, .side = side, .attribute = attribute};
}

// The properties, each once: script ID, handler and the command that a write processes, then what the handler needs
// besides.
// clang-format off
constexpr PropertyRow kCaseSensitiveRow   = FlagRow("FCsS", kCaseSensitiveCmdBoss,               kCaseSensitive);
constexpr PropertyRow kWholeWordRow       = FlagRow("FHWd", kEntireWordCmdBoss,                  kEntireWord);
constexpr PropertyRow kKanaSensitiveRow   = FlagRow("FKnS", kKanaSensitiveCmdBoss,               kKanaSensitive);
constexpr PropertyRow kWidthSensitiveRow  = FlagRow("FWdS", kWidthSensitiveCmdBoss,              kWidthSensitive);
// With kMustSucceed a set that carries no value returns the extraction error. The four flag rows
// above keep the default kGoOn, where the conversion to a boolean decides.
constexpr PropertyRow kLockedStoriesRow   = FlagRow("FILS", kIncludeLockedStoriesForFindCmdBoss, kIncludeLockedStoriesForFind, kMustSucceed);
constexpr PropertyRow kLockedLayersRow    = FlagRow("FILL", kIncludeLockedLayersForFindCmdBoss,  kIncludeLockedLayersForFind,  kMustSucceed);
constexpr PropertyRow kHiddenLayersRow    = FlagRow("FIHL", kIncludeHiddenLayersCmdBoss,         kIncludeHiddenLayers,         kMustSucceed);
constexpr PropertyRow kMasterPagesRow     = FlagRow("FIMP", kIncludeMasterPagesCmdBoss,          kIncludeMasterPages,          kMustSucceed);
constexpr PropertyRow kFootnotesRow       = FlagRow("FIFN", kIncludeFootnotesCmdBoss,            kIncludeFootnotes,            kMustSucceed);
constexpr PropertyRow kBackwardsRow       = FlagRow("FSSB", kSearchBackwardsCmdBoss,             kSearchBackwards,             kMustSucceed);

// Members are given by position here: property, handler, command. Side, flag and extraction keep
// their defaults, so a handler that depends on one of them needs a row that sets it.
constexpr PropertyRow kDiacriticsRow      = {"FIDi", DiacriticsProperty,  kDiacriticsCmdBoss};
constexpr PropertyRow kKashidasRow        = {"FIKa", KashidasProperty,    kKashidasCmdBoss};
constexpr PropertyRow kObjectTypeRow      = {"FOTe", ObjectTypeProperty,  kObjectSearchTypeCmdBoss};
constexpr PropertyRow kSearchModeRow      = {"Fsmd", SearchModeProperty,  kFindSearchModeCmdBoss};
// No command is named in the two style rows, so the handler cannot take one from its row.
constexpr PropertyRow kCharStyleRow       = {"crst", StyleProperty};
constexpr PropertyRow kParaStyleRow       = {"prst", StyleProperty};
constexpr PropertyRow kCaseOptionRow      = {"ccfc", CaseOptionProperty,  kFindChangeFormatCmdBoss};
constexpr PropertyRow kCondModeRow        = {"CHcm", CondModeProperty,    kFindChangeFormatCmdBoss};
constexpr PropertyRow kXMLTagRow          = {"XMLt", XMLTagProperty,      kFindChangeFormatCmdBoss};
// ROSNamesProperty processes two commands, one for the names and one that switches their use, and
// names both itself, so the row has none.
constexpr PropertyRow kROSNamesRow        = {"Fros", ROSNamesProperty};

// The legacy rows differ from the two string rows below only in the script ID; handler, command
// and side are the same, so both spellings reach the same strings.
constexpr PropertyRow kLegacyFindRow      = SidedRow("FndT", StringProperty,      kFindStringCmdBoss,           kFindSide);
constexpr PropertyRow kLegacyChangeRow    = SidedRow("ChgT", StringProperty,      kReplaceStringCmdBoss,        kChangeSide);
constexpr PropertyRow kFindStringRow      = SidedRow("FndW", StringProperty,      kFindStringCmdBoss,           kFindSide);
constexpr PropertyRow kChangeStringRow    = SidedRow("Chgo", StringProperty,      kReplaceStringCmdBoss,        kChangeSide);
constexpr PropertyRow kFindCharTypeRow    = SidedRow("FCTy", CharTypeProperty,    kFindCharacterTypeCmdBoss,    kFindSide);
constexpr PropertyRow kChangeCharTypeRow  = SidedRow("CCTy", CharTypeProperty,    kReplaceCharacterTypeCmdBoss, kChangeSide);
// Find and change glyph share the ID and the command, and only the side tells them apart. They
// must stay in separate tables, because a lookup stops at the first row with the ID.
constexpr PropertyRow kFindGlyphRow       = SidedRow("Fgid", GlyphIDProperty,     kFindChangeGlyphIDCmdBoss,    kFindSide);
constexpr PropertyRow kChangeGlyphRow     = SidedRow("Fgid", GlyphIDProperty,     kFindChangeGlyphIDCmdBoss,    kChangeSide);
// The object style follows the same pattern as the glyph: one ID, one command, two sides.
constexpr PropertyRow kFindObjectStyleRow = SidedRow("fcos", ObjectStyleProperty, kFindChangeFormatCmdBoss,     kFindSide);
constexpr PropertyRow kChangeObjStyleRow  = SidedRow("fcos", ObjectStyleProperty, kFindChangeFormatCmdBoss,     kChangeSide);
// The ID is that of the find string, but the handler is another. Which one a script reaches
// depends on the object's table: FndW is a string on the text object and a swatch on the colour
// object.
constexpr PropertyRow kFindSwatchRow      = SidedRow("FndW", SwatchProperty,      kFindChangeColorCmdBoss,      kFindSide);
constexpr PropertyRow kChangeSwatchRow    = SidedRow("Chgo", SwatchProperty,      kFindChangeColorCmdBoss,      kChangeSide);
// The find side has three tint rows on one command, told apart by the attribute; the change side
// has a single one that reuses the plain tint's ID and attribute.
constexpr PropertyRow kFindTintRow        = SidedRow("tint", TintProperty,        kFindChangeColorCmdBoss,      kFindSide,   kColorQueryTintBoss);
constexpr PropertyRow kTintFromRow        = SidedRow("FCLL", TintProperty,        kFindChangeColorCmdBoss,      kFindSide,   kColorQueryTintFromBoss);
constexpr PropertyRow kTintToRow          = SidedRow("FCUL", TintProperty,        kFindChangeColorCmdBoss,      kFindSide,   kColorQueryTintToBoss);
constexpr PropertyRow kChangeTintRow      = SidedRow("tint", TintProperty,        kFindChangeColorCmdBoss,      kChangeSide, kColorQueryTintBoss);
// clang-format on

// What each object offers.

constexpr PropertyRow kTextOptions[] = {
    kCaseSensitiveRow, kWholeWordRow,    kKanaSensitiveRow, kWidthSensitiveRow, kDiacriticsRow, kKashidasRow,
    kLockedStoriesRow, kLockedLayersRow, kHiddenLayersRow,  kMasterPagesRow,    kFootnotesRow,  kBackwardsRow,
};
// The text options without case, whole word and the two add-in flags. A script that asks a grep
// object for one of those ends up in the base class.
constexpr PropertyRow kGrepOptions[] = {
    kKanaSensitiveRow, kWidthSensitiveRow, kLockedStoriesRow, kLockedLayersRow,
    kHiddenLayersRow,  kMasterPagesRow,    kFootnotesRow,     kBackwardsRow,
};
// Only where to search and in which direction; none of the character-matching flags are offered
// for glyphs.
constexpr PropertyRow kGlyphOptions[] = {
    kLockedStoriesRow, kLockedLayersRow, kHiddenLayersRow, kMasterPagesRow, kFootnotesRow, kBackwardsRow,
};
/// The object search type is one for all modes, so the colour options offer it too.
constexpr PropertyRow kObjectOptions[] = {
    kLockedStoriesRow, kLockedLayersRow, kHiddenLayersRow, kMasterPagesRow, kFootnotesRow, kObjectTypeRow,
};
// Equals the text options less diacritics and kashidas, whose handlers work on the text mode alone
// and would show the wrong mode's value here.
constexpr PropertyRow kTransliterateOptions[] = {
    kCaseSensitiveRow, kWholeWordRow,    kKanaSensitiveRow, kWidthSensitiveRow, kLockedStoriesRow,
    kLockedLayersRow,  kHiddenLayersRow, kMasterPagesRow,   kFootnotesRow,      kBackwardsRow,
};

// Serves the text and the grep find objects; the mode in the provider's record keeps their values
// apart.
constexpr PropertyRow kFindText[] = {kFindStringRow, kCharStyleRow, kParaStyleRow};
// The CID font group belongs to the find side only, so the change table below has just the glyph.
constexpr PropertyRow kFindGlyph[] = {kFindGlyphRow, kROSNamesRow};
constexpr PropertyRow kFindObject[] = {kFindObjectStyleRow};
constexpr PropertyRow kFindTransliterate[] = {kFindCharTypeRow, kCharStyleRow, kParaStyleRow};
constexpr PropertyRow kFindColor[] = {kFindSwatchRow, kFindTintRow, kTintFromRow, kTintToRow};

// Shared by the text and grep change objects. Case option, condition mode and XML tag have no
// counterpart in the find table.
constexpr PropertyRow kChangeText[] = {kChangeStringRow, kCaseOptionRow, kCondModeRow,
                                       kXMLTagRow,       kCharStyleRow,  kParaStyleRow};
constexpr PropertyRow kChangeGlyph[] = {kChangeGlyphRow};
constexpr PropertyRow kChangeObject[] = {kChangeObjStyleRow};
constexpr PropertyRow kChangeTransliterate[] = {kChangeCharTypeRow, kCondModeRow, kXMLTagRow, kCharStyleRow,
                                                kParaStyleRow};
constexpr PropertyRow kChangeColor[] = {kChangeSwatchRow, kChangeTintRow};

/// Both legacy objects offer the same, for whichever mode is current.
constexpr PropertyRow kLegacy[] = {
    kLegacyFindRow,     kLegacyChangeRow,  kCaseSensitiveRow, kWholeWordRow,    kKanaSensitiveRow,
    kWidthSensitiveRow, kLockedStoriesRow, kLockedLayersRow,  kHiddenLayersRow, kMasterPagesRow,
    kFootnotesRow,      kSearchModeRow,    kCharStyleRow,     kParaStyleRow,
};

// Ties the implementation ID that the factory is built with to what the provider serves: a search
// mode, a property table and the objects with their resets.
struct ProviderRecord {
    ImplementationID implementation;
    ProviderDefinition definition;
};

// Short names to keep the table below readable. They serve both as a record's mode and as the
// index of its object, so the two should be the same within a record.
constexpr auto kText = kTextSearchMode;
constexpr auto kGrep = kGrepSearchMode;
constexpr auto kGlyph = kGlyphSearchMode;
constexpr auto kObj = kObjectSearchMode;
constexpr auto kTranslit = kTransliterateSearchMode;
constexpr auto kColor = kColorSearchMode;

// clang-format off
constexpr ProviderRecord kProviders[] = {
    {kFindChangeTextOptionsScriptProviderImpl,          {kText,     kTextOptions,          {{kOptionObjects[kText], ResetTextOptions}}}},
    {kFindChangeGrepOptionsScriptProviderImpl,          {kGrep,     kGrepOptions,          {{kOptionObjects[kGrep], ResetGrepOptions}}}},
    {kFindChangeGlyphOptionsScriptProviderImpl,         {kGlyph,    kGlyphOptions,         {{kOptionObjects[kGlyph], ResetOtherOptions}}}},
    {kFindChangeObjectOptionsScriptProviderImpl,        {kObj,      kObjectOptions,        {{kOptionObjects[kObj], ResetOtherOptions}}}},
    {kFindChangeTransliterateOptionsScriptProviderImpl, {kTranslit, kTransliterateOptions, {{kOptionObjects[kTranslit], ResetTextOptions}}}},
    {kFindChangeColorOptionsScriptProviderImpl,         {kColor,    kObjectOptions,        {{kOptionObjects[kColor], ResetOtherOptions}}}},

    {kFindTextPreferencesScriptProviderImpl,            {kText,     kFindText,            {{kFindPreferenceObjects[kText], ResetFindText}}}},
    {kFindGrepPreferencesScriptProviderImpl,            {kGrep,     kFindText,            {{kFindPreferenceObjects[kGrep], ResetFindText}}}},
    {kFindGlyphPreferencesScriptProviderImpl,           {kGlyph,    kFindGlyph,           {{kFindPreferenceObjects[kGlyph], ResetFindGlyph}}}},
    {kFindObjectPreferencesScriptProviderImpl,          {kObj,      kFindObject,          {{kFindPreferenceObjects[kObj], ResetFindObject}}}},
    {kFindTransliteratePreferencesScriptProviderImpl,   {kTranslit, kFindTransliterate,   {{kFindPreferenceObjects[kTranslit], ResetFindText}}}},
    {kFindColorPreferencesScriptProviderImpl,           {kColor,    kFindColor,           {{kFindPreferenceObjects[kColor], ResetFindColor}}}},

    {kChangeTextPreferencesScriptProviderImpl,          {kText,     kChangeText,          {{kChangePreferenceObjects[kText], ResetChangeText}}}},
    {kChangeGrepPreferencesScriptProviderImpl,          {kGrep,     kChangeText,          {{kChangePreferenceObjects[kGrep], ResetChangeText}}}},
    {kChangeGlyphPreferencesScriptProviderImpl,         {kGlyph,    kChangeGlyph,         {{kChangePreferenceObjects[kGlyph], ResetChangeGlyph}}}},
    {kChangeObjectPreferencesScriptProviderImpl,        {kObj,      kChangeObject,        {{kChangePreferenceObjects[kObj], ResetChangeObject}}}},
    {kChangeTransliteratePreferencesScriptProviderImpl, {kTranslit, kChangeTransliterate, {{kChangePreferenceObjects[kTranslit], ResetChangeText}}}},
    {kChangeColorPreferencesScriptProviderImpl,         {kColor,    kChangeColor,         {{kChangePreferenceObjects[kColor], ResetChangeColor}}}},

    {kFindChangePrefScriptProviderImpl,                 {kCurrentSearchMode, kLegacy,   {{kLegacyFindPreferences, ResetLegacyFind}, {kLegacyChangePreferences, ResetLegacyChange}}}},
};
// clang-format on

/// Serves the objects of one definition. It keeps nothing: every value lives in the session's options.
class PreferencesScriptProvider : public PrefsScriptProvider {
public:
    // The definition is kept by reference and has to outlive the provider. The records are
    // constants of static storage, so those used here do.
    PreferencesScriptProvider(IZQUnknown* boss, const ProviderDefinition& definition)
        : PrefsScriptProvider(boss), fDefinition(definition) {
        for (const PreferenceObjectDefinition& object : definition.objects) {
            // An object without a reset is not defined as a preference, and AccessPreference
            // applies the same condition, so the two have to change together.
            if (object.reset) DefinePreference(object.ids.object, object.ids.preference, kPreferencesScriptObjectBoss);
        }
    }

    // For example, FKnS on the grep options finds the kana row, the mode is kGrepSearchMode, and
    // FlagProperty reads or sets the kana flag of that mode.
    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* script) override {
        // The first row with the ID wins, so a second row with the same ID in one table would
        // never be reached.
        const auto row = std::ranges::find(fDefinition.properties, property, &PropertyRow::property);
        if (row == fDefinition.properties.end()) return PrefsScriptProvider::AccessProperty(property, request, script);
        const std::optional<FindChangeSearchMode> mode = GetMode();
        // Can happen only for the legacy provider, whose mode has to be asked from the session's
        // options.
        if (!mode) return kFailure;
        return row->handler({request, script, *mode, *row});
    }

    /// Only a set of the whole object is the provider's: it resets the object, when the value is nothing.
    ErrorCode AccessPreference(ScriptID preference, IScriptRequestData* request, IScript* script) override {
        // The legacy record has two objects, so the preference ID picks which reset is run.
        const auto object = std::ranges::find_if(fDefinition.objects, [&](const PreferenceObjectDefinition& each) {
            return each.reset && each.ids.preference == preference;
        });
        // Reading the object itself, or an ID that is not among the provider's objects, is left to
        // the base class.
        if (object == std::end(fDefinition.objects) || !request->IsPropertyPut()) {
            return PrefsScriptProvider::AccessPreference(preference, request, script);
        }
        // The value is checked before the mode is determined and the reset runs, so anything other
        // than nothing leaves the settings untouched.
        if (const ErrorCode error = FindChangeScripting::ValidateResetToNothing(request, preference)) return error;
        const std::optional<FindChangeSearchMode> mode = GetMode();
        if (!mode) {
            // The failure is set as the global error code as well as returned; AccessProperty only
            // returns it.
            ErrorUtils::ZQSetGlobalErrorCode(kFailure);
            return kFailure;
        }
        return object->reset({request, *mode});
    }

private:
    /// Nothing when the mode is the current one and there are no options to tell it.
    std::optional<FindChangeSearchMode> GetMode() const {
        // The definition's mode can also hold the marker for the current mode, which is no search
        // mode, so the cast is made only once that is ruled out.
        if (fDefinition.mode != kCurrentSearchMode) return static_cast<FindChangeSearchMode>(fDefinition.mode);
        const auto options = QuerySessionPreferences<IFindChangeOptions>();
        if (!options) return std::nullopt;
        // Asked anew on each request and not remembered, so after a script changes the search mode
        // the next legacy property access already works on the new one.
        return options->GetSearchMode();
    }

    const ProviderDefinition& fDefinition;
};

// Gives each record a class of its own. A factory is chosen by type and the constructor takes only
// the boss, so the record's index has to be part of the type.
template <size_t kIndex>
struct ProviderOfRow final : PreferencesScriptProvider {
    explicit ProviderOfRow(IZQUnknown* boss) : PreferencesScriptProvider(boss, kProviders[kIndex].definition) {}
};

/// A factory record for each provider.
template <size_t... kIndices>
struct Factories : Factory<ProviderOfRow<kIndices>>... {
    // Bases and initialisers expand from the same index pack, so the provider class of record 3 is
    // paired with the implementation ID of record 3.
    explicit Factories(std::index_sequence<kIndices...>)
        : Factory<ProviderOfRow<kIndices>>(kProviders[kIndices].implementation)... {}
};

// The number of factories follows from the size of the table, so a new record needs no further
// registration here. The object exists only for what its constructor does.
const Factories kFactories{std::make_index_sequence<std::size(kProviders)>()};

}  // namespace
}  // namespace ScriptPreferences
