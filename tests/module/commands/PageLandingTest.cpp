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
        local s = ""
        for _, spread in ipairs(d.spreads) do
            s = s .. "["
            for _, p in ipairs(spread.pages) do
                s = s .. (p.label ~= "" and p.label or "?")
                for _, f in ipairs(p.frames) do s = s .. string.format("%.0f", f.bounds[2]) end
            end
            s = s .. "]"
        end
        return s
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
        ExpectRuns(kEdgeFrames);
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
        local s = ""
        for _, spread in ipairs(d.spreads) do
            s = s .. "["
            for _, p in ipairs(spread.pages) do
                s = s .. p.label
                for _, q in ipairs(spread.pages) do
                    for _, f in ipairs(q.frames) do
                        if f.label == p.label then
                            s = s .. string.format("%.0f", f.bounds[axis] + q.bounds[axis] - p.bounds[axis])
                        end
                    end
                end
            end
            s = s .. "]"
        end
        return s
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
        ExpectRuns(kFramesOfTheirLetter);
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
    ExpectRuns(R"(
        function spreads()
            local s = ""
            for _, spread in ipairs(d.spreads) do
                s = s .. "["
                for _, p in ipairs(spread.pages) do
                    s = s .. (p.label ~= "" and p.label or "?") .. string.format("%g", p.resolution)
                end
                s = s .. "]" .. (spread.island and "i" or "")
            end
            return s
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
