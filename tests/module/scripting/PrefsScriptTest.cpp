#include "adapters/lua/LuaEngine.h"
#include "app/scriptobjects/OpenDocuments.h"
#include "host/document/IDocumentNode.h"
#include "host/prefs/Preferences.h"
#include "host/scripting/ScriptErrors.h"
#include "module/interfaces/IGridPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/IPasteboardPrefs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

namespace {

/// Scripts on the preference objects of a new document (`doc`, 612 x 792 points, three
/// pages) and of the application.
class PrefsScriptTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fEngine = Engine(ScriptInfo::kTov5ScriptVersion);
        Run("doc = app.documents:add{ page_count = 3, facing_pages = false }");
    }
    void TearDown() override
    {
        fEngine.reset();
        OpenDocuments::CloseAll();
        AppTest::TearDown();
    }

    static std::unique_ptr<LuaEngine> Engine(FormatID version)
    {
        auto engine = std::make_unique<LuaEngine>(version);
        // fails(code, f): f raises the script error code, and changes nothing that undo could take back.
        engine->RunString(R"(
            function fails(code, f)
                local before = app:undo()
                if before then app:redo() end
                local ok, e = pcall(f)
                assert(not ok, "expected error " .. code)
                assert(e.code == code, "expected " .. code .. ", got " .. tostring(e.code) .. ": " .. e.message)
                local after = app:undo()
                if after then app:redo() end
                assert(after == before, "a failing set left a step")
            end
        )",
            "=prelude");
        return engine;
    }

    void Run(const std::string& source, LuaEngine* engine = nullptr)
    {
        const ScriptRunResult result = (engine ? engine : fEngine.get())->RunString(source, "=test");
        EXPECT_TRUE(result.ok) << source << "\n  -> " << result.text;
    }

    static IDataBase* Document() { return OpenDocuments::At(0); }
    template <class T> static InterfacePtr<T> DocumentPrefs()
    {
        InterfacePtr<IDocumentNode> node(QueryDocumentNode(Document()));
        return QueryPreferences<T>(node.get());
    }

    std::unique_ptr<LuaEngine> fEngine;
};

TEST_F(PrefsScriptTest, GuidePrefsAreReadAndSetOnTheirOwnLevel)
{
    Run(R"(
        local g = doc.guide_prefs
        local shown, locked, back = g.shown, g.locked, g.in_back
        g.view_threshold = 5
        assert(g.view_threshold == 5, "percent in and out: " .. g.view_threshold)
        g.shown = not shown
        assert(g.shown == not shown and g.locked == locked and g.in_back == back and g.view_threshold == 5)
        g.color = "Red"
        assert(g.color == "Red" and app.guide_prefs.color ~= "Red", "the document's, not the application's")
        g.snap = false
        assert(g.snap == false)
        app.guide_prefs.snap = true
        assert(app.guide_prefs.snap == true and g.snap == false)
    )");
    for (const char* statement : {"doc.guide_prefs.view_threshold = 4.999999",
             "doc.guide_prefs.view_threshold = 4000.001", "app.guide_prefs.view_threshold = 0"})
        Run(std::string("fails(") + std::to_string(kScriptBadValueError) + ", function() " + statement
            + " end)");
}

TEST_F(PrefsScriptTest, AColourThatNamesNoSwatchIsAnErrorAndChangesNothing)
{
    const StoredDocument before = StoredBytes(*Document());
    for (const char* statement : {"doc.guide_prefs.color = 'Nothing'", "doc.grid_prefs.color = 'Nothing'",
             "doc.grid_prefs.baseline_color = 'Nothing'", "doc.pasteboard_prefs.bleed_color = 'Nothing'",
             "doc.setup.column_color = 'Nothing'", "doc.setup.margin_color = 12"})
        Run(std::string("fails(") + std::to_string(kScriptBadParameterError) + ", function() " + statement
            + " end)");
    EXPECT_EQ(StoredBytes(*Document()), before);
}

TEST_F(PrefsScriptTest, PasteboardSetsKeepWhatTheyDoNotName)
{
    InterfacePtr<IPasteboardPrefs> prefs = DocumentPrefs<IPasteboardPrefs>();
    ASSERT_TRUE(prefs);
    Run(R"(
        local p = doc.pasteboard_prefs
        p.flag = true
        assert(app:undo() == "Set flag") app:redo()
        p.flag = true -- as it is: no command, no step
        assert(app:undo() == "Set flag", "setting the current flag adds no step") app:redo()
        local background = p.background_color
        p.color = "Green"
        p.vertical_margin = 0
        assert(p.flag == true, "a colour or margin set keeps the flag")
        assert(p.color == "Green" and p.background_color == background)
        p.margins = { 10, 20 }
        assert(p.margins[1] == 10 and p.margins[2] == 20)
        p.margins = { -30, 24 }
        assert(p.margins[1] == -30 and p.vertical_margin == 24 and p.color == "Green")
        p.margins = 40
    )");
    VokReal horizontal = 0, vertical = 0;
    prefs->GetPasteboardMargins(&horizontal, &vertical);
    EXPECT_EQ(horizontal, -1.0) << "one length is the second margin and resets the first";
    EXPECT_EQ(vertical, 40);
    EXPECT_EQ(prefs->GetPasteboardFlag(), kTrue);
    Run("fails(" + std::to_string(kScriptBadParameterError)
        + ", function() doc.pasteboard_prefs.margins = {1, 2, 3} end)");
    for (const char* statement :
        {"doc.pasteboard_prefs.vertical_margin = -0.5", "doc.pasteboard_prefs.margins = {0, -1}"})
        Run(std::string("fails(") + std::to_string(kScriptBadValueError) + ", function() " + statement
            + " end)");
}

TEST_F(PrefsScriptTest, GridSetsChangeOneFieldAndRefuseValuesOutOfRange)
{
    InterfacePtr<IGridPrefs> grid = DocumentPrefs<IGridPrefs>();
    ASSERT_TRUE(grid);
    const VokReal horizontal = grid->GetHorizontalSpacing();
    const int32 vSub = grid->GetVerticalSubdivisions();
    const bool16 inBack = grid->GetInBack();
    const UID color = grid->GetColor().GetUID();
    Run(R"(
        local g = doc.grid_prefs
        g.vertical_spacing = "1in"
        g.baseline_view_threshold = 75
        assert(g.baseline_view_threshold == 75)
        g.baseline_relative_to = "margin"
        assert(g.baseline_relative_to == "margin")
        g.baseline_increment = 1
        g.baseline_start = 0
        g.horizontal_subdivisions = 1000
        g.snap = true
        assert(g.snap == true and app.grid_prefs.snap == false, "the application keeps its own")
    )");
    EXPECT_EQ(grid->GetVerticalSpacing(), 72);
    EXPECT_EQ(grid->GetHorizontalSpacing(), horizontal);
    EXPECT_EQ(grid->GetVerticalSubdivisions(), vSub);
    EXPECT_EQ(grid->GetInBack(), inBack);
    EXPECT_EQ(grid->GetColor().GetUID(), color);
    EXPECT_EQ(grid->GetHorizontalSubdivisions(), 1000);
    for (const char* statement :
        {"g.baseline_increment = 0.5", "g.baseline_start = -1", "g.baseline_view_threshold = 4",
            "g.baseline_view_threshold = 4001", "g.horizontal_subdivisions = 0",
            "g.vertical_subdivisions = 1001", "g.horizontal_spacing = 0.005"})
        Run(std::string("local g = doc.grid_prefs fails(") + std::to_string(kScriptBadValueError)
            + ", function() " + statement + " end)");
}

TEST_F(PrefsScriptTest, PageSetupSetsGoThroughTheSetupCommandAndKeepTheRest)
{
    InterfacePtr<IPageSetupPrefs> session = QuerySessionPreferences<IPageSetupPrefs>();
    ASSERT_TRUE(session);
    session->SetPixelScale({2.0, 3.0});
    Run(R"(
        local s = doc.setup
        s.orientation = "landscape"
        assert(s.page_width == 792 and s.page_height == 612 and s.orientation == "landscape")
        assert(app:undo() == "Set orientation" and s.page_width == 612) app:redo()
        s.page_size = "A5"
        assert(s.page_size == "A5" and s.orientation == "landscape", "a named size keeps the orientation")
        s.page_size = "Custom" -- the custom size's name changes nothing
        assert(s.page_size == "A5")
        s:set{ bleed_uniform = false, bleed_top = 3, bleed_inside = "2mm" }
        assert(s.bleed_top == 3 and math.abs(s.bleed_inside - 2 / 25.4 * 72) < 1e-9 and s.bleed_bottom == 0)
        assert(app:undo() == "Set bleed_uniform" and s.bleed_top == 0 and s.bleed_uniform) app:redo()
        s.slug_bottom = 0
        s.slug_uniform = false
        s.slug_outside = 12
        assert(s.slug_outside == 12 and s.slug_top == 0 and s.bleed_top == 3)
        s.start_page_number = 999999
        s.page_count = 5
        assert(#doc.pages == 5 and s.page_count == 5)
        s.binding = "right_to_left"
        assert(s.binding == "right_to_left")
        s.intent = "web"
        assert(s.intent == "web")
        app.setup.page_count = 4
        assert(app.setup.page_count == 4 and s.page_count == 5)
    )");
    EXPECT_EQ(session->GetHorizontalPixelScale(), 2.0) << "a set keeps the pixel scale";
    EXPECT_EQ(session->GetVerticalPixelScale(), 3.0);

    struct Case {
        const char* statement;
        ErrorCode code;
    };
    const Case cases[] = {
        {"doc.setup.bleed_top = -0.5", kScriptBadValueError},
        {"doc.setup.slug_inside = -0.5", kScriptBadValueError},
        {"doc.setup.page_count = 0", kScriptBadValueError},
        {"doc.setup.page_count = 10000", kScriptBadValueError},
        {"doc.setup.start_page_number = 1000000", kScriptBadValueError},
        {"doc.setup.page_width = 0.5", kScriptBadValueError},
        {"doc.setup.page_height = 20000", kScriptBadValueError},
        {"doc.setup.page_size = 'No such size'", kScriptBadParameterError},
        // A value that does not convert is an error, not a default.
        {"doc.setup.start_page_number = 'one'", kScriptBadParameterError},
        {"doc.setup.facing_pages = 2", kScriptBadParameterError},
        {"doc.setup.bleed_uniform = 'yes'", kScriptBadParameterError},
        {"doc.setup.slug_uniform = 0", kScriptBadParameterError},
        {"doc.setup.binding = true", kScriptBadParameterError},
        {"doc.setup.column_direction = 1", kScriptBadParameterError},
    };
    for (const Case& c : cases)
        Run("fails(" + std::to_string(c.code) + ", function() " + c.statement + " end)");
}

TEST_F(PrefsScriptTest, LayoutColumnAndMarginSettingsOfTheSetupKeepWhatTheyDoNotName)
{
    Run(R"(
        local s = doc.setup
        s.reshuffle_spreads = true
        s.allow_shuffle = false
        assert(s.allow_shuffle == false and s.reshuffle_spreads == true)
        s.primary_text_frame = true
        assert(s.master_text_frame == true, "the two names are one flag")
        s.column_color = "Blue"
        s.column_guides_locked = not s.column_guides_locked
        s.column_direction = "vertical"
        assert(s.column_color == "Blue" and s.column_direction == "vertical")
        assert(doc.margins.column_direction == "vertical")
        s.margin_color = "Teal"
        assert(s.margin_color == "Teal" and app.setup.margin_color ~= "Teal")
    )");
}

TEST_F(PrefsScriptTest, PageMarginsAndColumnsAreThePagesOwnAfterASet)
{
    Run(R"(
        local m = doc.pages[2].margins
        local before = doc.pages[1].margins.left
        m.top = 300
        assert(m.top == 300 and m.bottom == 36 and m.left == before, "one margin, the others as they were")
        m:set{ top = 300, bottom = 491 }  -- 300 + 491 + 1 = 792
        fails(0x7711, function() m:set{ top = 300, bottom = 492 } end)
        fails(0x7711, function() m.left = -0.5 end)
        m.left = 400  -- left and right are not checked against the width
        m.left = 36
        m.column_count = 3
        local e = m.column_positions
        assert(#e == 6 and e[1] == 0 and e[2] == 172 and e[3] == 184 and e[6] == 540, table.concat(e, ","))
        assert(m.custom_columns == false)
        m.column_positions = { 0, 100, 112, 212 }
        assert(#m.column_positions == 4 and m.custom_columns == false)
        m.column_positions = { 0, 100, 112, 250 }
        assert(m.column_positions[4] == 250 and m.custom_columns == true)
        m.column_direction = "vertical"
        assert(m.column_direction == "vertical" and m.custom_columns == false, "re-spaced evenly down the page")
        m.column_gutter = 24
        assert(m.column_gutter == 24 and doc.pages[1].margins.column_gutter ~= 24)
        assert(doc.pages[1].margins.top == 36, "another page keeps its margins")
    )");
    struct Case {
        const char* statement;
        ErrorCode code;
    };
    const Case cases[] = {
        {"doc.pages[1].margins.column_count = 0", kScriptBadValueError},
        {"doc.pages[1].margins.column_count = 217", kScriptBadValueError},
        {"doc.pages[1].margins.column_gutter = 1441", kScriptBadValueError},
        {"doc.pages[1].margins.column_positions = {0, 100, 112}", kScriptBadParameterError},
        {"doc.pages[1].margins.column_positions = {}", kScriptBadParameterError},
        {"doc.pages[1].margins.column_positions = {0, 100, 90, 200}", kScriptBadValueError},
        {"doc.pages[1].margins:set{ top = 10, column_count = 0 }", kScriptBadValueError},
        {"doc.pages[1].margins.custom_columns = true", kScriptReadOnlyPropertyError},
        {"local x = doc.margins.custom_columns", kScriptInapplicablePropertyError},
        {"local x = app.margins.column_positions", kScriptInapplicablePropertyError},
    };
    for (const Case& c : cases)
        Run("fails(" + std::to_string(c.code) + ", function() " + c.statement + " end)");
    Run("assert(doc.pages[1].margins.top == 36, 'a failing set of several changes nothing')");
}

TEST_F(PrefsScriptTest, DocumentMarginsAreCheckedAgainstTheDocumentsOwnPageHeight)
{
    Run(R"(
        local small = app.documents:add{ page_width = 300, page_height = 400 }
        assert(small.setup.page_height == 400)
        fails(0x7711, function() small.margins:set{ top = 200, bottom = 200 } end)
        small.margins:set{ top = 199, bottom = 200 }
        assert(small.margins.top == 199)
        doc.setup.page_height = 1000
        doc.margins:set{ top = 500, bottom = 400 }  -- more than the application's 792
        assert(doc.margins.top == 500 and app.margins.top ~= 500)
        app.margins.column_count = 4
        assert(app.margins.column_count == 4 and doc.margins.column_count ~= 4)
    )");
}

} // namespace
