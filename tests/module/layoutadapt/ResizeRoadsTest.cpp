// A page's size changed by the page size command itself, and what the page's master overlay
// does on the other roads: the layout of tests/scripts/resizing.lua, made by a script.

#include "app/scriptobjects/OpenDocuments.h"
#include "app/session/AppServices.h"
#include "host/cmd/CmdUtils.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/session/ISession.h"
#include "host/styles/IGenStlEdtListMgr.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "tests/support/ScriptFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// `doc`: three 400 x 600 facing pages; `page`, the right-hand page of the second spread
/// (x 0..400, y -300..300 in its spread), shows the two-page master `master` and carries A
/// {100, 100, 200, 200}, pinned to both sides across and to the bottom down, and L
/// {400, 250, 500, 350}, pinned to the right and locked. `same(b, t)` compares bounds.
class ResizeRoadsTest : public ScriptTest {
protected:
    void Make(const std::string& policy, const std::string& masterPolicy = "off")
    {
        ExpectRuns(R"(
            doc = app.documents:add{ page_width = 400, page_height = 600, page_count = 3, facing_pages = true }
            master = doc.masters:add{ page_count = 2 }
            page = doc.pages[3]
            page.master = master
            master.pages[2].layout_policy = ")"
            + masterPolicy + R"("
            page.layout_policy = ")"
            + policy + R"("
            A = page.frames:add{ bounds = { 100, 100, 200, 200 },
                horizontal_constraint = { "pin_start", "pin_end" }, vertical_constraint = { "fixed_size", "pin_end" } }
            L = page.frames:add{ bounds = { 400, 250, 500, 350 }, horizontal_constraint = { "pin_end" } }
            L.locked = true
            function same(b, t)
                for i = 1, 4 do if math.abs(b[i] - t[i]) > 1e-6 then return false end end
                return true
            end
        )");
    }
    static IDataBase* Doc() { return OpenDocuments::At(0); }
    static UID Page() { return InterfacePtr<IPageList>(Doc(), Doc()->GetRootUID())->GetPageUIDAt(2); }
    static ErrorCode SetSize(const VokPageSize& size)
    {
        return RunCommand(kSetPageSizeCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<IDocSetupCmdData>(&cmd)->Set(
                UIDRef(Doc(), Doc()->GetRootUID()), size, 0, 0, kFalse, 0, kFalse);
        });
    }
    static VokMatrix Overlay()
    {
        return InterfacePtr<IPageMasterInfo>(Doc(), Page())->GetMasterOverlayMatrix();
    }
};

TEST_F(ResizeRoadsTest, ThePageSizeCommandLaysTheFramesOutByThePagesPolicy)
{
    // The page goes to x 0..600, y -512..512 (top-left (0, -512)); A spans x 100..200,
    // y -200..-100 and L x 250..350, y 100..200 in the spread before. The hand working of each
    // row is beside the same row of tests/scripts/resizing.lua.
    struct Case {
        const char* policy;
        const char* masterPolicy;
        const char* a;
    };
    const Case cases[] = {
        {"off", "off", "{312, 100, 412, 200}"}, // A stays in the spread
        {"recenter", "off", "{312, 200, 412, 300}"}, // the centre moves by 100 across
        {"object_based", "off", "{524, 100, 624, 400}"}, // stretched across, 212 down with the bottom
        {"scale", "off", "{212, 150, 362, 300}"}, // by 1.5 about the content's centre (200, 0)
        {"guide_based", "off", "{312, 100, 412, 200}"}, // no guides: nothing to share the growth
        {"follow_master", "object_based", "{524, 100, 624, 400}"}, // the master page's rule
    };
    for (const Case& c : cases) {
        Make(c.policy, c.masterPolicy);
        ASSERT_EQ(SetSize({600, 1024}), kNoError) << c.policy;
        // L is locked: no rule moves or resizes it, so it keeps y 100..200, 612..712 from the top.
        ExpectRuns(std::string("assert(same(page.geometric_bounds, {-512, 0, 512, 600}))\n")
            + "assert(same(A.bounds, " + c.a + "), '" + c.policy + ": A ' .. table.concat(A.bounds, ', '))\n"
            + "assert(same(L.bounds, {612, 250, 712, 350}), '" + c.policy
            + ": L ' .. table.concat(L.bounds, ', '))\n"
            + "assert(A.page == page and L.page == page)\ndoc:close()");
    }
}

TEST_F(ResizeRoadsTest, TheOverlayStaysWhereTheMasterPageChangedAlike)
{
    // Re-centred by 100 across on both roads. With the document's page size the master page
    // grows alike and lays out its own items, so the page still lies on it; grown alone, the
    // page carries the master page's items along by the same 100.
    Make("recenter");
    ExpectRuns("doc.setup.page_width = 600\nassert(same(A.bounds, {100, 200, 200, 300}))");
    EXPECT_EQ(Overlay(), VokMatrix{});
    ExpectRuns(
        "app:undo()\npage.geometric_bounds = {0, 0, 600, 600}\nassert(same(A.bounds, {100, 200, 200, 300}))");
    EXPECT_EQ(Overlay(), VokMatrix::Translation(100, 0));
    ExpectRuns("doc:close()");
}

} // namespace

// A document made at a resolution of 144 (a pixel scale of one half) keeps it through a change
// of its page size: the spreads already have the pixel scale, and one scaled on its own to 36
// keeps its own scale too.
TEST_F(ResizeRoadsTest, ASizeChangeKeepsTheResolutionOfEverySpread)
{
    ExpectRuns(R"(
        half = app.presets:add{}
        half.name = "Half"
    )");
    InterfacePtr<IGenStlEdtListMgr> list(GetExecutionContextSession()->GetWorkspaceRef());
    const UIDRef preset = list->GetNthStyleRef(list->GetStyleIndexByName(VokString("Half")));
    InterfacePtr<IPageSetupPrefs>(preset)->SetPixelScale({0.5, 0.5});
    ExpectRuns(R"(
        local doc = app.documents:add{ preset = "Half", page_width = 400, page_height = 600, page_count = 3,
            facing_pages = true }
        assert(doc.pages[1].resolution == 144, "made at " .. doc.pages[1].resolution)
        doc.pages[2].resolution = 36
        doc.setup.page_width = 500
        assert(math.abs(doc.pages[1].resolution - 144) < 1e-9, "the first spread reads " .. doc.pages[1].resolution)
        assert(math.abs(doc.pages[3].resolution - 36) < 1e-9, "the scaled spread reads " .. doc.pages[3].resolution)
        assert(doc.pages[3].geometric_bounds[4] == 500, "the page is " .. doc.pages[3].geometric_bounds[4] .. " wide")
    )");
}
