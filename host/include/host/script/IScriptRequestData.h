#pragma once

#include "host/script/IScript.h"
#include "host/script/ScriptData.h"

/// What a request asks for.
enum class ScriptRequestKind : int32_t {
    kMethod = 0x77AA,         ///< call the method GetRequestID on the target, with the parameters
    kGetProperty = 0x77AB,    ///< read the property GetRequestID of the target
    kSetProperty = 0x77AC,    ///< set the property GetRequestID of the target to its parameter of the same ID
    kSetProperties = 0x77AD,  ///< set every property that the parameters name, in their order
};

/// One value that a request hands back, for the object that it belongs to.
struct ScriptReturnData {
    InterfacePtr<IScript> object;
    ScriptID id;
    ScriptData value;
};

/// One call of a script into the object model: what it asks for, its parameters, and what it gets back. A provider
/// reads its parameters by ID and appends its result under its method's or property's ID:
///
///     ScriptData reverse;
///     if (request->ExtractRequestData(kReverseParameter, reverse) == kSuccess) { ... }
///     request->AppendReturnData(parent, request->GetRequestID(), ScriptData(objects));
class IScriptRequestData : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x7705};

    virtual ScriptRequestKind GetRequestKind() const = 0;
    virtual void SetRequestKind(ScriptRequestKind kind) = 0;
    /// The method or property; none for kSetProperties.
    virtual ScriptID GetRequestID() const = 0;
    virtual void SetRequestID(ScriptID id) = 0;

    bool IsPropertyGet() const { return GetRequestKind() == ScriptRequestKind::kGetProperty; }
    bool IsPropertyPut() const {
        return GetRequestKind() == ScriptRequestKind::kSetProperty ||
               GetRequestKind() == ScriptRequestKind::kSetProperties;
    }

    /// kSuccess and the value when the request carries the parameter (or, for a set, the property's value);
    /// kScriptMissingParameterError and an empty value when not.
    virtual ErrorCode ExtractRequestData(ScriptID id, ScriptData& out) const = 0;
    /// Replaces a parameter of the same ID or adds one at the end.
    virtual void SetRequestData(ScriptID id, const ScriptData& value) = 0;
    virtual const ScriptRecord& GetRequestParameters() const = 0;

    virtual ErrorCode AppendReturnData(IScript* object, ScriptID id, const ScriptData& value) = 0;
    virtual const std::vector<ScriptReturnData>& GetReturnData() const = 0;

    /// Why the request failed, in words for the script; empty unless an error report was made.
    virtual const ZQString& GetErrorMessage() const = 0;
    virtual void SetErrorMessage(const ZQString& message) = 0;

    virtual const ScriptInfo::RequestContext& GetRequestContext() const = 0;
    virtual void SetRequestContext(const ScriptInfo::RequestContext& context) = 0;
    /// The object model's description of the object kind that the request goes to; nil until it is dispatched.
    virtual const ScriptInfo::ObjectScriptElement* GetTargetInfo() const = 0;
    virtual void SetTargetInfo(const ScriptInfo::ObjectScriptElement* info) = 0;
};

inline constexpr ClassID kScriptRequestDataBoss{0x7705};
