#pragma once

#include <initializer_list>
#include <span>

#include "host/script/IScript.h"

enum class ScriptElementKind : int32_t { kMethod, kProperty };

/// In a row: every method or property of the object kinds, that no other row names.
inline constexpr ScriptID kAnyScriptElement;

/// Which provider serves one method or property on which object kinds. The columns:
/// - kind and element: what is served; kAnyScriptElement for every one that no row names by ID;
/// - on: the object kinds (IScript::GetScriptClass: ScriptTypes, or a preference object's class) that offer it;
/// - provider: the boss whose IScriptProvider is called;
/// - name: the element's name in the scripting language, for messages.
struct ScriptDispatchRow {
    ScriptElementKind kind;
    ScriptID element;
    std::span<const ScriptID> on;
    ClassID provider;
    const char* name = "";
};

/// Adds rows by being constructed, once, at start-up, like a BossTable; the host's scripting resources are such
/// tables. A later row for the same element and kind does not replace an earlier one.
///
///     constexpr ScriptID kTextTargets[] = {ScriptTypes::kApplication, ScriptTypes::kDocument, ScriptTypes::kStory};
///     const ScriptDispatchTable kRows{
///         {ScriptElementKind::kMethod, "FndT", kTextTargets, kFindChangeTextScriptProviderBoss, "findText"},
///         {ScriptElementKind::kProperty, "pFTP", kOnApplication, kFindTextPreferencesScriptProviderBoss,
///          "findTextPreferences"},
///         {ScriptElementKind::kProperty, kAnyScriptElement, kOnFindTextPreferences,
///          kFindTextPreferencesScriptProviderBoss},
///     };
struct ScriptDispatchTable {
    ScriptDispatchTable(std::initializer_list<ScriptDispatchRow> rows);
};

namespace ScriptDispatch {

/// The row that serves `element` on `objectClass`: one that names it, else a kAnyScriptElement row; nil when none.
const ScriptDispatchRow* Find(ScriptElementKind kind, ScriptID objectClass, ScriptID element);
/// What the object model knows of an object kind: its properties with their names. Lives for the session.
const ScriptInfo::ObjectScriptElement* DescribeObject(ScriptID objectClass);

}  // namespace ScriptDispatch

/// The application alone, for the rows of preference properties.
inline constexpr ScriptID kOnApplication[] = {ScriptTypes::kApplication};
