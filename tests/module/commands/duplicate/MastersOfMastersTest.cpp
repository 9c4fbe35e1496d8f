// Masters based on masters, copied into another document by the duplicates that carry a page's
// master along.
#include "host/db/Transaction.h"
#include "tests/support/ScriptFixture.h"

#include <gtest/gtest.h>

namespace {

/// `d` has master A with one frame and master B based on A, which its second page shows; `o` has
/// masters of neither name. `chain(m)` names a master and the masters it is based on, with the
/// number of frames each holds: "B-B0<A-A1".
constexpr const char* kMasterChain = R"(
    d = app.documents:add{page_size = 'A5', page_count = 2}
    o = app.documents:add{page_size = 'A5', page_count = 1}
    local a = d.masters:add{name = "A", page_count = 1}
    a.pages[1].frames:add{bounds = {10, 10, 50, 50}}
    local b = d.masters:add{name = "B", page_count = 1}
    b.pages[1].master = a
    d.pages[2].master = b
    function chain(m)
        local s = ""
        while m do
            s = s .. (s == "" and "" or "<") .. m.name .. #m.pages[1].frames
            m = m.pages[1].master
        end
        return s
    end
    function masters(doc)
        local s = ""
        for _, m in ipairs(doc.masters) do s = s .. "[" .. chain(m) .. "]" end
        return s
    end
)";

class MastersOfMastersTest : public ScriptTest { };

TEST_F(MastersOfMastersTest, ACopiedMasterKeepsTheMasterItIsBasedOn)
{
    ExpectRuns(kMasterChain);
    UndoHistory::Clear();
    const char* const statements[] = {
        "d.pages[2]:duplicate{at = 'end', reference = o}",
        "d.pages[2]:move{at = 'end', reference = o}",
        "d.spreads[2]:duplicate{at = 'end', reference = o}",
        "d.masters[2]:duplicate{at = 'end', reference = o}",
    };
    for (const char* statement : statements) {
        // B comes over first, then A for it; the copies' pages show B, and through it A's frame.
        ExpectOneStep(statement,
            "masters(o) == '[B-B0<A-A1][A-A1]' and (o.pages[#o.pages].master == nil or "
            "chain(o.pages[#o.pages].master) == 'B-B0<A-A1')",
            "masters(o)", "masters(o) == '' and masters(d) == '[A-A1][B-B0<A-A1]'");
    }
    // A master of that name already there is the one the copy is based on.
    ExpectRuns(R"(
        local a = o.masters:add{name = "A", page_count = 1}
        d.pages[2]:duplicate{at = 'end', reference = o}
        assert(masters(o) == '[A-A0][B-B0<A-A0]', masters(o))
        assert(chain(o.pages[2].master) == 'B-B0<A-A0', chain(o.pages[2].master))
    )");
}

} // namespace
