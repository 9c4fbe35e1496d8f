#pragma once
// The headless application: it registers the host's classes, loads the page module and
// keeps the session with its defaults database.

#include "host/db/IDataBase.h"
#include "host/locale/WLocaleSetting.h"
#include "host/om/IPlugIn.h"
#include "host/session/ISession.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

class IDocumentFiles;
class IFileDrawing;

struct ApplicationOptions {
    std::filesystem::path modulePath;
    /// The locale that the application's preferences take their defaults from.
    VokLocaleId locale = {};
    /// The user's settings folder (AppServices::SettingsFolder); empty for none.
    std::filesystem::path settingsFolder = {};
    /// Adapters, not owned; they must outlive the application. nullptr leaves them out.
    const IDocumentFiles* documentFiles = nullptr;
    const IFileDrawing* fileDrawing = nullptr;
};

/// Raised when the application cannot start, with a message for the user.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Application {
public:
    /// One application per process. Throws StartupError.
    static std::unique_ptr<Application> Start(const ApplicationOptions& options);
    ~Application();

    ISession* GetSession() const;
    IDataBase* GetDefaultsDataBase() const;
    IPlugIn* GetPageModule() const;

private:
    struct State;
    explicit Application(std::unique_ptr<State> state);
    std::unique_ptr<State> fState;
};

/// Loads a plug-in module and registers it; throws StartupError.
IPlugIn* LoadPlugInModule(const std::filesystem::path& file, PluginID id);
