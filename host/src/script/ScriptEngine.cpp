/*
 * Carries out script requests. A caller gets a request from the engine, stamped with the script
 * version and the engine itself, fills it in and passes it with a target object to the dispatcher.
 * The dispatcher asks the target for its class, looks up the matching row in the dispatch table,
 * creates the provider boss named there and lets it handle the method or property.
 */
#include "core/BossTable.h"
#include "host/core/Session.h"
#include "host/script/CScriptProvider.h"
#include "host/script/IScriptEngine.h"
#include "host/script/ScriptDispatch.h"
#include "host/script/ScriptErrors.h"

namespace {

using standin::Host;

/// Finds the provider of each request in the dispatch table.
class ScriptRequestDispatcher final : public CZQUnknown<IScriptRequestDispatcher> {
public:
    using CZQUnknown::CZQUnknown;

    ErrorCode DispatchRequest(IScriptRequestData* request, IScript* target) override {
        if (!request || !target) return kFailure;
        const ScriptID objectClass = target->GetScriptClass(request->GetRequestContext());
        // Set before a provider runs, so that the provider can read the target's property list
        // from the request.
        request->SetTargetInfo(ScriptDispatch::DescribeObject(objectClass));
        switch (request->GetRequestKind()) {
            case ScriptRequestKind::kMethod:
                return CallMethod(objectClass, request, target);
            case ScriptRequestKind::kGetProperty:
            case ScriptRequestKind::kSetProperty:
                return AccessProperty(objectClass, request->GetRequestID(), request, target);
            case ScriptRequestKind::kSetProperties:
                return SetEachProperty(objectClass, request, target);
        }
        return kFailure;
    }

private:
    // Null when no row matches, which both callers report as kScriptElementNotFoundError. The
    // provider is created for this one lookup, so it must not count on members kept from an
    // earlier call.
    static InterfacePtr<IScriptProvider> QueryProvider(ScriptElementKind kind, ScriptID objectClass, ScriptID element) {
        const ScriptDispatchRow* row = ScriptDispatch::Find(kind, objectClass, element);
        return row ? CreateObject<IScriptProvider>(row->provider) : nullptr;
    }

    static ErrorCode CallMethod(ScriptID objectClass, IScriptRequestData* request, IScript* target) {
        const ScriptID method = request->GetRequestID();
        const auto provider = QueryProvider(ScriptElementKind::kMethod, objectClass, method);
        return provider ? provider->HandleMethod(method, request, target) : kScriptElementNotFoundError;
    }

    static ErrorCode AccessProperty(ScriptID objectClass, ScriptID property, IScriptRequestData* request,
                                    IScript* target) {
        const auto provider = QueryProvider(ScriptElementKind::kProperty, objectClass, property);
        return provider ? provider->AccessProperty(property, request, target) : kScriptElementNotFoundError;
    }

    /// Each property sees the request as the set of that one property.
    static ErrorCode SetEachProperty(ScriptID objectClass, IScriptRequestData* request, IScript* target) {
        // A copy, because providers get the request itself and could change its parameters during
        // the loop.
        const ScriptRecord properties = request->GetRequestParameters();
        for (const auto& [property, value] : properties) {
            request->SetRequestID(property);
            // The first error ends the loop: if the second of three properties fails, the first
            // stays set, the third is not tried and the request keeps the second one's ID.
            const ErrorCode error = AccessProperty(objectClass, property, request, target);
            if (error != kSuccess) return error;
        }
        request->SetRequestID({});
        return kSuccess;
    }
};

class ScriptEngine final : public CZQUnknown<IScriptEngine> {
public:
    using CZQUnknown::CZQUnknown;

    InterfacePtr<IScriptRequestData> CreateScriptRequest() override {
        auto request = CreateObject<IScriptRequestData>(kScriptRequestDataBoss);
        // The request takes the version as it is now; a later SetVersion affects only requests
        // made after it.
        request->SetRequestContext({fVersion, ScriptInfo::EngineContext(this)});
        return request;
    }
    FormatID GetVersion() const override { return fVersion; }
    void SetVersion(FormatID version) override { fVersion = version; }
    InterfacePtr<IScriptRequestDispatcher> QueryDispatcher() override {
        // Asks this object's boss for the other interface, which works because kBosses puts both
        // on kSessionBoss.
        return InterfacePtr<IScriptRequestDispatcher>(this);
    }

private:
    FormatID fVersion = kDefaultScriptVersion;
};

const standin::BossTable kBosses{{kSessionBoss, {Host<ScriptEngine>(), Host<ScriptRequestDispatcher>()}}};

}  // namespace
