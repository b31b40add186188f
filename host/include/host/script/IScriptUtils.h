#pragma once

#include "host/script/IScriptEngine.h"

/// The host's script utilities, on the utilities boss.
class IScriptUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x7715};

    /// Whether the value is the script's nothing: kNothing, or the enumerator kNothingEnumerator.
    virtual bool IsNothing(const ScriptData& value) const = 0;
    /// The dispatcher of the context's engine; nil without one.
    virtual InterfacePtr<IScriptRequestDispatcher> QueryRequestDispatcher(
        const ScriptInfo::RequestContext& context) const = 0;
    /// The preference object `objectClass` ("cFnd"), on a new boss of class `objectBoss`, reached under the parameter
    /// or property `via`. Nil for a class that no dispatch row serves.
    virtual InterfacePtr<IScript> QueryPreferenceObject(const ScriptInfo::RequestContext& context, ClassID objectBoss,
                                                        ScriptID objectClass, ScriptID via) const = 0;
    /// The application: the session's script object.
    virtual InterfacePtr<IScript> QueryApplicationObject() const = 0;
    /// The object of a database: a document, story or page item; nil for what scripts cannot address.
    virtual InterfacePtr<IScript> QueryScriptObject(const UIDRef& object) const = 0;
};

/// The host's script error utilities, on the utilities boss. Each report words the failure for the script in the
/// request's error message (IScriptRequestData::GetErrorMessage) and answers the code that the handler returns.
class IScriptErrorUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x770C};

    /// The value of `property` could not be extracted: kScriptMissingParameterError.
    virtual ErrorCode SetMissingPropertyErrorData(IScriptRequestData* request, ScriptID property) = 0;
    /// The value is refused with `error`, which is answered.
    virtual ErrorCode SetInvalidPropertyErrorData(IScriptRequestData* request, ScriptID property, ErrorCode error) = 0;
    /// `value` lies outside what the property takes: kScriptValueOutOfRangeError.
    virtual ErrorCode SetOutOfRangePropertyErrorData(IScriptRequestData* request, ScriptID property,
                                                     const ScriptData& value) = 0;
};
