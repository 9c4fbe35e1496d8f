// Documents that older versions of the module wrote: the provider's rewrites on their own,
// and files in each older format opened through the program's converter.

#include "adapters/sqlite/SQLiteDocumentFiles.h"
#include "app/document/CreateDocument.h"
#include "app/items/ItemClassIDs.h"
#include "app/masters/MasterIDs.h"
#include "app/session/AppServices.h"
#include "host/convert/ConversionIDs.h"
#include "host/convert/ConversionServices.h"
#include "host/convert/IValidator.h"
#include "host/data/IBoolData.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/document/IWorkspaceNode.h"
#include "host/items/IGuideItemData.h"
#include "host/items/geometry/IGeometry.h"
#include "host/prefs/Preferences.h"
#include "host/services/IServiceLookup.h"
#include "host/session/ISession.h"
#include "host/swatches/ISwatchUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/PasteboardBounds.h"
#include "module/interfaces/IGridPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/IPasteboardPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/FileDamage.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptFixture.h"

#include <filesystem>
#include <functional>
#include <sqlite3.h>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8>;

// Old records and expected results are both built with the stream's own Xfer calls, so a test
// compares bytes laid out by the same code and no byte order is spelled out by hand.
Bytes Write(const std::function<void(IVokStream&)>& fill)
{
    IVokStream s = IVokStream::ForWriting();
    fill(s);
    return s.TakeBytes();
}

// Several providers may be registered, so the one for the page model is picked by its plugin ID.
// The result is empty when there is none.
InterfacePtr<IConversionProvider> PageModelProvider()
{
    for (auto& provider : ConversionServices::QueryConversionProviders())
        if (provider->GetPluginID() == kPageModelPluginID)
            return std::move(provider);
    return {};
}

// The record of a page setup after its page size, as every version since 9.8 stores it.
struct SetupTail {
    // Neighbouring fields of one type hold different values, such as 3 and 2 for the two counts
    // and 1 to 4 against 5 to 8 for the rectangles, so a rewrite that swaps two of them shows in
    // the bytes.
    bool16 wide = kTrue;
    int32 pageCount = 3, pagesPerSpread = 2;
    bool16 spreadOption = kFalse;
    int32 binding = 1;
    bool16 bindingOption = kTrue;
    VokRect bleed{1, 2, 3, 4};
    bool16 uniformBleed = kFalse;
    VokRect slug{5, 6, 7, 8};
    bool16 uniformSlug = kTrue;
    int32 startPage = 5, intent = 1;

    // The order of these calls is the layout of the record: nothing in it marks where a field
    // starts, so a moved line shifts everything after it. Old and expected records both end with
    // this tail, which means a rewrite has to carry it over unchanged.
    void Xfer(IVokStream& s)
    {
        s.XferBool16(wide);
        s.XferInt32(pageCount);
        s.XferInt32(pagesPerSpread);
        s.XferBool16(spreadOption);
        s.XferInt32(binding);
        s.XferBool16(bindingOption);
        s.XferRect(bleed);
        s.XferBool16(uniformBleed);
        s.XferRect(slug);
        s.XferBool16(uniformSlug);
        s.XferInt32(startPage);
        s.XferInt32(intent);
    }
};

// Runs a single step on a record held in memory, without a file or a database. The provider has to
// answer with the ID it was given, meaning the record stays with its implementation, and must not
// read past the end of the old bytes. What it wrote is returned for comparison.
Bytes Rewrite(ImplementationID impl, int32 step, const Bytes& old)
{
    InterfacePtr<IConversionProvider> provider = PageModelProvider();
    IVokStream in = IVokStream::ForReading(old);
    IVokStream out = IVokStream::ForWriting();
    ConversionIteration iteration;
    EXPECT_EQ(provider->RewriteImplementationData(
                  impl, kInvalidClass, step, int32(old.size()), &in, &out, iteration),
        impl);
    EXPECT_FALSE(in.Failed());
    return out.TakeBytes();
}

// The oldest grid record: one spacing and one subdivision count serve both directions, the colour
// comes last, and there is no flag for lying in back.
Bytes OldGrid()
{
    return Write([](IVokStream& s) {
        bool16 shown = kTrue;
        VokReal spacing = 36;
        int32 subdivisions = 4, color = 26;
        s.XferBool16(shown);
        s.XferReal(spacing);
        s.XferInt32(subdivisions);
        s.XferInt32(color);
    });
}

// The page size is stored as a rectangle from the origin, so its far corner, 792 and 612, is the
// size.
Bytes RectSetup()
{
    return Write([](IVokStream& s) {
        VokRect rect{0, 0, 792, 612};
        s.XferRect(rect);
        SetupTail().Xfer(s);
    });
}

// This form has a height and two scales but no width. The integer 9 after them has no place in the
// next form and must not turn up there.
Bytes RealsSetup()
{
    return Write([](IVokStream& s) {
        VokReal height = 700, hScale = 2, vScale = 3;
        int32 dropped = 9;
        s.XferReal(height);
        s.XferReal(hScale);
        s.XferReal(vScale);
        s.XferInt32(dropped);
        SetupTail().Xfer(s);
    });
}

// Horizontal and vertical values differ here (36 and 4 against 48 and 5), so a reader that mixes
// up the directions is noticed. The record is four bytes shorter than the one PresentGrid builds.
Bytes GridWithoutColor()
{
    return Write([](IVokStream& s) {
        bool16 shown = kTrue, inBack = kFalse;
        int32 color = 26, hSub = 4, vSub = 5;
        VokReal hSpacing = 36, vSpacing = 48;
        s.XferBool16(shown);
        s.XferInt32(color);
        s.XferBool16(inBack);
        s.XferReal(hSpacing);
        s.XferInt32(hSub);
        s.XferReal(vSpacing);
        s.XferInt32(vSub);
    });
}

class OlderFormatsTest : public AppTest { };

TEST_F(OlderFormatsTest, TheProviderNamesItsStepsAndTheRecordsEachRewrites)
{
    InterfacePtr<IConversionProvider> provider = PageModelProvider();
    ASSERT_TRUE(provider);
    ASSERT_EQ(provider->CountVersionSteps(), 4);
    VersionID from, to;
    provider->GetVersionStep(2, from, to);
    EXPECT_EQ(from, (VersionID{kPageModelPluginID, 9, 8}));
    EXPECT_EQ(to, (VersionID{kPageModelPluginID, 11, 2}));
    // Steps count from 0, so with four of them index 4 is past the last. The call is expected to
    // leave its arguments alone: "from" still holds the 9.8 that step 2 put there.
    provider->GetVersionStep(4, from, to);
    EXPECT_EQ(from, (VersionID{kPageModelPluginID, 9, 8}));

    // The answer is 1 where the step rewrites the record and 0 where it does not. The grid record
    // changes in step 0 but not in step 2, the page setup in step 3 but not in step 0.
    EXPECT_EQ(provider->AffectsImplementation(kDocGridPrefsImpl, kInvalidClass, 0), 1);
    EXPECT_EQ(provider->AffectsImplementation(kDocGridPrefsImpl, kInvalidClass, 2), 0);
    EXPECT_EQ(provider->AffectsImplementation(kHostLegacyCountImpl, kInvalidClass, 1), 1);
    EXPECT_EQ(provider->AffectsImplementation(kSessionPageSetupPrefsImpl, kInvalidClass, 3), 1);
    EXPECT_EQ(provider->AffectsImplementation(kSessionPageSetupPrefsImpl, kInvalidClass, 0), 0);
}

TEST_F(OlderFormatsTest, RewritesBringEachOldRecordToItsNextForm)
{
    // The single spacing 36 and count 4 are written twice, once for each direction, and the colour
    // moves up behind the first flag. The old record has no in-back flag, so the step supplies
    // true.
    EXPECT_EQ(Rewrite(kSessionGridPrefsImpl, 0, OldGrid()), Write([](IVokStream& s) {
        bool16 shown = kTrue, inBack = kTrue;
        int32 color = 26, subdivisions = 4;
        VokReal spacing = 36;
        s.XferBool16(shown);
        s.XferInt32(color);
        s.XferBool16(inBack);
        s.XferReal(spacing);
        s.XferInt32(subdivisions);
        s.XferReal(spacing);
        s.XferInt32(subdivisions);
    }));
    // The rectangle 0, 0, 792, 612 becomes the size 792 by 612, and the tail follows as it was.
    EXPECT_EQ(Rewrite(kDocPageSetupPrefsImpl, 2, RectSetup()), Write([](IVokStream& s) {
        VokPageSize size(792, 612);
        s.XferPageSize(size);
        SetupTail().Xfer(s);
    }));
    // Height 700 and the scales 2 and 3 come from the record. The width does not, as the old form
    // has none: on its own the step writes 612.
    EXPECT_EQ(Rewrite(kDocPageSetupPrefsImpl, 3, RealsSetup()), Write([](IVokStream& s) {
        VokPageSize size(612, 700, 2, 3);
        s.XferPageSize(size);
        SetupTail().Xfer(s);
    }));
    // The stored count of 7 becomes four zero bytes: the record keeps its length and loses its
    // value.
    EXPECT_EQ(Rewrite(kHostLegacyCountImpl, 1, {7, 0, 0, 0}), Bytes(4, 0));
}

// The three rows are a grid record in a step that does not concern it, a page setup in a step that
// does not concern it, and an empty record in a step that would otherwise rewrite it.
TEST_F(OlderFormatsTest, DataOutsideAStepOrEmptyPassesUntouched)
{
    InterfacePtr<IConversionProvider> provider = PageModelProvider();
    for (auto [impl, step, data] : {std::tuple{kDocGridPrefsImpl, 2, OldGrid()},
             std::tuple{kDocPageSetupPrefsImpl, 0, RectSetup()}, std::tuple{kDocGridPrefsImpl, 0, Bytes{}}}) {
        IVokStream in = IVokStream::ForReading(data);
        IVokStream out = IVokStream::ForWriting();
        ConversionIteration iteration;
        // The ID comes back just as it does after a real rewrite, so only the streams tell the
        // cases apart: nothing is written, and all of the input is still unread.
        EXPECT_EQ(provider->RewriteImplementationData(
                      impl, kInvalidClass, step, int32(data.size()), &in, &out, iteration),
            impl);
        EXPECT_TRUE(out.GetBytes().empty());
        EXPECT_EQ(in.Remaining(), data.size());
    }
}

/// Runs one SQL statement on a file the test changes by hand.
void Exec(sqlite3* sql, const std::string& statement)
{
    // SQLite allocates the message when a statement fails, and the caller has to free it. On
    // success it stays null, which sqlite3_free accepts.
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(sql, statement.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
    sqlite3_free(message);
}

class OlderFilesTest : public AppTest {
protected:
    // The base class sets up the application first; the file access is created on top of it.
    void SetUp() override
    {
        AppTest::SetUp();
        fFiles = CreateSQLiteDocumentFiles();
    }

    // A saved document whose module format and workspace records are those given.
    fs::path OldFile(int32 major, int32 minor, const Bytes& grid, const Bytes& setup,
        const std::function<void(IDataBase&)>& prepare = {}, const NewDocOptionValues& options = {},
        const std::string& workspaceSql = {})
    {
        // The name is the same for every call, so tests that loop over formats use one file again
        // and again. Their opened database goes out of scope at the end of each round, before the
        // next call.
        const fs::path file = fFolder / "old.quire";
        std::unique_ptr<IDataBase> db = CreateDocument(options);
        EXPECT_TRUE(db);
        // The changes are made before saving, so they are in the file, and in a transaction that
        // leaves no undo step.
        if (prepare) {
            TransactionScope scope(VokString("Prepare"), UndoMode::kNoStep);
            prepare(*db);
        }
        InterfacePtr<IDocumentNode> node(QueryDocumentNode(db.get()));
        // The workspace's UID is read while the document is open, because the statements below
        // need it to find the workspace's records in the file.
        const std::string workspace = std::to_string(node->GetWorkspaceRef().GetUID().Get());
        EXPECT_TRUE(fFiles->Save(*db, file)) << "saving";
        // Files of older formats were saved in the first file layout.
        ToFirstLayout(file);

        sqlite3* sql = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &sql), SQLITE_OK);
        // The document is saved in today's format and then turned into an old one. The version and
        // the records have to be changed together: the version decides which steps run on opening,
        // and those steps expect the bytes of that version.
        Exec(sql,
            "UPDATE formats SET major = " + std::to_string(major) + ", minor = " + std::to_string(minor)
                + " WHERE plugin = " + std::to_string(kPageModelPluginID.Get()));
        Exec(sql,
            "UPDATE streams SET data = x'" + HexDigits(grid) + "' WHERE uid = " + workspace
                + " AND impl = " + std::to_string(kDocGridPrefsImpl.Get()));
        Exec(sql,
            "UPDATE streams SET data = x'" + HexDigits(setup) + "' WHERE uid = " + workspace
                + " AND impl = " + std::to_string(kDocPageSetupPrefsImpl.Get()));
        if (!workspaceSql.empty())
            Exec(sql, workspaceSql + " AND uid = " + workspace);
        // The connection is closed before the path is handed out, so the converter opens a file
        // nobody else holds.
        sqlite3_close(sql);
        return file;
    }

    ScratchFolder fFolder{"quire-older"};
    std::unique_ptr<IDocumentFiles> fFiles;
};

TEST_F(OlderFilesTest, EachOlderFormatOpensWithItsValues)
{
    // The first four fields describe the file and the rest what it must read as once open. Values
    // that are the same for every format are checked directly in the loop.
    struct Case {
        int32 major, minor;
        Bytes grid, setup;
        VokReal width, height, vSpacing;
        int32 vSubdivisions;
        bool16 inBack;
        VokReal sizeHScale, sizeVScale;
    };
    // The present grid record is the one before it with four more bytes at the end, all zero here.
    const Bytes presentGrid = [&] {
        Bytes b = GridWithoutColor();
        b.resize(b.size() + 4, 0);
        return b;
    }();
    // The size 500 by 600 occurs in no other record of this test, so it can only come from this
    // one.
    const Bytes sizeSetup = Write([](IVokStream& s) {
        VokPageSize size(500, 600);
        s.XferPageSize(size);
        SetupTail().Xfer(s);
    });
    // The records follow the version. Only 1.3 has the single spacing, hence its vertical values
    // 36 and 4 and its true in-back flag, where the other rows read 48, 5 and false from their own
    // record. From 1.14 the grid is in its present form. The page setup is a rectangle up to 11.0,
    // the reals at 11.1 and a page size from 11.2.
    const Case kCases[] = {
        {1, 3, OldGrid(), RectSetup(), 792, 612, 36, 4, kTrue, 1, 1},
        // Formats at and beside the bounds of the steps.
        {1, 4, GridWithoutColor(), RectSetup(), 792, 612, 48, 5, kFalse, 1, 1},
        {1, 13, GridWithoutColor(), RectSetup(), 792, 612, 48, 5, kFalse, 1, 1},
        {1, 14, presentGrid, RectSetup(), 792, 612, 48, 5, kFalse, 1, 1},
        {11, 0, presentGrid, RectSetup(), 792, 612, 48, 5, kFalse, 1, 1},
        {11, 1, presentGrid, RealsSetup(), 612, 700, 48, 5, kFalse, 2, 3},
        {11, 2, presentGrid, sizeSetup, 500, 600, 48, 5, kFalse, 1, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.major) + "." + std::to_string(c.minor));
        const fs::path file = OldFile(c.major, c.minor, c.grid, c.setup);
        DocumentFileResult result;
        std::unique_ptr<IDataBase> db = OpenDocument(*fFiles, file, result);
        ASSERT_TRUE(db) << result.error;
        // The result names the module alone, with the version found in the file and not the one it
        // was converted to.
        EXPECT_EQ(result.olderFormats, (std::vector<VersionID>{{kPageModelPluginID, c.major, c.minor}}));

        InterfacePtr<IDocumentNode> node(QueryDocumentNode(db.get()));
        InterfacePtr<IGridPrefs> grid(node->GetWorkspaceRef());
        InterfacePtr<IPageSetupPrefs> setup(node->GetWorkspaceRef());
        ASSERT_TRUE(grid && setup);
        EXPECT_EQ(grid->GetLegacyShown(), kTrue);
        EXPECT_EQ(grid->GetLegacyInBack(), c.inBack);
        EXPECT_EQ(grid->GetHorizontalSpacing(), 36);
        EXPECT_EQ(grid->GetHorizontalSubdivisions(), 4);
        EXPECT_EQ(grid->GetVerticalSpacing(), c.vSpacing);
        EXPECT_EQ(grid->GetVerticalSubdivisions(), c.vSubdivisions);

        // A rectangle has no scales, so those rows expect 1 and 1. At 11.1 the stored 2 and 3 end
        // up in the page size.
        EXPECT_EQ(setup->GetPageSize(), VokPageSize(c.width, c.height, c.sizeHScale, c.sizeVScale));
        // The pixel scales stay 1 even for the 11.1 file, whose 2 and 3 belong to the page size
        // and must not be taken for these.
        EXPECT_EQ(setup->GetHorizontalPixelScale(), 1.0);
        EXPECT_EQ(setup->GetVerticalPixelScale(), 1.0);
        EXPECT_EQ(setup->GetWideOrientation(), kTrue);
        EXPECT_EQ(setup->GetBinding(), 1);
        EXPECT_EQ(setup->GetBleed(), (VokRect{1, 2, 3, 4}));
        EXPECT_EQ(setup->GetSlug(), (VokRect{5, 6, 7, 8}));
        EXPECT_EQ(setup->GetUniformSlug(), kTrue);
        EXPECT_EQ(setup->GetBindingOption(), kTrue);
        EXPECT_EQ(setup->GetIntent(), 1);
    }
}

InterfacePtr<IWorkspaceNode> WorkspaceOf(IDataBase* db)
{
    InterfacePtr<IDocumentNode> node(QueryDocumentNode(db));
    return InterfacePtr<IWorkspaceNode>(node->GetWorkspaceRef());
}

// For files of format 1.14 or later, whose grid record needs no rewriting, so that a test can look
// at one later conversion by itself.
Bytes PresentGrid()
{
    Bytes b = GridWithoutColor();
    b.resize(b.size() + 4, 0);
    return b;
}

TEST_F(OlderFilesTest, OlderDocumentsTakeTheirGridFlagsFromTheGridPreferences)
{
    // The grid record says shown and not in back; the workspace flags were saved the other way.
    auto flipFlags = [](IDataBase& db) {
        InterfacePtr<IWorkspaceNode> workspace = WorkspaceOf(&db);
        // Both flags contradict the grid record, so the result shows which of the two places was
        // believed.
        InterfacePtr<IBoolData>(workspace, IID_IDOCUMENTGRIDSHOWN)->Set(kFalse);
        InterfacePtr<IBoolData>(workspace, IID_IDOCUMENTGRIDINBACK)->Set(kTrue);
    };
    // Format 8.0 is the last to be converted: its flags become shown and not in back. At 8.1 the
    // saved flags are the truth and stay as they were set.
    for (auto [minor, converted] : {std::pair{0, true}, std::pair{1, false}}) {
        SCOPED_TRACE(minor);
        DocumentFileResult result;
        auto db = OpenDocument(*fFiles, OldFile(8, minor, PresentGrid(), RectSetup(), flipFlags), result);
        ASSERT_TRUE(db) << result.error;
        InterfacePtr<IWorkspaceNode> workspace = WorkspaceOf(db.get());
        EXPECT_EQ(
            InterfacePtr<IBoolData>(workspace, IID_IDOCUMENTGRIDSHOWN)->Get(), converted ? kTrue : kFalse);
        EXPECT_EQ(
            InterfacePtr<IBoolData>(workspace, IID_IDOCUMENTGRIDINBACK)->Get(), converted ? kFalse : kTrue);
        // Conversion on opening does not count as an edit, so a document that was merely opened
        // has nothing to save.
        EXPECT_FALSE(db->IsModified());
    }
}

TEST_F(OlderFilesTest, AVeryOldDocumentGetsAPasteboardBackground)
{
    // The background colour, the fourth reference after the two margins, refers to nothing.
    const std::string noBackground
        = "UPDATE streams SET data = CAST(substr(data, 1, 28) || x'00000000' || substr(data, 33) AS BLOB)"
          " WHERE impl = "
        + std::to_string(kDocPasteboardPrefsImpl.Get());
    InterfacePtr<ISwatchUtils> swatches = QueryUtils<ISwatchUtils>();
    // The session's colour is remembered by its index in the swatch list, not by its UID, because
    // the document has its own swatches and the one at the same index is expected there.
    const int32 sessionIndex = swatches->FindSwatchIndex(
        QuerySessionPreferences<IPasteboardPrefs>()->GetBackgroundColor().GetUID(), nullptr);
    ASSERT_GE(sessionIndex, 0);
    // Format 5.6 is the last whose missing background is filled in. From 5.7 a reference to
    // nothing is kept as it is.
    for (auto [minor, converted] : {std::pair{6, true}, std::pair{7, false}}) {
        SCOPED_TRACE(minor);
        DocumentFileResult result;
        auto db = OpenDocument(
            *fFiles, OldFile(5, minor, PresentGrid(), RectSetup(), {}, {}, noBackground), result);
        ASSERT_TRUE(db) << result.error;
        InterfacePtr<IDocumentNode> node(QueryDocumentNode(db.get()));
        const UID background
            = InterfacePtr<IPasteboardPrefs>(WorkspaceOf(db.get()))->GetBackgroundColor().GetUID();
        EXPECT_EQ(background, converted ? swatches->GetSwatchByIndex(sessionIndex, node.get()) : kInvalidUID);
    }
}

TEST_F(OlderFilesTest, Format11_1TakesThePageWidthFromTheFirstPage)
{
    NewDocOptionValues options;
    // The width 600 differs from the 612 that the step writes on its own, and the height 800 from
    // the 700 in the record. The expected 600 by 700 therefore proves that the width alone comes
    // from the page.
    options.pageSize = VokPageSize(600, 800);
    DocumentFileResult result;
    auto db = OpenDocument(*fFiles, OldFile(11, 1, PresentGrid(), RealsSetup(), {}, options), result);
    ASSERT_TRUE(db) << result.error;
    EXPECT_EQ(
        InterfacePtr<IPageSetupPrefs>(WorkspaceOf(db.get()))->GetPageSize(), VokPageSize(600, 700, 2, 3));
}

TEST_F(OlderFilesTest, DocumentsBefore9_5HaveTheirSpreadBoundsRecomputed)
{
    // These bounds stand for stale ones: they are easy to tell from the bounds computed for a real
    // spread.
    const VokRect odd{-1, -2, 3, 4};
    auto oddBounds = [&](IDataBase& db) {
        InterfacePtr<ISpreadList> spreads(UIDRef(&db, db.GetRootUID()));
        InterfacePtr<IGeometry>(&db, spreads->GetSpreadUIDAt(0))->SetPathBoundingBox(odd);
    };
    // A file of format 9.4 gets bounds computed from the spread as it is after opening. One of 9.5
    // keeps even these odd ones.
    for (auto [minor, converted] : {std::pair{4, true}, std::pair{5, false}}) {
        SCOPED_TRACE(minor);
        DocumentFileResult result;
        auto db = OpenDocument(*fFiles, OldFile(9, minor, PresentGrid(), RectSetup(), oddBounds), result);
        ASSERT_TRUE(db) << result.error;
        InterfacePtr<ISpreadList> spreads(UIDRef(db.get(), db->GetRootUID()));
        InterfacePtr<ISpread> spread(db.get(), spreads->GetSpreadUIDAt(0));
        InterfacePtr<IGeometry> geometry(spread, IGeometry::kIID);
        EXPECT_EQ(geometry->GetPathBoundingBox(), converted ? CalcSpreadPasteboardBounds(spread.get()) : odd);
    }
}

TEST_F(OlderFilesTest, ATruncatedOldRecordRefusesTheFile)
{
    Bytes grid = OldGrid();
    // The record ends with a four-byte colour. Three bytes fewer leave one byte of it, so the
    // rewrite runs out of data in its last field.
    grid.resize(grid.size() - 3);
    const fs::path file = OldFile(1, 3, grid, RectSetup());
    DocumentFileResult result;
    // No document comes back at all, and the error names the format the file was in, 1.3.
    EXPECT_FALSE(OpenDocument(*fFiles, file, result));
    EXPECT_NE(result.error.find("cannot be converted: its data of format 1.3 is damaged"), std::string::npos)
        << result.error;
}

TEST_F(OlderFilesTest, TheValidatorFindsNothingInADocument)
{
    std::unique_ptr<IDataBase> db = CreateDocument(NewDocOptionValues{});
    ASSERT_TRUE(db);
    EXPECT_EQ(ConversionServices::ValidateOpenedDocument(db.get()), 0);
    // Without a database there is nothing to check, which also counts as no findings.
    EXPECT_EQ(ConversionServices::ValidateOpenedDocument(nullptr), 0);
}

// Until host format 1.1, pages, spreads and frames kept labels in a store of their own beside
// their script objects'. A file of that time holds a record of it for each of them; scripts
// read the labels of those records once the file is open. Until 1.2, ruler guides had no colour
// of their own.
class OlderHostRecordsTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        fFiles = CreateSQLiteDocumentFiles();
        // Scripts open and save through the application's services, so the file access has to be
        // registered there as well as held by the test.
        AppServices::SetDocumentFiles(fFiles.get());
    }
    void TearDown() override
    {
        ScriptTest::TearDown();
        // The services hold a plain pointer to an object this fixture owns. It is taken back after
        // the script side has shut down and before fFiles is destroyed, or it would dangle into
        // the next test.
        AppServices::SetDocumentFiles(nullptr);
    }

    /// A file of host format 1.minor (before 1.3) with two pages that show the master "B", the
    /// second labelled "own" by a script, and a frame and a ruler guide on the first; every
    /// object of each class given holds the former label store's data.
    fs::path OldFile(const std::vector<std::pair<ClassID, Bytes>>& former, int32 minor = 0)
    {
        const fs::path file = fFolder / "labels.quire";
        // The script closes the document after saving, so the statements below work on a finished
        // file. Page 1 gets no label, page 2 gets "own", and both show the one master.
        ExpectRuns("local d = app.documents:add{page_count = 2, facing_pages = false}\n"
                   "d.pages[1].frames:add{bounds = {10, 10, 20, 20}}\n"
                   "d.pages[1].guides:add{orientation = 'vertical', position = 30}\n"
                   "d.pages[2].label = 'own'\n"
                   "local m = d.masters:add{name = 'B', page_count = 1}\n"
                   "for _, p in ipairs(d.pages) do p.master = m end\n"
                   "d:save("
            + Quoted(file.string()) + ")\nd:close()");
        ToFirstLayout(file);
        sqlite3* sql = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &sql), SQLITE_OK);
        Exec(sql,
            "UPDATE formats SET major = 1, minor = " + std::to_string(minor)
                + " WHERE plugin = " + std::to_string(kHostPluginID.Get()));
        // Before 1.2 a guide's record ended with its owner: no colour flag and colour.
        if (minor < 2)
            Exec(sql,
                "UPDATE streams SET data = substr(data, 1, length(data) - "
                    + std::to_string(sizeof(bool16) + 24)
                    + ") WHERE impl = " + std::to_string(kGuideItemDataImpl.Get()));
        // Before 1.3 a page's master record held a flag after the master's reference.
        Exec(sql,
            "UPDATE streams SET data = CAST(substr(data, 1, 4) || x'0100' || substr(data, 5) AS BLOB) WHERE "
            "impl = "
                + std::to_string(kPageMasterInfoImpl.Get()));
        // The SELECT yields one row for each object of the class, so they all get the same data.
        // The class must match exactly: an entry for spreads does not reach master spreads, which
        // need their own.
        for (const auto& [cls, data] : former)
            Exec(sql,
                "INSERT INTO streams SELECT uid, " + std::to_string(kRetiredScriptLabelImpl.Get()) + ", x'"
                    + HexDigits(data) + "' FROM objects WHERE class = " + std::to_string(cls.Get()));
        sqlite3_close(sql);
        return file;
    }

    // The record is a count followed by key and text pairs; with no labels it is just the count 0.
    // The list is taken by value because the Xfer calls work on variables, not on constants.
    static Bytes Labels(std::vector<std::pair<std::string, std::string>> labels)
    {
        return Write([&](IVokStream& s) {
            int32 count = int32(labels.size());
            s.XferInt32(count);
            for (auto& [key, text] : labels) {
                s.XferString(key);
                s.XferString(text);
            }
        });
    }

    ScratchFolder fFolder{"quire-older-labels"};
    std::unique_ptr<IDocumentFiles> fFiles;
};

TEST_F(OlderHostRecordsTest, LabelsOfTheFormerStoreAreTheObjectsLabels)
{
    // The former store's key "Label" is the one scripts read; a label the script object held
    // already stays. Every file of that time has the records, most of them empty.
    // A master spread had the store through the spread class it builds on.
    const fs::path file = OldFile({{kPageObjectBoss, Labels({{"Label", "p"}})},
        {kSpreadObjectBoss, Labels({})}, {kMasterSpreadBoss, Labels({{"Label", "m"}})},
        {kFrameItemBoss, Labels({{"Label", "crop"}, {"note", "kept"}})}});
    // Page 1 takes "p" from its record. Page 2 has the same record but keeps "own". The two
    // spreads have empty records and show as "?", the master spread gives "m" and the frame
    // "crop". The text under "note" is not a label scripts read, so it does not appear.
    ExpectRuns("local d = app:open(" + Quoted(file.string()) + R"()
        local s = {}
        for _, x in ipairs{d.pages[1], d.pages[2], d.spreads[1], d.spreads[2], d.masters[1], d.pages[1].frames[1]} do
            s[#s + 1] = x.label ~= "" and x.label or "?"
        end
        assert(table.concat(s, " ") == "p own ? ? m crop", table.concat(s, " "))
        d:close()
    )");
}

TEST_F(OlderHostRecordsTest, PagesOfEachOlderFormatKeepTheirMaster)
{
    // These are the formats whose page records hold the extra two-byte flag after the master's
    // reference. If it were not dropped on opening, everything behind the reference would be read
    // two bytes off.
    for (int32 minor : {0, 1, 2}) {
        ExpectRuns("local d = app:open(" + Quoted(OldFile({}, minor).string()) + R"()
            for _, p in ipairs(d.pages) do assert(p.master == d.masters[1], "page " .. p.document_index) end
            assert(#d.masters == 1 and d.masters[1].name == "A-B", d.masters[1].name)
            d:close()
        )");
    }
}

TEST_F(OlderHostRecordsTest, AnOlderGuideShowsTheDocumentsGuideColour)
{
    // Only 0 and 1 are run, since from 1.2 a guide's record has a colour flag of its own.
    for (int32 minor : {0, 1}) {
        DocumentFileResult result;
        std::unique_ptr<IDataBase> db = OpenDocument(*fFiles, OldFile({}, minor), result);
        ASSERT_TRUE(db) << minor << ": " << result.error;
        int32 guides = 0;
        db->ForEachObject([&](UID uid, Boss&) {
            if (InterfacePtr<IGuideItemData> guide(db.get(), uid); guide) {
                RGBColor color;
                // False means the guide has no colour of its own, which leaves the document's
                // guide colour to be shown.
                EXPECT_FALSE(guide->GetColor(color));
                ++guides;
            }
        });
        // The check inside the loop would pass if no guide were found, so the count makes sure
        // that the one guide was looked at.
        EXPECT_EQ(guides, 1);
    }
}

TEST_F(OlderHostRecordsTest, ADamagedRecordOfTheFormerStoreRefusesTheFile)
{
    const Bytes cut = [] {
        Bytes b = Labels({{"Label", "p"}});
        // The last byte of the text is missing, so the string is shorter than the record says.
        b.resize(b.size() - 1);
        return b;
    }();
    const fs::path file = OldFile({{kPageObjectBoss, cut}});
    // The pcall turns the refusal into a value the script can check. The final true makes find
    // search for plain text; otherwise the dot in "1.0" would match any character. The 1.0 comes
    // from OldFile's default minor version.
    ExpectRuns("local ok, e = pcall(function() return app:open(" + Quoted(file.string()) + R"() end)
        assert(not ok and tostring(e):find("cannot be converted: its data of format 1.0 is damaged", 1, true),
               tostring(e))
    )");
}

} // namespace
