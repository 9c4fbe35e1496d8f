// Scripts that try to break a document: undo across a closed document, values no file can
// hold, paths with NUL bytes, requests a host call cannot carry out. Whatever a script does,
// each document stays one that saves into a file that opens again with the same rows.

#include "adapters/cairo/CairoFileDrawing.h"
#include "adapters/sqlite/SQLiteDocumentFiles.h"
#include "app/scriptobjects/OpenDocuments.h"
#include "app/session/AppServices.h"
#include "app/views/FileDrawing.h"
#include "host/cmd/FailureInjection.h"
#include "tests/support/FileRows.h"
#include "tests/support/FileScriptFixture.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

/// The rows of the file but its next UID, which undo leaves: redo gives the same UIDs again.
std::vector<std::string> ObjectRows(const fs::path& file)
{
    std::vector<std::string> rows = FileRows(file);
    std::erase_if(rows, [](const std::string& row) { return row.starts_with("meta next_uid "); });
    return rows;
}

class SafeDocumentScriptTest : public FileScriptTest {
protected:
    SafeDocumentScriptTest()
        : FileScriptTest("quire-safe")
    {
    }
};

TEST_F(SafeDocumentScriptTest, UndoAndRedoStayExactForTheDocumentsLeftOpenWhenOneCloses)
{
    // Steps on a alone, steps on a and b together, in both directions; then b closes. Undoing
    // everything must give back a's first rows, redoing everything its last ones, and each
    // must save into a file that opens.
    ExpectRuns(R"(
        a = app.documents:add{page_count = 5}
        b = app.documents:add{page_count = 2}
        a:save(folder .. "/first.quire")
        a.pages[2]:move{at = "end"}
        a.pages:add{at = "beginning"}
        a.pages[3]:move{at = "end", reference = b}
        a.pages[1].optional = true
        b.pages[1]:move{at = "beginning", reference = a}
        a.pages[2]:move{at = "end"}
        a:save(folder .. "/last.quire")
        b:close()
        local undone = 0
        while app:undo() do undone = undone + 1 end
        assert(undone == 6, undone .. " steps undone")
        a:save(folder .. "/undone.quire")
        app:open(folder .. "/undone.quire"):close()
        for _ = 1, undone do assert(app:redo()) end
        assert(not app:redo())
        a:save(folder .. "/redone.quire")
        app:open(folder .. "/redone.quire"):close()
    )");
    EXPECT_EQ(ObjectRows(fFolder / "undone.quire"), ObjectRows(fFolder / "first.quire"));
    EXPECT_EQ(FileRows(fFolder / "redone.quire"), FileRows(fFolder / "last.quire"));
}

TEST_F(SafeDocumentScriptTest, ValuesThatNoFileCouldHoldAreRefusedAndChangeNothing)
{
    // Each would store a number that is not finite, or one whose sums with others are not; or
    // asks the spread for a scale its matrix cannot hold. A refusal says so, leaves no step,
    // and the document still saves into a file that opens.
    ExpectRuns(R"(
        doc = app.documents:add{page_count = 3}
        local page, spread = doc.pages[1], doc.spreads[1]
        local frame = page.frames:add{bounds = {10, 10, 20, 20}}
        page.resolution = 144
        assert(math.abs(page.resolution - 144) < 1e-9)
        doc:save(folder .. "/before.quire")
        local last = app:undo()
        app:redo()
        local refused = {
            function() page.transform = {1, 0, 0, 1, 1e308, -1e308} end,
            function() page.transform = {1e300, 0, 0, 1e300, 0, 0} end,
            function() spread.transform = {1e300, 0, 0, 1e300, 0, 0} end,
            function() spread.transform = {1, 0, 0, 1, 1e12, 0} end,
            function() frame.bounds = {1e308, 1e308, 1e308, 1e308} end,
            function() frame.bounds = {0, 0, 10, 1e10} end,
            function() page.resolution = 1e10 end,
            function() page.resolution = 1e308 end,
            function() page.resolution = 5e-324 end,
            function() page.resolution = 2^63 end,
            function() page.resolution = 1e-300 end,
        }
        for i, set in ipairs(refused) do
            local ok, e = pcall(set)
            assert(not ok and type(e) == "table" and e.code ~= 0 and e.message ~= "", i .. ": not refused")
        end
        assert(math.abs(page.resolution - 144) < 1e-9, "the resolution changed")
        assert(frame.bounds[4] == 20, "the frame changed")
        assert(app:undo() == last, "a refusal left a step")
        app:redo()
        doc:save(folder .. "/after.quire")
        app:open(folder .. "/after.quire"):close()
        spread:draw(folder .. "/after.png", {zoom = 0.1})
    )");
    EXPECT_EQ(FileRows(fFolder / "after.quire"), FileRows(fFolder / "before.quire"));
}

TEST_F(SafeDocumentScriptTest, ARefusedRequestLeavesTheRowsOfTheFileAsTheyWere)
{
    // Each request fails at each of its commands in turn, after it has made objects: the
    // file saved after it, next UID and all, is the one saved before it.
    ExpectRuns(R"(
        doc = app.documents:add{page_count = 3}
        other = app.documents:add{page_count = 2}
    )");
    using CmdUtils::FailureInjection::Way;
    for (const char* request : {"doc.pages:add{}", "doc.spreads:add{}", "doc.pages[2]:duplicate{}",
             "other.pages[1]:move{at = 'end', reference = doc}", "doc.masters:add{}"})
        for (Way way : {Way::kError, Way::kException})
            for (int32 n = 1;; ++n) {
                SCOPED_TRACE(std::string(request) + " failing at command " + std::to_string(n));
                ExpectRuns("doc:save(folder .. '/before.quire')");
                CmdUtils::FailureInjection::Arm(n, way);
                ExpectRuns(std::string("refused = not pcall(function() ") + request + " end)");
                if (!CmdUtils::FailureInjection::Disarm()) {
                    ExpectRuns("assert(not refused)\napp:undo()");
                    break;
                }
                ExpectRuns("assert(refused)\ndoc:save(folder .. '/after.quire')");
                ASSERT_EQ(FileRows(fFolder / "after.quire"), FileRows(fFolder / "before.quire"));
            }
}

TEST_F(SafeDocumentScriptTest, ColumnPositionsTakeAsManyColumnsAsTheColumnCount)
{
    ExpectRuns(R"(
        local doc = app.documents:add{page_count = 1}
        local margins = doc.pages[1].margins
        local function edges(columns)
            local list = {}
            for i = 1, 2 * columns do list[i] = i end
            return list
        end
        margins.column_positions = edges(216)
        assert(margins.column_count == 216 and #margins.column_positions == 432)
        margins.column_count = margins.column_count
        for _, columns in ipairs{217, 100000} do
            local ok, e = pcall(function() margins.column_positions = edges(columns) end)
            assert(not ok and e.code == 0x7711, columns .. ": " .. tostring(e))
        end
        assert(#margins.column_positions == 432)
        doc:save(folder .. "/columns.quire")
        assert(#app:open(folder .. "/columns.quire").pages[1].margins.column_positions == 432)
    )");
}

TEST_F(SafeDocumentScriptTest, APathWithANulByteIsRefusedEverywhereAScriptGivesOne)
{
    // The system would take each path only up to the NUL byte: victim.quire, victim.png.
    ExpectRuns(R"(
        doc = app.documents:add{page_count = 2}
        doc.masters:add{}
        doc:save(folder .. "/victim.quire")
        doc.spreads[1]:draw(folder .. "/victim.png", {zoom = 0.1})
        doc.pages:add{}
        local uses = {
            function() doc:save(folder .. "/victim.quire\0.new") end,
            function() app:open(folder .. "/victim.quire\0.new") end,
            function() app:open(folder .. "/victim.quire\0") end,
            function() doc.spreads[1]:draw(folder .. "/victim.png\0.png") end,
            function() doc.masters[1]:draw(folder .. "/victim.png\0.svg") end,
            function() doc:draw(folder .. "/victim.pdf\0.pdf") end,
        }
        for i, use in ipairs(uses) do
            local ok, e = pcall(use)
            assert(not ok and type(e) == "table" and e.code ~= 0, i .. ": not refused")
            assert(e.message:find("NUL byte", 1, true), i .. ": " .. e.message)
        end
        assert(#app.documents == 1)
        assert(#app:open(folder .. "/victim.quire").pages == 2)
    )");
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(fFolder.Path()))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"victim.png", "victim.quire"}));
}

TEST_F(SafeDocumentScriptTest, PasteboardMarginsStopAtTheWidestPageSoThatSpreadsKeepApart)
{
    // Margins of 1e9 pt and more were taken, after which a new spread took the first one's place.
    ExpectRuns(R"(
        local doc = app.documents:add{page_count = 5, facing_pages = true}
        for _, prefs in ipairs({doc.pasteboard_prefs, app.pasteboard_prefs}) do
            local before = prefs.margins
            for _, set in ipairs({
                {function() prefs.margins = {1e9, 10} end, "margins", 1e9},
                {function() prefs.margins = {10, 1e300} end, "margins", 1e300},
                {function() prefs.vertical_margin = 15553 end, "vertical_margin", 15553},
            }) do
                local ok, e = pcall(set[1])
                assert(not ok and e.code == 0x7711, set[2] .. " taken")
                local said = string.format("pasteboard_prefs.%s got a value out of range: %g pt is beyond the widest margin, 15552 pt (216 in); give ", set[2], set[3])
                assert(e.message:sub(1, #said) == said, e.message)
                assert(prefs.margins[1] == before[1] and prefs.margins[2] == before[2], set[2] .. " changed")
            end
        end
        doc.pasteboard_prefs.margins = {15552, 15552}
        doc.pages:add{at = "end"}
        doc.pages:add{at = "end"}
        local seen = {}
        for i, s in ipairs(doc.spreads) do
            local at = s.transform[6]
            assert(not seen[at], "spread " .. i .. " lies on spread " .. tostring(seen[at]))
            seen[at] = i
        end
        doc:save(folder .. "/widest.quire")
        assert(app:open(folder .. "/widest.quire").pasteboard_prefs.margins[2] == 15552)
    )");
}

TEST_F(SafeDocumentScriptTest, AGuideBeyondWhatItsGeometryHoldsIsRefusedNotMoved)
{
    // Such a guide was made at the page's middle instead, with no word.
    ExpectRuns(R"(
        local page = app.documents:add{}.pages[1]
        for _, at in ipairs({1e308, -1e308, 2e9, 0/0}) do
            for _, orientation in ipairs({"horizontal", "vertical"}) do
                local ok, e = pcall(function() page.guides:add{orientation = orientation, position = at} end)
                assert(not ok and e.code == 0x7711, orientation .. " guide at " .. at .. " taken")
            end
        end
        local ok, e = pcall(function() page.guides:add{orientation = "vertical", position = 2e9} end)
        assert(e.message == "guide.position got a value out of range: a guide must lie within 1,000,000,000 points of 0; give a position nearer the page.", e.message)
        assert(#page.guides == 0)
        assert(page.guides:add{orientation = "horizontal", position = 9e8}.position == 9e8)
    )");
}

TEST_F(SafeDocumentScriptTest, ASaveOrPictureNeverTakesThePlaceOfASpecialFile)
{
    // A pipe stands for every special file, devices among them: a save or a picture would
    // rename its new file over it.
    for (const char* name : {"pipe.quire", "pipe.png", "pipe.pdf"})
        ASSERT_EQ(::mkfifo((fFolder / name).c_str(), 0600), 0);
    ExpectRuns(R"(
        doc = app.documents:add{}
        local uses = {
            {function() doc:save(folder .. "/pipe.quire") end, "document.save failed: cannot save "
                .. folder .. "/pipe.quire: it is a device or other special file: give the path of a document file."},
            {function() doc.spreads[1]:draw(folder .. "/pipe.png") end, "spread.draw failed: Cannot write \""
                .. folder .. "/pipe.png\": it is a device or other special file; give the path of a file."},
            {function() doc:draw(folder .. "/pipe.pdf") end, "document.draw failed: Cannot write \""
                .. folder .. "/pipe.pdf\": it is a device or other special file; give the path of a file."},
        }
        for i, use in ipairs(uses) do
            local ok, e = pcall(use[1])
            assert(not ok and e.message == use[2], i .. ": " .. tostring(ok and "taken" or e.message))
        end
    )");
    for (const char* name : {"pipe.quire", "pipe.png", "pipe.pdf"})
        EXPECT_TRUE(fs::is_fifo(fFolder / name)) << name;
}

TEST_F(SafeDocumentScriptTest, ASaveOrPictureIntoAFolderIsRefusedBeforeAnyWork)
{
    // A picture into a folder was drawn whole before its rename failed: the zoom of 1000 makes
    // one too large to draw, so a refusal that names the folder shows that none was begun.
    for (const char* name : {"doc.quire", "big.png", "big.svg", "doc.pdf"})
        ASSERT_TRUE(fs::create_directory(fFolder / name));
    ExpectRuns(R"(
        doc = app.documents:add{}
        doc.masters:add{}
        local uses = {
            {function() doc:save(folder .. "/doc.quire") end, "document.save failed: cannot save "
                .. folder .. "/doc.quire: it is a folder: give the path of a file in it."},
            {function() doc.spreads[1]:draw(folder .. "/big.png", {zoom = 1000}) end, "spread.draw failed: Cannot write \""
                .. folder .. "/big.png\": it is a folder; give the path of a file in it."},
            {function() doc.masters[1]:draw(folder .. "/big.svg") end, "master.draw failed: Cannot write \""
                .. folder .. "/big.svg\": it is a folder; give the path of a file in it."},
            {function() doc:draw(folder .. "/doc.pdf") end, "document.draw failed: Cannot write \""
                .. folder .. "/doc.pdf\": it is a folder; give the path of a file in it."},
        }
        for i, use in ipairs(uses) do
            local ok, e = pcall(use[1])
            assert(not ok and e.message == use[2], i .. ": " .. tostring(ok and "taken" or e.message))
        end
    )");
    // Nothing was written into the folders or beside them.
    for (const char* name : {"doc.quire", "big.png", "big.svg", "doc.pdf"})
        EXPECT_TRUE(fs::is_empty(fFolder / name)) << name;
    EXPECT_EQ(std::distance(fs::directory_iterator(fFolder.Path()), fs::directory_iterator()), 4);
}

TEST_F(SafeDocumentScriptTest, ASaveRemovesWhatKilledSavesOfItsFileLeftBehind)
{
    // A file a killed save was writing has not changed for two hours; one of a save that may
    // still be running, and the files of other names, stay.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    const struct {
        const char* name;
        bool stale;
        bool stays;
    } files[] = {
        {".victim.quire.1a2b3c4d.tmp", true, false},
        {".victim.quire.7.tmp", true, false},
        {".victim.quire.9abc.tmp", false, true},
        {".other.quire.1a2b3c4d.tmp", true, true},
        {".victim.quire.notes.tmp", true, true},
        {"victim.quire.1a2b3c4d.tmp", true, true},
    };
    for (const auto& f : files) {
        std::ofstream(fFolder / f.name) << "partial";
        if (f.stale)
            fs::last_write_time(fFolder / f.name, old);
    }
    ExpectRuns("app.documents:add{}:save(folder .. '/victim.quire')");
    std::vector<std::string> expected{"victim.quire"};
    for (const auto& f : files)
        if (f.stays)
            expected.push_back(f.name);
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> listed;
    for (const fs::directory_entry& entry : fs::directory_iterator(fFolder.Path()))
        listed.push_back(entry.path().filename().string());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected);
}

} // namespace
