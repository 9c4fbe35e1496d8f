#pragma once
// Lua chunks run against the one application, for tests of what scripts see and do.

#include "adapters/lua/LuaEngine.h"
#include "tests/support/AppFixture.h"

#include <memory>
#include <string>

/// Runs the chunk; one that fails fails the test with its source and the error.
void ExpectRuns(LuaEngine& engine, const std::string& source);

/// A test with an engine of the newest script version. The documents its scripts opened are
/// closed at the end.
class ScriptTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// An engine of that script version in place of the last one, without its globals.
    void MakeEngine(FormatID version) { fEngine = std::make_unique<LuaEngine>(version); }
    void ExpectRuns(const std::string& source) { ::ExpectRuns(*fEngine, source); }
    void ExpectRuns(LuaEngine& engine, const std::string& source) { ::ExpectRuns(engine, source); }

    std::unique_ptr<LuaEngine> fEngine;
};
