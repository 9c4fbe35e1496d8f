// A spread whose pages differ in size, copied into a document bound the other way: each copy
// keeps its source page's size, master and frames, and the pages read in the new direction.
#include "host/db/Transaction.h"
#include "tests/support/ScriptFixture.h"

#include <gtest/gtest.h>

namespace {

/// `make(from, to)` makes `d`, three A5 pages (420 x 595 rounded) bound `from` whose second
/// spread [b c] has b with master L and a frame at (10, 10), and c grown to 500 x 700 with
/// master R and a frame at (20, 20); and `o`, one A5 page bound `to`. `last(doc)` writes the
/// pages of the document's last spread in page order: side, size, left edge, master, frames.
constexpr const char* kMixedSpread = R"(
    function make(from, to)
        d = app.documents:add{page_size = 'A5', page_count = 3, facing_pages = true, binding = from}
        o = app.documents:add{page_size = 'A5', page_count = 1, facing_pages = true, binding = to}
        local l = d.masters:add{name = "L", page_count = 1}
        local r = d.masters:add{name = "R", page_count = 1}
        local b, c = d.pages[2], d.pages[3]
        local g = c.geometric_bounds
        c.geometric_bounds = {g[1], g[2], g[1] + 700, g[2] + 500}
        b.master, c.master = l, r
        b.frames:add{bounds = {10, 10, 60, 60}}
        c.frames:add{bounds = {20, 20, 80, 80}}
    end
    function last(doc)
        local spread = doc.spreads[#doc.spreads]
        local s = ""
        for _, p in ipairs(spread.pages) do
            local g = p.geometric_bounds
            s = s .. string.format("%s %.0fx%.0f@%.0f %s", p.side, g[4] - g[2], g[3] - g[1], g[2],
                                   p.master and p.master.name or "-")
            for _, f in ipairs(p.frames) do s = s .. string.format(" f%.0f,%.0f", f.bounds[1], f.bounds[2]) end
            s = s .. "|"
        end
        return s
    end
)";

class MixedSizeSpreadCopyTest : public ScriptTest { };

TEST_F(MixedSizeSpreadCopyTest, EachPageKeepsItsShapeMasterAndFramesInTheOtherDirection)
{
    struct Case {
        const char* from;
        const char* to;
        const char* statement;
        const char* copy;
    };
    // Bound right to left, the first page lies right of the spine and the second to its left.
    const Case cases[] = {
        {"left_to_right", "right_to_left", "d.spreads[2]:duplicate{at = 'end', reference = o}",
            "right 420x595@0 A-L f10,10|left 500x700@-500 B-R f20,20|"},
        {"right_to_left", "left_to_right", "d.spreads[2]:duplicate{at = 'end', reference = o}",
            "left 420x595@-420 A-L f10,10|right 500x700@0 B-R f20,20|"},
        {"left_to_right", "right_to_left", "d.spreads[2]:move{at = 'end', reference = o}",
            "right 420x595@0 A-L f10,10|left 500x700@-500 B-R f20,20|"},
        {"left_to_right", "left_to_right", "d.spreads[2]:duplicate{at = 'end', reference = o}",
            "left 420x595@-420 A-L f10,10|right 500x700@0 B-R f20,20|"},
    };
    ExpectRuns(kMixedSpread);
    for (const Case& c : cases) {
        ExpectRuns(std::string("make('") + c.from + "', '" + c.to + "')\nbefore = last(o)");
        UndoHistory::Clear();
        ExpectOneStep(
            c.statement, std::string("last(o) == '") + c.copy + "'", "last(o)", "last(o) == before");
    }
}

} // namespace

TEST_F(MixedSizeSpreadCopyTest, ASpreadCopyKeepsItsSourcesScale)
{
    // The last spread is scaled to resolution 36; a copy of the first spread stays at 72 and
    // one of the last spread at 36, wherever it lands.
    ExpectRuns(R"(
        d = app.documents:add{page_size = 'A5', page_count = 3, facing_pages = true}
        d.pages[3].resolution = 36
        function copy() return d.spreads[#d.spreads].pages[1].resolution end
    )");
    UndoHistory::Clear();
    ExpectOneStep("d.spreads[1]:duplicate{}", "copy() == 72", "copy()", "#d.spreads == 2");
    ExpectOneStep("d.spreads[2]:duplicate{}", "copy() == 36", "copy()", "#d.spreads == 2");
}
