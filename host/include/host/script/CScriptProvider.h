#pragma once

#include <vector>

#include "host/script/IScriptRequestData.h"

/// Serves methods and properties of script objects. The dispatcher calls it for every ID that the dispatch table gives
/// its boss; an ID that it does not serve goes to the base class, which answers kScriptElementNotFoundError:
///
///     ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* parent) override {
///         if (method == kFindTextMethod) return FindText(request, parent);
///         return CScriptProvider::HandleMethod(method, request, parent);
///     }
class IScriptProvider : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x7701};

    /// `parent` is the object on which the script called the method.
    virtual ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* parent) = 0;
    /// A get or set of one property of `script`; IScriptRequestData::IsPropertyGet and IsPropertyPut tell which.
    virtual ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* script) = 0;
};

/// The base of method providers.
class CScriptProvider : public CZQUnknown<IScriptProvider> {
public:
    using CZQUnknown::CZQUnknown;

    ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* parent) override;
    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* script) override;
};

/// The base of preference and option objects. Each provider defines, in its constructor, the objects it serves and the
/// property under which the application offers each:
///
///     DefinePreference("cFTP", "pFTP", kPreferencesScriptObjectBoss);
///
/// A read of that property gives the object (made through the script utilities); a set goes to AccessPreference, whose
/// base answers kScriptReadOnlyPropertyError. Every other property goes to AccessProperty.
class PrefsScriptProvider : public CScriptProvider {
public:
    using CScriptProvider::CScriptProvider;

    /// Runs AccessPreference for a defined preference property, else CScriptProvider::AccessProperty.
    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* script) override;
    /// `script` is the object that offers the preference property (the application).
    virtual ErrorCode AccessPreference(ScriptID preference, IScriptRequestData* request, IScript* script);

protected:
    void DefinePreference(ScriptID object, ScriptID preference, ClassID objectBoss);

private:
    struct Preference {
        ScriptID object;
        ScriptID preference;
        ClassID objectBoss;
    };
    const Preference* FindPreference(ScriptID preference) const;

    std::vector<Preference> fPreferences;
};
