#include "tests/support/ScriptFixture.h"

#include "app/scriptobjects/OpenDocuments.h"
#include "host/scripting/ScriptInfo.h"

void ExpectRuns(LuaEngine& engine, const std::string& source)
{
    const ScriptRunResult result = engine.RunString(source, "=test");
    EXPECT_TRUE(result.ok) << source << "\n  -> " << result.text;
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
