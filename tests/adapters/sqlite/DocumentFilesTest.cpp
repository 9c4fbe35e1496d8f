/*
 * Saves small documents of linked nodes to SQLite files, opens them again and compares objects,
 * rows and error texts. The nodes belong to a class registered here, with two persistent
 * implementations and one that is not, so that the expected bytes can be written out by hand. A
 * test usually takes a file from SavedDocument, alters it or a copy with SQL through Execute where
 * it needs damage or older data, and hands it to fFiles. The tests of damaged files and of failed
 * saves also compare the file's bytes or the folder's listing before and after, because a failure
 * must leave both as they were.
 */
#include "adapters/sqlite/SQLiteDocumentFiles.h"
#include "app/document/NewDocument.h"
#include "app/resources/AppClassIDs.h"
#include "host/db/IVokStream.h"
#include "host/db/Transaction.h"
#include "host/om/CVokUnknown.h"
#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/FileRows.h"
#include "tests/support/FolderListing.h"
#include "tests/support/ScratchFolder.h"

#include <csignal>
#include <fstream>
#include <optional>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Holds a fixed-size number, a string of varying length and a rectangle, so that a wrong string
// length also spoils the field that follows it.
class INodeValue : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x7ffe0001};
    int32 value = 0;
    std::string label;
    VokRect bounds;
};

class INodeLink : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x7ffe0002};
    UID link;
};

class NodeValue final : public CVokUnknown<INodeValue> {
public:
    using CVokUnknown::CVokUnknown;
    // The same calls serve saving and opening, so their order is the byte layout that the expected
    // rows spell out. A label of n bytes gives a stream of 4 + 4 + n + 32 bytes: 41 for the label
    // "a". Reordering or adding a field breaks the literal bytes below and needs a new format
    // version.
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        s->XferInt32(value);
        s->XferString(label);
        s->XferRect(bounds);
    }
};

class NodeLink final : public CVokUnknown<INodeLink> {
public:
    using CVokUnknown::CVokUnknown;
    // The link goes through XferReference and not XferInt32, which lets an open check it as a UID:
    // the damage case with a link to 256 relies on that. It takes four bytes.
    void ReadWrite(IVokStream* s, ImplementationID) { s->XferReference(link); }
};

// The plug-in's number is also the upper half of the implementation and class IDs below. In the
// rows it appears in decimal: 0x7ffe is 32766 and 0x7ffe0001 is 2147352577.
constexpr PluginID kFileTestPlugin{0x7ffe};
// The version written to the formats table. Tests set the stored major to 1 to pass data off as
// older, or the stored minor to 1 to make it newer than this program reads.
constexpr VersionID kFileTestFormat{kFileTestPlugin, 2, 0};
constexpr ImplementationID kNodeValueImpl{0x7ffe0001};
constexpr ImplementationID kNodeLinkImpl{0x7ffe0002};
constexpr ImplementationID kNodeScratchImpl{0x7ffe0003};
// Has the same number as kNodeValueImpl, so 2147352577 stands for the class in an objects row and
// for the implementation in a streams row.
constexpr ClassID kNodeBoss{0x7ffe0001};

// Runs one or more statements, separated by semicolons, on a connection of its own. The connection
// is closed before returning, so a later read of the file's bytes sees the finished change. A
// failed ASSERT here leaves only this function, not the calling test.
void Execute(const fs::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << sql << ": " << message;
    // The message stays null when the SQL succeeds, and sqlite3_free accepts null.
    sqlite3_free(message);
    sqlite3_close(db);
}

// Replaces whatever the file held. The temporary stream is destroyed at the end of the statement,
// which flushes and closes the file before the caller goes on.
void Write(const fs::path& file, const std::string& contents)
{
    std::ofstream(file, std::ios::binary) << contents;
}

// IDs are stored as integers, so SQL conditions need them in decimal.
std::string Decimal(uint32 v)
{
    return std::to_string(v);
}

class DocumentFilesTest : public AppTest {
protected:
    // Runs once for the whole suite, before the first SetUp, so the implementations and the class
    // are added to the shared object model a single time.
    static void SetUpTestSuite()
    {
        IObjectModel& model = TheObjectModel();
        // The ReadWriteImplementation pointer is what makes an implementation persistent; the
        // scratch one below passes null in its place.
        model.AddImplementation(kFileTestPlugin, kNodeValueImpl, &CreateInPlace<NodeValue>,
            &DestroyInPlace<NodeValue>, &SizeOfImplementation<NodeValue>, &ReadWriteImplementation<NodeValue>,
            nullptr, nullptr);
        model.AddImplementation(kFileTestPlugin, kNodeLinkImpl, &CreateInPlace<NodeLink>,
            &DestroyInPlace<NodeLink>, &SizeOfImplementation<NodeLink>, &ReadWriteImplementation<NodeLink>,
            nullptr, nullptr);
        // Not persistent: it has no row.
        model.AddImplementation(kFileTestPlugin, kNodeScratchImpl, &CreateInPlace<NodeValue>,
            &DestroyInPlace<NodeValue>, &SizeOfImplementation<NodeValue>, nullptr, nullptr, nullptr);
        // The link comes first in the table, so that rows in key order differ from slot order.
        const BossEntry node[] = {{INodeLink::kIID, kNodeLinkImpl}, {INodeValue::kIID, kNodeValueImpl},
            {VokIID{0x7ffe0003}, kNodeScratchImpl}};
        model.AddClass(kNodeBoss, kInvalidClass, node);
    }

    void SetUp() override
    {
        // The base fixture is set up first, then the node format is added to the program's own
        // formats. Without that entry a save of these nodes is refused, as the test of saves that
        // cannot be written shows.
        AppTest::SetUp();
        DocumentFormat format = ProgramDocumentFormat();
        format.versions.push_back(kFileTestFormat);
        fFiles = CreateSQLiteDocumentFiles(format);
    }
    // Creates a node and fills both persistent implementations. It returns the UID, so that the
    // caller can link later nodes to this one.
    UID AddNode(IDataBase& db, int32 value, std::string label, UID link)
    {
        const UID uid = db.NewObject(kNodeBoss);
        InterfacePtr<INodeValue> v(&db, uid);
        v->value = value;
        v->label = std::move(label);
        // Four different sides reveal a swapped pair, and each value is exact in binary, so the
        // tests may compare with equality.
        v->bounds = VokRect{1.5, -2, 300, 400.25};
        InterfacePtr<INodeLink>(&db, uid)->link = link;
        return uid;
    }

    // Root 2 links to 5; 3 links to the root; 4 is deleted, so that UIDs have a gap.
    std::unique_ptr<IDataBase> MakeDocument()
    {
        // UIDs are handed out from 2 upwards, so the nodes get 2, 3, 4 and 5 and the next UID is
        // 6. Tests name these numbers directly; a change in the order of the calls breaks them.
        auto db = CreateDataBase("nodes");
        const UID root = AddNode(*db, 10, "root", kInvalidUID);
        const UID a = AddNode(*db, 20, "a", root);
        // Deleted before the last node is made: that node still gets 5, since the UID 4 is not
        // used again.
        db->DeleteObject(AddNode(*db, 30, "gone", a));
        // A negative number and an empty label cover two edge cases of the value's stream.
        const UID c = AddNode(*db, -40, "", a);
        // The root can be linked only now, when the UID of the last node is known. This closes a
        // ring, 2 to 5 to 3 to 2, so an open must cope with links to objects of higher as well as
        // lower UIDs.
        InterfacePtr<INodeLink>(db.get(), root)->link = c;
        db->SetRootUID(root);
        return db;
    }

    // Saves a fresh copy of the standard document and returns its path. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value, so after a failed save
    // the caller still goes on.
    fs::path SavedDocument(const std::string& name)
    {
        const fs::path file = fFolder / name;
        auto db = MakeDocument();
        const DocumentFileResult saved = fFiles->Save(*db, file);
        EXPECT_TRUE(saved) << saved.error;
        return file;
    }

    // Tests compare the listing of this folder, so a stray file left by a save or an open makes
    // them fail.
    ScratchFolder fFolder{"quire-files"};
    std::unique_ptr<IDocumentFiles> fFiles;
};

// Goes from objects to a file, to objects, to a second file. Comparing the two files catches
// anything lost on the way, and the literal rows catch an error that both saves would share.
TEST_F(DocumentFilesTest, SavingWhatWasOpenedGivesTheSameRows)
{
    const fs::path first = SavedDocument("first.quire");
    const std::string bytes = Contents(first);

    DocumentFileResult opened;
    auto db = fFiles->Open(first, opened);
    ASSERT_TRUE(db) << opened.error;
    // Opening must not write to the file.
    EXPECT_EQ(Contents(first), bytes);
    EXPECT_EQ(db->GetRootUID(), UID{2});
    // The counter is stored and not worked out from the objects, so that the UID of a deleted
    // object is not given out again after opening.
    EXPECT_EQ(db->GetNextUID(), UID{6});
    EXPECT_EQ(db->CountObjects(), 3);
    EXPECT_FALSE(db->IsValidUID(UID{4}));
    EXPECT_FALSE(db->IsModified());
    InterfacePtr<INodeValue> c(db.get(), UID{5});
    EXPECT_EQ(c->value, -40);
    EXPECT_EQ(c->label, "");
    EXPECT_EQ(c->bounds, (VokRect{1.5, -2, 300, 400.25}));
    EXPECT_EQ(InterfacePtr<INodeValue>(db.get(), UID{2})->label, "root");
    EXPECT_EQ(InterfacePtr<INodeLink>(db.get(), UID{2})->link, UID{5});
    EXPECT_EQ(InterfacePtr<INodeLink>(db.get(), UID{3})->link, UID{2});

    const fs::path second = fFolder / "second.quire";
    // Saves the opened database, not the one built in memory, so the rows depend on what the open
    // restored.
    ASSERT_TRUE(fFiles->Save(*db, second));
    EXPECT_EQ(FileRows(second), FileRows(first));
    const std::vector<std::string> expectedHead = {
        "meta layout 2 ",
        "meta next_uid 6 ",
        "meta root_uid 2 ",
        "formats 32766 2 0 ",
        "objects 2 2147352577 ",
        "objects 3 2147352577 ",
        "objects 5 2147352577 ",
        // The link, then the value: int32, the label's count and bytes, four doubles.
        "streams 2 2147352577 0A00000004000000726F6F74000000000000F83F00000000000000C00000000000C07240"
        "0000000000047940 ",
        "streams 2 2147352578 05000000 ",
    };
    const std::vector<std::string> rows = FileRows(second);
    ASSERT_GE(rows.size(), expectedHead.size());
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + std::ptrdiff_t(expectedHead.size())),
        expectedHead);
    // Three meta rows, one format, three objects and two streams for each object: 3 + 1 + 3 + 6.
    // The scratch implementation adds none.
    EXPECT_EQ(rows.size(), 13u);
    // Each object's streams are one record: the value's implementation, length and bytes, then
    // the link's.
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open_v2(second.c_str(), &file, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // FileRows lists streams one by one even for this layout, so the stored record itself is read
    // here, as hex text.
    ASSERT_EQ(sqlite3_prepare_v2(file, "SELECT hex(streams) FROM objects WHERE uid = 3", -1, &st, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // Numbers are little-endian. The value's length 0x29 is 41: 4 for the integer, 4 for the
    // label's count, 1 for "a" and 32 for the rectangle. The link follows with length 4 and the
    // UID 2.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))),
        "0100FE7F29000000"
        "14000000"
        "0100000061"
        "000000000000F83F00000000000000C00000000000C072400000000000047940"
        "0200FE7F04000000"
        "02000000");
    sqlite3_finalize(st);
    sqlite3_close(file);
    EXPECT_EQ(Listing(fFolder), (std::vector<std::string>{"first.quire", "second.quire"}));
}

// Rows are written many to a statement: counts on either side of a whole batch all come back.
TEST_F(DocumentFilesTest, EveryRowOfALargerDocumentComesBack)
{
    for (const int32 nodes : {99, 100, 250}) {
        auto db = CreateDataBase("many");
        UID previous = kInvalidUID;
        // Each node links to the one made before it and the first links to nothing, so the last
        // node, made the root, starts a chain through the whole document.
        for (int32 i = 0; i < nodes; ++i)
            previous = AddNode(*db, i, "n" + std::to_string(i), previous);
        db->SetRootUID(previous);
        const fs::path file = fFolder / ("many-" + std::to_string(nodes) + ".quire");
        ASSERT_TRUE(fFiles->Save(*db, file));

        DocumentFileResult opened;
        auto back = fFiles->Open(file, opened);
        ASSERT_TRUE(back) << opened.error;
        ASSERT_EQ(back->CountObjects(), nodes);
        int32 seen = 0;
        for (UID uid = back->GetRootUID(); uid != kInvalidUID;
             uid = InterfacePtr<INodeLink>(back.get(), uid)->link) {
            InterfacePtr<INodeValue> v(back.get(), uid);
            // The walk runs from the newest node to the oldest: with 99 nodes it expects 98 first
            // and 0 last.
            const int32 expected = nodes - 1 - seen++;
            EXPECT_EQ(v->value, expected);
            EXPECT_EQ(v->label, "n" + std::to_string(expected));
        }
        // A link lost in a batch would end the walk early without a wrong value; this count
        // catches it.
        EXPECT_EQ(seen, nodes);
        // The same name serves each pass, so from the second pass on this also saves over an
        // existing file.
        const fs::path again = fFolder / "again.quire";
        ASSERT_TRUE(fFiles->Save(*back, again));
        EXPECT_EQ(FileRows(again), FileRows(file));
    }
}

// Files saved with a row for each stream open as they did, to the same objects, and so do those
// saved before the streams table lost its row IDs.
TEST_F(DocumentFilesTest, FilesOfTheFirstLayoutOpenToTheSameDocument)
{
    const fs::path current = SavedDocument("current.quire");
    const fs::path first = fFolder / "first.quire";
    fs::copy_file(current, first);
    // Works on a copy, because the untouched file gives the rows that the resaved documents must
    // match.
    ToFirstLayout(first);
    {
        DocumentFileResult opened;
        auto db = fFiles->Open(first, opened);
        ASSERT_TRUE(db) << opened.error;
        const fs::path resaved = fFolder / "first-resaved.quire";
        ASSERT_TRUE(fFiles->Save(*db, resaved));
        EXPECT_EQ(FileRows(resaved), FileRows(current));
    }
    const fs::path earlier = fFolder / "earlier.quire";
    fs::copy_file(first, earlier);
    // The new table has the same columns and key but is an ordinary one, so its rows have row IDs.
    // SELECT * relies on the columns standing in the same order in both tables.
    Execute(earlier,
        "CREATE TABLE s2(uid INTEGER, impl INTEGER, data BLOB, PRIMARY KEY (uid, impl));"
        "INSERT INTO s2 SELECT * FROM streams; DROP TABLE streams; ALTER TABLE s2 RENAME TO streams;");
    DocumentFileResult opened;
    auto db = fFiles->Open(earlier, opened);
    ASSERT_TRUE(db) << opened.error;
    EXPECT_EQ(InterfacePtr<INodeValue>(db.get(), UID{5})->value, -40);
    const fs::path resaved = fFolder / "resaved.quire";
    ASSERT_TRUE(fFiles->Save(*db, resaved));
    EXPECT_EQ(FileRows(resaved), FileRows(current));
}

// A file that the build before layout 2 saved: every stream it held comes back in the records
// of the file saved from it.
TEST_F(DocumentFilesTest, AFileSavedInTheFirstLayoutKeepsEveryStreamInTheSecond)
{
    // This file belongs to the source tree and is opened in place, so the test checks at its end
    // that its bytes have not changed.
    const fs::path older = fs::path(QUIRE_SOURCE_DIR) / "tests/scripts/files/layout-1.quire";
    const std::string bytes = Contents(older);
    DocumentFileResult opened;
    auto db = fFiles->Open(older, opened);
    ASSERT_TRUE(db) << opened.error;
    // The layout of the tables and the formats of the plug-ins' data are versioned apart: an old
    // layout alone does not make the data old.
    EXPECT_TRUE(opened.olderFormats.empty());
    const fs::path saved = fFolder / "saved.quire";
    ASSERT_TRUE(fFiles->Save(*db, saved));
    std::vector<std::string> rows = FileRows(saved);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), "meta layout 2 ");
    // The first layout records no layout row, so the new file's row is taken off before the rest
    // is compared.
    rows.erase(rows.begin());
    const std::vector<std::string> olderRows = FileRows(older);
    // Guards the comparison below: with few or no streams in the older file it would prove little.
    EXPECT_GT(std::count_if(olderRows.begin(), olderRows.end(),
                  [](const std::string& r) { return r.starts_with("streams "); }),
        500);
    EXPECT_EQ(rows, olderRows);
    EXPECT_EQ(Contents(older), bytes);
}

// Uses a real document instead of the test nodes, to check the format row of a plug-in that the
// program itself lists.
TEST_F(DocumentFilesTest, TheModuleDataIsRecordedUnderItsFormatVersion)
{
    auto db = MakeDocumentDataBase("doc");
    ASSERT_TRUE(db);
    const fs::path file = fFolder / "doc.quire";
    ASSERT_TRUE(fFiles->Save(*db, file));
    const std::vector<std::string> rows = FileRows(file);
    // FileRows ends each column with a space, so the text has to end with one to match.
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                  "formats " + std::to_string(kPageModelPluginID.Get()) + " "
                      + std::to_string(kPageModelFormatVersion.major) + " "
                      + std::to_string(kPageModelFormatVersion.minor) + " "),
        rows.end());
    DocumentFileResult opened;
    EXPECT_TRUE(fFiles->Open(file, opened)) << opened.error;
}

// One way to spoil a file and the reason the open must give for refusing it.
struct DamageCase {
    const char* name;
    /// Applied to a saved document, unless contents is given.
    std::string sql;
    // What counts is whether a value is present, not whether it is empty: "" writes a file of no
    // bytes, while {} leaves the choice to the SQL.
    std::optional<std::string> contents;
    // Only a part of the error, found anywhere in it. The path and the "cannot open" prefix are
    // checked apart, for every case.
    const char* message;
    /// Whether the document is rewritten in the first layout before the SQL is applied.
    bool firstLayout = false;
};

TEST_F(DocumentFilesTest, DamagedFilesAreRefusedWithAReasonAndLeftAsTheyWere)
{
    const fs::path good = SavedDocument("good.quire");
    const std::string link = Decimal(kNodeLinkImpl.Get());
    // Picks one row of the first layout's streams table, so it suits only cases that set
    // firstLayout.
    const std::string linkOf3 = " WHERE uid = 3 AND impl = " + link;
    // The record of object 3 holds the value's stream, then the link's: its ID 0x7ffe0002,
    // its length 4 and the UID 2, the last 12 bytes.
    const std::string of3 = " WHERE uid = 3";
    // Cuts off the link's ID, length and UID, 4 bytes each. Of the 61 bytes of the record, the 49
    // of the value's ID, length and data remain.
    const std::string valueOf3 = "substr(streams, 1, length(streams) - 12)";
    // The bytes of kNodeLinkImpl, lowest first. Each case adds its own length and data after them.
    const std::string linkHeader = "x'0200fe7f'";
    // SQL joins blobs into text: the record is made a blob again.
    auto record = [&](const std::string& bytes) {
        // Without the cast, the record would be refused for not being a blob before the damage of
        // the case was reached.
        return "UPDATE objects SET streams = CAST(" + bytes + " AS BLOB)" + of3;
    };
    // In the stream cases the length and the data are varied together: 3 with three bytes is
    // truncated, 5 with five leaves one over, and 5 with only four runs past the record. Deleting
    // the layout row makes the file count as the first layout, which needs a streams table. CREATE
    // TABLE AS copies no primary key, and that is what lets object 3 be stored twice. A next UID
    // of 5 is too low because object 5 exists.
    const DamageCase kCases[] = {
        {"truncated stream", record(valueOf3 + " || " + linkHeader + " || x'03000000020000'"), {},
            "is damaged or ends early"},
        {"extra bytes", record(valueOf3 + " || " + linkHeader + " || x'050000000200000000'"), {},
            "has 1 byte left over"},
        {"reference beyond the UIDs", record(valueOf3 + " || " + linkHeader + " || x'0400000000010000'"), {},
            "refers to object 256"},
        {"missing stream", record(valueOf3), {}, "of object 3 is missing"},
        {"stream longer than its record", record(valueOf3 + " || " + linkHeader + " || x'0500000002000000'"),
            {},
            "implementation 0x7ffe0002 of object 3 runs past the end of its object's record (5 bytes, 4 "
            "left)"},
        {"record cut within a stream's ID", record(valueOf3 + " || x'0200fe'"), {},
            "the record of object 3 ends within the ID and length of a stream"},
        {"stream stored twice", record("streams || " + linkHeader + " || x'0400000002000000'"), {},
            "implementation 0x7ffe0002 of object 3 is stored twice"},
        {"streams out of order", record("substr(streams, length(streams) - 11) || " + valueOf3), {},
            "the record of object 3 does not hold its streams in the order of their implementations"},
        {"stream of no implementation of the class", record("streams || x'0900fe7f00000000'"), {},
            "implementation 0x7ffe0009 of object 3 belongs to no implementation of its class"},
        {"record that is not a blob", "UPDATE objects SET streams = 'text'" + of3, {},
            "the streams of object 3 are not a blob"},
        {"no record", "UPDATE objects SET streams = NULL" + of3, {},
            "the streams of object 3 are not a blob"},
        {"objects without records",
            "CREATE TABLE o2 AS SELECT uid, class FROM objects; DROP TABLE objects; ALTER TABLE o2 RENAME TO "
            "objects",
            {}, "its table objects has no column streams"},
        {"newer layout", "UPDATE meta SET value = 3 WHERE key = 'layout'", {},
            "it was saved in file layout 3 by a newer version of the program; this program reads layouts 1 "
            "to 2"},
        {"layout that is not a number", "UPDATE meta SET value = 'two' WHERE key = 'layout'", {},
            "its layout is not a whole number from 1"},
        {"records under the first layout", "DELETE FROM meta WHERE key = 'layout'", {},
            "it has no table streams"},
        {"truncated blob of the first layout", "UPDATE streams SET data = x'020000'" + linkOf3, {},
            "is damaged or ends early", true},
        {"extra bytes in the first layout", "UPDATE streams SET data = x'0200000000'" + linkOf3, {},
            "has 1 byte left over", true},
        {"data that is not a blob", "UPDATE streams SET data = 'text'" + linkOf3, {}, "is not a blob", true},
        {"missing stream row", "DELETE FROM streams" + linkOf3, {}, "is missing", true},
        {"stream of no object", "INSERT INTO streams VALUES (4, " + link + ", x'02000000')", {},
            "has no object", true},
        {"UID that is not a number", "UPDATE streams SET uid = 'x'" + linkOf3, {},
            "a UID of the streams is not a number", true},
        {"unknown class", "UPDATE objects SET class = 1234567 WHERE uid = 3", {},
            "which this program does not know"},
        {"duplicate UID",
            "CREATE TABLE o2 AS SELECT * FROM objects; DROP TABLE objects; ALTER TABLE o2 RENAME TO objects;"
            "INSERT INTO objects SELECT * FROM objects WHERE uid = 3",
            {}, "object 3 is stored twice"},
        {"reserved UID", "UPDATE objects SET uid = 1 WHERE uid = 3", {}, "object 1 has a reserved UID"},
        {"UID not below the next", "UPDATE meta SET value = 5 WHERE key = 'next_uid'", {},
            "is not below the next UID 5"},
        {"missing root", "DELETE FROM objects WHERE uid = 2", {}, "its root object 2 is missing"},
        {"no next UID", "DELETE FROM meta WHERE key = 'next_uid'", {}, "it records no next_uid"},
        {"newer format",
            "UPDATE formats SET minor = 1 WHERE plugin = " + std::to_string(kFileTestPlugin.Get()), {},
            "newer version of plug-in 0x7ffe (format 2.1; this program reads up to 2.0)"},
        {"no format of a plug-in whose data it holds",
            "DELETE FROM formats WHERE plugin = " + std::to_string(kFileTestPlugin.Get()), {},
            "implementation 0x7ffe0001 of object 2 has no recorded format"},
        {"unknown plug-in", "INSERT INTO formats VALUES (77, 1, 0)", {},
            "plug-in 0x4d, which this program does not have"},
        {"a view for a table", "DROP TABLE meta; CREATE VIEW meta AS SELECT 'root_uid' AS key, 2 AS value",
            {}, "it has no table meta"},
        {"not an SQLite file", "", "This is plain text, not a document.\n", "it is not a Quire document"},
        {"empty file", "", "", "the file is empty"},
    };
    for (const DamageCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const fs::path file = fFolder / "damaged.quire";
        // copy_file refuses to overwrite, so the file of the case before has to go first.
        fs::remove(file);
        if (c.contents) {
            Write(file, *c.contents);
        } else {
            // The layout is changed before the SQL runs, since the SQL of those cases names the
            // streams table, which exists only in the first layout.
            fs::copy_file(good, file);
            if (c.firstLayout)
                ToFirstLayout(file);
            Execute(file, c.sql);
        }
        // Taken after the damage is done, so that any difference later comes from the open.
        const std::string before = Contents(file);
        const std::vector<std::string> listing = Listing(fFolder);

        DocumentFileResult opened;
        EXPECT_EQ(fFiles->Open(file, opened), nullptr);
        EXPECT_NE(opened.error.find("cannot open " + file.string() + ": "), std::string::npos)
            << opened.error;
        EXPECT_NE(opened.error.find(c.message), std::string::npos) << opened.error;
        EXPECT_EQ(Contents(file), before);
        // Also catches a journal or other side file that the open might leave.
        EXPECT_EQ(Listing(fFolder), listing);
    }
}

TEST_F(DocumentFilesTest, ASaveOverAFileKeepsItsPermissions)
{
    const fs::path file = SavedDocument("private.quire");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    auto db = MakeDocument();
    // The changed label proves at the end that the second save did write, so the permissions are
    // not right merely because nothing happened.
    InterfacePtr<INodeValue>(db.get(), db->GetRootUID())->label = "changed";
    ASSERT_TRUE(fFiles->Save(*db, file));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    DocumentFileResult opened;
    auto again = fFiles->Open(file, opened);
    ASSERT_TRUE(again) << opened.error;
    EXPECT_EQ(InterfacePtr<INodeValue>(again.get(), again->GetRootUID())->label, "changed");
}

TEST_F(DocumentFilesTest, ASaveThatCannotBeWrittenFailsAndLeavesNoFileBehind)
{
    auto db = MakeDocument();
    Write(fFolder / "plain", "x");
    fs::create_directory(fFolder / "folder");
    // A folder that does not exist, a plain file used as a folder, a path that is itself a folder,
    // and the same with a trailing slash, which leaves the file name empty.
    const fs::path kPaths[] = {fFolder / "missing" / "doc.quire", fFolder / "plain" / "doc.quire",
        fFolder / "folder", fFolder / "folder" / ""};
    const std::vector<std::string> listing = Listing(fFolder);
    for (const fs::path& path : kPaths) {
        SCOPED_TRACE(path.string());
        const DocumentFileResult saved = fFiles->Save(*db, path);
        EXPECT_FALSE(saved);
        // rfind with position 0 tests whether the error starts with the text.
        EXPECT_EQ(saved.error.rfind("cannot save " + path.string() + ": ", 0), 0u) << saved.error;
        EXPECT_EQ(Listing(fFolder), listing);
        // Looked at separately, for a file left inside the folder that the last two paths name.
        EXPECT_TRUE(fs::is_empty(fFolder / "folder"));
    }

    // Data of a plug-in that the program gives no file format could not be read back.
    const DocumentFileResult noFormat = CreateSQLiteDocumentFiles()->Save(*db, fFolder / "unknown.quire");
    // These files are created without the node format. The error names the first stream in order,
    // implementation 0x7ffe0001 of the root, object 2.
    EXPECT_NE(noFormat.error.find("the data of implementation 0x7ffe0001 of object 2 belongs to plug-in "
                                  "0x7ffe, which has no file format"),
        std::string::npos)
        << noFormat.error;
    EXPECT_EQ(Listing(fFolder), listing);

    // A document with no root could not be opened again.
    db->SetRootUID(UID{4});
    // UID 4 belongs to the deleted node, so the root now names no object. This comes last because
    // it spoils the document for any further save.
    const DocumentFileResult rootless = fFiles->Save(*db, fFolder / "rootless.quire");
    EXPECT_NE(rootless.error.find("the document has no root object"), std::string::npos) << rootless.error;
    EXPECT_EQ(Listing(fFolder), listing);
}

TEST_F(DocumentFilesTest, ASaveThatRunsOutOfSpaceLeavesTheOldFileWhole)
{
    const fs::path file = SavedDocument("doc.quire");
    const std::string before = Contents(file);
    const std::vector<std::string> listing = Listing(fFolder);

    auto db = MakeDocument();
    // Far more than one page of data, so the save cannot finish under the limit of 4096 bytes set
    // below.
    InterfacePtr<INodeValue>(db.get(), db->GetRootUID())->label = std::string(20000, 'x');
    // Files of this process may grow to one page: the second page the save writes fails as
    // on a full disk.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the save can report.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered; the hard one stays, so the old value can be set again
    // without privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after the limit and the handler are restored, so that no
    // failed check leaves them in force for later tests or for the test's own output.
    const DocumentFileResult saved = fFiles->Save(*db, file);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_NE(saved.error.find("cannot save " + file.string()), std::string::npos) << saved.error;
    EXPECT_EQ(Contents(file), before);
    EXPECT_EQ(Listing(fFolder), listing);
}

// Widens a link that format 1 stored in two bytes.
class WidenLinks final : public IDocumentConverter {
public:
    // Hands out a new conversion for each call, so nothing is carried from one file to the next.
    std::unique_ptr<FileConversion> BeginFile() const override { return std::make_unique<Conversion>(); }

private:
    class Conversion final : public FileConversion {
    public:
        // Changes the stream in place. Returning true without a change passes it on as it is;
        // returning false with a text makes the open fail with that text.
        bool Convert(StoredStream& stream, std::string& error) override
        {
            // Passes over other implementations and links newer than 1.0. A stored format of 1.0
            // is not newer, so it is converted.
            if (stream.impl != kNodeLinkImpl || stream.format.IsNewerThan(VersionID{kFileTestPlugin, 1, 0}))
                return true;
            if (stream.data.size() != 2) {
                error = "a format 1 link has two bytes";
                return false;
            }
            // The low byte comes first, so zeros added at the end keep the number: 05 00 becomes
            // 05 00 00 00, still UID 5.
            stream.data.resize(4, 0);
            return true;
        }
    };
};

TEST_F(DocumentFilesTest, AConverterBringsOlderDataUpToDateBeforeItIsRead)
{
    // Data of an older format was saved in the first layout.
    const fs::path file = SavedDocument("old.quire");
    ToFirstLayout(file);
    const std::string link = Decimal(kNodeLinkImpl.Get());
    // Lowering the major alone gives format 1.0, as the minor is already 0. Objects 2 and 3 get
    // proper two-byte links, while object 5 gets three bytes, which the converter must refuse.
    Execute(file,
        "UPDATE formats SET major = 1 WHERE plugin = " + std::to_string(kFileTestPlugin.Get())
            + "; UPDATE streams SET data = x'0500' WHERE uid = 2 AND impl = " + link
            + "; UPDATE streams SET data = x'0200' WHERE uid = 3 AND impl = " + link
            + "; UPDATE streams SET data = x'030000' WHERE uid = 5 AND impl = " + link);

    WidenLinks widen;
    DocumentFormat format = ProgramDocumentFormat();
    format.versions.push_back(kFileTestFormat);
    // The format holds a pointer, so the converter has to outlive the files made from it; it is
    // declared before them and so destroyed after them.
    format.converter = &widen;
    auto files = CreateSQLiteDocumentFiles(format);
    DocumentFileResult opened;
    EXPECT_EQ(files->Open(file, opened), nullptr);
    EXPECT_NE(opened.error.find("cannot be converted: a format 1 link has two bytes"), std::string::npos)
        << opened.error;

    // Mends the one bad link. The same files object then opens the document, so the failed attempt
    // must have left nothing behind in it.
    Execute(file, "UPDATE streams SET data = x'0300' WHERE uid = 5 AND impl = " + link);
    auto db = files->Open(file, opened);
    ASSERT_TRUE(db) << opened.error;
    EXPECT_EQ(InterfacePtr<INodeLink>(db.get(), UID{2})->link, UID{5});
    EXPECT_EQ(InterfacePtr<INodeLink>(db.get(), UID{3})->link, UID{2});
    EXPECT_EQ(InterfacePtr<INodeLink>(db.get(), UID{5})->link, UID{3});
    // Without the converter the old data does not fit.
    EXPECT_EQ(fFiles->Open(file, opened), nullptr);
    // The link's two bytes are read as a four-byte reference and run out.
    EXPECT_NE(opened.error.find("is damaged or ends early"), std::string::npos) << opened.error;
}

} // namespace
