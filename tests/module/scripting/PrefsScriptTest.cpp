/*
 * Runs Lua scripts on the preference objects of a document and of the application, and checks that
 * a set changes what it names, respects its limits and lands on the right level. Each engine built
 * here carries a `fails` helper that checks an error code and that the failing set left no undo
 * step. Some tests also read or prepare values through the C++ preference interfaces, to see
 * fields that the script did not name. Others build engines for older script versions or switch
 * the locale, which they must restore themselves because undo does not cover it.
 */
#include "app/scriptobjects/OpenDocuments.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/locale/WLocaleSetting.h"
#include "host/prefs/Preferences.h"
#include "host/scripting/ScriptErrors.h"
#include "host/utils/IShuffleGateUtils.h"
#include "module/interfaces/IGridPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/IPasteboardPrefs.h"
#include "module/interfaces/ISnapToPrefs.h"
#include "tests/support/ScriptFixture.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

namespace {

/// Scripts on the preference objects of a new document (`doc`, 612 x 792 points, three
/// pages) and of the application.
class PrefsScriptTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        // Replaces the engine of the base fixture by one that knows `fails`. This has to come
        // before the document is created, since `doc` becomes a global of whichever engine runs
        // the next line.
        fEngine = Engine(ScriptInfo::kTov5ScriptVersion);
        ExpectRuns("doc = app.documents:add{ page_count = 3, facing_pages = false }");
    }
    // The application lives through every test: what a test changed of its preferences is
    // undone, and what is not undone the test puts back itself.
    void TearDown() override
    {
        // A failing Undo ends the loop as well, so a step that cannot be taken back does not keep
        // it running for ever.
        while (UndoHistory::CanUndo() && UndoHistory::Undo()) { }
        ScriptTest::TearDown();
    }

    // Builds an engine of the given script version and defines `fails` in it; globals are not
    // shared between engines, so each needs the helper anew. app:undo() returns the name of the
    // step it took back, or nil if there was none. `fails` uses that to look at the top of the
    // history: it undoes, notes the name and redoes, once before and once after the call, and the
    // two names must agree.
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

    static IDataBase* Document() { return OpenDocuments::At(0); }
    // Goes through the document node to reach the document's own preferences, as opposed to the
    // application's, which exist beside them with the same interfaces.
    template <class T> static InterfacePtr<T> DocumentPrefs()
    {
        InterfacePtr<IDocumentNode> node(QueryDocumentNode(Document()));
        return QueryPreferences<T>(node.get());
    }
};

// Every name of the preference objects reads on the application and on a document, and takes
// back the value it read; a page's margins likewise.
TEST_F(PrefsScriptTest, EveryPreferenceNameTakesBackWhatItReads)
{
    // roundTrip reads a value, sets the same value and reads again, so a name fails if its getter
    // and setter disagree about form or range. Lists such as the pasteboard margins are compared
    // element by element, because Lua compares tables by identity. The ruler increments are left
    // out of the main list since they apply only while the unit is custom; likewise
    // column_positions and custom_columns are read on a page, because the document and application
    // margins do not offer them.
    ExpectRuns(R"(
        local names = {
            setup = { "page_size", "page_width", "page_height", "orientation", "facing_pages", "binding",
                "page_count", "start_page_number", "intent", "bleed_uniform", "bleed_top", "bleed_bottom",
                "bleed_inside", "bleed_outside", "slug_uniform", "slug_top", "slug_bottom", "slug_inside",
                "slug_outside", "allow_shuffle", "reshuffle_spreads", "master_text_frame",
                "primary_text_frame", "column_color", "column_direction", "column_guides_locked",
                "margin_color", "oprb", "suol" },
            margins = { "top", "bottom", "left", "right", "column_count", "column_gutter", "column_direction" },
            guide_prefs = { "in_back", "shown", "locked", "view_threshold", "color", "snap" },
            grid_prefs = { "shown", "in_back", "horizontal_spacing", "vertical_spacing",
                "horizontal_subdivisions", "vertical_subdivisions", "color", "snap", "baseline_shown",
                "baseline_increment", "baseline_start", "baseline_view_threshold", "baseline_relative_to",
                "baseline_color" },
            pasteboard_prefs = { "color", "background_color", "bleed_color", "slug_color", "flag",
                "vertical_margin", "margins" },
            view_prefs = { "horizontal_unit", "vertical_unit", "type_unit", "text_size_unit", "print_unit",
                "stroke_unit", "line_unit", "key_increment", "points_per_inch", "ruler_origin",
                "rulers_shown", "frame_edges_shown", "snap_zone" },
        }
        local function same(a, b)
            if type(a) ~= "table" then return a == b end
            if #a ~= #b then return false end
            for i = 1, #a do if a[i] ~= b[i] then return false end end
            return true
        end
        local function roundTrip(o, where, list)
            for _, name in ipairs(list) do
                local value = o[name]
                assert(value ~= nil, where .. "." .. name .. " reads nothing")
                local ok, e = pcall(function() o[name] = value end)
                assert(ok, where .. "." .. name .. ": " .. tostring(ok or e.message))
                assert(same(o[name], value), where .. "." .. name .. " reads back otherwise")
            end
        end
        for level, owner in pairs{ app = app, doc = doc } do
            for object, list in pairs(names) do roundTrip(owner[object], level .. "." .. object, list) end
            -- The custom ruler unit, and its increments while the rulers use it.
            local v = owner.view_prefs
            local h, vu = v.horizontal_unit, v.vertical_unit
            v.horizontal_unit, v.vertical_unit = "custom", "custom"
            roundTrip(v, level .. ".view_prefs", { "horizontal_unit", "horizontal_increment", "vertical_increment" })
            v.horizontal_unit, v.vertical_unit = h, vu
        end
        roundTrip(doc.pages[2].margins, "page.margins", names.margins)
        roundTrip(doc.pages[2].margins, "page.margins", { "column_positions" })
        assert(doc.pages[2].margins.custom_columns == false)
    )");
}

// Six facing pages start as 1 2 2 1. Giving the second spread three pages adds one, which makes 1
// 3 2 1 and seven pages in all. When shuffling comes back on, the result starts with 1 and an
// island of 3 if the switch is true, and is 1 2 2 2 if it is false. The switch is read before
// shuffling is turned on, to show that setting it alone moves no page.
TEST_F(PrefsScriptTest, TheReshuffleSwitchIsKeptUnsavedAndDecidesWhatSwitchingShufflingOnDoes)
{
    // Pages of facing spreads 1 3 2 1 while shuffling is off. Switched on, shuffling keeps the
    // spread of three pages as an island when the switch says so; else the pages are shared out
    // in facing shape.
    ExpectRuns(R"(
        function shape(d)
            local s = ""
            for _, spread in ipairs(d.spreads) do s = s .. #spread.pages .. (spread.island and "i" or "") end
            return s
        end
        for _, keep in ipairs{true, false} do
            local d = app.documents:add{page_count = 6, facing_pages = true}
            d.setup.allow_shuffle = false
            d.setup.reshuffle_spreads = keep
            d.spreads[2].page_count = 3
            assert(shape(d) == "1321" and d.setup.reshuffle_spreads == keep, shape(d))
            d.setup.allow_shuffle = true
            local s = shape(d)
            if keep then assert(s:sub(1, 3) == "13i", s) else assert(s == "1222", s) end
            d:close()
        end
    )");
    // The switch alone is no undo step: it is not saved, and undo could not take it back.
    UndoHistory::Clear();
    ExpectRuns("app.setup.reshuffle_spreads = false\nassert(app.setup.reshuffle_spreads == false)");
    EXPECT_FALSE(UndoHistory::CanUndo());
    // Turning shuffling off is an undoable step of its own, so the history is cleared after it;
    // otherwise CanUndo would be true whatever the next script did.
    ExpectRuns("doc.setup.allow_shuffle = false");
    UndoHistory::Clear();
    ExpectRuns("doc.setup.reshuffle_spreads = false\nassert(doc.setup.reshuffle_spreads == false)");
    EXPECT_FALSE(UndoHistory::CanUndo());
    // Setting the switch leaves no step, so the undo loop in TearDown cannot restore it, least of
    // all on the application, which later tests share.
    ExpectRuns("app.setup.reshuffle_spreads = true\ndoc.setup.reshuffle_spreads = "
               "true\ndoc.setup.allow_shuffle = true");
}

TEST_F(PrefsScriptTest, GuidePrefsAreReadAndSetOnTheirOwnLevel)
{
    // Each set must leave the neighbouring fields as they were, so the flags are read first and
    // compared after `shown` is toggled. The snap checks go in both directions: the document's
    // value does not follow the application's, and the application's is put back at the end.
    ExpectRuns(R"(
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
        local appSnap = app.guide_prefs.snap
        app.guide_prefs.snap = not appSnap
        assert(app.guide_prefs.snap == not appSnap and g.snap == false)
        app.guide_prefs.snap = appSnap
    )");
    // The limits are 5 and 4000. The values miss them by a millionth or a thousandth, which is
    // more than the rounding error that a later test expects to be forgiven (4.99999999 counts as
    // 5).
    for (const char* statement : {"doc.guide_prefs.view_threshold = 4.999999",
             "doc.guide_prefs.view_threshold = 4000.001", "app.guide_prefs.view_threshold = 0"})
        ExpectRuns(std::string("fails(") + std::to_string(kScriptBadValueError) + ", function() " + statement
            + " end)");
}

TEST_F(PrefsScriptTest, AColourThatNamesNoSwatchIsAnErrorAndChangesNothing)
{
    const DocumentBytes before = StoredBytes(*Document());
    // Both a name that matches no swatch and a number in place of a name give the same parameter
    // error. The objects share no single setter name, so each colour property that takes a swatch
    // is tried where it lives.
    for (const char* statement : {"doc.guide_prefs.color = 'Nothing'", "doc.grid_prefs.color = 'Nothing'",
             "doc.grid_prefs.baseline_color = 'Nothing'", "doc.pasteboard_prefs.bleed_color = 'Nothing'",
             "doc.setup.column_color = 'Nothing'", "doc.setup.margin_color = 12"})
        ExpectRuns(std::string("fails(") + std::to_string(kScriptBadParameterError) + ", function() "
            + statement + " end)");
    EXPECT_EQ(StoredBytes(*Document()), before);
}

TEST_F(PrefsScriptTest, PasteboardSetsKeepWhatTheyDoNotName)
{
    InterfacePtr<IPasteboardPrefs> prefs = DocumentPrefs<IPasteboardPrefs>();
    ASSERT_TRUE(prefs);
    // A pair of margins is horizontal first, vertical second. The horizontal one may be negative,
    // as -30 shows, while a negative vertical one is refused further down. A single number is not
    // a shorthand for both: it sets the vertical margin to 40 and puts the horizontal one to -1,
    // which the interface reads confirm.
    ExpectRuns(R"(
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
    // A list must have exactly two lengths; a third is a fault of form, hence the parameter error,
    // whereas a negative vertical margin has the right form and is a value error.
    ExpectRuns("fails(" + std::to_string(kScriptBadParameterError)
        + ", function() doc.pasteboard_prefs.margins = {1, 2, 3} end)");
    for (const char* statement :
        {"doc.pasteboard_prefs.vertical_margin = -0.5", "doc.pasteboard_prefs.margins = {0, -1}"})
        ExpectRuns(std::string("fails(") + std::to_string(kScriptBadValueError) + ", function() " + statement
            + " end)");
}

TEST_F(PrefsScriptTest, GridSetsChangeOneFieldAndRefuseValuesOutOfRange)
{
    InterfacePtr<IGridPrefs> grid = DocumentPrefs<IGridPrefs>();
    ASSERT_TRUE(grid);
    // These fields are not named by the script below. They are read beforehand so that a set which
    // rewrote the whole preference from defaults would be noticed.
    const VokReal horizontal = grid->GetHorizontalSpacing();
    const int32 vSub = grid->GetVerticalSubdivisions();
    const bool16 inBack = grid->GetInBack();
    const UID color = grid->GetColor().GetUID();
    ExpectRuns(R"(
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
    // The script gave "1in", which is stored as 72 points.
    EXPECT_EQ(grid->GetVerticalSpacing(), 72);
    EXPECT_EQ(grid->GetHorizontalSpacing(), horizontal);
    EXPECT_EQ(grid->GetVerticalSubdivisions(), vSub);
    EXPECT_EQ(grid->GetInBack(), inBack);
    EXPECT_EQ(grid->GetColor().GetUID(), color);
    EXPECT_EQ(grid->GetHorizontalSubdivisions(), 1000);
    // Several values lie just past ones the script above could set: an increment of 1, a start of
    // 0 and 1000 subdivisions are accepted, while 0.5, -1 and 1001 are not.
    for (const char* statement :
        {"g.baseline_increment = 0.5", "g.baseline_start = -1", "g.baseline_view_threshold = 4",
            "g.baseline_view_threshold = 4001", "g.horizontal_subdivisions = 0",
            "g.vertical_subdivisions = 1001", "g.horizontal_spacing = 0.005"})
        ExpectRuns(std::string("local g = doc.grid_prefs fails(") + std::to_string(kScriptBadValueError)
            + ", function() " + statement + " end)");
}

// A value a rounding error beyond a limit is taken as the limit itself, so that what a set
// stored reads back in range and can be set again.
TEST_F(PrefsScriptTest, ARoundingErrorBeyondALimitIsStoredAsTheLimit)
{
    // Each given value is 0.00000001 outside its limit; 4000.00000001, for example, must read back
    // as exactly 4000. The comparison is by equality, so a value that is merely close fails, and
    // the message prints 17 digits because fewer would hide the difference. Setting the value just
    // read must then succeed.
    ExpectRuns(R"(
        for _, row in ipairs{
            { doc.grid_prefs, "horizontal_spacing", 0.00999999, 0.01 },
            { doc.grid_prefs, "baseline_view_threshold", 4000.00000001, 4000 },
            { doc.guide_prefs, "view_threshold", 4000.00000001, 4000 },
            { app.guide_prefs, "view_threshold", 4.99999999, 5 },
            { doc.margins, "column_gutter", 1440.00000001, 1440 },
            { doc.view_prefs, "key_increment", 0.00099999, 0.001 },
        } do
            local prefs, name, given, limit = table.unpack(row)
            prefs[name] = given
            assert(prefs[name] == limit, name .. " reads " .. string.format("%.17g", prefs[name]))
            prefs[name] = prefs[name]
        end
    )");
}

TEST_F(PrefsScriptTest, PageSetupSetsGoThroughTheSetupCommandAndKeepTheRest)
{
    InterfacePtr<IPageSetupPrefs> setup = DocumentPrefs<IPageSetupPrefs>();
    ASSERT_TRUE(setup);
    // The script never mentions the pixel scale. Uneven values are put in beforehand, so the reads
    // after the script show whether the setup command carried them along.
    setup->SetPixelScale({2.0, 3.0});
    // Landscape exchanges the sides of the 612 x 792 page, and A5 is then applied in that
    // orientation. A `set` of several properties is one step named after the first, bleed_uniform,
    // so one undo restores the uniform flag and the top bleed together. 2mm comes to 2 / 25.4 *
    // 72, about 5.67 points. The page count differs by way of reading: 5 on its own, but 1 when
    // read together with page_size. The application's count of 4 is separate from the document's
    // 5.
    ExpectRuns(R"(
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
        local both = s:get{ "page_count", "page_size" }
        assert(both.page_count == 1 and both.page_size == "A5", "read among several properties, the count is 1")
        s.binding = "right_to_left"
        assert(s.binding == "right_to_left")
        s.intent = "web"
        assert(s.intent == "web")
        app.setup.page_count = 4
        assert(app.setup.page_count == 4 and s.page_count == 5)
    )");
    EXPECT_EQ(setup->GetHorizontalPixelScale(), 2.0) << "a set keeps the pixel scale";
    EXPECT_EQ(setup->GetVerticalPixelScale(), 3.0);

    struct Case {
        const char* statement;
        ErrorCode code;
    };
    // The first rows have the right type but lie out of range; 1000000, for example, is one more
    // than the start page number accepted above. The rest cannot be converted at all. Numbers do
    // not stand in for booleans here, so 2 and 0 are refused, and neither does the text 'yes'.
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
        ExpectRuns("fails(" + std::to_string(c.code) + ", function() " + c.statement + " end)");
}

TEST_F(PrefsScriptTest, InGatedLocalesOnlyDocumentsWithTheFeatureChangeTheirPageShapeOneByOne)
{
    // The locale is set for the whole process, not for the document, so the present one is kept to
    // be put back at the end.
    const VokLocaleId locale = WLocaleSetting::GetLocale();
    WLocaleSetting::SetLocale({locale.featureSet, kVariantNone, locale.language});
    // With the document's feature still on, a single side can be changed even in this locale,
    // which shows that the refusals below come from switching it off.
    ExpectRuns("doc.setup.page_width = 500");
    InterfacePtr<IDocFeatureGateData>(Document(), Document()->GetRootUID())->SetEnabled(kFalse);
    // Width, orientation and facing pages are refused when set alone, but width and height given
    // together pass. The application's setup has no such restriction for this engine's script
    // version.
    ExpectRuns(R"(
        fails(0x7701, function() doc.setup.page_width = 400 end)
        fails(0x7701, function() doc.setup.orientation = "landscape" end)
        fails(0x7701, function() doc.setup.facing_pages = true end)
        doc.setup:set{ page_width = 400, page_height = 700 }
        app.setup.page_width = 400
        assert(doc.setup.page_width == 400 and app.setup.page_width == 400)
    )");
    // For a version 3 script the restriction covers the application too. The same statement
    // succeeds once the locale is back, so it is the locale and not the statement that is refused.
    std::unique_ptr<LuaEngine> old = Engine(ScriptInfo::kTov3ScriptVersion);
    ExpectRuns(*old, "fails(0x7701, function() app.setup.facing_pages = true end)");
    WLocaleSetting::SetLocale(locale);
    ExpectRuns(*old, "app.setup.facing_pages = true");
}

TEST_F(PrefsScriptTest, LayoutColumnAndMarginSettingsOfTheSetupKeepWhatTheyDoNotName)
{
    // Some properties are second names for one stored value: primary_text_frame also reads as
    // master_text_frame, and the column direction of the setup is the one the document's margins
    // report. Each later assertion looks again at something set before, so a set that wrote back
    // stale or default neighbours would fail.
    ExpectRuns(R"(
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
        s.oprb = true
        s.suol = true
        assert(s.oprb and s.suol and not app.setup.oprb and not app.setup.suol, "each level has its own flags")
        assert(app:undo() == "Set suol" and not s.suol and s.oprb) app:redo()
        app.setup.oprb = true
        assert(app.setup.oprb)
    )");
}

TEST_F(PrefsScriptTest, PageMarginsAndColumnsAreThePagesOwnAfterASet)
{
    // Margins of 36 leave 612 - 72 = 540 points across. Three columns with two gutters of 12 are
    // (540 - 24) / 3 = 172 wide, which gives the edges 0, 172, 184, 356, 368, 540. This is why the
    // left margin goes back to 36 before the columns are set. Edges 0, 100, 112, 212 make two
    // columns of 100 and do not count as custom; moving the last to 250 makes widths of 100 and
    // 138, which do. Top and bottom must leave at least one point of the 792.
    ExpectRuns(R"(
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
    // Edges come in pairs, so three of them, or none, are a fault of form, while 100 followed by
    // 90 has the right form and the wrong order. Reading custom_columns or column_positions on the
    // margins of the document or the application raises an error and does not yield nil.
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
        ExpectRuns("fails(" + std::to_string(c.code) + ", function() " + c.statement + " end)");
    // One row above gave a valid top of 10 along with a column count of 0. The top must still be
    // 36, so the values are checked before the first of them is stored.
    ExpectRuns("assert(doc.pages[1].margins.top == 36, 'a failing set of several changes nothing')");
}

// Before version 3 column edges are plain numbers; a version-3 script gives them so among
// several properties, and may give lengths with a unit alone.
TEST_F(PrefsScriptTest, ColumnPositionsTakeLengthsWithAUnitFromVersionThree)
{
    struct Case {
        FormatID version;
        bool single;
        bool several;
    };
    // `single` says whether a list with units is taken when column_positions is set alone,
    // `several` whether it is taken in a set with other properties. Version 2 takes neither,
    // version 3 the first and version 5 both.
    const Case cases[] = {
        {ScriptInfo::kTov2ScriptVersion, false, false},
        {ScriptInfo::kTov3ScriptVersion, true, false},
        {ScriptInfo::kTov5ScriptVersion, true, true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<LuaEngine> engine = Engine(c.version);
        engine->SetGlobalObject("doc", InterfacePtr<IScript>(Document(), Document()->GetRootUID()).get());
        // Wraps the statement in `fails` when the version should refuse it and passes it through
        // unchanged when it should not, so one script text serves all three rows.
        auto expect = [](bool taken, const char* statement) {
            return std::string(taken ? "" : "fails(0x770d, function() ") + statement + (taken ? "" : " end)");
        };
        // The last set uses plain numbers and must work in each version. Its columns are 90 and
        // 148 wide, so they also read as custom.
        ExpectRuns(*engine,
            "local m = doc.pages[1].margins\n"
                + expect(c.single, "m.column_positions = { 0, '100pt', 112, 212 }") + "\n"
                + expect(c.several, "m:set{ top = 36, column_positions = { 0, '1in', 84, 200 } }") + "\n"
                + "m.column_positions = { 0, 90, 102, 250 }\n"
                + "assert(m.column_positions[4] == 250 and m.custom_columns == true)");
    }
}

TEST_F(PrefsScriptTest, DocumentMarginsAreCheckedAgainstTheDocumentsOwnPageHeight)
{
    // On the page 400 high, 200 + 200 leaves nothing and is refused, while 199 + 200 leaves one
    // point and passes. After the other document grows to 1000, a sum of 900 is accepted for it,
    // which it would not be if the application's page height were used.
    ExpectRuns(R"(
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

TEST_F(PrefsScriptTest, ViewPrefsTakeUnitsTheyServeAndValuesInRange)
{
    InterfacePtr<ISnapToPrefs> snap = DocumentPrefs<ISnapToPrefs>();
    ASSERT_TRUE(snap);
    // Puts a fraction into the preference through the interface, so that the script's read shows
    // the truncation: 4.9 comes out as 4, not 5.
    snap->SetSnapZone(4.9);
    // stroke_unit and line_unit are checked across each other: picas set under the first name is
    // read under the second. The application's vertical unit and ruler origin are read after the
    // document's were changed, to show that they stayed at points and spread.
    ExpectRuns(R"(
        local v = doc.view_prefs
        assert(v.snap_zone == 4, "the zone is truncated: " .. v.snap_zone)
        v.snap_zone = 36
        v.vertical_unit = "millimeters"
        v.stroke_unit = "picas"
        v.text_size_unit = "pixels"
        assert(v.text_size_unit == "pixels")
        assert(v.vertical_unit == "millimeters" and v.line_unit == "picas" and app.view_prefs.vertical_unit == "points")
        v.key_increment = 0.001
        v.points_per_inch = 72
        v.ruler_origin = "page"
        assert(v.ruler_origin == "page" and app.view_prefs.ruler_origin == "spread")
        v.rulers_shown = false
        assert(app:undo() == "Set rulers_shown") app:redo()
        v.rulers_shown = false -- as it is: no command, no step
        assert(app:undo() == "Set rulers_shown") app:redo()
        v.frame_edges_shown = false
        assert(v.frame_edges_shown == false)
    )");
    struct Case {
        const char* statement;
        ErrorCode code;
    };
    // A number is refused as a ruler unit here, although a version 1 script may give one. The
    // units also differ in what they serve: type_unit refuses both inches and custom, but with
    // different codes. horizontal_increment cannot be read at this point because the horizontal
    // unit is not custom.
    const Case cases[] = {
        {"doc.view_prefs.snap_zone = 0", kScriptBadValueError},
        {"doc.view_prefs.snap_zone = 37", kScriptBadValueError},
        {"doc.view_prefs.points_per_inch = 59", kScriptBadValueError},
        {"doc.view_prefs.points_per_inch = 81", kScriptBadValueError},
        {"doc.view_prefs.key_increment = 0.0005", kScriptBadValueError},
        {"doc.view_prefs.horizontal_unit = 12", kScriptBadParameterError},
        {"doc.view_prefs.type_unit = 'inches'", kGenericFailure},
        {"doc.view_prefs.type_unit = 'custom'", kScriptBadParameterError},
        {"doc.view_prefs.stroke_unit = 'custom'", kScriptBadParameterError},
        {"local x = doc.view_prefs.horizontal_increment", kScriptInapplicablePropertyError},
    };
    for (const Case& c : cases)
        ExpectRuns("fails(" + std::to_string(c.code) + ", function() " + c.statement + " end)");
}

TEST_F(PrefsScriptTest, OldScriptsGiveTheCustomRulerUnitAsItsIncrement)
{
    std::unique_ptr<LuaEngine> old = Engine(ScriptInfo::kTov1ScriptVersion);
    old->SetGlobalObject("doc", InterfacePtr<IScript>(Document(), Document()->GetRootUID()).get());
    // For a version 1 script a number makes the unit custom with that increment, and the unit then
    // reads as the number itself. An increment of 3 is refused as out of range. The horizontal and
    // vertical units are independent, so the vertical one still reads points, and type_unit does
    // not take a number.
    ExpectRuns(*old, R"(
        local v = doc.view_prefs
        v.horizontal_unit = 12
        assert(v.horizontal_unit == 12, "the custom unit reads as its increment")
        assert(v.vertical_unit == "points")
        fails(0x7711, function() v.horizontal_unit = 3 end)
        fails(0x770d, function() v.type_unit = 12 end)
    )");
    // The fixture's own engine now looks at the same document. It sees the unit and the increment
    // of 12 as two properties. vertical_increment is refused because the old script made just the
    // horizontal unit custom.
    ExpectRuns(R"(
        local v = doc.view_prefs
        assert(v.horizontal_unit ~= "points" and v.horizontal_increment == 12)
        v.horizontal_increment = 24
        fails(0x7711, function() v.horizontal_increment = 300 end)
        fails(0x7797, function() v.vertical_increment = 24 end)
    )");
}

TEST_F(PrefsScriptTest, InSomeLocalesADocumentsViewSettingIsAlsoTheApplications)
{
    const VokLocaleId locale = WLocaleSetting::GetLocale();
    WLocaleSetting::SetLocale({locale.featureSet, kVariantWithoutMediaSizes, locale.language});
    // In this locale a single set on the document writes the application's value as well, so both
    // read 2. A set of several properties stays with the document: it goes to 3 while the
    // application keeps 2. The last set is made on the application itself and must stick at 5.
    ExpectRuns(R"(
        doc.view_prefs.key_increment = 2
        assert(doc.view_prefs.key_increment == 2 and app.view_prefs.key_increment == 2)
        doc.view_prefs:set{ key_increment = 3, points_per_inch = 70 }
        assert(doc.view_prefs.key_increment == 3 and app.view_prefs.key_increment == 2, "several at once: the document's only")
        app.view_prefs:set{ key_increment = 5, points_per_inch = 70 }
        assert(app.view_prefs.key_increment == 5, "the application's own set is not lost")
    )");
    WLocaleSetting::SetLocale(locale);
    // With the former locale back, the document's set no longer reaches the application, which
    // keeps the 5 it was given above.
    ExpectRuns(R"(
        doc.view_prefs.key_increment = 4
        assert(app.view_prefs.key_increment == 5)
    )");
}

} // namespace
