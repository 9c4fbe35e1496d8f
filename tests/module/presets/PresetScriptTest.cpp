/*
 * Runs Lua scripts against `app.presets` and checks the outcome inside the scripts, through the
 * C++ preset interfaces, or both. SetUp creates an engine for the newer script version and adds a
 * preset that the scripts know as `p`. That preset has index 2 in Lua, which counts from 1, and
 * index 1 in the C++ calls. The engine lives for a whole test, so globals and changed values carry
 * over from one ExpectRuns to the next.
 */
#include "host/db/Transaction.h"
#include "host/scripting/ScriptErrors.h"
#include "host/styles/IDefaultPresetNameData.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "tests/module/presets/PresetFixture.h"
#include "tests/support/ScriptFixture.h"

namespace {

/// Scripts on the application's presets: `p` is a fresh copy of the first preset, facing,
/// 612 x 792 points with margins of 36.
class PresetScriptTest : public PresetTest {
protected:
    void SetUp() override
    {
        // The order matters: the base fixture comes first, then the engine, and only then the
        // script that adds `p`, since ExpectRuns dereferences fEngine.
        PresetTest::SetUp();
        fEngine = Engine(ScriptInfo::kTov5ScriptVersion);
        ExpectRuns("p = app.presets:add{}");
    }
    void TearDown() override
    {
        // Lua globals such as `p` may still refer to presets, so the engine is released before the
        // base fixture is torn down.
        fEngine.reset();
        PresetTest::TearDown();
    }

    // The version is a parameter because some properties behave differently for older scripts, as
    // the uniform bleed test shows.
    static std::unique_ptr<LuaEngine> Engine(FormatID version)
    {
        auto engine = std::make_unique<LuaEngine>(version);
        // fails(code, f): f raises the script error code.
        engine->RunString(R"(
            function fails(code, f)
                local ok, e = pcall(f)
                assert(not ok, "expected error " .. code)
                assert(e.code == code, "expected " .. code .. ", got " .. tostring(e.code) .. ": " .. e.message)
            end
        )",
            "=prelude");
        return engine;
    }

    // The leading :: is needed: this member hides the free function of the same name, which takes
    // the engine as well.
    void ExpectRuns(const std::string& source) { ::ExpectRuns(*fEngine, source); }

    std::unique_ptr<LuaEngine> fEngine;
};

TEST_F(PresetScriptTest, AddAndDuplicateMakeUniquelyNamedCopies)
{
    // `p` was copied in SetUp, before the first preset got 2 pages, so only the later copies show
    // 2. The length of 3 is the first preset, `p` and `q`; the add{} on the following line makes a
    // fourth. The last statement puts the first preset's page count back to 1.
    ExpectRuns(R"(
        app.presets[1].page_count = 2
        local q = app.presets:add{}
        assert(#app.presets == 3 and q.name ~= p.name, q.name)
        assert(q.page_count == 2 and app.presets:add{}.page_count == 2)
        q.name = "Poster"
        local d = q:duplicate()
        assert(d.name == "Poster copy" and d ~= q and d.page_count == 2, d.name)
        assert(app.presets["Poster copy"] == d)
        assert(app.presets["nothing of that name"] == nil)
        assert(d.parent == app)
        -- The default preset's copies are named after the name the list shows.
        local shown = app.presets[1].name
        local c = app.presets[1]:duplicate()
        assert(c.name == shown .. " copy" and app.presets[1]:duplicate().name == shown .. " copy 2", c.name)
        app.presets[1].page_count = 1
    )");
}

TEST_F(PresetScriptTest, AddTakesTheNameGivenAndDefaultPresetIsFoundByItsShownName)
{
    // The first preset, `p`, `q` and `r` make 4, and `d` makes 5. The count is still 5 after the
    // add with a numeric name, so a refused add leaves no half-made preset behind.
    ExpectRuns(R"(
        local q = app.presets:add{ name = "Poster" }
        assert(q.name == "Poster" and app.presets["Poster"] == q, q.name)
        -- Names may be shared, as a rename allows; each add still hands back its own preset.
        local r = app.presets:add{ name = "Poster" }
        assert(r ~= q and r.name == "Poster" and #app.presets == 4)
        local d = r:duplicate{ name = "Flyer" }
        assert(d.name == "Flyer" and d ~= r)
        fails(0x770d, function() app.presets:add{ name = 5 } end)
        assert(#app.presets == 5)
        assert(app.presets["[Default]"] == app.presets[1])
        q:delete()
        r:delete()
        d:delete()
    )");
}

TEST_F(PresetScriptTest, TheFirstPresetCannotBeDeleted)
{
    ExpectRuns(R"(
        fails(0x7799, function() app.presets[1]:delete() end)
        local n = #app.presets
        p:delete()
        assert(#app.presets == n - 1)
    )");
}

TEST_F(PresetScriptTest, PageSetUpSetsChangeOnlyTheirOwnField)
{
    // Uniform bleed is switched off in the same set, so that top 2 and inside 5 can differ.
    // Turning the 612 x 792 page to landscape swaps its sides, which makes the width 792. After
    // the three refused values, the intent and the page count still hold what was last accepted.
    ExpectRuns(R"(
        p:set{ bleed_uniform = false, bleed_top = 2, bleed_inside = 5 }
        p.page_count = 12
        assert(p.page_count == 12 and p.bleed_uniform == false and p.bleed_top == 2 and p.bleed_inside == 5)
        p.facing_pages = false
        assert(p.facing_pages == false and p.page_width == 612)
        p.orientation = "landscape"
        assert(p.orientation == "landscape" and p.page_width == 792)
        p.start_page_number = 9
        assert(p.start_page_number == 9)
        p.intent = "web"
        assert(p.intent == "web")
        fails(0x7711, function() p.page_count = 0 end)
        fails(0x7711, function() p.start_page_number = 1000000 end)
        fails(1, function() p.intent = "digital" end)
        assert(p.intent == "web" and p.page_count == 12)
    )");
}

TEST_F(PresetScriptTest, ASetKeepsThePresetsPixelScale)
{
    InterfacePtr<IPageSetupPrefs> setup = Of<IPageSetupPrefs>(1);
    // The scale is set from C++ and the script never mentions it. Two separate property sets
    // follow, and either would lose it if it wrote the page setup back without the scale.
    setup->SetPixelScale({0.5, 0.5});
    ExpectRuns("p.facing_pages = false; p.page_width = 500");
    EXPECT_EQ(setup->GetHorizontalPixelScale(), 0.5);
    EXPECT_EQ(setup->GetVerticalPixelScale(), 0.5);
    EXPECT_EQ(setup->GetPagesPerSpread(), 1);
}

TEST_F(PresetScriptTest, AValueOfTheWrongKindIsTheConversionsError)
{
    // Both strings raise 0x770d, not the 0x7711 that a number outside its limits raises, and both
    // properties keep their earlier values.
    ExpectRuns(R"(
        fails(0x770d, function() p.facing_pages = "yes" end)
        fails(0x770d, function() p.column_count = "two" end)
        assert(p.facing_pages == true and p.column_count == 1)
    )");
}

TEST_F(PresetScriptTest, UniformBleedTakesTheTopSideForNewerScripts)
{
    // With top 2 and the other sides 5, switching uniform on copies the top to all, giving 2. From
    // then on a set on any one side spreads: inside 3 makes top and outside 3 too.
    ExpectRuns(R"(
        p:set{ bleed_uniform = false, bleed_top = 2, bleed_bottom = 5, bleed_inside = 5, bleed_outside = 5 }
        p.bleed_uniform = true
        assert(p.bleed_bottom == 2 and p.bleed_inside == 2 and p.bleed_outside == 2)
        p.bleed_inside = 3
        assert(p.bleed_top == 3 and p.bleed_outside == 3)
    )");
    // This engine has no `p`, so the script reaches the same preset as `app.presets[2]`. Under the
    // older version only the top side leads: top 4 spreads to the others, and the later inside 3
    // has no effect.
    auto older = Engine(ScriptInfo::kTov2ScriptVersion);
    ::ExpectRuns(*older, R"(
        local q = app.presets[2]
        q.slug_uniform = true
        q.slug_top = 4
        q.slug_inside = 3
        assert(q.slug_top == 4 and q.slug_inside == 4 and q.slug_bottom == 4)
    )");
}

TEST_F(PresetScriptTest, PageSizesAreCheckedAgainstTheMarginsAndTheirNames)
{
    // "Custom" names no size and leaves the width at 612, while "A4" is 210 mm, or about 595.28
    // points. A width of 72 is refused because the two margins of 36 would use all of it.
    ExpectRuns(R"(
        p.page_size = "Custom"
        assert(p.page_width == 612)
        p.page_size = "A4"
        assert(math.abs(p.page_width - 595.2756) < 0.001, p.page_width)
        fails(0x770d, function() p.page_size = "Napkin" end)
        fails(0x7711, function() p.page_width = 72 end)
        fails(0x7711, function() p.page_height = 20000 end)
        p.page_height = 500
        assert(p.page_height == 500)
    )");
}

TEST_F(PresetScriptTest, MarginsAndColumnsStayWithinTheirLimits)
{
    // Opposite margins are checked together against the page. On the height of 792, bottom 200
    // with top 600 makes 800 and is refused, while top 500 makes 700 and fits. On the width of
    // 612, left 300 with right 312 leaves nothing and is refused, but right 310 leaves 2 points
    // and is accepted.
    ExpectRuns(R"(
        p.margin_bottom = 200
        fails(0x7711, function() p.margin_top = 600 end)
        fails(0x7711, function() p.margin_left = 1000.5 end)
        p.margin_top = 500
        assert(p.margin_top == 500 and p.margin_bottom == 200)
        -- Left and right share the page's width the same way.
        p.margin_left = 300
        fails(0x7711, function() p.margin_right = p.page_width - 300 end)
        p.margin_right = p.page_width - 302
        assert(p.margin_left == 300 and p.margin_right == p.page_width - 302, p.margin_right)
        fails(0x7711, function() p.column_count = 0 end)
        fails(0x7711, function() p.column_count = 217 end)
        fails(0x7711, function() p.column_gutter = 1441 end)
        p:set{ column_count = 4, column_gutter = 18 }
        assert(p.column_count == 4 and p.column_gutter == 18)
    )");
}

TEST_F(PresetScriptTest, IntentsOutsidePrintAndWebReadAsPrint)
{
    // A script could not store this value by name, so it is set from C++. Reading it gives "print"
    // instead of raising an error.
    Of<IPageSetupPrefs>(1)->SetIntent(2);
    ExpectRuns("assert(p.intent == 'print', p.intent)");
}

TEST_F(PresetScriptTest, TheDefaultNameIsShownTranslatedExceptInsideAMultiPropertyGet)
{
    // A single property read gives the translated name, while `get` with a list of names hands
    // back the stored key.
    ExpectRuns(R"(
        assert(app.presets[1].name == "[Default]", app.presets[1].name)
        local got = app.presets[1]:get{ "name", "page_count" }
        assert(got.name == "kPrSt_DefaultName", got.name)
    )");
}

TEST_F(PresetScriptTest, TheDefaultPresetKeepsItsLockedName)
{
    // Adding `p` in SetUp may have left an undo step. Clearing the history first makes the CanUndo
    // check below speak for the refused rename alone.
    UndoHistory::Clear();
    ExpectRuns(R"(
        local ok, e = pcall(function() app.presets[1].name = "Mine" end)
        assert(not ok and e.code == 0x7701, tostring(e))
        assert(app.presets[1].name == "[Default]" and app.presets["Mine"] == nil, app.presets[1].name)
    )");
    EXPECT_FALSE(UndoHistory::CanUndo());
    EXPECT_EQ(List()->GetNthStyleName(0).GetText(), "kPrSt_DefaultName");
    // Through the list itself the lock holds as well.
    EXPECT_NE(List()->SetNthStyleName(0, VokString("Mine")), kNoError);
    EXPECT_EQ(List()->GetNthStyleName(0).GetText(), "kPrSt_DefaultName");
}

// The page counts tell the two apart: `p` has 4 and `q` has 1, so a duplicate made by looking up
// the name "Same" could come out with 4.
TEST_F(PresetScriptTest, PresetsThatShareANameAreEachTheirOwn)
{
    // Nothing keeps two presets from one name; each method still acts on its own target.
    ExpectRuns(R"(
        local q = app.presets:add{}
        p.name = "Same"
        q.name = "Same"
        p.page_count = 4
        local d = q:duplicate()
        assert(d.page_count == 1, "copied the other preset")
        q.name = "Other"
        assert(p.name == "Same", "renamed the other preset")
        q:delete()
        assert(p.page_count == 4 and app.presets["Other"] == nil)
        d:delete()
    )");
}

TEST_F(PresetScriptTest, ARenamedPresetBecomesTheDefaultByName)
{
    ExpectRuns("p.name = 'Letter Flyer'");
    EXPECT_EQ(List()->GetNthStyleName(1).GetText(), "Letter Flyer");
    InterfacePtr<IDefaultPresetNameData> defaultName(Workspace());
    EXPECT_EQ(defaultName->Get().GetText(), "Letter Flyer");
    // The rename also changed the default name on the workspace, which is not part of the preset,
    // so it is set back here.
    defaultName->Set(VokString("kPrSt_DefaultName"));
}

TEST_F(PresetScriptTest, TheMasterTextFrameFlagIsOneFlagUnderTwoNames)
{
    // The flag is written under one name and read under the other. The first preset stays false,
    // so a copy does not share the flag with its source.
    ExpectRuns(R"(
        assert(p.master_text_frame == false)
        p.master_text_frame = true
        assert(p.primary_text_frame == true and app.presets[1].master_text_frame == false)
    )");
}

} // namespace
