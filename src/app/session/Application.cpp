#include "app/session/Application.h"

#include "app/resources/BossTables.h"
#include "app/scriptobjects/OpenDocuments.h"
#include "app/session/AppServices.h"
#include "app/session/SessionWorkspace.h"
#include "host/db/Transaction.h"
#include "host/m2m/M2M.h"
#include "host/om/HostIDs.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/platform/Platform.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ids/PageModelIDs.h"

struct Application::State {
    std::unique_ptr<IDataBase> defaults;
    InterfacePtr<ISession> session;
    IPlugIn* module = nullptr;
};

IPlugIn* LoadPlugInModule(const std::filesystem::path& file, PluginID id)
{
    std::string error;
    Platform::LoadedLibrary* library = Platform::LoadLibrary(file, error);
    if (!library)
        throw StartupError("cannot load the page module " + file.string() + ": " + error);
    auto getPlugIn = reinterpret_cast<GetPlugInFn>(Platform::FindSymbol(library, kGetPlugInSymbol));
    if (!getPlugIn)
        throw StartupError(file.string() + " is not a Quire module: it has no " + kGetPlugInSymbol);
    IPlugIn* plugIn = getPlugIn();
    if (!plugIn)
        throw StartupError(file.string() + " gave no plug-in");
    plugIn->SetPluginIdentity(id);
    plugIn->RegisterWithHost(id);
    return plugIn;
}

std::unique_ptr<Application> Application::Start(const ApplicationOptions& options)
{
    if (GetExecutionContextSession())
        throw StartupError("the application is already running");
    auto state = std::make_unique<State>();
    RegisterHostImplementations(TheObjectModel(), kHostPluginID);
    DefineBossClasses(TheObjectModel());
    Transaction::SetEndHook(&M2M::EndTransaction);

    state->defaults = CreateDataBase("defaults");
    const UID sessionUID = state->defaults->NewObject(kSessionBoss);
    state->session = InterfacePtr<ISession>(state->defaults.get(), sessionUID);
    if (!state->session)
        throw StartupError("the session cannot be made");
    state->defaults->SetRootUID(sessionUID);
    SetExecutionContextSession(state->session.get());

    try {
        state->module = LoadPlugInModule(options.modulePath, kPageModelPluginID);
        if (const auto conflicts = TheObjectModel().GetConflicts(); !conflicts.empty())
            throw StartupError(
                "two classes share the implementation ID " + std::to_string(conflicts.front().Get()));
        WLocaleSetting::SetLocale(options.locale);
        AppServices::SetSettingsFolder(options.settingsFolder);
        AppServices::SetDocumentFiles(options.documentFiles);
        AppServices::SetFileDrawing(options.fileDrawing);
        if (!MakeSessionWorkspace(*state->session))
            throw StartupError("the application's workspace cannot be made");
        state->defaults->SetModified(false);
    } catch (...) {
        AppServices::SetDocumentFiles(nullptr);
        AppServices::SetFileDrawing(nullptr);
        SetExecutionContextSession(nullptr);
        throw;
    }
    return std::unique_ptr<Application>(new Application(std::move(state)));
}

Application::Application(std::unique_ptr<State> state)
    : fState(std::move(state))
{
}

Application::~Application()
{
    OpenDocuments::CloseAll();
    AppServices::SetDocumentFiles(nullptr);
    AppServices::SetFileDrawing(nullptr);
    UtilsBoss::ReleaseUtils();
    M2M::RemoveAllListeners();
    Transaction::SetEndHook({});
    SetExecutionContextSession(nullptr);
}

ISession* Application::GetSession() const
{
    return fState->session.get();
}

IDataBase* Application::GetDefaultsDataBase() const
{
    return fState->defaults.get();
}

IPlugIn* Application::GetPageModule() const
{
    return fState->module;
}
