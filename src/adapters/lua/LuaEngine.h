#pragma once
// The Lua engine of the `quire` program. It converts Lua values to script values and back and
// dispatches by name through the application's script dispatch; it holds no page logic.

#include "app/scripting/ScriptDispatcher.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

/// How a script ended.
struct ScriptRunResult {
    bool ok = true;
    /// The script error's code; kNoError for an error of Lua itself.
    ErrorCode code = kNoError;
    /// One line for the user: "file:line: message (0x770d)", or Lua's own message.
    std::string text;
};

class LuaEngine {
public:
    /// Scripts of that version, with the global `app`. Needs a running application.
    explicit LuaEngine(FormatID version);
    ~LuaEngine();
    LuaEngine(const LuaEngine&) = delete;
    LuaEngine& operator=(const LuaEngine&) = delete;

    /// Runs the file with `arg` holding its path at 0 and args from 1.
    ScriptRunResult RunFile(const std::filesystem::path& script, const std::vector<std::string>& args);
    /// Runs source as a chunk of that name ("=name" shows as name).
    ScriptRunResult RunString(std::string_view source, const std::string& chunkName = "=script");

    /// Makes the object reachable from scripts under a global name.
    void SetGlobalObject(const char* name, IScript* object);

private:
    ScriptRunResult Finish(int status);

    std::unique_ptr<ScriptDispatcher> fDispatcher;
    lua_State* fLua = nullptr;
};
