/*
 * Carries one script request to a provider and the results back. The caller sets kind, ID and
 * parameters, the dispatcher adds the target's description, and the provider can extract
 * parameters by ID and append return values for the caller to read afterwards. Parameters stay
 * unique by ID, while return values simply accumulate.
 */
#include <algorithm>

#include "core/BossTable.h"
#include "host/script/IScriptRequestData.h"
#include "host/script/ScriptErrors.h"

namespace {

class ScriptRequestData final : public CZQUnknown<IScriptRequestData> {
public:
    using CZQUnknown::CZQUnknown;

    ScriptRequestKind GetRequestKind() const override { return fKind; }
    void SetRequestKind(ScriptRequestKind kind) override { fKind = kind; }
    ScriptID GetRequestID() const override { return fID; }
    void SetRequestID(ScriptID id) override { fID = id; }

    ErrorCode ExtractRequestData(ScriptID id, ScriptData& out) const override {
        const auto found = std::ranges::find(fParameters, id, &ScriptRecordEntry::first);
        if (found == fParameters.end()) {
            // Resets the caller's value, so a variable reused across calls cannot still show the
            // previous parameter.
            out = ScriptData();
            return kScriptMissingParameterError;
        }
        out = found->second;
        return kSuccess;
    }
    void SetRequestData(ScriptID id, const ScriptData& value) override {
        // Setting an ID again replaces the value but keeps its place, so the order of first
        // setting is the order in which the dispatcher applies properties.
        const auto found = std::ranges::find(fParameters, id, &ScriptRecordEntry::first);
        if (found == fParameters.end()) {
            fParameters.emplace_back(id, value);
        } else {
            found->second = value;
        }
    }
    const ScriptRecord& GetRequestParameters() const override { return fParameters; }

    ErrorCode AppendReturnData(IScript* object, ScriptID id, const ScriptData& value) override {
        // Two values appended under one ID both remain, in the order of the calls.
        fReturned.push_back({InterfacePtr<IScript>::Share(object), id, value});
        return kSuccess;
    }
    const std::vector<ScriptReturnData>& GetReturnData() const override { return fReturned; }

    const ZQString& GetErrorMessage() const override { return fErrorMessage; }
    void SetErrorMessage(const ZQString& message) override { fErrorMessage = message; }

    const ScriptInfo::RequestContext& GetRequestContext() const override { return fContext; }
    void SetRequestContext(const ScriptInfo::RequestContext& context) override { fContext = context; }
    const ScriptInfo::ObjectScriptElement* GetTargetInfo() const override { return fTargetInfo; }
    void SetTargetInfo(const ScriptInfo::ObjectScriptElement* info) override { fTargetInfo = info; }

private:
    ScriptRequestKind fKind = ScriptRequestKind::kMethod;
    ScriptID fID;
    ScriptRecord fParameters;
    std::vector<ScriptReturnData> fReturned;
    ZQString fErrorMessage;
    ScriptInfo::RequestContext fContext;
    // Not owned: the dispatcher points it at the dispatch table's cached description, which lasts
    // until another ScriptDispatchTable is constructed.
    const ScriptInfo::ObjectScriptElement* fTargetInfo = nullptr;
};

const standin::BossTable kBosses{{kScriptRequestDataBoss, {standin::Host<ScriptRequestData>()}}};

}  // namespace
