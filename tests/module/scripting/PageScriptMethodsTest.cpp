#include "app/scriptobjects/OpenDocuments.h"
#include "host/db/Transaction.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "tests/support/ScriptFixture.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// The labelled documents `doc`, [a] [b c] [d e], and `other`, [?] [?]. `spreads(d)` writes a
/// document's spreads with each page's label.
class PageScriptMethodsTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        ExpectRuns(std::string(kLabelledDocuments) + kSpreadLayout + R"(
            function spreads(d) return spread_layout(d or doc, named) end
        )");
        UndoHistory::Clear();
    }

    struct Case {
        const char* statement;
        const char* spreads;
        const char* otherSpreads = "[?][?]";
    };
    /// Runs each statement as one undo step that leaves the documents as given, then undoes it.
    void ExpectEach(std::initializer_list<Case> cases)
    {
        for (const Case& c : cases)
            ExpectOneStep(c.statement,
                std::string("spreads() == '") + c.spreads + "' and spreads(other) == '" + c.otherSpreads
                    + "'",
                "spreads() .. ' ' .. spreads(other)",
                "spreads() == '[a][bc][de]' and spreads(other) == '[?][?]'");
    }
};

TEST_F(PageScriptMethodsTest, PagesAreCreatedAtEachLocation)
{
    ExpectEach({
        {"doc.pages:add{}", "[a][bc][de][?]"},
        {"doc.pages:add{at = 'end'}", "[a][bc][de][?]"},
        {"doc.pages:add{at = 'beginning'}", "[?][ab][cd][e]"},
        {"doc.pages:add{at = 'before', reference = doc.pages[2]}", "[a][?b][cd][e]"},
        {"doc.pages:add{at = 'after', reference = doc.pages[3]}", "[a][bc][?d][e]"},
        {"doc.pages:add{at = 'before', reference = doc.spreads[3]}", "[a][bc][?d][e]"},
        {"doc.spreads[2].pages:add{at = 'beginning'}", "[a][?b][cd][e]"},
    });
    ExpectRuns(R"(
        local p = doc.pages:add{at = 'after', reference = doc.pages[1]}
        assert(p == doc.pages[2] and p.parent == doc.spreads[2], "the new page is handed back")
    )");
}

TEST_F(PageScriptMethodsTest, ANewPageTakesTheMasterOfThePageBeforeIt)
{
    ExpectRuns(R"(
        local m = doc.masters:add{name = "B", page_count = 2}
        for _, p in ipairs(doc.pages) do p.master = nil end
        doc.pages[3].master = m
        doc.pages[5].master = m
        local before = doc.pages:add{at = 'before', reference = doc.pages[4]}
        assert(before.master == m, "before the first page of a spread: the previous spread's last page")
        local within = doc.pages:add{at = 'before', reference = doc.pages[3]}
        assert(within.master == nil, "before page k: the master of page k - 1")
        local last = doc.pages:add{}
        assert(last.master == m, "at the end: the master of the last page")
        local first = doc.pages:add{at = 'beginning'}
        assert(first.master == nil, "at the beginning: none")
    )");
}

TEST_F(PageScriptMethodsTest, PagesMoveToEachLocationAndKeepTheirOrder)
{
    // After the pages land, the document's spreads take their facing shape again.
    ExpectEach({
        {"doc.pages[5]:move{at = 'beginning'}", "[e][ab][cd]"},
        {"doc.pages[1]:move{}", "[b][cd][ea]"},
        {"doc.pages[1]:move{at = 'after', reference = doc.pages[3]}", "[b][ca][de]"},
        {"doc.pages[2]:move{at = 'after', reference = doc.pages[3]}", "[a][cb][de]"},
        {"doc.pages[4]:move{at = 'before', reference = doc.pages[3]}", "[a][bd][ce]"},
        {"doc.pages[5]:move{at = 'after', reference = doc.spreads[1]}", "[a][eb][cd]"},
        // After a page that is not the last of its spread, each page goes to the place right
        // after it in turn, so the later page ends first.
        {"doc.pages:move({doc.pages[1], doc.pages[2]}, {at = 'after', reference = doc.pages[4]})",
            "[c][db][ae]"},
        {"doc.pages:move({doc.pages[1], doc.pages[2]}, {at = 'after', reference = doc.pages[5]})",
            "[c][de][ab]"},
        {"doc.pages:move({doc.pages[4], doc.pages[5]}, {at = 'before', reference = doc.pages[2]})",
            "[a][de][bc]"},
        {"doc.pages:move({doc.pages[2], doc.pages[3]}, {at = 'beginning'})", "[b][ca][de]"},
    });
}

TEST_F(PageScriptMethodsTest, DuplicatesLandWhereAsked)
{
    ExpectEach({
        // Copies keep their source's label.
        {"doc.pages[4]:duplicate{at = 'after', reference = doc.pages[2]}", "[a][bd][cd][e]"},
        {"doc.pages[3]:duplicate{at = 'before', reference = doc.pages[2]}", "[a][cb][cd][e]"},
        {"doc.pages[5]:duplicate{at = 'beginning'}", "[e][ab][cd][e]"},
        {"doc.pages[1]:duplicate{}", "[a][bc][de][a]"},
        {"doc.pages:duplicate({doc.pages[1], doc.pages[3]}, {at = 'after', reference = doc.pages[4]})",
            "[a][bc][dc][ae]"},
    });
    ExpectRuns(R"(
        local copy = doc.pages[3]:duplicate{at = 'after', reference = doc.pages[4]}
        assert(copy == doc.pages[5] and copy ~= doc.pages[3], "the copy is handed back")
    )");
}

TEST_F(PageScriptMethodsTest, PagesGoToAnotherDocumentAsCopies)
{
    ExpectEach({
        {"doc.pages[2]:move{at = 'end', reference = other}", "[a][cd][e]", "[?][?b]"},
        {"doc.pages[3]:duplicate{at = 'before', reference = other.pages[1]}", "[a][bc][de]", "[c][??]"},
        {"doc.pages:move({doc.pages[4], doc.pages[5]}, {at = 'after', reference = other.pages[2]})",
            "[a][bc]", "[?][?d][e]"},
    });
    // A moved page is a copy in the other document, where it is handed back.
    ExpectRuns(R"(
        local moved = doc.pages[2]:move{at = 'end', reference = other}
        assert(moved.parent.parent == other and moved == other.pages[3] and #doc.pages == 4)
    )");
}

TEST_F(PageScriptMethodsTest, AMovedOrCopiedPageStaysOptionalAndBlendsAsBefore)
{
    // Into the other document the move is a copy, so what the page is goes only if the copy
    // takes it.
    ExpectRuns(R"(
        doc.pages[2]:set{optional = true, snapshot_blending = 'linear'}
        local copy = doc.pages[2]:duplicate{}
        local there = doc.pages[2]:duplicate{at = 'after', reference = other.pages[1]}
        local moved = doc.pages[2]:move{at = 'end', reference = other}
        for _, p in ipairs({copy, there, moved}) do
            assert(p.optional and p.snapshot_blending == 'linear', 'page ' .. p.document_index)
        end
        assert(not other.pages[1].optional and not doc.pages[1].optional, 'the others stay as they were')
        assert(other.pages[1].snapshot_blending == doc.pages[1].snapshot_blending, 'blending')
    )");
}

TEST_F(PageScriptMethodsTest, PagesAreDeletedButNotTheLastSpread)
{
    ExpectEach({
        {"doc.pages[2]:delete()", "[a][cd][e]"},
        {"doc.pages[1]:delete()", "[b][cd][e]"},
    });
    ExpectRuns(R"(
        local single = app.documents:add{page_size = 'A5', page_count = 1}
        local ok, e = pcall(function() single.pages[1]:delete() end)
        assert(not ok and e.code == )"
        + std::to_string(kCantDeleteEveryPageError) + R"(, tostring(e))
        assert(#single.pages == 1)
        local m = doc.masters:add{name = "B", page_count = 1}
        ok, e = pcall(function() m.pages[1]:delete() end)
        assert(not ok and e.code == )"
        + std::to_string(kCantDeleteEveryPageError) + R"(, tostring(e))
    )");
}

TEST_F(PageScriptMethodsTest, AMasterEmptiedByAMoveGoesAndItsPagesShowNone)
{
    // Master B of one page, which page a shows, and master C of two pages.
    ExpectRuns(R"(
        B = doc.masters:add{name = "B", page_count = 1}
        C = doc.masters:add{name = "C", page_count = 2}
        B.pages[1].label = "x"
        C.pages[1].label = "y"
        C.pages[2].label = "z"
        doc.pages[1].master = B
        function masters()
            local s = ""
            for _, m in ipairs(doc.masters) do
                s = s .. m.name .. "["
                for _, p in ipairs(m.pages) do s = s .. named(p) end
                s = s .. "]"
            end
            return s .. (doc.pages[1].master and doc.pages[1].master.name or "-")
        end
    )");
    UndoHistory::Clear();
    const char* const statements[][2] = {
        {"B.pages[1]:move{at = 'after', reference = C.pages[2]}", "B-C[yzx]-"},
        {"B.pages[1]:move{at = 'before', reference = C.pages[1]}", "B-C[xyz]-"},
        {"doc.pages:move({C.pages[1], C.pages[2]}, {at = 'after', reference = B.pages[1]})", "A-B[xyz]A-B"},
    };
    for (const auto& [statement, after] : statements)
        ExpectOneStep(statement, std::string("masters() == '") + after + "'", "masters()",
            "masters() == 'A-B[x]B-C[yz]A-B'");
}

TEST_F(PageScriptMethodsTest, PagesSharedOutAgainKeepTheResolutionTheyShowAt)
{
    // b and c show at 36 in their spread, the others at 72; pages of the two resolutions never
    // pair, none takes the resolution of the spread the sharing out moves it into, and an odd
    // page after a page left alone so stands alone on the right.
    ExpectRuns(R"(
        doc.pages[2].resolution = 36
        function shown()
            return spread_layout(doc, function(p) return named(p) .. string.format("%g", p.resolution) end)
        end
    )");
    UndoHistory::Clear();
    const char* const statements[][2] = {
        {"doc.pages[4]:move{at = 'after', reference = doc.pages[1], binding = 'left'}",
            "[a72][d72][b36][c36][e72]"},
        {"doc.pages[1]:move{at = 'after', reference = doc.pages[3]}", "[b36][c36][a72][d72e72]"},
    };
    for (const auto& [statement, after] : statements)
        ExpectOneStep(statement, std::string("shown() == '") + after + "'", "shown()",
            "shown() == '[a72][b36c36][d72e72]'");
}

// A request that changes the first spread restacks every spread, once, as it ends: each spread
// then stands the stacking gap below the one before it, with an edge of a page on the spine at
// x = 0, and an undo gives back every stored byte.
TEST_F(PageScriptMethodsTest, SpreadsStandStackedAfterRequestsThatChangeTheFirstSpread)
{
    IDataBase* db = OpenDocuments::At(0);
    InterfacePtr<IItemBoundsUtils> utils = QueryUtils<IItemBoundsUtils>();
    auto bounds = [&](UID object) {
        return utils->GetItemBounds(
            {db, object}, Transform::PasteboardCoordinates(), Geometry::BoundsKind::kPath);
    };
    for (const char* statement :
        {"doc.pages:add{at = 'beginning'}", "doc.pages[1]:delete()", "doc.pages[5]:move{at = 'beginning'}",
            "doc.pages[3]:duplicate{at = 'beginning'}", "doc.pages[1]:move{}"}) {
        const DocumentBytes before = StoredBytes(*db);
        ExpectRuns(statement);
        InterfacePtr<ISpreadList> spreads(db, db->GetRootUID());
        for (int32 i = 0; i < spreads->CountSpreads(); ++i) {
            const UID spread = spreads->GetSpreadUIDAt(i);
            if (i > 0) {
                EXPECT_NEAR(bounds(spread).top - bounds(spreads->GetSpreadUIDAt(i - 1)).bottom,
                    kSpreadStackingGap, kRealTolerance)
                    << statement << ": spread " << i;
            }
            InterfacePtr<ISpread> pages(db, spread);
            bool onSpine = false;
            for (int32 p = 0; p < pages->CountPages(); ++p) {
                const VokRect page = bounds(pages->GetPageUIDAt(p));
                onSpine = onSpine || std::abs(page.left) < kRealTolerance
                    || std::abs(page.right) < kRealTolerance;
            }
            EXPECT_TRUE(onSpine) << statement << ": spread " << i;
        }
        ASSERT_TRUE(UndoHistory::Undo()) << statement;
        EXPECT_EQ(StoredBytes(*db), before) << statement;
        UndoHistory::Clear();
    }
}

TEST_F(PageScriptMethodsTest, RefusedRequestsChangeNothing)
{
    struct Refusal {
        const char* statement;
        ErrorCode code;
    };
    const Refusal cases[] = {
        {"doc.pages[1]:move{at = 'before', reference = doc.sections[1]}", kScriptBadParameterError},
        {"doc.pages[1]:move{at = 'after', reference = doc}", kScriptBadParameterError},
        {"doc.pages[1]:duplicate{at = 'before'}", kScriptBadParameterError},
        {"doc.pages:add{at = 'before', reference = doc.sections[1]}", kScriptBadParameterError},
        {"doc.pages:add{at = 'before', reference = doc}", kScriptBadParameterError},
        {"local p = doc.pages[5]; p:delete(); doc.pages:move({doc.pages[1], p}, {})",
            kScriptTargetDeletedError},
        // The pages of a request are the collection's own, of one document.
        {"doc.pages:move({doc.pages[2], other.pages[1]}, {at = 'end'})", kScriptBadParameterError},
        {"doc.pages:duplicate({doc.pages[2], other.pages[1]}, {at = 'end', reference = other})",
            kScriptBadParameterError},
        {"doc.pages:move{other.pages[1]}", kScriptBadParameterError},
        {"doc.spreads:move({doc.spreads[1], other.spreads[1]}, {at = 'end'})", kScriptBadParameterError},
        // A binding side is left or right.
        {"doc.pages[2]:move{at = 'end', binding = 5}", kScriptBadParameterError},
        {"doc.pages[2]:move{at = 'end', binding = true}", kScriptBadParameterError},
        {"doc.pages[2]:duplicate{at = 'end', binding = {'left'}}", kScriptBadParameterError},
    };
    for (const Refusal& c : cases) {
        UndoHistory::Clear();
        const DocumentBytes before = StoredBytes(*OpenDocuments::At(0));
        ExpectRuns("local ok, e = pcall(function() " + std::string(c.statement)
            + " end)\nassert(not ok and e.code == " + std::to_string(c.code)
            + ", tostring(e))\nassert(spreads(other) == '[?][?]')");
        // The deletion that set up the last case is a step of its own.
        if (c.code != kScriptTargetDeletedError) {
            EXPECT_EQ(StoredBytes(*OpenDocuments::At(0)), before) << c.statement;
        }
        EXPECT_EQ(UndoHistory::CountUndoSteps(), c.code == kScriptTargetDeletedError ? 1 : 0) << c.statement;
    }
}

TEST_F(PageScriptMethodsTest, ItemsKeepTheirDistanceFromTheMarginWhenTheirPageChangesSides)
{
    // Inside margin 20, outside 60: a frame 10 points inside the margin of a right-hand page
    // stands at 30, and at 70 once its page (or its copy) is a left-hand page, shifted once.
    for (const char* statement : {
             "d.pages:add{at = 'before', reference = d.pages[2]}",
             "p:move{at = 'before', reference = d.pages[2]}",
             "return p:duplicate{at = 'before', reference = d.pages[2]}",
             "return p:duplicate{at = 'before', reference = d.pages[4]}",
         }) {
        for (FormatID version : {ScriptInfo::kTov3ScriptVersion, ScriptInfo::kTov5ScriptVersion}) {
            MakeEngine(version);
            // Scripts from version 4 on also keep the margins of the pages the move shuffles
            // onto the other side.
            const std::string keeps = version >= ScriptInfo::kTov4ScriptVersion ? "true" : "false";
            ExpectRuns("local keeps = " + keeps + std::string(R"(
                local d = app.documents:add{page_size = 'A5', page_count = 5, facing_pages = true,
                                            margin_left = 20, margin_right = 60}
                local p = d.pages[3]
                local f = p.frames:add{bounds = {100, 30, 200, 130}}
                local moved = (function() )")
                + statement + R"( end)() or p
                assert(moved.side == "left", moved.side)
                assert(moved.frames[1].bounds[2] == 70, moved.frames[1].bounds[2])
                assert(moved == p or f.bounds[2] == ((keeps and p.side == "left") and 70 or 30),
                       "the source keeps its place, or its distance from the margins")
            )");
        }
    }
}

TEST_F(PageScriptMethodsTest, SnapshotsAreTakenAndDeletedThroughTheirCommands)
{
    ExpectRuns(R"(
        local p = doc.pages[2]
        p:take_snapshot()
        p:delete_snapshot()
        p:take_snapshot()
        p:delete_all_snapshots()
    )");
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 4);
}

} // namespace
