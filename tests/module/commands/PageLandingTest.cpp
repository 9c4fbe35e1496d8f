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
