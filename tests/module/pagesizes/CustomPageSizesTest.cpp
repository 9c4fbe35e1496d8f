// The user's file of custom page sizes: its two forms, the units of its lengths, which file
// is read, files that are damaged or reach outside, and the migration of its folder.

#include "app/document/CreateDocument.h"
#include "host/document/IDocumentNode.h"
#include "host/files/FileUtils.h"
#include "host/pagesizes/PageSizeIDs.h"
#include "host/services/IServiceLookup.h"
#include "host/session/ISession.h"
#include "host/settings/CSettingsMigration.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IPageSizes.h"
#include "module/interfaces/ISpreadUtils.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ScratchFolder.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Entry {
    std::string name;
    VokPageSize size;
    bool operator==(const Entry&) const = default;
};

// GoogleTest uses this operator to show an Entry when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Entry& e)
{
    return out << e.name << " " << e.size.width << "x" << e.size.height << " @" << e.size.horizontalScale;
}

// Takes the first provider of the custom lists' own service. The tests ask again after they
// rewrite the file and expect the new contents, so a result must not be kept across a WriteFile.
InterfacePtr<IPageSizes> CustomList()
{
    InterfacePtr<IServiceLookup> lookup(GetExecutionContextSession());
    InterfacePtr<ITarvServiceProvider> provider(lookup->QueryProviderAt(kCustomPageSizeListsService, 0));
    return InterfacePtr<IPageSizes>(provider);
}

// Reads the list the way a client does: the count first, then name, size and intent by index. Any
// test that reads entries therefore checks the intent too.
std::vector<Entry> Entries()
{
    InterfacePtr<IPageSizes> list = CustomList();
    std::vector<Entry> entries;
    for (int32 i = 0, n = list->CountPageSizes(); i < n; ++i) {
        Entry e;
        VokString name;
        list->GetPageSizeName(i, name);
        e.name = name.GetText();
        list->GetPageSizeAt(e.size, i);
        int32 mask = 0;
        list->GetIntentMask(i, mask);
        // The mask starts at 0, so the check fails if the call does not write it. All intents are
        // expected even for an entry whose file gives an Intent of its own.
        EXPECT_EQ(mask, IPageSizes::kIntentAll) << e.name;
        entries.push_back(e);
    }
    return entries;
}

// Points in a millimetre: 72 points to the inch over 25.4 mm, so 210 mm are about 595.28 points.
constexpr VokReal kMm = 72.0 / 25.4;

class CustomPageSizesTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The folder is set through static functions and shared by the process, so it is
        // remembered here and put back in TearDown. Otherwise later tests would read their sizes
        // from this scratch folder.
        fSaved = FileUtils::GetAppRoamingDataFolder();
        fs::create_directories(fFolder / "Page Sizes");
        FileUtils::SetAppRoamingDataFolder(fFolder);
    }
    void TearDown() override
    {
        FileUtils::SetAppRoamingDataFolder(fSaved);
        AppTest::TearDown();
    }
    // An empty folder argument stands for the scratch folder. The file goes into its "Page Sizes"
    // subfolder, and an earlier file of that name is overwritten.
    void WriteFile(const std::string& name, const std::string& text, const fs::path& folder = {})
    {
        const fs::path at = (folder.empty() ? fFolder.Path() : folder) / "Page Sizes";
        fs::create_directories(at);
        // The temporary stream closes at the end of the statement, so the text is written out
        // before a test reads the list.
        std::ofstream(at / name) << text;
    }

    fs::path fSaved;
    ScratchFolder fFolder{"quire-sizes"};
};

TEST_F(CustomPageSizesTest, ElementsGiveOneEntryEachInFileOrder)
{
    WriteFile("New Page Sizes.xml", R"(<?xml version="1.0"?>
<Sizes><Group>
  <PageSize><Name>  A &amp; B  </Name><Width> 210mm </Width><Height>297mm</Height></PageSize>
  <PageSize><Width>8.5in</Width><Height>3p6</Height><Ppi>144</Ppi><Intent>2</Intent></PageSize>
  <PageSize name="Card" width="90mm" height="50mm" ppi="300"><Name>ignored</Name></PageSize>
  <PageSize name="Plain" width="100" height="200"/>
  <PageSize name="NoWidth" height="200"/>
  <PageSize width="100" height="200"/>
  <PageSize name="NoHeight" width="100"><Height>300</Height></PageSize>
</Group></Sizes>)");
    // Names lose their outer spaces and entities are resolved. Lengths become points: 8.5in is 8.5
    // * 72 = 612, and 3p6 is 3 picas of 12 points plus 6, so 42. The scale is 72 / ppi: 144 gives
    // 0.5 and 300 gives 0.24. A plain number such as 100 is taken as points.
    const std::vector<Entry> expected = {
        // 72 pixels per inch is a pixel scale of 1.
        {"A & B", {210 * kMm, 297 * kMm}},
        // A missing name is the previous entry's.
        {"A & B", {612, 42, 0.5, 0.5}},
        // The attribute form gives one entry, whatever its children say.
        {"Card", {90 * kMm, 50 * kMm, 0.24, 0.24}}, {"Plain", {100, 200}},
        // Attributes that lack a name, width or height give no entry, not a second "Plain".
    };
    EXPECT_EQ(Entries(), expected);

    InterfacePtr<IPageSizes> list = CustomList();
    const int32 count = list->CountPageSizes();
    VokPageSize outside;
    // The count itself is the first index outside the list; it gives the custom size and clears
    // the name that was passed in.
    list->GetPageSizeAt(outside, count);
    EXPECT_EQ(outside, kVokPageSizeCustom);
    VokString name("x");
    list->GetPageSizeName(count, name);
    EXPECT_TRUE(name.IsEmpty());
}

TEST_F(CustomPageSizesTest, EntriesWithoutUsableSidesAndResolutionAreLeftOut)
{
    // Each of the first eleven entries has one fault and must vanish without taking "Good" with
    // it. The last two faults lie in no single number: a ppi of 1 makes the scale 72, which turns
    // 300 into 21600, and 1e300 makes it almost 0.
    WriteFile("New Page Sizes.xml", R"(<Sizes>
  <PageSize><Name>Zero</Name><Width>0</Width><Height>100</Height></PageSize>
  <PageSize><Name>Negative</Name><Width>100</Width><Height>-5mm</Height></PageSize>
  <PageSize><Name>Words</Name><Width>wide</Width><Height>100</Height></PageSize>
  <PageSize name="NoHeight" width="100" height="tall"/>
  <PageSize name="NoPpi" width="100" height="100" ppi="0"/>
  <PageSize><Name>NegativePpi</Name><Width>100</Width><Height>100</Height><Ppi>-72</Ppi></PageSize>
  <PageSize name="WordPpi" width="100" height="100" ppi="nan"/>
  <PageSize><Name>EndlessPpi</Name><Width>100</Width><Height>100</Height><Ppi>inf</Ppi></PageSize>
  <PageSize name="PagesTooLarge" width="300" height="400" ppi="1"/>
  <PageSize name="PagesTooSmall" width="300" height="400" ppi="1e300"/>
  <PageSize><Name>Good</Name><Width>300</Width><Height>400</Height></PageSize>
</Sizes>)");
    EXPECT_EQ(Entries(), (std::vector<Entry>{{"Good", {300, 400}}}));
}

TEST_F(CustomPageSizesTest, TheTranslatedFileIsReadBeforeTheFallback)
{
    EXPECT_TRUE(Entries().empty()) << "no file";
    // A lone PageSize as the root element is enough; no Sizes element has to surround it.
    WriteFile("New Page Sizes.xml", R"(<PageSize name="Fallback" width="100" height="100"/>)");
    EXPECT_EQ(Entries().size(), 1u);
    // The fallback file is still there, yet one entry is expected: the two files are not merged.
    WriteFile("Custom Page Sizes.xml", R"(<PageSize name="Mine" width="200" height="100"/>)");
    EXPECT_EQ(Entries(), (std::vector<Entry>{{"Mine", {200, 100}}}));
}

TEST_F(CustomPageSizesTest, DamagedOrReachingFilesGiveNoSizes)
{
    WriteFile("outside.xml", R"(<PageSize name="Outside" width="100" height="100"/>)");
    const std::string outside = (fFolder / "Page Sizes" / "outside.xml").string();
    // The first text has a complete entry before the damage, and even that is dropped, so a file
    // is taken whole or not at all. The third names outside.xml as an external entity; "Outside"
    // would turn up in the list if the reference were followed.
    for (const std::string& text : {
             std::string(R"(<Sizes><PageSize name="Half" width="100" height="100"/><PageSize>)"),
             std::string("\x01\x02 not xml"),
             R"(<!DOCTYPE Sizes [<!ENTITY outside SYSTEM "file://)" + outside
                 + R"(">]><Sizes>&outside;</Sizes>)",
         }) {
        WriteFile("New Page Sizes.xml", text);
        EXPECT_TRUE(Entries().empty()) << text;
    }
}

TEST_F(CustomPageSizesTest, DamagedCopiesOfAGoodFileGiveUsableSizesOrNone)
{
    const std::string good = R"(<?xml version="1.0"?>
<Sizes><PageSize name="Card" width="90mm" height="50mm" ppi="300"/>
<PageSize><Name>Tall</Name><Width>8.5in</Width><Height>3p6</Height><Ppi>144</Ppi><Intent>2</Intent></PageSize>
<PageSize name="Plain" width="100" height="200"/></Sizes>)";
    const char* const inserts[]
        = {"<", ">", "&", "\"", "-", "e308", "0", "&#0;", "<PageSize>", "]]>", "\xff"};
    // The fixed seed gives the same damaged texts on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int32 run = 0; run < 150; ++run) {
        std::string text = good;
        // One to three edits: cut the text off, flip one bit of a byte, or insert a fragment.
        for (int32 n = 1 + int32(random() % 3); n > 0; --n) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
            case 0:
                text.resize(at);
                break;
            case 1:
                text[at] = char(text[at] ^ (1 << (random() % 8)));
                break;
            default:
                text.insert(at, inserts[random() % std::size(inserts)]);
            }
            // A cut at position 0 leaves nothing, and the next round would then take a remainder
            // by a size of zero.
            if (text.empty())
                break;
        }
        WriteFile("New Page Sizes.xml", text);
        // How many entries survive is left open; those that do must have finite, positive sides
        // and scale.
        for (const Entry& e : Entries()) {
            SCOPED_TRACE(text);
            EXPECT_TRUE(std::isfinite(e.size.width) && e.size.width > 0) << e;
            EXPECT_TRUE(std::isfinite(e.size.height) && e.size.height > 0) << e;
            EXPECT_TRUE(std::isfinite(e.size.horizontalScale) && e.size.horizontalScale > 0) << e;
        }
    }
}

TEST_F(CustomPageSizesTest, AFileOfManySizesIsReadInTimeProportionalToIt)
{
    constexpr int32 kSizes = 20000;
    std::string text = "<Sizes>";
    for (int32 i = 0; i < kSizes; ++i)
        text += "<PageSize name=\"S" + std::to_string(i) + "\" width=\"100\" height=\"200\"/>";
    WriteFile("New Page Sizes.xml", text + "</Sizes>");
    const auto start = std::chrono::steady_clock::now();
    // Entries fetches names and sizes by index, so access that searched from the start for each
    // index would count against the time as well.
    EXPECT_EQ(Entries().size(), std::size_t(kSizes));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST_F(CustomPageSizesTest, ACustomSizeIsChosenByName)
{
    WriteFile("New Page Sizes.xml", R"(<PageSize name="My size" width="300" height="500"/>)");
    std::unique_ptr<IDataBase> db = CreateDocument(NewDocOptionValues{});
    InterfacePtr<IDocumentNode> node(QueryDocumentNode(db.get()));
    VokPageSize size;
    // The name goes through the general lookup by name and not through CustomList, which shows
    // that the user's file takes part in it.
    QueryUtils<ISpreadUtils>()->FindPageSizeByName(size, node->GetWorkspaceRef(), "My size");
    EXPECT_EQ(size, VokPageSize(300, 500));
}

TEST_F(CustomPageSizesTest, TheMigrationCarriesOnlyXmlFilesOfThePageSizesFolder)
{
    const fs::path older = fFolder / "older", newer = fFolder / "newer";
    WriteFile("New Page Sizes.xml", "<Sizes/>", older);
    WriteFile("notes.txt", "x", older);
    // The extension is matched by case, so ".XML" is not carried over.
    WriteFile("backup.XML", "<Sizes/>", older);
    // A folder with a fitting name, to show that the name alone does not make it a file to carry.
    fs::create_directories(older / "Page Sizes" / "folder.xml");
    fs::create_directories(older / "Other");
    std::ofstream(older / "Other" / "other.xml") << "<Sizes/>";

    // Of all that lies in the older folder just "New Page Sizes.xml" qualifies, hence the count of
    // 1.
    EXPECT_EQ(SettingsMigration::Migrate(older, newer), 1);
    EXPECT_TRUE(fs::exists(newer / "Page Sizes" / "New Page Sizes.xml"));
    EXPECT_FALSE(fs::exists(newer / "Page Sizes" / "notes.txt"));
    EXPECT_FALSE(fs::exists(newer / "Page Sizes" / "backup.XML"));
    EXPECT_FALSE(fs::exists(newer / "Other"));
}

} // namespace
