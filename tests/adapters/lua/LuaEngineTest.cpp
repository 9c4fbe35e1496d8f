/*
 * Runs short Lua snippets against a small model of three named things and checks both what the
 * scripts see and what they leave behind. Each test gets a fresh model and engine, joined by the
 * Lua global root, and a snippet passes through Run to the engine, which answers with ok, text and
 * code. Many checks are Lua asserts, so a failed one comes back as a failed run. The order of
 * setters, the undo history and the model's state are checked from C++ after the script has ended.
 */
#include "adapters/lua/LuaEngine.h"
#include "host/db/Transaction.h"
#include "host/scripting/ScriptErrors.h"
#include "tests/host/scripting/ScriptTestModel.h"
#include "tests/support/AppFixture.h"

#include <string>

namespace {

using namespace ScriptTest;

class LuaEngineTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fModel = std::make_unique<Model>(std::vector<std::string>{"a", "b", "c"});
        fEngine = std::make_unique<LuaEngine>(ScriptInfo::kTov5ScriptVersion);
        fEngine->SetGlobalObject("root", fModel->Root().get());
        // The list of setters that ran is shared between tests, so it has to start empty for the
        // exact comparisons below.
        SetOrder().clear();
    }
    void TearDown() override
    {
        // The engine goes first because it was given a raw pointer to the model's root; the base
        // fixture is taken down last, in reverse of SetUp.
        fEngine.reset();
        fModel.reset();
        AppTest::TearDown();
    }

    /// Runs the snippet; a failed assert() or error shows in the message.
    ScriptRunResult Run(const std::string& source) { return fEngine->RunString(source, "=test"); }
    // A failure here is not fatal, so the C++ checks after the snippet still run.
    void ExpectRuns(const std::string& source)
    {
        const ScriptRunResult result = Run(source);
        EXPECT_TRUE(result.ok) << source << "\n  -> " << result.text;
    }

    std::unique_ptr<Model> fModel;
    std::unique_ptr<LuaEngine> fEngine;
};

TEST_F(LuaEngineTest, CollectionsCountIndexAndIterate)
{
    // The snippet is two raw strings with a UID written between them as a decimal number. ThingUID
    // counts from 0 and Lua from 1, so ThingUID(1) belongs to things[2].
    ExpectRuns(R"(
        local things = root.things
        assert(#things == 3)
        assert(things[1].name == "a" and things[3].name == "c")
        assert(things[-1].name == "c", "negative indices count from the end")
        assert(things[0] == nil and things[4] == nil)
        assert(things[2.0] == things[2] and things[1.5] == nil)
        assert(things["b"] == things[2], "lookup by name")
        assert(things["nobody"] == nil)
        local names = ""
        for i, t in ipairs(things) do names = names .. i .. t.name end
        assert(names == "1a2b3c", names)
        assert(things[2].parent == root)
        assert(things[2].id == )"
        + std::to_string(fModel->ThingUID(1).Get()) + R"()
        assert(things[1] ~= things[2])
        assert(root.prefs == root.prefs and root.prefs.level == 7)
        local ok, e = pcall(function() root.things[2].name = root.things end)
        assert(not ok and e.code == 0x770d, "a collection stands for a list of objects, which is no name")
    )");
}

TEST_F(LuaEngineTest, ValuesConvertBothWays)
{
    // Lengths read back in points: 210 mm / 25.4 * 72 = 595.2755905511812. A bare number is taken
    // as points already, so 12 stays 12.
    ExpectRuns(R"(
        local t = root.things[1]
        t.width = "210mm"
        assert(math.abs(t.width - 595.2755905511812) < 1e-9)
        t.width = 12
        assert(t.width == 12)
        t.kind = "beta"
        assert(t.kind == "beta")
        t.flag = true
        assert(t.flag == true)
        t.label = "mine"
        assert(t.label == "mine")
        local got = t:get{"name", "count", "kind"}
        assert(got.name == "a" and got.count == 1 and got.kind == "beta")
    )");
}

TEST_F(LuaEngineTest, BadValuesAndNamesAreErrors)
{
    struct Case {
        const char* statement;
        ErrorCode code;
    };
    // The codes separate three kinds of mistake: a number the property cannot hold, a value of the
    // wrong kind or an unknown word, and a name the object does not have. In Lua 2^40 is a float
    // and 1 << 40 an integer, so the two rows test the range check on both number types.
    const Case cases[] = {
        {"t.count = 2.5", kScriptBadValueError},
        {"t.count = 2^40", kScriptBadValueError},
        {"t.count = 1 << 40", kScriptBadValueError},
        {"t.width = 1/0", kScriptBadValueError},
        {"t.width = 0/0", kScriptBadValueError},
        {"t.width = -1", kScriptBadValueError},
        {"t.width = 'wide'", kScriptBadParameterError},
        {"t.width = {1, x = 2}", kScriptBadParameterError},
        {"t.name = 3", kScriptBadParameterError},
        {"t.kind = 'gamma'", kScriptBadParameterError},
        {"t.flag = print", kScriptBadParameterError},
        {"t.colour = 1", kScriptInapplicablePropertyError},
        {"local x = t.colour", kScriptInapplicablePropertyError},
        {"t:set{colour = 1}", kScriptInapplicablePropertyError},
        {"t.id = 3", kScriptReadOnlyPropertyError},
        {"t:spoil()", kGenericFailure},
        {"root.things:add{at = 'before'}", kScriptBadParameterError},
        {"root.things:add{size = 3}", kScriptInapplicablePropertyError},
    };
    for (const Case& c : cases) {
        // Each statement runs inside pcall, and the error it raises must be a table whose text
        // starts with its message and ends with the code in hexadecimal. The true passed to find
        // turns patterns off, so punctuation in a message is compared literally.
        const std::string source = "local t = root.things[1]\n"
                                   "local ok, e = pcall(function() "
            + std::string(c.statement)
            + " end)\n"
              "assert(not ok and type(e) == 'table', 'no error')\n"
              "assert(e.code == "
            + std::to_string(c.code)
            + ", 'code ' .. tostring(e.code) .. ': ' .. e.message)\n"
              "assert(tostring(e):find(e.message, 1, true) == 1)\n"
              "assert(tostring(e):match('%(0x%x+%)$'))\n";
        ExpectRuns(source);
        // All cases share one model, so checking after each one names the statement that left a
        // change behind.
        EXPECT_EQ(fModel->State(0).name, "a") << c.statement;
        EXPECT_EQ(fModel->State(0).count, 1) << c.statement;
    }
    EXPECT_FALSE(UndoHistory::CanUndo()) << "no failure leaves an undo step";
}

TEST_F(LuaEngineTest, MultiPropertySetIsOrderedAndOneStep)
{
    ExpectRuns(R"(
        local t = root.things[2]
        t:set{count = 5, width = "1in", name = "renamed"}
    )");
    // A Lua table has no dependable order of its own. The script writes count, width, name, yet
    // the setters run as name, width, count, which keeps the result repeatable.
    EXPECT_EQ(SetOrder(), (std::vector<ScriptID>{kName, kWidth, kCount})) << "the order of the name table";
    EXPECT_EQ(fModel->State(1).name, "renamed");
    EXPECT_EQ(fModel->State(1).width, 72);
    // Three properties were set by one call, so the single undo below has to restore all three.
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);
    ExpectRuns(R"(
        assert(app:undo() == "Set name")
        local t = root.things[2]
        assert(t.name == "b" and t.count == 1 and t.width == 0)
        assert(app:undo() == nil, "nothing more to undo")
        assert(app:redo() == "Set name" and t.name == "renamed")
    )");
}

TEST_F(LuaEngineTest, AFailingRequestChangesNothing)
{
    ExpectRuns(R"(
        local t = root.things[1]
        local ok, e = pcall(t.set, t, {name = "half", count = 1000})
        assert(not ok and e.code == 0x7711, tostring(e))
        assert(t.name == "a", "the name set before the failure is rolled back")
        ok, e = pcall(t.spoil, t)
        assert(not ok and t.name == "a", "a failing method is rolled back")
    )");
    // Both setters ran, name before count, so the request failed halfway and the old name came
    // back by rollback rather than by an early refusal.
    EXPECT_EQ(SetOrder(), (std::vector<ScriptID>{kName, kCount}));
    EXPECT_FALSE(UndoHistory::CanUndo());
}

TEST_F(LuaEngineTest, DeletedObjectsAreErrors)
{
    // The fourth function passes the deleted thing as a value to one that still exists, so values
    // are checked as well as targets. The same variable t works again after the undo, without
    // being fetched anew.
    ExpectRuns(R"(
        local t = root.things[2]
        local keep = root.things[1]
        assert(t:delete() == nil)
        assert(#root.things == 2)
        for _, use in ipairs{
            function() return t.name end,
            function() t.name = "x" end,
            function() t:set{name = "x"} end,
            function() keep.kind = t end,
        } do
            local ok, e = pcall(use)
            assert(not ok and e.code == 0x770c, tostring(e))
            assert(e.message:find("deleted"), e.message)
        end
        assert(app:undo() == "delete" and #root.things == 3)
        assert(t.name == "b", "undo brings the object back")
    )");
}

TEST_F(LuaEngineTest, MethodsTakeNamedParametersAndReturnObjects)
{
    // The three things become z, y, a, b, c: the first call inserts at the front, the second
    // directly behind the object it refers to.
    ExpectRuns(R"(
        local made = root.things:add{name = "z", at = "beginning"}
        assert(made.name == "z" and root.things[1] == made)
        local after = root.things:add{name = "y", at = "after", reference = made}
        assert(root.things[2] == after and #root.things == 5)
    )");
}

TEST_F(LuaEngineTest, DirectParametersAndTheScriptVersionReachTheProvider)
{
    ExpectRuns(R"(
        local t = root.things[1]
        t:rename("q")
        assert(t.name == "q")
        local ok, e = pcall(t.rename, t, {1, 2})
        assert(not ok and e.code == 0x770d and t.name == "q")
        assert(t.version == 5)
    )");
    // A second engine on the same model reports version 3 where the first reported 5, so the
    // version comes from the engine that runs the script, not from the model.
    LuaEngine older(ScriptInfo::kTov3ScriptVersion);
    older.SetGlobalObject("root", fModel->Root().get());
    const ScriptRunResult result = older.RunString("assert(root.things[1].version == 3)", "=older");
    EXPECT_TRUE(result.ok) << result.text;
}

TEST_F(LuaEngineTest, ErrorsSayWhereTheyHappened)
{
    const ScriptRunResult result = Run("local t = root.things[1]\n\nt.count = 0\n");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.code, kScriptBadValueError);
    EXPECT_EQ(result.text.rfind("test:3: thing.count ", 0), 0u) << result.text;
    EXPECT_NE(result.text.find("(0x7711)"), std::string::npos) << result.text;

    const ScriptRunResult viaPcall
        = Run("local t = root.things[1]\nlocal ok, e = pcall(t.set, t, {count = 0})\nerror(e)\n");
    EXPECT_EQ(viaPcall.text.rfind("test:2: thing.count ", 0), 0u) << viaPcall.text;

    const ScriptRunResult plain = Run("error('plain')");
    EXPECT_FALSE(plain.ok);
    // An error raised with a plain string has no code, so a failed run can carry kNoError; ok
    // alone tells whether the script succeeded.
    EXPECT_EQ(plain.code, kNoError);
    EXPECT_EQ(plain.text, "test:1: plain");
}

} // namespace
