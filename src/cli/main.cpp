// quire: runs one Lua script against the page module in the headless application.
//
// Exit status: 0; 1 for a script error, with "file:line: message (code)" on standard error;
// 2 for bad usage.

#include "adapters/cairo/CairoFileDrawing.h"
#include "adapters/lua/LuaEngine.h"
#include "adapters/sqlite/SQLiteDocumentFiles.h"
#include "app/session/Application.h"
#include "host/files/FileUtils.h"
#include "host/platform/Platform.h"
#include "host/progress/TaskProgressBar.h"
#include "host/scripting/ScriptInfo.h"

#include <CLI/CLI.hpp>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kExitScriptError = 1;
constexpr int kExitUsage = 2;

constexpr std::array kScriptVersions{ScriptInfo::kTov1ScriptVersion, ScriptInfo::kTov2ScriptVersion,
    ScriptInfo::kTov3ScriptVersion, ScriptInfo::kTov4ScriptVersion, ScriptInfo::kTov5ScriptVersion};
/// --script-version counts from 1; scripts are written for the latest unless told otherwise.
constexpr int kLatestScriptVersion = int(kScriptVersions.size());
constexpr const char* kDefaultLocale = "0,0,1";

struct RunOptions {
    std::filesystem::path script;
    std::vector<std::string> args;
    std::filesystem::path settings;
    std::string locale = kDefaultLocale;
    int scriptVersion = kLatestScriptVersion;
    std::filesystem::path module;
};

/// The three numbers of a locale identifier: feature set and variant (bytes), language.
struct Locale {
    int featureSet = 0;
    int variant = 0;
    int language = 1;
};

bool ParseLocale(const std::string& text, Locale& out)
{
    constexpr std::array kLimits{0xff, 0xff, 0xffff};
    // Any number of this many digits fits an int, so that a longer one is refused before it is read.
    constexpr std::size_t kMaxDigits = 9;
    std::array<int, 3> numbers{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::size_t end = i + 1 < numbers.size() ? text.find(',', at) : text.size();
        if (end == std::string::npos || end == at)
            return false;
        const std::string part = text.substr(at, end - at);
        if (part.find_first_not_of("0123456789") != std::string::npos || part.size() > kMaxDigits)
            return false;
        numbers[i] = std::stoi(part);
        if (numbers[i] > kLimits[i])
            return false;
        at = end + 1;
    }
    out = {numbers[0], numbers[1], numbers[2]};
    return true;
}

std::filesystem::path DefaultSettingsFolder()
{
    return Platform::UserSettingsFolder() / "quire";
}

// Installed next to the program: build/<preset>/bin/quire and build/<preset>/lib/quire_pages.so.
std::filesystem::path DefaultModule()
{
    static const int kHere = 0;
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        program = Platform::ModuleFileOf(&kHere);
    return program.parent_path().parent_path() / "lib" / "quire_pages.so";
}

/// Why a file the program needs cannot be read as one.
const char* Missing(const std::filesystem::path& file)
{
    std::error_code ignored;
    return std::filesystem::exists(file, ignored) ? " is not a file" : " does not exist";
}

/// Checks the locale, the script and the module before anything starts; the exit status when
/// one of them is wrong.
std::optional<int> CheckRun(const RunOptions& options, Locale& locale, std::filesystem::path& module)
{
    if (!ParseLocale(options.locale, locale)) {
        std::cerr << "quire: --locale takes three numbers SET,VARIANT,LANGUAGE, not \"" << options.locale
                  << "\"\n";
        return kExitUsage;
    }
    if (!std::filesystem::is_regular_file(options.script)) {
        std::cerr << "quire: the script " << options.script.string() << Missing(options.script) << "\n";
        return kExitUsage;
    }
    // A module named on the command line that is not there is bad usage; a missing installed
    // one is the program's own fault.
    module = options.module.empty() ? DefaultModule() : options.module;
    if (!std::filesystem::is_regular_file(module)) {
        std::cerr << "quire: the page module " << module.string() << Missing(module) << "\n";
        return options.module.empty() ? kExitScriptError : kExitUsage;
    }
    return std::nullopt;
}

/// Shows progress bars on standard error while it lives, when that is a terminal.
class TerminalProgress {
public:
    TerminalProgress()
        : fProgress(std::cerr)
        , fShown(isatty(STDERR_FILENO) != 0)
    {
        if (fShown)
            Progress::SetObserver(&fProgress);
    }
    ~TerminalProgress()
    {
        if (fShown)
            Progress::SetObserver(nullptr);
    }
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

private:
    StreamProgress fProgress;
    bool fShown;
};

int Run(const RunOptions& options)
{
    Locale locale;
    std::filesystem::path module;
    if (const std::optional<int> status = CheckRun(options, locale, module))
        return *status;
    // The user's files (custom page sizes, defaults) are read from the settings folder.
    FileUtils::SetAppRoamingDataFolder(options.settings);
    const TerminalProgress progress;
    try {
        const std::unique_ptr<IDocumentFiles> files = CreateSQLiteDocumentFiles();
        const std::unique_ptr<IFileDrawing> drawing = MakeCairoFileDrawing();
        std::unique_ptr<Application> app = Application::Start({.modulePath = module,
            .locale = {uint8(locale.featureSet), uint8(locale.variant), uint16(locale.language)},
            .settingsFolder = options.settings,
            .documentFiles = files.get(),
            .fileDrawing = drawing.get()});
        ScriptRunResult result;
        {
            LuaEngine engine(kScriptVersions[std::size_t(options.scriptVersion - 1)]);
            result = engine.RunFile(options.script, options.args);
        }
        if (!result.ok) {
            // What the script printed comes before the line that says why it stopped.
            std::fflush(stdout);
            std::cerr << result.text << "\n";
            return kExitScriptError;
        }
        return EXIT_SUCCESS;
    } catch (const StartupError& e) {
        std::cerr << "quire: " << e.what() << "\n";
        return kExitScriptError;
    }
}

} // namespace

namespace {

int Main(int argc, char** argv)
{
    CLI::App cli{"Runs Lua scripts against the page-and-spread module.", "quire"};
    cli.require_subcommand(1);
    RunOptions options;
    options.settings = DefaultSettingsFolder();
    CLI::App* run = cli.add_subcommand("run", "Run SCRIPT.lua; the ARGs reach it as arg[1], ...");
    run->add_option("script", options.script, "The Lua script")->required();
    run->add_option("args", options.args, "Arguments of the script");
    run->add_option("--settings", options.settings,
        "Settings folder (default: $XDG_CONFIG_HOME/quire, else ~/.config/quire)");
    run->add_option(
           "--locale", options.locale, "SET,VARIANT,LANGUAGE: the three numbers of the locale identifier")
        ->default_str(kDefaultLocale);
    run->add_option("--script-version", options.scriptVersion, "The version scripts are written for")
        ->check(CLI::Range(1, kLatestScriptVersion))
        ->default_str(std::to_string(kLatestScriptVersion));
    run->add_option(
        "--module", options.module, "The page module (default: the one installed with the program)");
    run->positionals_at_end();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "quire: " << e.what() << " (see quire --help)\n";
        return kExitUsage;
    }
    return Run(options);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Main(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "quire: " << e.what() << "\n";
        return kExitScriptError;
    }
}
