// Pages moved or duplicated by a script to the ends of spreads, with frames that reach far past
// the outer edge of a page: every frame stays on the page it was on.
#include "host/db/Transaction.h"
#include "host/scripting/ScriptInfo.h"
#include "tests/support/ScriptFixture.h"

#include <gtest/gtest.h>

namespace {

/// `make(facing, count)` makes `d`, a document of that many A5 pages (420 x 595) labelled a, b, ...,
/// whose first page has a frame reaching 280 points past its left edge and whose last page
/// has one reaching 280 points past its right edge; a frame is mostly off its page, so that
/// a page set down beside it would hold more of it. `layout()` writes each spread's pages with
/// the left edges of their frames.
constexpr const char* kEdgeFrames = R"(
    function make(facing, count)
        d = app.documents:add{page_size = 'A5', page_count = count, facing_pages = facing}
        for i, p in ipairs(d.pages) do p.label = string.char(96 + i) end
        d.pages[1].frames:add{bounds = {100, -280, 200, 70}}
        d.pages[count].frames:add{bounds = {100, 350, 200, 700}}
    end
    function layout()
        return spread_layout(d, function(p)
            local s = p.label ~= "" and p.label or "?"
            for _, f in ipairs(p.frames) do s = s .. string.format("%.0f", f.bounds[2]) end
            return s
        end)
    end
)";

class PageLandingTest : public ScriptTest { };

TEST_F(PageLandingTest, FramesPastAnOuterEdgeStayWithTheirPage)
{
    struct Case {
        bool facing;
        int pages;
        const char* statement;
        const char* layout;
    };
    // Worked out by hand: a page that lands at either end of a spread goes there without
    // passing through the neighbouring spread; the copy holds the frames of its source.
    const Case cases[] = {
        {false, 3, "d.pages[1]:move{}", "[b][c350][a-280]"},
        {false, 3, "d.pages[2]:move{}", "[a-280][c350][b]"},
        {false, 3, "d.pages[1]:duplicate{}", "[a-280][b][c350][a-280]"},
        {false, 3, "d.pages[2]:duplicate{at = 'after', reference = d.pages[3]}", "[a-280][b][c350][b]"},
        {false, 3, "d.pages[3]:move{at = 'before', reference = d.pages[1]}", "[c350][a-280][b]"},
        {false, 3, "d.pages[2]:duplicate{at = 'beginning'}", "[b][a-280][b][c350]"},
        {true, 5, "d.pages[1]:duplicate{}", "[a-280][bc][de350][a-280]"},
        {true, 5, "d.pages[2]:duplicate{}", "[a-280][bc][de350][b]"},
        {true, 4, "d.pages[2]:move{}", "[a-280][cd350][b]"},
    };
    for (FormatID version : {ScriptInfo::kTov3ScriptVersion, ScriptInfo::kTov5ScriptVersion}) {
        MakeEngine(version);
        ExpectRuns(std::string(kSpreadLayout) + kEdgeFrames);
        for (const Case& c : cases) {
            ExpectRuns(std::string("make(") + (c.facing ? "true" : "false") + ", " + std::to_string(c.pages)
                + ")\nbefore = layout()");
            UndoHistory::Clear();
            ExpectOneStep(
                c.statement, std::string("layout() == '") + c.layout + "'", "layout()", "layout() == before");
        }
    }
}

/// `make(facing, count, vertical)` makes `d` as above, with the two frames reaching 280 points
/// past the first page's left and the last page's right edge, or, vertical, past the first
/// page's top and the last page's bottom edge; each frame is labelled with its page's letter.
/// `layout()` writes each spread's pages, each followed by where the frames of its letter in its
/// spread start, measured from the page's left (top) edge, wherever the frames lie.
constexpr const char* kFramesOfTheirLetter = R"(
    function make(facing, count, vertical)
        d = app.documents:add{page_size = 'A5', page_count = count, facing_pages = facing}
        for i, p in ipairs(d.pages) do p.label = string.char(96 + i) end
        axis = vertical and 1 or 2
        local first, last = {100, -280, 200, 70}, {100, 350, 200, 700}
        if vertical then first, last = {-280, 100, 70, 200}, {525, 100, 875, 200} end
        d.pages[1].frames:add{bounds = first, label = 'a'}
        d.pages[count].frames:add{bounds = last, label = d.pages[count].label}
    end
    function layout()
        return spread_layout(d, function(p, spread)
            local s = p.label
            for _, q in ipairs(spread.pages) do
                for _, f in ipairs(q.frames) do
                    if f.label == p.label then
                        s = s .. string.format("%.0f", f.bounds[axis] + q.bounds[axis] - p.bounds[axis])
                    end
                end
            end
            return s
        end)
    end
    function widen(page)
        local g = page.geometric_bounds
        page.geometric_bounds = {g[1], g[2], g[1] + 700, g[2] + 500}
    end
)";

TEST_F(PageLandingTest, FramesPastAnEdgeGoWithTheirPageIntoTheMiddleOfASpreadAndToASideOfTheSpine)
{
    struct Case {
        bool facing;
        int pages;
        bool vertical;
        const char* setup;
        const char* statement;
        const char* layout;
    };
    // Worked out by hand: facing [a][bc][de] and single [a][b][c]; the pages are shared out as
    // the document's pages per spread, island spreads and pages of mixed sizes allow, and each
    // frame keeps its place on its own page.
    const Case cases[] = {
        {true, 5, false, "", "d.pages[5]:move{at = 'after', reference = d.pages[2]}", "[a-280][be350][cd]"},
        {true, 5, false, "", "d.pages[1]:move{at = 'before', reference = d.pages[3], binding = 'left'}",
            "[b][a-280c][de350]"},
        {true, 5, false, "", "d.pages[1]:move{binding = 'left'}", "[b][cd][e350a-280]"},
        {true, 5, false, "", "d.pages[5]:move{at = 'beginning', binding = 'left'}", "[e350][a-280b][cd]"},
        {true, 5, false, "", "d.pages[5]:duplicate{at = 'after', reference = d.pages[2]}",
            "[a-280][be350][cd][e350]"},
        {false, 3, false, "", "d.pages[1]:move{binding = 'left'}", "[b][c350][a-280]"},
        {false, 3, false, "",
            "d.pages[3]:duplicate{at = 'before', reference = d.pages[2], binding = 'right'}",
            "[a-280][c350][b][c350]"},
        // Past the top and bottom edges.
        {true, 5, true, "", "d.pages[5]:move{at = 'after', reference = d.pages[2]}", "[a-280][be525][cd]"},
        // An island, or a spread of mixed sizes, keeps its pages; after it an odd page stands
        // alone.
        {true, 5, false, "d.spreads[2].island = true",
            "d.pages[1]:move{at = 'after', reference = d.pages[4]}", "[bc][d][a-280e350]"},
        {true, 5, false, "d.spreads[2].island = true",
            "d.pages[5]:move{at = 'end', reference = d.spreads[2], binding = 'left'}", "[a-280][bce350][d]"},
        {true, 5, false, "widen(d.pages[2])", "d.pages[1]:move{at = 'after', reference = d.pages[4]}",
            "[bc][d][a-280e350]"},
        {true, 5, false, "widen(d.pages[2])",
            "d.pages[5]:duplicate{at = 'end', reference = d.spreads[2], binding = 'right'}",
            "[a-280][bce350][d][e350]"},
    };
    for (FormatID version : {ScriptInfo::kTov3ScriptVersion, ScriptInfo::kTov5ScriptVersion}) {
        MakeEngine(version);
        ExpectRuns(std::string(kSpreadLayout) + kFramesOfTheirLetter);
        for (const Case& c : cases) {
            ExpectRuns(std::string("make(") + (c.facing ? "true" : "false") + ", " + std::to_string(c.pages)
                + ", " + (c.vertical ? "true" : "false") + ")\n" + c.setup + "\nbefore = layout()");
            UndoHistory::Clear();
            ExpectOneStep(
                c.statement, std::string("layout() == '") + c.layout + "'", "layout()", "layout() == before");
        }
    }
}

} // namespace

TEST_F(PageLandingTest, ACopyAtTheEndKeepsItsSpreadWhereTheLastSpreadCannotTakeIt)
{
    // Four facing A5 pages [a][bc][d]; `spreads()` writes each page's label and resolution,
    // and an i after an island spread.
    ExpectRuns(std::string(kSpreadLayout) + R"(
        function spreads()
            return spread_layout(d,
                function(p) return (p.label ~= "" and p.label or "?") .. string.format("%g", p.resolution) end,
                function(spread, pages) return "[" .. pages .. "]" .. (spread.island and "i" or "") end)
        end
    )");
    struct Case {
        const char* setup;
        const char* spreads;
    };
    const Case cases[] = {
        // The copy of a page of a spread scaled to 36 keeps that scale.
        {"d.pages[2].resolution = 36", "[a72][b36c36][d72][b36]"},
        {"d.spreads[3].island = true", "[a72][b72c72][d72]i[b72]"},
        {"local g = d.pages[4].geometric_bounds\nd.pages[4].geometric_bounds = {g[1], g[2], g[1] + 700, g[2] "
         "+ 500}",
            "[a72][b72c72][d72][b72]"},
        // A last spread of the same pages takes the copy as its right-hand page.
        {"", "[a72][b72c72][d72b72]"},
    };
    for (const Case& c : cases) {
        ExpectRuns(std::string(R"(
            d = app.documents:add{page_size = 'A5', page_count = 4, facing_pages = true}
            for i, p in ipairs(d.pages) do p.label = string.char(96 + i) end
        )") + c.setup
            + "\nbefore = spreads()");
        UndoHistory::Clear();
        ExpectOneStep("d.pages[2]:duplicate{}", std::string("spreads() == '") + c.spreads + "'", "spreads()",
            "spreads() == before");
    }
}

namespace {

/// `make(kind, binding)` makes `d`, four facing pages a to d, or five a to e, and `e`, three
/// facing pages x, y, z of d's size, both of that binding. Kind "scaled": A5 pages
/// [a][bc][de] whose second spread shows at resolution 36, so that b and c show at twice the
/// size of the others. Kind "half": Letter pages [a][bc][d] whose d is half as wide and high
/// and shows at resolution 36, so at the size of the others. `layout()` writes d's spreads and
/// then e's, each page with its resolution where it is not 72 and its side as it would be in
/// a left-to-right document (left and right exchanged under the other binding), an i after an
/// island.
constexpr const char* kShownSizes = R"(
    function make(kind, binding)
        local size = kind == "scaled" and "A5" or "Letter"
        d = app.documents:add{page_size = size, page_count = kind == "scaled" and 5 or 4,
                              facing_pages = true, binding = binding}
        e = app.documents:add{page_size = size, page_count = 3, facing_pages = true, binding = binding}
        for i, p in ipairs(d.pages) do p.label = string.char(96 + i) end
        for i, p in ipairs(e.pages) do p.label = string.char(119 + i) end
        if kind == "scaled" then
            d.pages[2].resolution = 36
        else
            local p = d.pages[4]
            local g = p.geometric_bounds
            p.geometric_bounds = {g[1], g[2], g[1] + 396, g[2] + 306}
            p.resolution = 36
        end
    end
    local function spreads(doc)
        local mirrored = doc.setup.binding == "right_to_left"
        return spread_layout(doc, function(p, _, k)
            local side = p.side:sub(1, 1)
            if mirrored then side = side == "l" and "r" or side == "r" and "l" or side end
            return (k > 1 and " " or "") .. (p.label ~= "" and p.label or "?")
                .. (math.abs(p.resolution - 72) > 1e-9 and string.format("%g", p.resolution) or "") .. side
        end, function(spread, pages) return "[" .. pages .. "]" .. (spread.island and "i" or "") end)
    end
    function layout() return spreads(d) .. " " .. spreads(e) end
)";

struct ShownSizeCase {
    const char* kind;
    const char* setup;
    const char* statement;
    /// The layout for scripts of version 3 and of version 5.
    const char* v3;
    const char* v5;
};

class ShownSizeTest : public ScriptTest {
public:
    /// Runs each case in both bindings under scripts of versions 3 and 5: the statement is
    /// one step, gives the layout of its version, and its undo gives back the layout before.
    void ExpectCases(std::initializer_list<ShownSizeCase> cases)
    {
        for (FormatID version : {ScriptInfo::kTov3ScriptVersion, ScriptInfo::kTov5ScriptVersion}) {
            MakeEngine(version);
            ExpectRuns(std::string(kSpreadLayout) + kShownSizes);
            for (const char* binding : {"left_to_right", "right_to_left"})
                for (const ShownSizeCase& c : cases) {
                    SCOPED_TRACE(std::string(c.statement) + " in " + binding + ", version "
                        + (version == ScriptInfo::kTov3ScriptVersion ? "3" : "5"));
                    ExpectRuns(std::string("make('") + c.kind + "', '" + binding + "')\n" + c.setup
                        + "\nbefore = layout()");
                    UndoHistory::Clear();
                    const char* wanted = version == ScriptInfo::kTov3ScriptVersion ? c.v3 : c.v5;
                    ExpectOneStep(c.statement, std::string("layout() == '") + wanted + "'", "layout()",
                        "layout() == before");
                }
        }
    }
};

TEST_F(ShownSizeTest, AnOddPageAfterOneThatCannotPairForItsSizeStandsOnTheRight)
{
    // Worked out by hand from d = [a][b36 c36][d e]: pages pair across spreads only where they
    // show at one size and resolution; a page left alone on the left for that reason is
    // followed, as after an island, by an odd page standing alone on the right.
    ExpectCases({
        {"scaled", "", "d.spreads[2]:move{at = 'beginning'}", "[b36r][c36l][ar][dl er] [xr][yl zr]",
            "[b36r][c36l][ar][dl er] [xr][yl zr]"},
        {"scaled", "", "d.spreads[2]:duplicate{at = 'beginning'}",
            "[b36r][c36l][ar][b36l c36r][dl er] [xr][yl zr]",
            "[b36r][c36l][ar][b36l c36r][dl er] [xr][yl zr]"},
        {"scaled", "", "d.spreads[2]:move{at = 'beginning', reference = e}",
            "[ar][dl er] [b36r][c36l][xr][yl zr]", "[ar][dl er] [b36r][c36l][xr][yl zr]"},
        {"scaled", "d.spreads[3].island = true", "d.spreads[2]:move{at = 'beginning'}",
            "[b36r][c36l][ar][dl er]i [xr][yl zr]", "[b36r][c36l][ar][dl er]i [xr][yl zr]"},
        {"scaled", "", "d.pages:add{at = 'beginning'}", "[?r][al][b36r][c36l][dr][el] [xr][yl zr]",
            "[?r][al][b36r][c36l][dr][el] [xr][yl zr]"},
        {"scaled", "", "d.pages[1]:delete()", "[b36r][c36l][dr][el] [xr][yl zr]",
            "[b36r][c36l][dr][el] [xr][yl zr]"},
        {"scaled", "", "d.pages[5]:move{at = 'beginning'}", "[er][al][b36r][c36l][dr] [xr][yl zr]",
            "[er][al][b36r][c36l][dr] [xr][yl zr]"},
        {"scaled", "", "d.pages[1]:move{}", "[b36r][c36l][dr][el ar] [xr][yl zr]",
            "[b36r][c36l][dr][el ar] [xr][yl zr]"},
        // Before version 5 the copies go one after the other and come out reversed.
        {"scaled", "", "d.pages:duplicate({d.pages[2], d.pages[3]}, {at = 'beginning'})",
            "[c36r][b36l][ar][b36l c36r][dl er] [xr][yl zr]",
            "[b36r][c36l][ar][b36l c36r][dl er] [xr][yl zr]"},
        // The page set-up shares the pages out by the same rule.
        {"scaled", "d.spreads[2]:move{at = 'beginning'}\nd.setup.facing_pages = false",
            "(function() d.setup.facing_pages = true end)()", "[b36r][c36l][ar][dl er] [xr][yl zr]",
            "[b36r][c36l][ar][dl er] [xr][yl zr]"},
        {"scaled", "d.spreads[2]:move{at = 'beginning'}", "(function() d.setup.page_count = 7 end)()",
            "[b36r][c36l][ar][dl er][?l ?r] [xr][yl zr]", "[b36r][c36l][ar][dl er][?l ?r] [xr][yl zr]"},
        {"scaled", "d.spreads[2]:move{at = 'beginning'}",
            "(function() d.setup.binding = d.setup.binding == 'left_to_right' and 'right_to_left' or "
            "'left_to_right' end)()",
            "[b36r][c36l][ar][dl er] [xr][yl zr]", "[b36r][c36l][ar][dl er] [xr][yl zr]"},
    });
}

TEST_F(ShownSizeTest, APageMovedToAnEndOfTheBookKeepsItsResolution)
{
    // Worked out by hand from d = [a][b36 c36][d e]: the page takes a spread of its own at the
    // scale of the one it leaves, and the pages are shared out by the rule above.
    ExpectCases({
        {"scaled", "", "d.pages[2]:move{at = 'beginning'}", "[b36r][al][c36r][dl er] [xr][yl zr]",
            "[b36r][al][c36r][dl er] [xr][yl zr]"},
        {"scaled", "", "d.pages[3]:move{}", "[ar][b36l][dr][el][c36r] [xr][yl zr]",
            "[ar][b36l][dr][el][c36r] [xr][yl zr]"},
    });
}

TEST_F(ShownSizeTest, APageKeepsItsResolutionWherePagesOfOneShownSizeDifferInIt)
{
    // Worked out by hand from d = [a][b c][d36], d half the size at resolution 36: it shows at
    // the size of the others but does not pair with them, and so keeps its resolution.
    ExpectCases({
        {"half", "", "d.pages[1]:delete()", "[br][cl][d36r] [xr][yl zr]", "[br][cl][d36r] [xr][yl zr]"},
        {"half", "", "d.pages[1]:move{}", "[br][cl][d36r][al] [xr][yl zr]", "[br][cl][d36r][al] [xr][yl zr]"},
        {"half", "", "d.pages:add{at = 'beginning'}", "[?r][al br][cl][d36r] [xr][yl zr]",
            "[?r][al br][cl][d36r] [xr][yl zr]"},
        {"half", "", "d.pages[4]:duplicate{at = 'after', reference = d.pages[1]}",
            "[ar][d36l][br][cl][d36r] [xr][yl zr]", "[ar][d36l][br][cl][d36r] [xr][yl zr]"},
        {"half", "", "d.pages[4]:move{at = 'after', reference = e.pages[1]}",
            "[ar][bl cr] [xr][d36l][yr][zl]", "[ar][bl cr] [xr][d36l][yr][zl]"},
        {"half", "d.pages[1]:delete()\nd.setup.facing_pages = false",
            "(function() d.setup.facing_pages = true end)()", "[br][cl][d36r] [xr][yl zr]",
            "[br][cl][d36r] [xr][yl zr]"},
    });
}

} // namespace
