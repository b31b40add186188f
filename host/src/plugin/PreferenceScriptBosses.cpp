/*
 * Connects the scripting objects for find and change preferences to their providers. A table lists
 * each object with its provider, implementation and property name, and the constructor of
 * PreferenceResources walks it once while the module's static objects are built. For each row it
 * defines the provider's boss if needed and then enters two dispatch rows. The order of the table
 * matters, since rows that share a provider must be neighbours.
 */
#include "FindChangeScriptObjects.h"
#include "ScriptProviderBosses.h"
#include "TextStriderImplementationIDs.h"
#include "core/BossTable.h"
#include "host/script/CScriptProvider.h"
#include "host/script/ScriptDispatch.h"

// The module's preference and option objects: the bosses of their providers, and which provider serves each object
// and the application's property that gives it.

namespace standin {
namespace {

using namespace FindChangeScript;

/// The application's property of one object, and the provider that serves it.
struct PreferenceResource {
    // A reference, not a copy, so the object must outlive the table. It is also read during static
    // initialisation and must have its values by then.
    const PreferenceObject& ids;
    // May appear in more than one row. Its boss is defined at the first of these.
    ClassID provider;
    // Used only when the row defines the boss. Rows that share a provider should therefore name
    // the same implementation, as any later one is ignored.
    ImplementationID implementation;
    const char* name;  ///< of the application's property
};

// clang-format off
const PreferenceResource kResources[] = {
    {kLegacyFindPreferences,                  kFindChangePrefScriptProviderBoss,          kFindChangePrefScriptProviderImpl,                 "findPreferences"},
    {kLegacyChangePreferences,                kFindChangePrefScriptProviderBoss,          kFindChangePrefScriptProviderImpl,                 "changePreferences"},

    {kOptionObjects[0],                       kFindChangeOptionsScriptProviderBosses[0],  kFindChangeTextOptionsScriptProviderImpl,          "findChangeTextOptions"},
    {kOptionObjects[1],                       kFindChangeOptionsScriptProviderBosses[1],  kFindChangeGrepOptionsScriptProviderImpl,          "findChangeGrepOptions"},
    {kOptionObjects[2],                       kFindChangeOptionsScriptProviderBosses[2],  kFindChangeGlyphOptionsScriptProviderImpl,         "findChangeGlyphOptions"},
    {kOptionObjects[3],                       kFindChangeOptionsScriptProviderBosses[3],  kFindChangeObjectOptionsScriptProviderImpl,        "findChangeObjectOptions"},
    {kOptionObjects[4],                       kFindChangeOptionsScriptProviderBosses[4],  kFindChangeTransliterateOptionsScriptProviderImpl, "findChangeTransliterateOptions"},
    {kOptionObjects[5],                       kFindChangeOptionsScriptProviderBosses[5],  kFindChangeColorOptionsScriptProviderImpl,         "findChangeColorOptions"},

    {kFindPreferenceObjects[0],               kFindPreferencesScriptProviderBosses[0],    kFindTextPreferencesScriptProviderImpl,            "findTextPreferences"},
    {kFindPreferenceObjects[1],               kFindPreferencesScriptProviderBosses[1],    kFindGrepPreferencesScriptProviderImpl,            "findGrepPreferences"},
    {kFindPreferenceObjects[2],               kFindPreferencesScriptProviderBosses[2],    kFindGlyphPreferencesScriptProviderImpl,           "findGlyphPreferences"},
    {kFindPreferenceObjects[3],               kFindPreferencesScriptProviderBosses[3],    kFindObjectPreferencesScriptProviderImpl,          "findObjectPreferences"},
    {kFindPreferenceObjects[4],               kFindPreferencesScriptProviderBosses[4],    kFindTransliteratePreferencesScriptProviderImpl,   "findTransliteratePreferences"},
    {kFindPreferenceObjects[5],               kFindPreferencesScriptProviderBosses[5],    kFindColorPreferencesScriptProviderImpl,           "findColorPreferences"},

    {kChangePreferenceObjects[0],             kChangePreferencesScriptProviderBosses[0],  kChangeTextPreferencesScriptProviderImpl,          "changeTextPreferences"},
    {kChangePreferenceObjects[1],             kChangePreferencesScriptProviderBosses[1],  kChangeGrepPreferencesScriptProviderImpl,          "changeGrepPreferences"},
    {kChangePreferenceObjects[2],             kChangePreferencesScriptProviderBosses[2],  kChangeGlyphPreferencesScriptProviderImpl,         "changeGlyphPreferences"},
    {kChangePreferenceObjects[3],             kChangePreferencesScriptProviderBosses[3],  kChangeObjectPreferencesScriptProviderImpl,        "changeObjectPreferences"},
    {kChangePreferenceObjects[4],             kChangePreferencesScriptProviderBosses[4],  kChangeTransliteratePreferencesScriptProviderImpl, "changeTransliteratePreferences"},
    {kChangePreferenceObjects[5],             kChangePreferencesScriptProviderBosses[5],  kChangeColorPreferencesScriptProviderImpl,         "changeColorPreferences"},
};
// clang-format on

/// Gives each provider its boss, which the two legacy objects share. The application offers each object under its
/// property, and every property of the object goes to its provider: those that the provider does not serve end in its
/// base.
struct PreferenceResources {
    // Does all its work on construction and keeps nothing in the object itself.
    PreferenceResources() {
        // Starts as the default ClassID, which equals no provider in the table, so the first row
        // always defines its boss.
        ClassID previous;
        for (const PreferenceResource& resource : kResources) {
            // Compares with the row before only. The row of findPreferences defines the boss,
            // changePreferences has the same provider and skips this, and findChangeTextOptions
            // has another and defines again. If a row came between the two legacy ones, their boss
            // would be defined twice.
            if (resource.provider != previous) {
                AddBossDefinition({resource.provider, {Module<IScriptProvider>(resource.implementation)}});
            }
            // Set on every pass, also when no boss was defined, so that the comparison is always
            // between neighbours.
            previous = resource.provider;
            // A view of one element, made because the dispatch row takes a list of objects. It
            // points at the ID inside the preference object, not at a loop variable, so that ID
            // stays valid after the pass.
            const std::span<const ScriptID> onObject(&resource.ids.object, 1);
            // The first row lets the application hand out the object under its script name. The
            // second catches every property asked of the object itself and carries no name, as it
            // stands for no single property. Both lead to the same provider, which thus has to
            // tell the two uses apart.
            const ScriptDispatchTable rows{
                {ScriptElementKind::kProperty, resource.ids.preference, kOnApplication, resource.provider,
                 resource.name},
                {ScriptElementKind::kProperty, kAnyScriptElement, onObject, resource.provider},
            };
        }
    }
};

// Exists for its constructor, and nothing reads it. It must stay below kResources, because objects
// in one source file are initialised from top to bottom.
const PreferenceResources kDefined;

}  // namespace
}  // namespace standin
