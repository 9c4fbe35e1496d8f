/*
 * Runs Lua snippets against the script objects of documents, then checks the outcome from inside
 * the script with assert, and from outside through host interfaces, stored bytes, file rows or
 * recorded calls. Each test starts with a new fixture document, which scripts reach as the global
 * `doc`, and a scratch folder, whose path is the global `folder`. That document is not among
 * `app.documents`, so counts of open documents cover just what a script made or opened. Names a
 * snippet assigns without `local` stay in the engine, and later snippets of the same test build on
 * them. The file and drawing services are installed for the length of one test and taken out again
 * after it.
 */
#include "adapters/sqlite/SQLiteDocumentFiles.h"
#include "app/resources/PresetClassIDs.h"
#include "app/scriptobjects/OpenDocuments.h"
#include "app/session/AppServices.h"
#include "app/views/FileDrawing.h"
#include "host/cmd/CmdUtils.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IPersistUIDData.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/prefs/Preferences.h"
#include "host/scripting/ScriptErrors.h"
#include "host/sections/ISectionCollection.h"
#include "host/session/ISession.h"
#include "host/styles/IDefaultPresetNameData.h"
#include "host/styles/IGenStlEdtListMgr.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "tests/support/BindingLocationNotation.h"
#include "tests/support/FileRows.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptFixture.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

/// Keeps every drawing asked of it; a path ending in "refused.png" fails as a picture too large.
class RecordingFileDrawing final : public IFileDrawing {
public:
    // DrawSpread fills `spread` and `options` and leaves `document` null; DrawDocument fills
    // `document` and leaves the other two at their defaults. A test can therefore tell from the
    // fields which of the two was called.
    struct Call {
        UIDRef spread;
        IDataBase* document = nullptr;
        fs::path path;
        DrawFileOptions options;
    };

    // The returned string is the outcome: empty means drawn, other text is the reason for the
    // failure, which must reach the script's error message. A refused drawing returns before the
    // push_back, so it leaves no entry in fCalls.
    std::string DrawSpread(
        const UIDRef& spread, const fs::path& path, const DrawFileOptions& options) const override
    {
        if (path.filename() == "refused.png")
            return "the picture would be too large";
        fCalls.push_back({spread, nullptr, path, options});
        return {};
    }
    std::string DrawDocument(IDataBase* db, const fs::path& path) const override
    {
        fCalls.push_back({{}, db, path, {}});
        return {};
    }

    // Mutable because both drawing methods are const in the interface. Entries stand in the order
    // of the calls, and tests index them by that order.
    mutable std::vector<Call> fCalls;
};

class DocumentScriptTest : public ScriptTest {
protected:
    // The base class goes first because the lines after it use fEngine. The services are in place
    // before the first script runs.
    void SetUp() override
    {
        ScriptTest::SetUp();
        fFiles = CreateSQLiteDocumentFiles();
        AppServices::SetDocumentFiles(fFiles.get());
        AppServices::SetFileDrawing(&fDrawing);
        // Makes two spreads: the first holds one page, the second two. Tests rely on this shape,
        // so `doc.pages[2]` and `doc.pages[3]` share the second spread.
        fNames = BuildSpreads(fDoc, "[|a] [b|c]");
        // Tests count on this one section: adding another from a script makes `#doc.sections` 2,
        // and undoing that brings it back to 1.
        InterfacePtr<ISectionCollection>(fDoc.DataBase(), fDoc.Document())->AddSection(kInvalidUID);
        fEngine->SetGlobalObject("doc", InterfacePtr<IScript>(fDoc.DataBase(), fDoc.Document()).get());
        // Assigned without `local`, so every later snippet can build paths from `folder`. Quoted
        // turns the path into a Lua string literal.
        ExpectRuns("folder = " + Quoted(fFolder.Path().string()));
    }
    // The base class is torn down while the services are still installed. AppServices was given
    // plain pointers to members of this object, so they must be cleared before the object is
    // destroyed.
    void TearDown() override
    {
        ScriptTest::TearDown();
        AppServices::SetDocumentFiles(nullptr);
        AppServices::SetFileDrawing(nullptr);
    }

    // Members are destroyed in reverse order: the fixture document goes first, then the drawing
    // and file services, and the scratch folder last. Keep the folder on top so that it outlives
    // whatever may still use files in it.
    ScratchFolder fFolder{"quire-docscript"};
    std::unique_ptr<IDocumentFiles> fFiles;
    RecordingFileDrawing fDrawing;
    SpreadFixture fDoc;
    PageNames fNames;
};

TEST_F(DocumentScriptTest, ANewDocumentTakesWhatTheScriptGivesAndThePreferencesForTheRest)
{
    // The script gives no gutter, so the session's value is what the new document must show at the
    // end of the test.
    InterfacePtr<IColumnPrefs> appColumns = QuerySessionPreferences<IColumnPrefs>();
    ExpectRuns(R"(
        assert(#app.documents == 0)
        local d = app.documents:add{page_size = "A5", page_count = 8, facing_pages = false,
                                    margin_top = "20mm", margin_left = 30, column_count = 3,
                                    binding = "right_to_left"}
        assert(#app.documents == 1 and app.documents[1] == d and d.parent == app)
        assert(#d.pages == 8 and #d.spreads == 8, "single pages, a spread each")
        assert(app:undo() == nil, "making a document is not in the history")
    )");
    // An assertion that ends the test, since the next line takes the document at index 0.
    ASSERT_EQ(OpenDocuments::Count(), 1);
    InterfacePtr<IDocumentNode> node(QueryDocumentNode(OpenDocuments::At(0)));
    InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(node.get());
    InterfacePtr<IMarginPrefs> margins = QueryPreferences<IMarginPrefs>(node.get());
    InterfacePtr<IColumnPrefs> columns = QueryPreferences<IColumnPrefs>(node.get());
    ASSERT_TRUE(setup && margins && columns);
    // A5 is 148 by 210 mm. With 25.4 mm and 72 points to the inch that is about 419.53 by 595.28
    // points.
    EXPECT_NEAR(setup->GetPageSize().width, 148 / 25.4 * 72, 0.01);
    EXPECT_NEAR(setup->GetPageSize().height, 210 / 25.4 * 72, 0.01);
    EXPECT_EQ(setup->GetPageCount(), 8);
    // This is how `facing_pages = false` is stored: one page to a spread, which also gives the
    // eight spreads the script counted.
    EXPECT_EQ(setup->GetPagesPerSpread(), 1);
    EXPECT_EQ(setup->GetBinding(), 1);
    VokReal left = 0, top = 0, right = 0, bottom = 0;
    margins->GetMargins(&left, &top, &right, &bottom);
    // The string "20mm" is converted to about 56.69 points, hence the tolerance. The left margin
    // was given as a plain number, which is already in points and must come back exactly as 30.
    EXPECT_NEAR(top, 20 / 25.4 * 72, 1e-9);
    EXPECT_EQ(left, 30);
    EXPECT_EQ(columns->GetColumnCount(), 3);
    EXPECT_EQ(columns->GetGutter(), appColumns->GetGutter()) << "left out: the application's";
}

TEST_F(DocumentScriptTest, ATabletSizeGivesPagesOfItsPixelsInPoints)
{
    // Tablet sizes are 72 pixels per inch: a pixel is a point, and the pages are not scaled.
    ExpectRuns(R"(
        local d = app.documents:add{page_size = "iPad", page_count = 3}
        for _, p in ipairs(d.pages) do
            local b = p.geometric_bounds
            assert(math.abs((b[4] - b[2]) - 768) < 1e-6 and math.abs((b[3] - b[1]) - 1024) < 1e-6,
                   table.concat(b, " "))
            assert(p.resolution == 72, p.resolution)
        end
    )");
}

TEST_F(DocumentScriptTest, BadNewDocumentOptionsAreErrorsAndMakeNothing)
{
    // The codes tell three kinds of mistake apart: a value of the wrong type or an unknown name is
    // a bad parameter, a number out of range is a bad value, and a property that a new document
    // does not have is inapplicable.
    struct Case {
        const char* options;
        ErrorCode code;
    };
    const Case cases[] = {
        {"page_size = 'Napkin'", kScriptBadParameterError},
        {"page_count = 0", kScriptBadValueError},
        {"column_count = 0", kScriptBadValueError},
        {"margin_top = -1", kScriptBadValueError},
        {"page_width = 'wide'", kScriptBadParameterError},
        {"binding = 'upwards'", kScriptBadParameterError},
        {"colour = 'red'", kScriptInapplicablePropertyError},
    };
    // pcall turns the expected error into a value, so the snippet itself succeeds and its assert
    // can compare `e.code`. On a mismatch the assert prints the error that came instead.
    for (const Case& c : cases)
        ExpectRuns("local ok, e = pcall(function() app.documents:add{" + std::string(c.options)
            + "} end)\nassert(not ok and e.code == " + std::to_string(c.code) + ", tostring(e))");
    // Checked once after all cases: a document left behind by any of them would show here.
    EXPECT_EQ(OpenDocuments::Count(), 0);
}

TEST_F(DocumentScriptTest, SavingOpeningAndSavingAgainGivesTheSameRows)
{
    // A sound document has a current spread, which opening would otherwise repair.
    InterfacePtr<IPersistUIDData>(fDoc.DataBase(), fDoc.Document(), IID_ICURRENTSPREAD)
        ->SetUID(InterfacePtr<ISpreadList>(fDoc.DataBase(), fDoc.Document())->GetSpreadUIDAt(0));
    ExpectRuns(R"(
        doc.spreads[2].island = true
        doc:save(folder .. "/first.quire")
        local again = app:open(folder .. "/first.quire")
        assert(#app.documents == 1 and again ~= doc)
        assert(#again.spreads == 2 and #again.pages == 3 and again.spreads[2].island)
        again:save(folder .. "/second.quire")
    )");
    // Needed beside the comparison below, because two files without rows would also compare equal.
    EXPECT_FALSE(FileRows(fFolder / "first.quire").empty());
    EXPECT_EQ(FileRows(fFolder / "second.quire"), FileRows(fFolder / "first.quire"));
}

TEST_F(DocumentScriptTest, AClosedDocumentsObjectsAreDeleted)
{
    // The script keeps a document, a spread and a page across the close. Each later use, a second
    // close included, must raise the error 0x770c rather than reach into the closed document.
    ExpectRuns(R"(
        doc:save(folder .. "/a.quire")
        local d = app:open(folder .. "/a.quire")
        local spread, page = d.spreads[1], d.pages[2]
        d:close()
        assert(#app.documents == 0)
        for _, use in ipairs{function() return #d.pages end, function() return spread.index end,
                             function() return page.parent end, function() d:close() end} do
            local ok, e = pcall(use)
            assert(not ok and e.code == 0x770c, tostring(e))
        end
    )");
}

TEST_F(DocumentScriptTest, FilesThatCannotBeReadOrWrittenAreErrorsThatSayWhy)
{
    // The temporary stream is flushed and closed at the end of this statement, so the script finds
    // a complete file that exists but holds no document.
    std::ofstream(fFolder / "text.quire") << "not a document";
    const struct {
        const char* statement;
        const char* says;
    } cases[] = {
        {"app:open(folder .. '/missing.quire')", "missing.quire"},
        {"app:open(folder .. '/text.quire')", "text.quire"},
        {"doc:save(folder .. '/no/such/folder/a.quire')", "a.quire"},
        {"doc.spreads[1]:draw(folder .. '/refused.png')", "too large"},
        {"app:open(3)", "path"},
    };
    // `find` gets `1, true` for a plain search from the first character; otherwise the dots in
    // names such as "text.quire" would be pattern characters that match anything.
    for (const auto& c : cases)
        ExpectRuns("local ok, e = pcall(function() " + std::string(c.statement) + " end)\n"
            + "assert(not ok and e.code ~= 0, 'no error')\n" + "assert(tostring(e):find(" + Quoted(c.says)
            + ", 1, true), tostring(e))");
    EXPECT_EQ(OpenDocuments::Count(), 0);
    // Saving into a folder that does not exist must not create the folders on the way.
    EXPECT_FALSE(fs::exists(fFolder / "no"));
}

TEST_F(DocumentScriptTest, DrawingHandsTheSpreadOrTheDocumentToTheFileDrawing)
{
    ExpectRuns(R"(
        doc.spreads[2]:draw(folder .. "/s.png", {zoom = 2, mode = "bleed", output = true})
        doc.spreads[1]:draw(folder .. "/t.svg")
        doc:draw(folder .. "/d.pdf")
        for _, bad in ipairs{{zoom = 0}, {zoom = "big"}, {mode = "x-ray"}, {output = 1}} do
            local ok, e = pcall(doc.spreads[1].draw, doc.spreads[1], folder .. "/u.png", bad)
            assert(not ok, "refused")
        end
    )");
    // Three good requests make three calls. The four bad option tables must be refused before the
    // drawing service is asked, or their calls would be counted here too.
    ASSERT_EQ(fDrawing.fCalls.size(), 3u);
    const auto& spread = fDrawing.fCalls[0];
    // Lua counts from 1 and the spread list from 0, so `doc.spreads[2]` is the spread at index 1.
    EXPECT_EQ(spread.spread.GetUID(),
        InterfacePtr<ISpreadList>(fDoc.DataBase(), fDoc.Document())->GetSpreadUIDAt(1));
    EXPECT_EQ(spread.path, fFolder / "s.png");
    EXPECT_EQ(spread.options.zoom, 2);
    EXPECT_EQ(spread.options.mode, DrawFileOptions::Mode::kBleed);
    EXPECT_TRUE(spread.options.output);
    // The second request passed no options, so it shows the defaults: normal mode and no output.
    EXPECT_EQ(fDrawing.fCalls[1].options.mode, DrawFileOptions::Mode::kNormal);
    EXPECT_FALSE(fDrawing.fCalls[1].options.output);
    EXPECT_EQ(fDrawing.fCalls[2].document, fDoc.DataBase());
    EXPECT_EQ(fDrawing.fCalls[2].path, fFolder / "d.pdf");
}

TEST_F(DocumentScriptTest, MastersFramesGuidesAndSectionsAreMadeAndRead)
{
    // Bounds run top, left, bottom, right, and strings with a unit become points: "3in" is 216 and
    // "1in" is 72. `index` counts from 0, so `doc.pages[2]` has index 1. The name "Body" comes
    // back as "A-Body", and that full name is the key into `doc.masters`.
    ExpectRuns(R"(
        local m = doc.masters:add{name = "Body", page_count = 2}
        assert(#doc.masters == 1 and m.name == "A-Body" and #m.pages == 2 and m.page_count == 2)
        assert(doc.masters["A-Body"] == m and m.parent == doc)
        local p = doc.pages[2]
        assert(p.master == nil)
        p.master = m
        assert(p.master == m)
        local f = p.frames:add{bounds = {36, 36, 200, "3in"}, label = "title"}
        assert(#p.frames == 1 and p.frames[1] == f and f.label == "title")
        assert(f.page == p and f.parent == p and f.locked == false)
        local b = f.bounds
        assert(b[1] == 36 and b[2] == 36 and b[3] == 200 and b[4] == 216, table.concat(b, ","))
        assert(#doc.pages[1].frames == 0 and #doc.pages[3].frames == 0, "the frame lies on its own page")
        f.locked = true
        assert(f.locked)
        f.bounds = {"1in", 36, 300, 236}
        b = f.bounds
        assert(b[1] == 72 and b[3] == 300 and b[4] == 236 and f.page == p, table.concat(b, ","))
        local both = p:get{"index", "master"}
        assert(both.index == 1 and both.master == m, "one get asks the module and the application")
        p:set{master = doc.masters[1], label = "second"}
        assert(p.label == "second" and p.master == m)
        local g = p.guides:add{orientation = "vertical", position = "1in"}
        assert(#p.guides == 1 and g.orientation == "vertical" and g.position == 72 and g.parent == p)
        local s = doc.sections:add{page = doc.pages[3], start_number = 10, prefix = "B", style = "upper_roman"}
        assert(#doc.sections == 2 and doc.sections[2] == s and s.page == doc.pages[3])
        assert(s.start_number == 10 and s.prefix == "B" and s.style == "upper_roman")
        p.master = nil
        assert(p.master == nil)
    )");
    // The nine are masters:add, the master set, frames:add, locked, bounds, the one `set` of two
    // properties, guides:add, sections:add and the master cleared. Reads add no step, and neither
    // did building the fixture.
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 9) << "one step for each set and each method";
    ExpectRuns(R"(
        for _ = 1, 9 do app:undo() end
        assert(#doc.masters == 0 and #doc.pages[2].frames == 0 and #doc.pages[2].guides == 0)
        assert(#doc.sections == 1)
    )");
}

TEST_F(DocumentScriptTest, FacingPagesTakeTheMasterPageOfTheirSideAndMirrorItsMargins)
{
    ExpectRuns(R"(
        local d = app.documents:add{page_size = "A5", page_count = 3, facing_pages = true,
                                    margin_left = 18, margin_right = 15}
        local m = d.masters:add{page_count = 2}
        for _, p in ipairs(d.pages) do p.master = m end
    )");
    ASSERT_EQ(OpenDocuments::Count(), 1);
    IDataBase* db = OpenDocuments::At(0);
    InterfacePtr<ISpreadList> spreads(db, db->GetRootUID());
    // Three facing pages make two spreads: the first page alone, then a pair. The pair is the one
    // worth checking, as it has a page on each side of the spine.
    ASSERT_TRUE(spreads && spreads->CountSpreads() == 2);
    InterfacePtr<ISpread> spread(db, spreads->GetSpreadUIDAt(1));
    ASSERT_EQ(spread->CountPages(), 2);
    // One entry for each page of the pair, in spread order. The left page takes master page 0 with
    // the margins 18 and 15 swapped; the right page takes master page 1 with them as given.
    struct Expected {
        int32 masterPage;
        VokReal left, right;
    };
    // Margins are given for a right-hand page: its left one lies at the spine.
    const Expected expected[] = {{0, 15, 18}, {1, 18, 15}};
    for (int32 i = 0; i < 2; ++i) {
        const UID page = spread->GetPageUIDAt(i);
        EXPECT_EQ(
            InterfacePtr<IPageMasterInfo>(db, page)->GetMasterPageIndex(kInvalidUID), expected[i].masterPage)
            << "page " << i;
        VokRect shown;
        // The rectangle holds the four margin widths, not coordinates on the page, so `left` and
        // `right` compare directly with the margins given.
        InterfacePtr<IMargins>(db, page)->GetMarginRectForSide(&shown, kTrue);
        EXPECT_EQ(shown.left, expected[i].left) << "page " << i;
        EXPECT_EQ(shown.right, expected[i].right) << "page " << i;
    }
}

TEST_F(DocumentScriptTest, FrameConstraintsAreKeptAndTheObjectBasedPolicyFollowsThem)
{
    // The page grows from 300 to 400 wide. The first frame spans 36 to 200 with 100 left at its
    // end; pinned at both sides it ends at 400 - 100 = 300. The second is 64 wide with 200 left at
    // its end; it keeps both, so it spans 136 to 200. The bounds are read before `d:close()`,
    // because a closed document's frames can no longer be asked.
    ExpectRuns(R"(
        local d = app.documents:add{page_width = 300, page_height = 400, page_count = 1, facing_pages = false}
        local p = d.pages[1]
        local f = p.frames:add{bounds = {36, 36, 100, 200}, horizontal_constraint = {"pin_start", "pin_end"}}
        local h, v = f.horizontal_constraint, f.vertical_constraint
        assert(#h == 2 and h[1] == "pin_start" and h[2] == "pin_end", table.concat(h, ","))
        assert(#v == 1 and v[1] == "fixed_size", "a direction left out keeps its default")
        local g = p.frames:add{bounds = {36, 36, 100, 100}}
        g.horizontal_constraint = {"fixed_size", "pin_end"}
        assert(g.horizontal_constraint[1] == "fixed_size" and #g.horizontal_constraint == 2)
        p.layout_policy = "object_based"
        d.setup.page_width = 400
        local fb, gb = f.bounds, g.bounds
        d:close()
        assert(fb[2] == 36 and fb[4] == 300, "both margins kept: " .. table.concat(fb, ","))
        assert(gb[4] - gb[2] == 64 and gb[2] == 136, "size and end margin kept: " .. table.concat(gb, ","))
    )");
}

// `widen` returns how much the page grew and how wide the frame ended up. The frame starts 200 -
// 36 = 164 wide and is pinned at both sides, so 100 more points of page make it 264, whatever
// width the page had at first.
TEST_F(DocumentScriptTest, TheFixturesDocumentAdaptsToANewPageSizeAsAMadeOneDoes)
{
    // The fixture's pages are of its document's page size, so a new size reaches them and
    // their frames follow the page's policy.
    ExpectRuns(R"(
        local function widen(d)
            local p = d.pages[1]
            local f = p.frames:add{bounds = {36, 36, 100, 200}, horizontal_constraint = {"pin_start", "pin_end"}}
            p.layout_policy = "object_based"
            local width = d.setup.page_width
            d.setup.page_width = width + 100
            local pb, fb = p.bounds, f.bounds
            return pb[4] - pb[2] - width, fb[4] - fb[2]
        end
        local made = app.documents:add{page_width = 600, page_height = 800, page_count = 1}
        for which, d in pairs{fixture = doc, made = made} do
            local grown, frame = widen(d)
            assert(grown == 100 and frame == 264, which .. ": page grew " .. grown .. ", frame " .. frame)
        end
        made:close()
    )");
}

TEST_F(DocumentScriptTest, BadPageItemsAreRefusedAndChangeNothing)
{
    // `master` is global on purpose, since one of the cases below uses it from its own snippet. It
    // also has to exist before the bytes are taken, or they would not match afterwards.
    ExpectRuns("master = doc.masters:add{}\nassert(#master.pages == 2)");
    const DocumentBytes before = StoredBytes(*fDoc.DataBase());
    // Several cases are good in part, such as valid bounds with a label of the wrong type. They
    // check that a request refused for one value does not leave the object it could have made from
    // the others.
    const struct {
        const char* statement;
        ErrorCode code;
    } cases[] = {
        {"doc.masters:add{page_count = 0}", kScriptBadValueError},
        {"doc.masters:add{page_count = 11}", kScriptBadValueError},
        {"doc.masters:add{name = 3}", kScriptBadParameterError},
        {"doc.pages[1].master = doc.pages[2]", kScriptBadParameterError},
        {"master.name = 'x'", kScriptReadOnlyPropertyError},
        {"doc.pages[1].frames:add{bounds = {1, 2, 3}}", kScriptBadParameterError},
        {"doc.pages[1].frames:add{bounds = {10, 10, 5, 50}}", kScriptBadValueError},
        {"doc.pages[1].frames:add{bounds = {0, 0, 5, 5}, label = 4}", kScriptBadParameterError},
        {"doc.pages[1].frames:add{bounds = {0, 0, 5, 5}, vertical_constraint = {'pin_start', 'fixed_size', "
         "'pin_end'}}",
            kScriptBadParameterError},
        {"doc.pages[1].frames:add{bounds = {0, 0, 5, 5}, horizontal_constraint = 'pin_start'}",
            kScriptBadParameterError},
        {"doc.pages[1].guides:add{position = 'x'}", kScriptBadParameterError},
        {"doc.sections:add{page = doc.pages[2], start_number = 0}", kScriptBadValueError},
        {"doc.sections:add{page = doc.pages[1]}", kScriptBadValueError},
        {"doc.sections:add{}", kScriptBadParameterError},
    };
    for (const auto& c : cases) {
        ExpectRuns("local ok, e = pcall(function() " + std::string(c.statement)
            + " end)\nassert(not ok and e.code == " + std::to_string(c.code) + ", tostring(e))");
        // Compared after every case rather than once at the end, so a failure names the statement
        // that changed the document.
        EXPECT_EQ(StoredBytes(*fDoc.DataBase()), before) << c.statement;
    }
}

TEST_F(DocumentScriptTest, PageRangesNameAndGivePages)
{
    // The order of the pages given to `page_range` does not matter: 3, 1, 2 is still "All Pages",
    // and 2, 1 gives "1-2". The refused calls are a page beyond the three there are, a number
    // instead of a string, and a document in a list of pages.
    ExpectRuns(R"(
        local pages = doc:pages_in("1,3")
        assert(#pages == 2 and pages[1] == doc.pages[1] and pages[2] == doc.pages[3])
        assert(doc:page_range{doc.pages[3], doc.pages[1], doc.pages[2]} == "All Pages")
        assert(doc:page_range{doc.pages[2], doc.pages[1]} == "1-2")
        for _, bad in ipairs{function() return doc:pages_in("7") end,
                             function() return doc:pages_in(7) end,
                             function() return doc:page_range{doc} end} do
            local ok, e = pcall(bad)
            assert(not ok and e.code ~= 0)
        end
    )");
}

} // namespace

// A script that names a preset gets the document the preset command makes, and only the other
// names it gives change that: the command's rules (columns across outside feature set 1, the
// preset's own resolution) hold for both.
TEST_F(DocumentScriptTest, ANewDocumentFromAPresetIsThePresetCommandsWithTheScriptsNamesOnTop)
{
    // `tall` is global because a later snippet deletes the preset through it.
    ExpectRuns(R"(
        tall = app.presets:add{}
        tall.name = "Tall"
        tall.page_count = 4
        tall.start_page_number = 3
        tall.margin_top = 50
    )");
    InterfacePtr<IGenStlEdtListMgr> list(GetExecutionContextSession()->GetWorkspaceRef());
    const UIDRef preset = list->GetNthStyleRef(list->GetStyleIndexByName(VokString("Tall")));
    // Both values are set on the preset through its interfaces, away from what a new document
    // would have. Without the vertical direction here, the horizontal one expected below would not
    // show that the command's rule was applied.
    InterfacePtr<IColumnPrefs>(preset)->SetDirection(IColumnPrefs::kVertical);
    InterfacePtr<IPageSetupPrefs>(preset)->SetPixelScale({0.5, 0.5});

    // The command runs before the script adds anything, so its document is at index 0 and serves
    // as the measure for the script's.
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDocNewDocUsingStyleCmdBoss));
    CmdUtils::DataOf<IDefaultPresetNameData>(cmd.get())->Set(VokString("Tall"));
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kNoError);
    // These documents follow at 1 (preset alone), 2 (preset with overrides) and 3 (default
    // preset). "Tall" is deleted only after both documents that name it are made.
    ExpectRuns(R"(
        app.documents:add{preset = "Tall"}
        app.documents:add{preset = "Tall", page_count = 2, margin_top = 20}
        tall:delete()
        -- The default preset goes by the name the preset list shows for it.
        local default = app.documents:add{preset = app.presets[1].name}
        assert(app.presets[1].name == "[Default]" and default.setup.page_count == app.presets[1].page_count)
    )");
    // Must hold before `made` is called, since it takes documents by index.
    ASSERT_EQ(OpenDocuments::Count(), 4);

    struct Made {
        int32 pages, start, direction;
        VokReal top, scale;
    };
    // Reads the values back from the document's own preferences, not from the preset, which is
    // gone by now.
    auto made = [](int32 n) {
        InterfacePtr<IDocumentNode> node(QueryDocumentNode(OpenDocuments::At(n)));
        InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(node.get());
        InterfacePtr<IMarginPrefs> margins = QueryPreferences<IMarginPrefs>(node.get());
        VokReal l, t, r, b;
        margins->GetMargins(&l, &t, &r, &b);
        return Made{setup->GetPageCount(), setup->GetStartPageNumber(),
            QueryPreferences<IColumnPrefs>(node.get())->GetDirection(), t, setup->GetHorizontalPixelScale()};
    };
    const Made command = made(0), script = made(1), overridden = made(2);
    EXPECT_EQ(command.pages, 4);
    // The preset says vertical; the document the command makes is horizontal.
    EXPECT_EQ(command.direction, IColumnPrefs::kHorizontal);
    // Values the script did not name must equal the command's, in the document with overrides as
    // well: naming some properties must not make the others fall back to the application's.
    for (const Made& m : {script, overridden}) {
        EXPECT_EQ(m.start, command.start);
        EXPECT_EQ(m.direction, command.direction);
        EXPECT_EQ(m.scale, command.scale);
    }
    EXPECT_EQ(script.pages, command.pages);
    EXPECT_EQ(script.top, command.top);
    // The script's names win over the preset: 2 pages instead of 4, and a top margin of 20 instead
    // of 50.
    EXPECT_EQ(overridden.pages, 2);
    EXPECT_EQ(overridden.top, 20);
}
