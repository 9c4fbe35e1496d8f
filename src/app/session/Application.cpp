/*
 * Starts and ends the application. Start registers the host's classes, makes the defaults database
 * with the session as its root object, loads the page module, and then makes the workspace and
 * reads any stored defaults into it. The order matters, because each step uses what the ones
 * before it registered or made. The destructor takes the process-wide hooks, listeners and
 * pointers down again while the session still exists.
 */
#include "app/session/Application.h"

#include "app/resources/BossTables.h"
#include "app/scriptobjects/OpenDocuments.h"
#include "app/session/AppServices.h"
#include "app/session/SessionWorkspace.h"
#include "app/session/StoredDefaults.h"
#include "host/db/Transaction.h"
#include "host/m2m/M2M.h"
#include "host/om/HostIDs.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/platform/Platform.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/PageModelIDs.h"

struct Application::State {
    std::unique_ptr<IDataBase> defaults;
    // Declared after the database, so it is destroyed first: the session is an object of that
    // database.
    InterfacePtr<ISession> session;
    IPlugIn* module = nullptr;
};

// Every failure ends in a StartupError that names the file. The plug-in learns its ID before it
// registers with the host under the same ID.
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

namespace {
/// The page module's listeners hear every change from now on; what they collect about pages
/// is processed before what they collect about spreads, and that before the rest.
void AttachModelListeners()
{
    // The rank is asked at every comparison of the sort: the two classes that make up nearly
    // all of the data are answered without asking the object model.
    M2M::SetProcessingRank([](ClassID cls) {
        if (cls == kPageObjectBoss)
            return 0;
        if (cls == kSpreadObjectBoss)
            return 1;
        // Pages rank 0, any other class with ISpread ranks with the spreads at 1, and everything
        // else ranks 2.
        return TheObjectModel().ClassHasInterface(cls, ISpread::kIID) ? 1 : 2;
    });
    M2M::AttachDeclaredListeners();
}
} // namespace

std::unique_ptr<Application> Application::Start(const ApplicationOptions& options)
{
    // The context's session marks a running application, so this check comes before anything is
    // registered.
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
        // Both the host's and the module's implementations are registered by now, so a clash
        // between the two shows here, before objects of the module are made.
        if (const auto conflicts = TheObjectModel().GetConflicts(); !conflicts.empty())
            throw StartupError(
                "two classes share the implementation ID " + std::to_string(conflicts.front().Get()));
        AttachModelListeners();
        WLocaleSetting::SetLocale(options.locale);
        AppServices::SetSettingsFolder(options.settingsFolder);
        AppServices::SetDocumentFiles(options.documentFiles);
        AppServices::SetFileDrawing(options.fileDrawing);
        // The workspace comes after the module, the locale and the services, since its responders
        // run during this call.
        if (!MakeSessionWorkspace(*state->session))
            throw StartupError("the application's workspace cannot be made");
        const std::filesystem::path stored = StoredDefaults::FilePath(options.settingsFolder);
        // With an error code, exists answers false instead of throwing, so a file that cannot be
        // looked up counts as no stored defaults.
        std::error_code missing;
        if (!options.settingsFolder.empty() && options.documentFiles
            && std::filesystem::exists(stored, missing))
            if (DocumentFileResult read
                = StoredDefaults::Restore(*options.documentFiles, *state->session, stored);
                !read)
                throw StartupError("cannot read the saved defaults: " + read.error);
        // Making the session and workspace is no change of the user's, so the defaults start out
        // unmodified.
        state->defaults->SetModified(false);
    } catch (...) {
        // The adapters belong to the caller and the session goes with the local state, so neither
        // may stay reachable once Start has failed.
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
    // Documents close first, while the services, listeners and session they may need are still
    // there. The state itself goes after this body.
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
