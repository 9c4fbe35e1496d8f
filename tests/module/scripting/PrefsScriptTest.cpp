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

} // namespace
