/*
 * Starts and ends one run of the host around a plug-in. The constructor creates the session, loads
 * the plug-in, opens the workspace and the service registry, and then starts the startup services.
 * The destructor shuts the services down in reverse, closes the databases and session, and unloads
 * the plug-in. The session boss carries the host's central interfaces, among them the registry
 * that finds service providers.
 */
#include "core/Application.h"

#include <ranges>

#include "attribute/Workspace.h"
#include "command/UndoHistory.h"
#include "core/Boss.h"
#include "core/StringTable.h"
#include "core/Subject.h"
#include "database/DataBase.h"
#include "host/core/FeatureState.h"

namespace standin {
namespace {

// Holds no reference; the session is kept alive by fSession of the running Application.
ISession* gSession = nullptr;

class Session final : public CZQUnknown<ISession> {
public:
    using CZQUnknown::CZQUnknown;

    InterfacePtr<IWorkspace> QueryWorkspace() const override { return InterfacePtr<IWorkspace>(fWorkspace); }
    IZQUnknown* GetPreferences() const override { return fPreferences; }
    IZQUnknown* GetUtilsBoss() const override { return fUtils; }

    // Kept apart from construction because the session exists before the plug-in registers its
    // factories. Until then, an interface that the plug-in implements cannot be made.
    void Open() { fWorkspace = CreateWorkspace(DBUtils::CreateDataBase(UndoSupport::kWithoutSteps), kWorkspaceBoss); }
    void Close() {
        fPreferences = nullptr;
        fUtils = nullptr;
    }

private:
    UIDRef fWorkspace;
    InterfacePtr<IZQUnknown> fPreferences = CreateBoss(kSessionPreferencesBoss);
    InterfacePtr<IZQUnknown> fUtils = CreateBoss(kUtilsBoss);
};

class ApplicationInfo final : public CZQUnknown<IApplication> {
public:
    using CZQUnknown::CZQUnknown;

    ZQString GetApplicationName() const override { return "ProductName"; }
};

class ObjectModel final : public CZQUnknown<IObjectModel> {
public:
    using CZQUnknown::CZQUnknown;

    void RegisterFactory(PluginID, ImplementationID id, const ImplementationFactory& factory) override {
        factories::Add(id, factory);
    }
};

class ServiceRegistry final : public CZQUnknown<IJ7ServiceRegistry> {
public:
    using CZQUnknown::CZQUnknown;

    InterfacePtr<IJ7ServiceProvider> QueryServiceProviderByClassID(ServiceID service, ClassID provider) override {
        return Find(service, [provider](const IJ7ServiceProvider* each) { return GetClass(each) == provider; });
    }

    InterfacePtr<IJ7ServiceProvider> QueryDefaultServiceProvider(ServiceID service) override {
        // The first provider that calls itself the default wins, otherwise the first one of the
        // service. Providers stand in order of their class, so the choice is the same in each run.
        // The result is nil if the service has none.
        const auto chosen = Find(service, [](const auto* each) { return each->IsDefaultServiceProvider(); });
        return chosen ? chosen : Find(service, [](const auto*) { return true; });
    }

    void Open() {
        for (const ClassID boss : ClassesWithInterface(IJ7ServiceProvider::kIID)) {
            // A class that cannot be created is left out, so the list holds no nil entries.
            if (auto provider = CreateObject<IJ7ServiceProvider>(boss)) fProviders.push_back(std::move(provider));
        }
    }
    // The member is emptied before the references are dropped, so a provider that asks the
    // registry while it ends finds an empty list, not one being destroyed.
    void Close() { std::exchange(fProviders, {}).clear(); }

private:
    template <class Test>
    InterfacePtr<IJ7ServiceProvider> Find(ServiceID service, Test isWanted) const {
        for (const auto& provider : fProviders) {
            if (provider->GetServiceID() == service && isWanted(provider.get())) return provider;
        }
        return nullptr;
    }

    std::vector<InterfacePtr<IJ7ServiceProvider>> fProviders;
};

class FindChangeState final : public CZQUnknown<IFindChangeState> {
public:
    using CZQUnknown::CZQUnknown;

    bool IsFindChangePanelActive() const override { return fPanel; }
    bool IsSpellCheckActive() const override { return fSpellCheck; }
    bool IsScriptSearchActive() const override { return fScriptSearch; }
    void SetFindChangePanelActive(bool active) override { fPanel = active; }
    void SetSpellCheckActive(bool active) override { fSpellCheck = active; }
    void SetScriptSearchActive(bool active) override { fScriptSearch = active; }

private:
    bool fPanel = false;
    bool fSpellCheck = false;
    bool fScriptSearch = false;
};

const BossTable kBosses{
    {kSessionBoss,
     {Host<Session>(), Host<ApplicationInfo>(), Host<ObjectModel>(), Host<ServiceRegistry>(), Host<FindChangeState>()}},
    {kSessionPreferencesBoss, {Host<Subject>()}},
    {kUtilsBoss, {}},
};

const StringTable kStrings{{"ProductName", "findchange"}};

}  // namespace

Application::Application(IPlugIn& plugIn, PluginID plugInID, Environment environment) : fPlugIn(plugIn) {
    // Set first, because Boss::Create already consults the environment.
    TheEnvironment() = std::move(environment);
    fSession = CreateObject<ISession>(kSessionBoss);
    // Set before the plug-in loads, so that its code can ask for the session from then on.
    gSession = fSession;

    plugIn.SetPlugInID(plugInID);
    plugIn.Load(fSession);
    plugIn.LoadFactories(plugInID, fSession);

    InterfacePtr<Session>(fSession)->Open();
    InterfacePtr<ServiceRegistry>(fSession)->Open();
    for (const ClassID boss : ClassesWithInterface(IStartupShutdownService::kIID)) {
        // The services are created before the first one starts, so one that cannot be created does
        // not stop the others, and Startup runs in order of class.
        if (auto service = CreateObject<IStartupShutdownService>(boss)) fServices.push_back(std::move(service));
    }
    for (const auto& service : fServices) service->Startup();
}

Application::~Application() {
    // Drops the recorded steps before shutdown begins, while the plug-in and the databases are
    // still there for the records' destructors.
    UndoHistory::Clear();
    for (const auto& service : std::views::reverse(fServices)) service->Shutdown();
    fServices.clear();
    InterfacePtr<ServiceRegistry>(fSession)->Close();
    // Once more, for edits that services or providers recorded while they ended.
    UndoHistory::Clear();
    CloseAllDataBases();
    InterfacePtr<Session>(fSession)->Close();

    gSession = nullptr;
    fSession = nullptr;
    DestroyAllDataBases();
    fPlugIn.Unload();
    // Must come after the objects are gone: Boss looks up a factory to destroy what that factory
    // made, and would use plain delete if it found none.
    factories::Clear();
}

}  // namespace standin

ISession* GetExecutionContextSession() {
    return standin::gSession;
}
