/*
 * Holds the base behaviour of script providers. The plain base refuses every method and property,
 * so a derived provider overrides what it serves and passes the rest on. PrefsScriptProvider
 * serves the properties declared through DefinePreference: reading one returns a preference
 * object, and an undeclared one goes to the base.
 */
#include <algorithm>

#include "host/core/Session.h"
#include "host/script/CScriptProvider.h"
#include "host/script/IScriptUtils.h"
#include "host/script/ScriptErrors.h"

ErrorCode CScriptProvider::HandleMethod(ScriptID /*method*/, IScriptRequestData* /*request*/, IScript* /*parent*/) {
    return kScriptElementNotFoundError;
}

ErrorCode CScriptProvider::AccessProperty(ScriptID /*property*/, IScriptRequestData* /*request*/, IScript* /*script*/) {
    return kScriptElementNotFoundError;
}

ErrorCode PrefsScriptProvider::AccessProperty(ScriptID property, IScriptRequestData* request, IScript* script) {
    if (FindPreference(property)) return AccessPreference(property, request, script);
    return CScriptProvider::AccessProperty(property, request, script);
}

ErrorCode PrefsScriptProvider::AccessPreference(ScriptID preference, IScriptRequestData* request, IScript* script) {
    // Looked up again, so that a direct call with an undeclared ID also ends in an error.
    const Preference* defined = FindPreference(preference);
    if (!defined) return kScriptElementNotFoundError;
    // A preference property cannot be replaced, only read to get its object.
    if (!request->IsPropertyGet()) return kScriptReadOnlyPropertyError;

    const auto utils = UtilsBoss::QueryUtils<IScriptUtils>();
    InterfacePtr<IScript> object =
        utils->QueryPreferenceObject(request->GetRequestContext(), defined->objectBoss, defined->object, preference);
    if (!object) return kFailure;
    return request->AppendReturnData(script, preference, ScriptData(std::move(object)));
}

void PrefsScriptProvider::DefinePreference(ScriptID object, ScriptID preference, ClassID objectBoss) {
    fPreferences.push_back({object, preference, objectBoss});
}

const PrefsScriptProvider::Preference* PrefsScriptProvider::FindPreference(ScriptID preference) const {
    // The first match wins, so declaring a preference twice leaves the later entry unused.
    const auto found = std::ranges::find(fPreferences, preference, &Preference::preference);
    return found == fPreferences.end() ? nullptr : &*found;
}
