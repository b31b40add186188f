#pragma once

#include "FindChangeErrors.h"
#include "IFindChangeOptions.h"
#include "host/core/ISubject.h"
#include "host/script/IScriptEngine.h"
#include "support/EngineTest.h"

/// Reads and sets the properties of the preference and option objects as a script does: through the session's
/// script engine, on the objects that the application gives under their preference properties.
class ScriptPreferencesTest : public EngineTest {
protected:
    struct Answer {
        ErrorCode code;
        ScriptData value;  ///< empty unless the request answered with one
    };

    static Answer Get(ScriptID preference, ScriptID property);
    static ErrorCode Set(ScriptID preference, ScriptID property, const ScriptData& value);
    /// Sets the whole object.
    static ErrorCode Reset(ScriptID preference, const ScriptData& value = ScriptData::Nothing());
    /// Of the scripts that the next requests come from.
    static void SetScriptVersion(FormatID version);

    static IFindChangeOptions& Options() { return *QuerySessionPreferences<IFindChangeOptions>(); }
    static IDataBase* WorkspaceDataBase();
    /// The script object of an object of a database.
    static InterfacePtr<IScript> ScriptObjectOf(const UIDRef& object);

    static Answer Run(ScriptRequestKind kind, IScript* target, ScriptID id, const ScriptData* value);
    static InterfacePtr<IScript> ObjectUnder(ScriptID preference);
};

/// Hears what the options announce.
class OptionsListener {
public:
    OptionsListener();
    ~OptionsListener();
    OptionsListener(const OptionsListener&) = delete;
    OptionsListener& operator=(const OptionsListener&) = delete;

    /// What was heard since the last call.
    std::vector<uint32_t> TakeHeard();

private:
    InterfacePtr<IObserver> fObserver;
};
