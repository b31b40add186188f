/*
 * Carries one script call through four stages: test the target, apply the parameters, build the
 * scope, then run. The options of the session are the channel between the stages, as
 * ApplyParameters writes them through commands and requests and ChoosesChangeAll reads them back
 * to pick find or change. The scope is therefore built again after the parameters, and a
 * ScriptSearchMark covers the whole run. The first error ends the call and is passed to the
 * script.
 */
#include "IFindChangeOptions.h"
#include "OptionCommands.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/Session.h"
#include "host/script/CScriptProvider.h"
#include "host/script/IScriptUtils.h"
#include "plugins/FactoryRecord.h"
#include "scripting/FindChangeScriptingUtils.h"
#include "scripting/prefs/ScriptOptionCommand.h"

// The legacy method "Find": it takes its settings as parameters, writes them into the options of the current mode, and
// finds or changes all in the text of its target.

namespace FindChangeScripting {
namespace {

using namespace FindChangeScript;

// Selects both the conversion of the script value and the data interface that is filled on the
// command, so a new table row must give the kind that its command holds.
enum class ValueKind { kString, kBool };

/// One parameter and the option command that applies it, in the order in which they are applied.
struct OptionParameter {
    ScriptID id;
    ValueKind kind;
    ClassID command;
};

constexpr OptionParameter kOptionParameters[] = {
    {kLegacyFindStringParameter, ValueKind::kString, kFindStringCmdBoss},
    {kKanaSensitiveParameter, ValueKind::kBool, kKanaSensitiveCmdBoss},
    {kWidthSensitiveParameter, ValueKind::kBool, kWidthSensitiveCmdBoss},
    {kWholeWordParameter, ValueKind::kBool, kEntireWordCmdBoss},
    {kCaseSensitiveParameter, ValueKind::kBool, kCaseSensitiveCmdBoss},
    {kSearchBackwardsParameter, ValueKind::kBool, kSearchBackwardsCmdBoss},
    {kLegacyChangeStringParameter, ValueKind::kString, kReplaceStringCmdBoss},
};

/// Processes the parameter's command, when the request carries it, for the current mode.
ErrorCode ApplyOptionParameter(const OptionParameter& parameter, IScriptRequestData* request, FindChangeSearchMode mode,
                               bool* given) {
    // A missing parameter is no error: given becomes false and the option keeps its value. It is
    // true as soon as the request carries the parameter, even if the value then fails to convert.
    ScriptData value;
    *given = request->ExtractRequestData(parameter.id, value) == kSuccess;
    if (!*given) return kSuccess;
    ZQString text;
    bool on = false;
    const ErrorCode converted = parameter.kind == ValueKind::kString ? value.GetString(&text) : value.GetBoolean(&on);
    if (converted != kSuccess) return converted;

    return ScriptPreferences::ProcessOptionCommand(parameter.command, mode, [&](ICommand* command) {
        using ScriptPreferences::SetCommandData;
        return parameter.kind == ValueKind::kString ? SetCommandData<IStringData>(command, text)
                                                    : SetCommandData<IBoolData>(command, on);
    });
}

/// Sets the properties of a record on the preference object that stands for it, as one property-set request.
ErrorCode ApplyRecord(IScriptRequestData* request, ScriptID parameter, ScriptID objectClass, bool* given) {
    // The engine is required even when the request has no such record, while a missing dispatcher
    // matters only once there is a record to send.
    const auto& context = request->GetRequestContext();
    const InterfacePtr<IScriptEngine> engine = context.engine.QueryScriptEngine();
    if (!engine) return kFailure;
    const auto utils = UtilsBoss::QueryUtils<IScriptUtils>();
    const InterfacePtr<IScriptRequestDispatcher> dispatcher = utils->QueryRequestDispatcher(context);

    ScriptData value;
    *given = request->ExtractRequestData(parameter, value) == kSuccess;
    if (!*given) return kSuccess;
    const InterfacePtr<IScriptRequestData> properties = engine->CreateScriptRequest();
    ScriptRecord record;
    if (!properties || !dispatcher || value.GetRecord(&record) != kSuccess) return kFailure;
    // The record's properties are gathered in a fresh request with the caller's context, so the
    // preference object handles them like any property set by a script, under the same script
    // version.
    for (const auto& [property, propertyValue] : record) properties->SetRequestData(property, propertyValue);
    properties->SetRequestKind(ScriptRequestKind::kSetProperties);
    properties->SetRequestContext(context);

    // The parameter's ID is used twice: as the key of the record in the request and here, to ask
    // for the object.
    const InterfacePtr<IScript> object =
        utils->QueryPreferenceObject(context, kPreferencesScriptObjectBoss, objectClass, parameter);
    if (!object) return kFailure;
    return dispatcher->DispatchRequest(properties, object);
}

/// Without a change string or format given, the options decide; scripts of old versions never change by format.
bool ChoosesChangeAll(const IScriptRequestData* request, bool isChangeRequested) {
    // The tests run from the plainest sign to the weakest. With no change parameter and an empty
    // change string, a script of kTavo3ScriptVersion or later changes if the mode has a non-empty
    // change format; an older one only finds.
    if (isChangeRequested) return true;
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    if (!options) return false;
    const FindChangeSearchMode mode = options->GetSearchMode();
    if (!options->GetChangeString(mode).empty()) return true;
    if (request->GetRequestContext().GetVersion() < kTavo3ScriptVersion) return false;
    const AttributeBossList* format = options->GetChangeAttributes(options->GetUIDAttrDB(), mode);
    return format && !format->IsEmpty();
}

ErrorCode ApplyParameters(IScriptRequestData* request, bool* isChangeRequested) {
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    // Read once before the loop, so that all the option commands address the same mode; without
    // options it falls back to text.
    const FindChangeSearchMode mode = options ? options->GetSearchMode() : kTextSearchMode;
    for (const OptionParameter& parameter : kOptionParameters) {
        bool given = false;
        const ErrorCode error = ApplyOptionParameter(parameter, request, mode, &given);
        // Being given is enough: an empty change string also asks for a change, which the options
        // alone could not show, because ChoosesChangeAll takes an empty string there as none.
        if (given && parameter.id == kLegacyChangeStringParameter) *isChangeRequested = true;
        if (error != kSuccess) return error;
    }
    bool given = false;
    if (const ErrorCode error = ApplyRecord(request, kLegacyFindRecordParameter, kLegacyFindPreferences.object, &given);
        error != kSuccess) {
        return error;
    }
    // The call overwrites given on every path that succeeds, so a find record given just before
    // cannot pass for a change record.
    const ErrorCode error = ApplyRecord(request, kLegacyChangeRecordParameter, kLegacyChangePreferences.object, &given);
    if (error == kSuccess && given) *isChangeRequested = true;
    return error;
}

ErrorCode RunLegacyFind(IScriptRequestData* request, IScript* parent) {
    // Lives until the function returns, so the mark covers both scopes, the parameters and the run
    // itself.
    const ScriptSearchMark searching;
    ErrorCode error = kSuccess;
    // The target must give a scope before any setting changes; the parameters may then change what it takes in.
    if (!CreateScopeFromScriptTarget(request, parent, &error)) return error != kSuccess ? error : kFailure;

    bool isChangeRequested = false;
    if (const ErrorCode applied = ApplyParameters(request, &isChangeRequested); applied != kSuccess) return applied;

    // The scope of the first call was only a test and is already gone; this one reflects the
    // settings just applied. A null scope without an error code is still answered as kFailure.
    const InterfacePtr<ITextStriderScope> scope = CreateScopeFromScriptTarget(request, parent, &error);
    if (!scope) return error != kSuccess ? error : kFailure;
    return ChoosesChangeAll(request, isChangeRequested) ? RunScriptChangeAll(parent, request, scope)
                                                        : RunScriptFindAll(parent, request, scope);
}

class FindChangeScriptProvider final : public CScriptProvider {
public:
    using CScriptProvider::CScriptProvider;

    ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* parent) override {
        // Other methods go to the base class.
        if (method == kLegacyFindMethod) return RunLegacyFind(request, parent);
        return CScriptProvider::HandleMethod(method, request, parent);
    }
};

const Factory<FindChangeScriptProvider> kFactory(kFindChangeScriptProviderImpl);

}  // namespace
}  // namespace FindChangeScripting
