/*
 * Carries the fixture's property calls to the script engine and lets tests listen to the options.
 * Get, Set and Reset all end in Run, which builds one request and dispatches it to a target. Get
 * and Set first ask the application for the object under a preference, whereas Reset sets that
 * preference on the application itself. OptionsListener keeps an observer attached for as long as
 * it lives and hands out the change ids it has gathered.
 */
#include "scripting/prefs/ScriptPreferencesTest.h"

#include "core/BossTable.h"
#include "host/attribute/Resources.h"
#include "host/script/IScriptUtils.h"

namespace {

constexpr ClassID kListenerBoss{0x7F0201};

struct Listener final : CObserver {
    using CObserver::CObserver;

    // Keeps the ids in order of arrival and with repeats, so a test can tell one notification from
    // two.
    void Update(MessageID change, ISubject*, ZQIID, IZQUnknown*) override { heard.push_back(change.Get()); }

    std::vector<uint32_t> heard;
};

const standin::BossTable kBosses{{kListenerBoss, {standin::Host<Listener>()}}};

InterfacePtr<IScriptEngine> Engine() {
    return QuerySessionInterface<IScriptEngine>();
}

}  // namespace

ScriptPreferencesTest::Answer ScriptPreferencesTest::Run(ScriptRequestKind kind, IScript* target, ScriptID id,
                                                         const ScriptData* value) {
    const auto request = Engine()->CreateScriptRequest();
    request->SetRequestKind(kind);
    request->SetRequestID(id);
    // A null pointer leaves the request without data, which is how a missing value is tested; an
    // empty ScriptData would still be sent as one.
    if (value) request->SetRequestData(id, *value);
    const ErrorCode code = Engine()->QueryDispatcher()->DispatchRequest(request, target);
    const auto& returned = request->GetReturnData();
    // Takes the last value if several came back. A failed request can be told from an empty answer
    // only by its code.
    return {code, returned.empty() ? ScriptData() : returned.back().value};
}

InterfacePtr<IScript> ScriptPreferencesTest::ObjectUnder(ScriptID preference) {
    const auto application = UtilsBoss::QueryUtils<IScriptUtils>()->QueryApplicationObject();
    const Answer answer = Run(ScriptRequestKind::kGetProperty, application, preference, nullptr);
    InterfacePtr<IScript> object;
    // Without an object in the answer this fails the test, but the caller still gets the pointer
    // and goes on.
    EXPECT_EQ(answer.value.GetObject(&object), kSuccess) << preference.ToString();
    return object;
}

ScriptPreferencesTest::Answer ScriptPreferencesTest::Get(ScriptID preference, ScriptID property) {
    return Run(ScriptRequestKind::kGetProperty, ObjectUnder(preference), property, nullptr);
}

ErrorCode ScriptPreferencesTest::Set(ScriptID preference, ScriptID property, const ScriptData& value) {
    return Run(ScriptRequestKind::kSetProperty, ObjectUnder(preference), property, &value).code;
}

ErrorCode ScriptPreferencesTest::Reset(ScriptID preference, const ScriptData& value) {
    const auto application = UtilsBoss::QueryUtils<IScriptUtils>()->QueryApplicationObject();
    return Run(ScriptRequestKind::kSetProperty, application, preference, &value).code;
}

void ScriptPreferencesTest::SetScriptVersion(FormatID version) {
    Engine()->SetVersion(version);
}

IDataBase* ScriptPreferencesTest::WorkspaceDataBase() {
    return GetDataBase(GetExecutionContextSession()->QueryWorkspace());
}

InterfacePtr<IScript> ScriptPreferencesTest::ScriptObjectOf(const UIDRef& object) {
    return UtilsBoss::QueryUtils<IScriptUtils>()->QueryScriptObject(object);
}

OptionsListener::OptionsListener() : fObserver(CreateObject<IObserver>(kListenerBoss)) {
    // The destructor has to name the same subject and interface id, or the observer would stay
    // attached.
    QuerySessionPreferences<ISubject>()->AttachObserver(fObserver, IID_IFINDCHANGEOPTIONS);
}

OptionsListener::~OptionsListener() {
    QuerySessionPreferences<ISubject>()->DetachObserver(fObserver, IID_IFINDCHANGEOPTIONS);
}

std::vector<uint32_t> OptionsListener::TakeHeard() {
    // Empties the list while returning it. The cast holds because the constructor creates the
    // observer from the boss that hosts Listener.
    return std::exchange(static_cast<Listener*>(fObserver.get())->heard, {});
}
