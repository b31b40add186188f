/*
 * Decides whether a request may reset a preference object, and words the refusal when it may not.
 * ValidateResetToNothing extracts the value, IsReset judges it, and ReportRefusal puts the message
 * for a refused value into the global error state. The check itself changes no options, so a
 * caller must start the reset only after kSuccess.
 */
#include "scripting/prefs/ResetValidation.h"

#include "host/core/Assert.h"
#include "host/core/ErrorUtils.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "host/script/IScriptUtils.h"

namespace ScriptPreferences {
namespace {

// An object value counts only when its reference could be read and is empty. Without the script
// utilities the answer is false, so the value is refused.
bool IsReset(const ScriptData& value) {
    if (value.GetType() == ScriptDataType::kObject) {
        InterfacePtr<IScript> object;
        return value.GetObject(&object) == kSuccess && !object;
    }
    const auto utils = UtilsBoss::QueryUtils<IScriptUtils>();
    return utils && utils->IsNothing(value);
}

/// Tells the user which property took which value where nothing was expected.
void ReportRefusal(const IScriptRequestData* request, const ScriptID& property, ScriptData value) {
    const ScriptInfo::ObjectScriptElement* target = request->GetTargetInfo();
    if (!Assert(target, "data->GetTargetInfo()")) return;
    ZQString name = " ";
    if (const ScriptInfo::PropertyEntry* entry = target->FindProperty(property)) {
        if (Assert(entry->element, "Missing ScriptElement for set property request")) {
            name = entry->element->GetName(request->GetRequestContext());
        }
    }
    ScriptInfo::TypeInfo expected(ScriptInfo::kNothingTypeElement, 1);
    expected.Format(nullptr);
    // A number prints as the enumerator of the same code, which is what a script most likely meant.
    int32_t code = 0;
    // The value came in by copy, so turning the number into an enumerator changes only the
    // message.
    if (value.GetType() == ScriptDataType::kInt32 && value.GetInt32(&code) == kSuccess) {
        value.SetEnumeration(ScriptID(static_cast<uint32_t>(code)));
    }
    const ZQString message =
        StringUtils::ReplaceStringParameters(StringUtils::Translate(kInvalidPropertyParameterMessage),
                                             {name, expected.GetTypeAsString(target, 1), value.GetValueAsString()});
    ErrorUtils::ZQSetGlobalErrorCode(kInvalidPropertyParameterError, message);
}

}  // namespace

ErrorCode ValidateResetToNothing(IScriptRequestData* request, const ScriptID& property) {
    ScriptData value;
    // An absent value is not taken for nothing: it fails with the missing-property error, or with
    // the plain code when the error utilities are lacking.
    if (request->ExtractRequestData(property, value) != kSuccess) {
        const auto errors = UtilsBoss::QueryUtils<IScriptErrorUtils>();
        return errors ? errors->SetMissingPropertyErrorData(request, property) : kScriptMissingParameterError;
    }
    if (IsReset(value)) return kSuccess;
    ReportRefusal(request, property, value);
    return kInvalidPropertyParameterError;
}

}  // namespace ScriptPreferences
