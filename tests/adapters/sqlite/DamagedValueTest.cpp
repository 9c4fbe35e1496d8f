// Files that differ from a sound one in a single value, opened through a script. Each is either
// refused with a message, or opens into a document whose properties read, which draws, takes
// edits and saves into a file that opens again.

#include "adapters/cairo/CairoFileDrawing.h"
#include "adapters/sqlite/SQLiteDocumentFiles.h"
#include "app/items/ItemClassIDs.h"
#include "app/layout/LayoutAssignmentIDs.h"
#include "app/resources/DocumentClassIDs.h"
#include "app/session/AppServices.h"
#include "app/views/FileDrawing.h"
#include "app/views/RulerPrefsIDs.h"
#include "app/views/ViewPrefsIDs.h"
#include "host/commands/IDeletionMarkData.h"
#include "host/items/ItemIDs.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "tests/support/FileDamage.h"
#include "tests/support/FileRows.h"
#include "tests/support/FileScriptFixture.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Copies the value as it lies in memory, so the bytes follow the machine's own order: on a
// little-endian machine 99 becomes 63 00 00 00 in hex. A case built from it puts that same order
// into the file.
std::vector<uint8> Int32Bytes(int32 v)
{
    std::vector<uint8> out(4);
    std::memcpy(out.data(), &v, 4);
    return out;
}

// Copies exactly eight bytes, so VokReal has to be a type of that size.
std::vector<uint8> RealBytes(VokReal v)
{
    std::vector<uint8> out(8);
    std::memcpy(out.data(), &v, 8);
    return out;
}

class DamagedValueTest : public FileScriptTest {
protected:
    DamagedValueTest()
        : FileScriptTest("quire-values")
    {
    }
};

// Opens the file named by path; one that opens is read, drawn, edited (every page but the last
// deleted), saved and opened again.
constexpr const char* kOpenAndUse = R"(
    local ok, d = pcall(app.open, app, path)
    if not opens then
        assert(not ok, "opened")
        assert(type(d) == "table" and d.message:find("cannot open", 1, true), tostring(d and d.message))
        assert(#app.documents == 0)
        return
    end
    if not ok then error("refused: " .. tostring(d.message)) end
    for _, p in ipairs(d.pages) do
        local _ = p.layout_policy, p.snapshot_blending, p.transform, p.resolution, p.margins.top
    end
    local _ = d.grid_prefs.color, d.guide_prefs.color, d.margins.column_count
    local _ = d.view_prefs.horizontal_unit, d.view_prefs.ruler_origin
    for _, s in ipairs(d.spreads) do s:draw(folder .. "/drawn.png", {zoom = 0.05}) end
    d.pages:add{}
    while #d.pages > 1 do d.pages[1]:delete() end
    d:save(folder .. "/again.quire")
    app:open(folder .. "/again.quire"):close()
    d:close()
)";

// One sound file is the source of every case. Each case copies it, changes one stream of the copy
// and lets the script judge the result, so no case sees the damage of another.
TEST_F(DamagedValueTest, AValueNoSetterGivesIsRefusedOrOpensIntoAUsableDocument)
{
    // The frame and the snapshot are there for the cases below that damage a frame's geometry and
    // a snapshot's blending mode. A case that finds no stream to damage fails rather than being
    // passed over.
    ExpectRuns(R"(
        local doc = app.documents:add{page_count = 4}
        local page = doc.pages[2]
        page.frames:add{bounds = {10, 10, 50, 60}}
        page:take_snapshot()
        doc:save(folder .. "/sound.quire")
        doc:close()
    )");
    const Rows rows = ReadRows(fFolder / "sound.quire");
    const struct {
        const char* what;
        // The frame geometry case names a class because the first stream of that implementation
        // may belong to some other object.
        uint32 cls; // of the object damaged; 0 for any
        ImplementationID impl;
        // Byte offset into the stream's data. The frame moved too far writes eight bytes at 32, so
        // it replaces bytes 32 to 39 and needs a stream of at least 40.
        std::size_t at;
        // Written over the old bytes, so the stream keeps its length.
        std::vector<uint8> bytes;
        // Handed to the script, where false means the open must fail with its message and leave no
        // document behind, and true means the whole round of reading, drawing, editing and saving
        // must succeed.
        bool opens;
    } cases[] = {
        {"a layout policy of 99", 0, kLayoutObjectImpl, 4, Int32Bytes(99), false},
        {"a blending mode of 99", 0, kLayoutSnapshotDataImpl, 4, Int32Bytes(99), false},
        {"a spread matrix that cannot be inverted", 0, kSpreadTransformImpl, 0, std::vector<uint8>(32, 0),
            false},
        {"a frame moved beyond the largest coordinate", 0, kPageItemTransformImpl, 32, RealBytes(1e300),
            false},
        {"a frame beyond the largest coordinate", kFrameItemBoss.Get(), kGeometryRectangularImpl, 16,
            RealBytes(1e300), false},
        {"a ruler unit that is no unit", 0, kLayoutViewPrefsImpl, 0, Int32Bytes(0x1234), false},
        {"a type unit that only rulers take", 0, kLayoutViewPrefsImpl, 8, Int32Bytes(0x120c), false},
        {"a ruler origin of 7", 0, kRulerCoordinatesPrefsImpl, 0, Int32Bytes(7), false},
        {"a document without a workspace", 0, kDocumentNodeImpl, 0, Int32Bytes(0), false},
        {"a grid colour naming the document object", 0, kDocGridPrefsImpl, 32, Int32Bytes(2), true},
        {"a page marked for a deletion that never ended", 0, kDeletionMarkDataImpl, 0, {1, 0}, true},
        {"a pasteboard colour naming the document object", 0, kDocPasteboardPrefsImpl, 16, Int32Bytes(2),
            true},
        {"a page's colour label naming the document object", 0, kPageColorUIDRefDataImpl, 0, Int32Bytes(2),
            false},
    };
    for (const auto& c : cases) {
        // All cases run through the same lines, so a failure can be told apart only by this name.
        SCOPED_TRACE(c.what);
        const Rows::Stream* stream = nullptr;
        // The first match is kept. The class is looked up only when the case asks for one.
        for (const Rows::Stream& s : rows.streams)
            if (!stream && s.impl == c.impl.Get() && (c.cls == 0 || rows.classes.at(s.uid) == c.cls))
                stream = &s;
        // A failed ASSERT leaves the whole test, so the remaining cases do not run either.
        ASSERT_TRUE(stream);
        // The copy below does not grow the vector, so the new bytes must fit inside the stream.
        ASSERT_LE(c.at + c.bytes.size(), stream->data.size());
        // The change is made on a copy, since later cases still need the sound rows.
        std::vector<uint8> data = stream->data;
        std::copy(c.bytes.begin(), c.bytes.end(), data.begin() + std::ptrdiff_t(c.at));
        const fs::path file = fFolder / "damaged.quire";
        // The name is the same in each round. Without overwriting, the second copy would fail
        // because the file exists.
        fs::copy_file(fFolder / "sound.quire", file, fs::copy_options::overwrite_existing);
        Apply(StreamDamage(rows, c.what, *stream, data), file);
        // The two assignments come first because kOpenAndUse reads path and opens as globals.
        ExpectRuns("path = " + Quoted(file.string()) + "\nopens = " + (c.opens ? "true" : "false") + "\n"
            + kOpenAndUse);
    }

    // A swatch the swatch list names is not in the file: the colours of the preferences that
    // name it could not be read.
    const uint32 swatch = [&] {
        // Any swatch of the file will do, so the first one met is taken.
        for (const auto& [uid, cls] : rows.classes)
            if (cls == kSwatchBoss.Get())
                return uid;
        // Zero stands for no swatch found and is caught by the assertion below. It is written
        // unsigned because both returns of the lambda must have the same type.
        return 0u;
    }();
    ASSERT_NE(swatch, 0u);
    const fs::path file = fFolder / "damaged.quire";
    fs::copy_file(fFolder / "sound.quire", file, fs::copy_options::overwrite_existing);
    // Here a whole object goes, not a value in a stream, so the damage is built from the object's
    // uid.
    Apply(Damage("a swatch left out", ObjectLeftOut(rows, swatch)), file);
    ExpectRuns("path = " + Quoted(file.string()) + "\nopens = false\n" + kOpenAndUse);
}

// The file is saved once straight after opening and once after reading and drawing. Comparing
// these two, and not the unset file, keeps out whatever opening and saving change by themselves.
TEST_F(DamagedValueTest, ReadingAndDrawingAColourThatWasNeverFoundChangeNoStoredByte)
{
    // Each colour of the document's preferences is left unset, as no swatch was found for it:
    // reading it gives the swatch at its default place, and stores nothing.
    ExpectRuns(R"(
        local doc = app.documents:add{page_count = 3}
        doc:save(folder .. "/sound.quire")
        doc:close()
    )");
    const Rows rows = ReadRows(fFolder / "sound.quire");
    const fs::path file = fFolder / "unset.quire";
    fs::copy_file(fFolder / "sound.quire", file);
    // Offset 32 is where the grid colour case of the test above writes its 2.
    const struct {
        ImplementationID impl;
        std::size_t at;
    } colours[] = {{kDocGridPrefsImpl, 32}};
    // Unlike the search in the test above, this changes every stream of the implementation, all in
    // the one file.
    for (const auto& c : colours)
        for (const Rows::Stream& s : rows.streams)
            if (s.impl == c.impl.Get()) {
                std::vector<uint8> data = s.data;
                SetWord(data, c.at, 0);
                Apply(StreamDamage(rows, "unset", s, data), file);
            }
    // The first save must come before the colour is read, or a value stored by that read would be
    // in both files and go unnoticed. The undo must find nothing, which also rules out a change
    // that was recorded as a step.
    ExpectRuns(R"(
        local d = app:open(folder .. "/unset.quire")
        d:save(folder .. "/opened.quire")
        assert(d.grid_prefs.color ~= nil)
        for _, s in ipairs(d.spreads) do s:draw(folder .. "/s.png", {zoom = 0.1}) end
        d:draw(folder .. "/d.pdf")
        d:save(folder .. "/drawn.quire")
        assert(not app:undo(), "reading or drawing left a step")
    )");
    EXPECT_EQ(FileRows(fFolder / "drawn.quire"), FileRows(fFolder / "opened.quire"));
}

} // namespace
