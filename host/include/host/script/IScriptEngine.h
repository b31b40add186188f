#pragma once

#include "host/script/IScriptRequestData.h"

/// Runs requests: it finds, through the dispatch table, the provider that serves the request's method or property on
/// the target's kind, and calls it. A property that no provider serves, or a method that the target does not offer,
/// gives kScriptElementNotFoundError.
class IScriptRequestDispatcher : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x7706};

    /// kSetProperties runs one property-set per parameter, in order, and stops at the first error.
    virtual ErrorCode DispatchRequest(IScriptRequestData* request, IScript* target) = 0;
};

/// The engine that a script runs in, on the session. It makes the requests, and its dispatcher runs them.
class IScriptEngine : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x7704};

    /// A new request of this engine, of the engine's version, with no kind yet.
    virtual InterfacePtr<IScriptRequestData> CreateScriptRequest() = 0;
    virtual FormatID GetVersion() const = 0;
    virtual void SetVersion(FormatID version) = 0;
    virtual InterfacePtr<IScriptRequestDispatcher> QueryDispatcher() = 0;
};
