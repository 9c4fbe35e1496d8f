// A page that stands lower in its spread than its copy comes to stand in the copy's spread:
// the copies of its frames keep their places on the page, across and down.
#include "host/db/Transaction.h"
#include "tests/support/ScriptFixture.h"

#include <gtest/gtest.h>

namespace {

/// `make()` makes `d`, three pages [1] [2 3] with page 3 set 100 points lower in its spread
/// (which then stands 50 lower than a page alone), a frame on it at (20, 20) and one reaching
/// 30 above it at (-30, 500); and `o`, one page. `placed(page)` writes the page's side and its
/// frames' places from its top-left corner.
constexpr const char* kLowPage = R"(
    function make()
        d = app.documents:add{page_count = 3, facing_pages = true}
        o = app.documents:add{page_count = 1, facing_pages = true}
        p = d.pages[3]
        local t = p.transform
        p.transform = {1, 0, 0, 1, t[5], t[6] + 100}
        p.frames:add{bounds = {20, 20, 60, 60}}
        p.frames:add{bounds = {-30, 500, 40, 640}}
    end
    function placed(page)
        local s = page.side
        for _, f in ipairs(page.frames) do s = s .. string.format(" %.0f,%.0f", f.bounds[1], f.bounds[2]) end
        return s
    end
)";

class PageCopyPlacementTest : public ScriptTest { };

TEST_F(PageCopyPlacementTest, TheCopiesOfAPagesFramesKeepTheirPlacesOnItsCopy)
{
    // Each copy becomes a left-hand page 4 of d, or page 2 of o.
    const char* const statements[] = {
        "p:duplicate{}",
        "p:duplicate{at = 'after', reference = d.pages[1]}",
        "p:duplicate{at = 'end', binding = 'right'}",
        "p:duplicate{at = 'end', reference = o}",
        "p:move{at = 'end', reference = o}",
    };
    ExpectRuns(kLowPage);
    for (const char* statement : statements) {
        ExpectRuns("make()\nassert(placed(p) == 'right 20,20 -30,500', placed(p))");
        UndoHistory::Clear();
        ExpectOneStep(statement, "placed(result) == 'left 20,20 -30,500'", "placed(result)",
            "#o.pages == 1 and #d.pages == 3 and placed(d.pages[3]) == 'right 20,20 -30,500'");
    }
}

} // namespace
