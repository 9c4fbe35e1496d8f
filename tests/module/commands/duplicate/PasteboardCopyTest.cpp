// Items on no page, in copies and moves of spreads and masters into another document: each stays
// beside, above or below the page it lies nearest, at the same distance from that page's copy,
// whichever way the two documents are bound.
#include "adapters/sqlite/SQLiteDocumentFiles.h"
#include "app/scriptobjects/OpenDocuments.h"
#include "app/session/AppServices.h"
#include "host/db/IDataBase.h"
#include "host/db/Transaction.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

/// `make(from, to, facing, count)` makes `d`, pages of 400 x 600 bound `from` (three facing, or
/// two), its master `m` of count pages, and `o`, one such page bound `to`, with a master of its own.
/// `dress(spread)` gives each page of the spread a frame and puts four off them, each of a size of its own:
/// 104 below the last page, 80 above the first, 450 left of the leftmost and 450 right of the rightmost.
constexpr const char* kOffPage = R"(
    function make(from, to, facing, count)
        d = app.documents:add{page_width = 400, page_height = 600, page_count = facing and 3 or 2,
                              facing_pages = facing, binding = from}
        o = app.documents:add{page_width = 400, page_height = 600, page_count = 1,
                              facing_pages = facing, binding = to}
        m = d.masters:add{name = "Off", page_count = count}
        o.masters:add{name = "Own", page_count = 1}
    end
    function dress(spread)
        local pages = spread.pages
        for i, p in ipairs(pages) do p.frames:add{bounds = {10, 10, 20 + i, 60}} end
        local first, last = pages[1], pages[#pages]
        last.frames:add{bounds = {704, 10, 744, 60}}
        first.frames:add{bounds = {-110, 20, -80, 50}}
        local left, right = first, first
        for _, p in ipairs(pages) do
            if p.geometric_bounds[2] < left.geometric_bounds[2] then left = p end
            if p.geometric_bounds[2] > right.geometric_bounds[2] then right = p end
        end
        left.frames:add{bounds = {100, -470, 120, -450}}
        right.frames:add{bounds = {200, 850, 210, 860}}
    end
)";

/// Each item of the spread (or the master) at that index of document `doc` that lies on none of
/// its pages, as its left-top corner in the spread and its size, sorted.
std::vector<std::string> OffPage(int32 doc, int32 index, bool master)
{
    IDataBase* db = OpenDocuments::At(doc);
    InterfacePtr<IDocMasterSpreads> masters(db, db->GetRootUID());
    InterfacePtr<ISpreadList> spreads(db, db->GetRootUID());
    const int32 count = master ? masters->CountMasterSpreads() : spreads->CountSpreads();
    const int32 at = index < 0 ? count + index : index;
    InterfacePtr<ISpread> spread(
        db, master ? masters->GetMasterSpreadUIDAt(at) : spreads->GetSpreadUIDAt(at));
    InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
    std::vector<std::string> out;
    if (!spread)
        return out;
    const UIDList none = ItemsPerPage(*spread, kFalse, spread->CountPages(), kFalse).back();
    for (int32 j = 0; j < none.Length(); ++j) {
        const VokRect box = bounds->GetItemBounds(
            {db, none.At(j)}, Transform::SpreadCoordinates(), Geometry::BoundsKind::kStroke);
        char text[64];
        std::snprintf(
            text, sizeof text, "(%.0f, %.0f) %.0fx%.0f", box.left, box.top, box.Width(), box.Height());
        out.push_back(text);
    }
    std::sort(out.begin(), out.end());
    return out;
}

using Places = std::vector<std::string>;

Places Sorted(Places places)
{
    std::sort(places.begin(), places.end());
    return places;
}

/// The pages of the copy keep their own frames: one each, page i's i + 20 high from the top.
constexpr const char* kOwnFrames = R"(
    function own(spread)
        for i, p in ipairs(spread.pages) do
            if #p.frames ~= 1 or p.frames[1].bounds[3] ~= 20 + i then return false end
        end
        return true
    end
)";

class PasteboardCopyTest : public ScriptTest { };

} // namespace

// Pages 400 x 600 lie -300 to 300 high; a facing spread's left page spans -400 to 0 across and
// its right page 0 to 400; a single page -200 to 200. The frames off the source's pages then lie
// at (10, 404) below the last page, 80 above the first, and 450 out from the outer sides.
TEST_F(PasteboardCopyTest, ASpreadsItemsOnNoPageStayBesideTheirPagesCopy)
{
    struct Case {
        const char* from;
        const char* to;
        bool facing;
        const char* statement;
        int32 doc; // where the copy lands: 0 d, 1 o
        Places source;
        Places copy;
        const char* prepare = "";
    };
    const Places ltr{"(10, 404) 50x40", "(-380, -410) 30x30", "(-870, -200) 20x20", "(850, -100) 10x10"};
    // Right to left the first page lies right of the spine: the frames below the last page and
    // above the first change sides with their pages, and those beside the outer sides go to the
    // new outer sides, 450 out.
    const Places rtl{"(-390, 404) 50x40", "(20, -410) 30x30", "(-870, -200) 20x20", "(850, -100) 10x10"};
    const Places ltrCopiedRtl{
        "(-390, 404) 50x40", "(20, -410) 30x30", "(850, -200) 20x20", "(-860, -100) 10x10"};
    const Places rtlCopiedLtr{
        "(10, 404) 50x40", "(-380, -410) 30x30", "(850, -200) 20x20", "(-860, -100) 10x10"};
    const Places single{"(-190, 404) 50x40", "(-180, -410) 30x30", "(-670, -200) 20x20", "(650, -100) 10x10"};
    const Case cases[] = {
        {"left_to_right", "right_to_left", true, "d.spreads[2]:duplicate{at = 'end', reference = o}", 1, ltr,
            ltrCopiedRtl},
        {"left_to_right", "right_to_left", true, "d.spreads[2]:move{at = 'end', reference = o}", 1, ltr,
            ltrCopiedRtl},
        {"right_to_left", "left_to_right", true, "d.spreads[2]:duplicate{at = 'end', reference = o}", 1, rtl,
            rtlCopiedLtr},
        {"left_to_right", "left_to_right", true, "d.spreads[2]:duplicate{at = 'end', reference = o}", 1, ltr,
            ltr},
        {"left_to_right", "right_to_left", false, "d.spreads[2]:duplicate{at = 'end', reference = o}", 1,
            single, single},
        // Within a document the copy lies as its source does.
        {"left_to_right", "left_to_right", true, "d.spreads[2]:duplicate{}", 0, ltr, ltr},
        {"right_to_left", "right_to_left", true, "d.spreads[2]:duplicate{}", 0, rtl, rtl},
        // An island spread of three pages, 2 | 3 4 left to right, spans -400 to 800; right to
        // left its copy runs 4 3 | 2 from -800 to 400.
        {"left_to_right", "right_to_left", true, "d.spreads[2]:duplicate{at = 'end', reference = o}", 1,
            {"(410, 404) 50x40", "(-380, -410) 30x30", "(-870, -200) 20x20", "(1250, -100) 10x10"},
            {"(-790, 404) 50x40", "(20, -410) 30x30", "(850, -200) 20x20", "(-1260, -100) 10x10"},
            "d.spreads[2].island = true\nd.spreads[2].page_count = 3\n"},
    };
    ExpectRuns(std::string(kOffPage) + kOwnFrames);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to + ": " + c.statement);
        ExpectRuns(std::string("make('") + c.from + "', '" + c.to + "', " + (c.facing ? "true" : "false")
            + ", 1)\n" + c.prepare + "spreads = #d.spreads\ndress(d.spreads[2])");
        EXPECT_EQ(OffPage(0, 1, false), Sorted(c.source));
        UndoHistory::Clear();
        ExpectRuns(std::string("copy = ") + c.statement + "\nassert(own(copy))");
        EXPECT_EQ(OffPage(c.doc, -1, false), Sorted(c.copy));
        // Nothing stays behind on a move, nor is anything doubled on a copy.
        EXPECT_EQ(OffPage(0, 1, false),
            std::string(c.statement).find("move") != std::string::npos ? Places{} : Sorted(c.source));
        ExpectRuns("assert(app:undo() ~= nil and app:undo() == nil, 'one step')\n"
                   "assert(#o.spreads == 1 and #d.spreads == spreads)");
        EXPECT_EQ(OffPage(0, 1, false), Sorted(c.source));
        EXPECT_EQ(OffPage(1, 0, false), Places{});
        UndoHistory::Clear();
        ExpectRuns("d:close(); o:close()");
    }
}

// A master's pages lie side by side about the middle: three pages span -600 to 600.
TEST_F(PasteboardCopyTest, AMastersItemsOnNoPageStayBesideTheirPagesCopy)
{
    struct Case {
        const char* from;
        const char* to;
        bool facing;
        int32 count;
        const char* statement;
        Places copy;
        const char* dressed = "m";
        int32 doc = 1; // where the copy lands: 0 d, 1 o
    };
    const Case cases[] = {
        {"left_to_right", "right_to_left", true, 2, "m:duplicate{at = 'end', reference = o}",
            {"(-390, 404) 50x40", "(20, -410) 30x30", "(850, -200) 20x20", "(-860, -100) 10x10"}},
        {"left_to_right", "right_to_left", true, 2, "m:move{at = 'end', reference = o}",
            {"(-390, 404) 50x40", "(20, -410) 30x30", "(850, -200) 20x20", "(-860, -100) 10x10"}},
        {"left_to_right", "right_to_left", true, 3, "m:duplicate{at = 'end', reference = o}",
            {"(-590, 404) 50x40", "(220, -410) 30x30", "(1050, -200) 20x20", "(-1060, -100) 10x10"}},
        {"right_to_left", "left_to_right", false, 2, "m:duplicate{at = 'end', reference = o}",
            {"(10, 404) 50x40", "(-380, -410) 30x30", "(850, -200) 20x20", "(-860, -100) 10x10"}},
        {"left_to_right", "right_to_left", true, 1, "m:duplicate{at = 'end', reference = o}",
            {"(-190, 404) 50x40", "(-180, -410) 30x30", "(-670, -200) 20x20", "(650, -100) 10x10"}},
        {"left_to_right", "left_to_right", true, 3, "m:duplicate{at = 'end', reference = o}",
            {"(210, 404) 50x40", "(-580, -410) 30x30", "(-1070, -200) 20x20", "(1050, -100) 10x10"}},
        {"left_to_right", "left_to_right", true, 3, "m:duplicate{}",
            {"(210, 404) 50x40", "(-580, -410) 30x30", "(-1070, -200) 20x20", "(1050, -100) 10x10"}, "m", 0},
        // A document spread copied next to a master becomes one.
        {"left_to_right", "right_to_left", true, 1,
            "d.spreads[2]:duplicate{at = 'after', reference = o.masters[1]}",
            {"(-390, 404) 50x40", "(20, -410) 30x30", "(850, -200) 20x20", "(-860, -100) 10x10"},
            "d.spreads[2]"},
    };
    ExpectRuns(std::string(kOffPage) + kOwnFrames);
    for (const Case& c : cases) {
        SCOPED_TRACE(
            std::string(c.from) + " to " + c.to + ", " + std::to_string(c.count) + " pages: " + c.statement);
        ExpectRuns(std::string("make('") + c.from + "', '" + c.to + "', " + (c.facing ? "true" : "false")
            + ", " + std::to_string(c.count) + ")\ndress(" + c.dressed + ")\nmasters = #o.masters");
        const bool fromSpread = std::string(c.dressed) != "m";
        const Places source = OffPage(0, fromSpread ? 1 : -1, !fromSpread);
        UndoHistory::Clear();
        const std::string copy = c.doc == 0 ? "d.masters[#d.masters]" : "o.masters[#o.masters]";
        ExpectRuns(std::string(c.statement) + "\nassert(own(" + copy + "))");
        EXPECT_EQ(OffPage(c.doc, -1, true), Sorted(c.copy));
        ExpectRuns(
            "assert(app:undo() ~= nil and app:undo() == nil, 'one step')\nassert(#o.masters == masters)");
        EXPECT_EQ(OffPage(0, fromSpread ? 1 : -1, !fromSpread), source);
        UndoHistory::Clear();
        ExpectRuns("d:close(); o:close()");
    }
}

// The copy's places are what a save writes and an open reads back.
TEST_F(PasteboardCopyTest, TheCopiesPlacesSurviveASaveAndAnOpen)
{
    const std::unique_ptr<IDocumentFiles> files = CreateSQLiteDocumentFiles();
    AppServices::SetDocumentFiles(files.get());
    const ScratchFolder folder("quire-pasteboard");
    const std::string file = (folder / "copies.quire").string();
    ExpectRuns(std::string(kOffPage)
        + "make('left_to_right', 'right_to_left', true, 2)\ndress(d.spreads[2])\n"
        + "dress(m)\nd.spreads[2]:duplicate{at = 'end', reference = o}\n"
        + "m:duplicate{at = 'end', reference = o}\no:save(" + Quoted(file) + ")\no:close()\nd:close()\n"
        + "o = app:open(" + Quoted(file) + ")");
    const Places copied
        = Sorted({"(-390, 404) 50x40", "(20, -410) 30x30", "(850, -200) 20x20", "(-860, -100) 10x10"});
    EXPECT_EQ(OffPage(0, -1, false), copied);
    EXPECT_EQ(OffPage(0, -1, true), copied);
    ExpectRuns("o:close()");
    AppServices::SetDocumentFiles(nullptr);
}
