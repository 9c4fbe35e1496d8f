/*
 * Runs short Lua scripts against the pages of one document and checks what their properties read,
 * accept and refuse. The fixture leaves the document in the Lua global `doc` and an empty undo
 * history, so each test counts steps from zero. An accepted set is judged by reading the property
 * back and counting undo steps, a refused one by its error code and by comparing the document's
 * stored bytes before and after. Tests for older script versions swap the engine and hand `doc`
 * over again.
 */
#include "app/scriptobjects/OpenDocuments.h"
#include "host/db/Transaction.h"
#include "host/prefs/Preferences.h"
#include "host/scripting/ScriptErrors.h"
#include "host/sections/IPageNumberingPrefs.h"
#include "tests/support/ScriptFixture.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

namespace {

/// A facing-pages document of five A5 pages, [|1] [2|3] [4|5], reached by scripts as `doc`.
class PageScriptPropertiesTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        // `doc` is assigned without `local` because each ExpectRuns call is a separate script, and
        // later ones must still see it.
        ExpectRuns("doc = app.documents:add{page_size = 'A5', page_count = 5, facing_pages = true}");
        // Drops whatever creating the document recorded; the step counts start at 0 and the
        // refusal test expects nothing to undo.
        UndoHistory::Clear();
    }
    IDataBase* Document() const { return OpenDocuments::At(0); }
};

// A5 in points.
constexpr const char* kSizes = "local w, h = 148 / 25.4 * 72, 210 / 25.4 * 72\n"
                               "local function near(a, b) return math.abs(a - b) < 1e-6 end\n";

TEST_F(PageScriptPropertiesTest, PagesReadTheirPlaceNameSideAndBounds)
{
    // Page 3 is the right half of [2|3], so its index in the spread is 2 and its document index 3.
    // Bounds come as top, left, bottom, right: with w about 419.5 and h about 595.3 points the
    // page reads 0, 419.5, 595.3, 839. The left page starts one width earlier, so the two
    // geometric left edges differ by b[2]. Through `get` with a second property, bounds switch to
    // the coordinates of geometric_bounds.
    ExpectRuns(std::string(kSizes) + R"(
        local p = doc.pages[3]
        assert(p.index == 2 and p.document_index == 3 and p.name == "3")
        local sides = ""
        for _, q in ipairs(doc.pages) do sides = sides .. q.side:sub(1, 1) end
        assert(sides == "rlrlr", sides)
        -- Bounds are measured from the spread's top-left; geometric bounds are spread coordinates.
        local b, g = p.bounds, p.geometric_bounds
        assert(near(b[1], 0) and near(b[2], w) and near(b[3], h) and near(b[4], 2 * w), table.concat(b, " "))
        assert(near(g[3] - g[1], h) and near(g[4] - g[2], w))
        local left = doc.pages[2].geometric_bounds
        assert(near(g[2] - left[2], b[2]), "the same page, measured from another origin")
        -- Read with other properties, bounds are plain spread coordinates.
        local both = p:get{"bounds", "name"}
        assert(near(both.bounds[2], g[2]) and both.name == "3")
        local m = p.transform
        assert(#m == 6 and m[1] == 1 and m[4] == 1)
        assert(p.resolution == 72.0 and p.color_label == "master" and p.optional == false)
        assert(p.section == doc.sections[1] and p.prefixed_section == doc.sections[1])
        local n = p.numbering
        assert(#n == 6 and n[1] == "" and n[2] == "arabic" and n[5] == 3 and n[3] == false and n[4] == false)
    )");
}

TEST_F(PageScriptPropertiesTest, OlderScriptsCountTheDocumentIndexFromOne)
{
    // Scripts before version 3 count from 1 whatever the index base; later ones from the
    // index base, 1 in this engine.
    for (FormatID version : {ScriptInfo::kTov2ScriptVersion, ScriptInfo::kTov5ScriptVersion}) {
        MakeEngine(version);
        // The `doc` from SetUp was a global of the earlier engine, so the new one needs its own.
        fEngine->SetGlobalObject("doc", InterfacePtr<IScript>(Document(), Document()->GetRootUID()).get());
        ExpectRuns("assert(doc.pages[1].document_index == 1 and doc.pages[5].document_index == 5)");
    }
}

TEST_F(PageScriptPropertiesTest, FirstVersionScriptsNamePagesByTheApplicationsNumbering)
{
    // Pages 3 to 5 are a section of lower-case roman numerals from i.
    ExpectRuns("doc.sections:add{page = doc.pages[3], start_number = 1, style = 'lower_roman'}");
    InterfacePtr<IPageNumberingPrefs> numbering = QuerySessionPreferences<IPageNumberingPrefs>();
    ASSERT_TRUE(numbering);
    struct Case {
        FormatID version;
        bool16 absolute;
        const char* name;
    };
    // Page 4 is the second page of the roman section, hence ii by section and 4 by absolute
    // numbering. The third row leaves absolute numbering on and still expects ii, so the script
    // version decides, not the preference.
    const Case cases[] = {
        {ScriptInfo::kTov1ScriptVersion, kFalse, "ii"},
        {ScriptInfo::kTov1ScriptVersion, kTrue, "4"},
        // Later scripts name pages by their section alone.
        {ScriptInfo::kTov2ScriptVersion, kTrue, "ii"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        numbering->SetAbsoluteNumbering(c.absolute);
        MakeEngine(c.version);
        fEngine->SetGlobalObject("doc", InterfacePtr<IScript>(Document(), Document()->GetRootUID()).get());
        ExpectRuns(std::string("assert(doc.pages[4].name == '") + c.name + "', doc.pages[4].name)");
    }
    // The switch belongs to the session and not to the document, so it would otherwise carry over
    // into later tests.
    numbering->SetAbsoluteNumbering(kFalse);
}

TEST_F(PageScriptPropertiesTest, EverySettablePropertyReadsBackWhatWasSetAsOneStep)
{
    // readsBack is a test of what the property reads afterwards (got). The spread places its
    // pages, so a page keeps the size and the linear part of its matrix, not its position.
    struct Case {
        const char* property;
        const char* value;
        const char* readsBack;
    };
    // The rows run in order on one page and each must make a step, so consecutive values of a
    // property have to differ. color_label starts as master and therefore visits none and Red
    // before returning to it. The last layout_policy row leaves follow_master, which the check
    // after the loop reads.
    const Case cases[] = {
        {"transform", "{2, 0, 0, 2, 10, 20}", "got[1] == 2 and got[2] == 0 and got[3] == 0 and got[4] == 2"},
        {"geometric_bounds", "{10, -300, 410, 0}",
            "near(got[3] - got[1], 400) and near(got[4] - got[2], 300)"},
        {"resolution", "144", "near(got, 144)"},
        {"resolution", "36", "near(got, 36)"},
        {"color_label", "'none'", "got == 'none'"},
        {"color_label", "'Red'", "got == 'Red'"},
        {"color_label", "'master'", "got == 'master'"},
        {"optional", "true", "got == true"},
        {"layout_policy", "'off'", "got == 'off'"},
        {"layout_policy", "'recenter'", "got == 'recenter'"},
        {"layout_policy", "'object_based'", "got == 'object_based'"},
        {"layout_policy", "'scale'", "got == 'scale'"},
        {"layout_policy", "'guide_based'", "got == 'guide_based'"},
        {"layout_policy", "'follow_master'", "got == 'follow_master'"},
        {"snapshot_blending", "'nearest'", "got == 'nearest'"},
        {"snapshot_blending", "'linear'", "got == 'linear'"},
        {"snapshot_blending", "'full'", "got == 'full'"},
        {"snapshot_blending", "'ignore'", "got == 'ignore'"},
    };
    int32 steps = 0;
    for (const Case& c : cases) {
        const std::string name = c.property;
        ExpectRuns(std::string(kSizes) + "local p = doc.pages[2]\np." + name + " = " + c.value
            + "\nlocal got = p." + name + "\nassert(" + c.readsBack
            + ", type(got) == 'table' and table.concat(got, ' ') or tostring(got))");
        // The history is not cleared between rows, so it must grow by exactly one step for each
        // set.
        EXPECT_EQ(UndoHistory::CountUndoSteps(), ++steps) << name << " = " << c.value;
    }
    // The kept policy and a name change nothing.
    const DocumentBytes before = StoredBytes(*Document());
    // Neither set raises an error: `keep` leaves the policy alone, and the page goes on being
    // named by its number.
    ExpectRuns("doc.pages[2].layout_policy = 'keep'\ndoc.pages[2].name = 'x'");
    EXPECT_EQ(StoredBytes(*Document()), before);
    ExpectRuns("local p = doc.pages[2]\nassert(p.layout_policy == 'follow_master' and p.name == '2')");
}

TEST_F(PageScriptPropertiesTest, BadSetsAreRefusedAndChangeNothing)
{
    struct Case {
        const char* statement;
        ErrorCode code;
    };
    // The code tells the refusals apart. document_index is read-only, while side, bounds,
    // numbering and the section properties give a generic failure. A list of the wrong length is a
    // bad parameter for geometric_bounds but a bad value for transform; an element that is no
    // number is a bad parameter for both.
    const Case cases[] = {
        {"p.document_index = 2", kScriptReadOnlyPropertyError},
        {"p.side = 'left'", kGenericFailure},
        {"p.bounds = {0, 0, 10, 10}", kGenericFailure},
        {"p.numbering = {}", kGenericFailure},
        {"p.section = doc.sections[1]", kGenericFailure},
        {"p.prefixed_section = doc.sections[1]", kGenericFailure},
        {"p.geometric_bounds = {0, 0, 100}", kScriptBadParameterError},
        {"p.geometric_bounds = {0, 0, 100, 100, 5}", kScriptBadParameterError},
        {"p.geometric_bounds = {0, 0, 100, 'x'}", kScriptBadParameterError},
        {"p.geometric_bounds = {0, 0, 0.5, 100}", kScriptBadValueError},
        {"p.geometric_bounds = {0, 0, 100, 20000}", kScriptBadValueError},
        {"p.geometric_bounds = {0, 0, 100, 1/0}", kScriptBadValueError},
        {"p.transform = {1, 0, 0, 1, 0}", kScriptBadValueError},
        {"p.transform = {0, 0, 0, 0, 0, 0}", kScriptBadValueError},
        {"p.transform = {1, 0, 0, 1, 0, -1/0}", kScriptBadValueError},
        {"p.transform = {1, 0, 0, 1, 0, 'x'}", kScriptBadParameterError},
        {"p.resolution = 0", kScriptBadValueError},
        {"p.resolution = -72", kScriptBadValueError},
        {"p.color_label = 'No such swatch'", kScriptBadParameterError},
        {"p.layout_policy = 'sideways'", kScriptBadParameterError},
        // A set without a value.
        {"p.resolution = nil", kScriptBadParameterError},
        {"p.geometric_bounds = nil", kScriptBadParameterError},
        {"p.resolution = 'x'", kScriptBadParameterError},
    };
    const DocumentBytes before = StoredBytes(*Document());
    for (const Case& c : cases) {
        // The page is looked up outside pcall, so a failed lookup is not mistaken for the refusal
        // under test.
        ExpectRuns("local p = doc.pages[3]\nlocal ok, e = pcall(function() " + std::string(c.statement)
            + " end)\nassert(not ok and e.code == " + std::to_string(c.code) + ", tostring(e))");
        EXPECT_EQ(StoredBytes(*Document()), before) << c.statement;
    }
    EXPECT_FALSE(UndoHistory::CanUndo());
}

} // namespace
