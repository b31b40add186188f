/*
 * Supplies what the find/change script providers share: switching the search mode, refusing values
 * for properties that can only be reset, returning found objects and marking a script search as
 * active. Apart from ScriptSearchMark, which ties a session flag to its own lifetime, the helpers
 * keep no state between calls.
 */
#include "scripting/FindChangeScriptingUtils.h"

#include <algorithm>

#include "host/core/Assert.h"
#include "host/core/ErrorUtils.h"
#include "host/core/FeatureState.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "host/script/IScriptUtils.h"
#include "scripting/prefs/ScriptOptionCommand.h"

namespace FindChangeScripting {
namespace {

/// The name of the refused property and the type that it takes, for the message.
ZQString DescribeRefusal(const IScriptRequestData* request, ScriptID property, const ScriptData& value) {
    // Stays a blank if the target has no entry for the property, so the message still gets three
    // parameters.
    ZQString name = " ";
    const ScriptInfo::ObjectScriptElement* target = request->GetTargetInfo();
    if (!Assert(target, "data->GetTargetInfo()")) return {};
    if (const ScriptInfo::PropertyEntry* entry = target->FindProperty(property)) {
        if (Assert(entry->element, "Missing ScriptElement for set property request")) {
            name = entry->element->GetName(request->GetRequestContext());
        }
    }
    ScriptInfo::TypeInfo expected(ScriptInfo::kNothingTypeElement, 1);
    expected.Format(nullptr);

    // A number prints as the enumerator of the same code.
    int32_t code = 0;
    const ScriptData shown =
        value.GetInt32(&code) == kSuccess ? ScriptData::Enumeration(ScriptID(static_cast<uint32_t>(code))) : value;
    return StringUtils::ReplaceStringParameters(StringUtils::Translate(kInvalidPropertyParameterMessage),
                                                {name, expected.GetTypeAsString(target, 1), shown.GetValueAsString()});
}

}  // namespace

// The mode travels as the command's data; kNoSearchMode fills the place where other option
// commands name the mode they apply to.
ErrorCode SetSearchModeByCommand(FindChangeSearchMode mode) {
    return ScriptPreferences::ProcessOptionCommand(
        kFindSearchModeCmdBoss, ScriptPreferences::kNoSearchMode,
        [mode](ICommand* command) { return ScriptPreferences::SetCommandData<IIntData>(command, mode); });
}

// Accepts a value that converts to a null object, or one that is no object but counts as nothing.
// A real object is refused at once, without the second test.
ErrorCode ValidateResetToNothing(IScriptRequestData* request, const ScriptID& property) {
    ScriptData value;
    if (request->ExtractRequestData(property, value) != kSuccess) {
        return UtilsBoss::QueryUtils<IScriptErrorUtils>()->SetMissingPropertyErrorData(request, property);
    }
    InterfacePtr<IScript> object;
    if (value.GetObject(&object) == kSuccess) {
        if (!object) return kSuccess;
    } else if (UtilsBoss::QueryUtils<IScriptUtils>()->IsNothing(value)) {
        return kSuccess;
    }
    const bool hasTarget = request->GetTargetInfo() != nullptr;
    const ZQString message = DescribeRefusal(request, property, value);
    // Without target info the description is empty, so no message is set; the error code is
    // returned either way.
    if (hasTarget) ErrorUtils::ZQSetGlobalErrorCode(kInvalidPropertyParameterError, message);
    return kInvalidPropertyParameterError;
}

// A parameter that is missing or not a boolean counts as false, not as an error.
bool IsReverseRequested(const IScriptRequestData* request) {
    ScriptData value;
    bool reverse = false;
    return request->ExtractRequestData(FindChangeScript::kReverseParameter, value) == kSuccess &&
           value.GetBoolean(&reverse) == kSuccess && reverse;
}

// The list is taken by value, so reversing it leaves a caller's own copy in its order.
ErrorCode AppendObjectList(IScript* parent, IScriptRequestData* request, ScriptObjectList objects) {
    if (IsReverseRequested(request)) std::ranges::reverse(objects);
    return request->AppendReturnData(parent, request->GetRequestID(), ScriptData(std::move(objects)));
}

ScriptSearchMark::ScriptSearchMark() {
    const auto state = QuerySessionInterface<IFindChangeState>();
    if (!Assert(state, "fcs != nil")) return;
    state->SetScriptSearchActive(true);
    // Set only after the flag was switched on, so that the destructor does not clear a flag that
    // this object never set.
    fIsMarked = true;
}

ScriptSearchMark::~ScriptSearchMark() {
    if (!fIsMarked) return;
    // The state is queried anew and may be gone by now, in which case there is nothing to clear.
    if (const auto state = QuerySessionInterface<IFindChangeState>()) state->SetScriptSearchActive(false);
}

}  // namespace FindChangeScripting
