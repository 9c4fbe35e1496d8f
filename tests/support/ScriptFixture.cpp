/*
 * Runs Lua chunks on an engine made anew for each test and turns a chunk that fails into a test
 * failure that shows its source.
 */
#include "tests/support/ScriptFixture.h"

#include "app/scriptobjects/OpenDocuments.h"
#include "host/db/Transaction.h"
#include "host/scripting/ScriptInfo.h"

void ExpectRuns(LuaEngine& engine, const std::string& source)
{
    const ScriptRunResult result = engine.RunString(source, "=test");
    EXPECT_TRUE(result.ok) << source << "\n  -> " << result.text;
}

void ScriptTest::ExpectOneStep(const std::string& statement, const std::string& then,
    const std::string& shown, const std::string& undone)
{
    // The first undo must find a step and the second none, which holds only if the history was
    // empty before the statement.
    ExpectRuns("local result = " + statement + "\nassert(" + then + ", " + shown + ")\n"
        + "assert(app:undo() ~= nil and app:undo() == nil, 'one step')\nassert(" + undone + ", 'undone')");
    // Leaves the next call an empty history to count its one step from.
    UndoHistory::Clear();
}

void ScriptTest::SetUp()
{
    AppTest::SetUp();
    MakeEngine(ScriptInfo::kTov5ScriptVersion);
}

void ScriptTest::TearDown()
{
    fEngine.reset();
    OpenDocuments::CloseAll();
    AppTest::TearDown();
}
