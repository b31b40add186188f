#include "core/BossTable.h"
#include "core/ErrorStringResource.h"
#include "host/core/Session.h"
#include "host/script/IScriptUtils.h"
#include "host/script/ScriptDispatch.h"
#include "host/script/ScriptErrors.h"
#include "script/ScriptObjects.h"

namespace standin {
namespace {

class ScriptUtils final : public CZQUnknown<IScriptUtils> {
public:
    using CZQUnknown::CZQUnknown;

    bool IsNothing(const ScriptData& value) const override {
        ScriptID enumerator;
        return value.GetType() == ScriptDataType::kNothing ||
               (value.GetEnumeration(&enumerator) == kSuccess && enumerator == kNothingEnumerator);
    }

    InterfacePtr<IScriptRequestDispatcher> QueryRequestDispatcher(
        const ScriptInfo::RequestContext& context) const override {
        const auto engine = context.engine.QueryScriptEngine();
        return engine ? engine->QueryDispatcher() : nullptr;
    }

    InterfacePtr<IScript> QueryPreferenceObject(const ScriptInfo::RequestContext& /*context*/, ClassID objectBoss,
                                                ScriptID objectClass, ScriptID /*via*/) const override {
        const bool isServed = ScriptDispatch::Find(ScriptElementKind::kProperty, objectClass, kAnyScriptElement);
        if (objectBoss != kPreferencesScriptObjectBoss || !isServed) return nullptr;
        return CreatePreferenceObject(objectClass);
    }

    InterfacePtr<IScript> QueryApplicationObject() const override {
        return InterfacePtr<IScript>(GetExecutionContextSession());
    }

    InterfacePtr<IScript> QueryScriptObject(const UIDRef& object) const override {
        InterfacePtr<IScript> script(object);
        return script && script->GetObjectType({}) ? script : nullptr;
    }
};

/// The name of a property for messages: the object model's, else its four characters.
ZQString NameOf(const IScriptRequestData* request, ScriptID property) {
    const ScriptInfo::ObjectScriptElement* target = request ? request->GetTargetInfo() : nullptr;
    const ScriptInfo::PropertyEntry* entry = target ? target->FindProperty(property) : nullptr;
    if (entry && entry->element) return entry->element->GetName(request->GetRequestContext());
    return property.ToString();
}

class ScriptErrorUtils final : public CZQUnknown<IScriptErrorUtils> {
public:
    using CZQUnknown::CZQUnknown;

    ErrorCode SetMissingPropertyErrorData(IScriptRequestData* request, ScriptID property) override {
        return Report(request, kScriptMissingParameterError, "No value given for " + NameOf(request, property) + ".");
    }
    ErrorCode SetInvalidPropertyErrorData(IScriptRequestData* request, ScriptID property, ErrorCode error) override {
        return Report(request, error, "Invalid value for " + NameOf(request, property) + ".");
    }
    ErrorCode SetOutOfRangePropertyErrorData(IScriptRequestData* request, ScriptID property,
                                             const ScriptData& value) override {
        return Report(
            request, kScriptValueOutOfRangeError,
            "The value " + value.GetValueAsString() + " of " + NameOf(request, property) + " is out of range.");
    }

private:
    static ErrorCode Report(IScriptRequestData* request, ErrorCode error, const ZQString& message) {
        if (request) request->SetErrorMessage(message);
        return error;
    }
};

const BossTable kBosses{{kUtilsBoss, {Host<ScriptUtils>(), Host<ScriptErrorUtils>()}}};

}  // namespace
}  // namespace standin
