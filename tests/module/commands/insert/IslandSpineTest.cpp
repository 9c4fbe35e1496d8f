// Pages added to an island spread keep its spine in front of the same pages, as a page moved
// to the same place does.
#include "host/db/Transaction.h"
#include "tests/support/ScriptFixture.h"

#include <gtest/gtest.h>

namespace {

/// Five facing A5 pages (420 wide, rounded) [a][bc][de] with the middle spread an island and a
/// frame 30 points from the left edge of b and of c; `island()` writes that spread's binding
/// location and each page's side, left edge and frames.
constexpr const char* kIsland = R"(
    d = app.documents:add{page_size = 'A5', page_count = 5, facing_pages = true}
    for i, p in ipairs(d.pages) do p.label = string.char(96 + i) end
    d.spreads[2].island = true
    d.pages[2].frames:add{bounds = {100, 30, 200, 130}}
    d.pages[3].frames:add{bounds = {100, 30, 200, 130}}
    function island()
        local spread = d.spreads[2]
        local s = spread.binding_location .. ":"
        for _, p in ipairs(spread.pages) do
            s = s .. string.format(" %s %s@%.0f", p.label ~= "" and p.label or "?", p.side, p.geometric_bounds[2])
            for _, f in ipairs(p.frames) do s = s .. string.format(" f%.0f", f.bounds[2]) end
        end
        return s
    end
)";

class IslandSpineTest : public ScriptTest { };

TEST_F(IslandSpineTest, APageAddedBeforeTheSpineMovesItOn)
{
    struct Case {
        const char* statement;
        const char* island;
    };
    // Before b the spine moves on by one and b stays a left-hand page where it was; before c
    // (after the spine) the new page is the first right-hand page. A moved page lands the same.
    const Case cases[] = {
        {"d.pages:add{at = 'before', reference = d.pages[2]}",
            "2: ? left@-839 b left@-420 f30 c right@0 f30"},
        {"d.pages[5]:move{at = 'before', reference = d.pages[2]}",
            "2: e left@-839 b left@-420 f30 c right@0 f30"},
        {"d.pages:add{at = 'before', reference = d.pages[3]}",
            "1: b left@-420 f30 ? right@0 c right@420 f30"},
        {"d.pages[5]:move{at = 'before', reference = d.pages[3]}",
            "1: b left@-420 f30 e right@0 c right@420 f30"},
    };
    ExpectRuns(kIsland);
    UndoHistory::Clear();
    for (const Case& c : cases)
        ExpectOneStep(c.statement, std::string("island() == '") + c.island + "'", "island()",
            "island() == '1: b left@-420 f30 c right@0 f30'");
}

} // namespace
