// Switching page shuffling back on shares the pages out again; the frames of pages that change
// sides keep their distance from the margins.
#include "host/db/Transaction.h"
#include "tests/support/ScriptFixture.h"

#include <gtest/gtest.h>

namespace {

class ShuffleSwitchTest : public ScriptTest { };

TEST_F(ShuffleSwitchTest, FramesOfPagesThatChangeSidesFollowTheirMargins)
{
    // Inside margin 20, outside 60. With shuffling off, deleting the second page of [a][bc][d]
    // leaves [a][c][d]; c, a right-hand page, has a frame 10 points inside its left (inside)
    // margin, at 30. Shuffling on pairs [a][cd]: c is a left-hand page, whose left margin is
    // the outside one, and the frame stands at 70; d turns from left to right the same way,
    // from 70 to 30.
    ExpectRuns(std::string(kSpreadLayout) + R"(
        d = app.documents:add{page_size = 'A5', page_count = 4, facing_pages = true,
                              margin_left = 20, margin_right = 60}
        d.setup.reshuffle_spreads = false
        d.setup.allow_shuffle = false
        d.pages[2]:delete()
        c, e = d.pages[2], d.pages[3]
        c.frames:add{bounds = {100, 30, 200, 130}}
        e.frames:add{bounds = {100, 70, 200, 170}}
        function layout()
            return spread_layout(d, function(p)
                local s = p.side:sub(1, 1)
                for _, f in ipairs(p.frames) do s = s .. string.format("%.0f", f.bounds[2]) end
                return s
            end)
        end
        assert(layout() == "[r][r30][l70]", layout())
    )");
    UndoHistory::Clear();
    ExpectOneStep("(function() d.setup.allow_shuffle = true end)()", "layout() == '[r][l70r30]'", "layout()",
        "layout() == '[r][r30][l70]'");
}

TEST_F(ShuffleSwitchTest, ASpreadThatKeepsItsPagesTakesBackTheSpineOfItsShare)
{
    // Letter pages, 612 wide: [1][23][45][6]. Its spine put before page 4, the third spread
    // lies about 4's left edge (4 at 0, 5 at 612). Switching shuffling on moves no page, but
    // the pair takes its spine between its pages again, and the spread lies about it.
    ExpectRuns(std::string(kSpreadLayout) + R"(
        d = app.documents:add{page_count = 6, facing_pages = true, page_size = 'Letter'}
        d.spreads[3].binding_location = 0
        d.setup.allow_shuffle = false
        function layout()
            return spread_layout(d,
                function(p) return " " .. p.name .. "@" .. string.format("%.0f", p.geometric_bounds[2]) end,
                function(spread, pages) return "[" .. spread.binding_location .. pages .. "]" end)
        end
        assert(layout() == "[0 1@0][1 2@-612 3@0][0 4@0 5@612][1 6@-612]", layout())
    )");
    UndoHistory::Clear();
    ExpectOneStep("(function() d.setup.allow_shuffle = true end)()",
        "layout() == '[0 1@0][1 2@-612 3@0][1 4@-612 5@0][1 6@-612]'", "layout()",
        "layout() == '[0 1@0][1 2@-612 3@0][0 4@0 5@612][1 6@-612]'");
}

} // namespace
