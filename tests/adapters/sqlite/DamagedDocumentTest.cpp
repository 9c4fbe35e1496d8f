// Damaged document files. A rich document (a chain of masters, sections, snapshots under
// several layout policies, ruler guides, frames with constraints, facing pages on several
// spreads) is saved through the real file service and then damaged with fixed seeds: streams
// truncated, extended, flipped and given other numbers and references, rows dropped and
// swapped, classes changed, parents and masters made to come back to themselves. Each
// damaged file must either be refused with a message, leaving nothing open and the file as it
// was, or open into a document that can be drawn, edited (pages inserted, deleted and moved,
// the page size changed), saved, and opened again.
//
// QUIRE_DAMAGE_RUNS sets how many randomly damaged files the random test makes (the default
// run is short; half as many for the test of files of the first layout); QUIRE_DAMAGE_SEED the seed of the
// first, the others following it; QUIRE_DAMAGE_KEEP keeps the files of the last one.

#include "adapters/cairo/CairoFileDrawing.h"
#include "adapters/lua/LuaEngine.h"
#include "adapters/sqlite/SQLiteDocumentFiles.h"
#include "app/document/CreateDocument.h"
#include "app/document/StoredDocument.h"
#include "app/scriptobjects/OpenDocuments.h"
#include "app/session/AppServices.h"
#include "app/views/FileDrawing.h"
#include "host/base/ErrorUtils.h"
#include "host/db/Transaction.h"
#include "host/items/ItemIDs.h"
#include "host/scripting/ScriptInfo.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/FileDamage.h"
#include "tests/support/FolderListing.h"
#include "tests/support/LongRuns.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <tuple>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace fs = std::filesystem;

namespace {

// A file whose opening, drawing, editing and saving take longer than this has hung.
constexpr unsigned kSecondsPerFile = 60;
// A long run stops after this many files that show a fault.
constexpr int32 kMostFailuresOfALongRun = 50;
// More objects than the edits of one file make.
constexpr uint32 kNewObjectsAtMost = 10000;

// Run on a damaged document that opened: every property of its pages, spreads, masters and
// preferences read, every spread and master drawn, a page added, all of which must work; pages
// deleted and moved, the page size changed, page names read and a random page range looked up,
// each allowed to be refused; then saved.
constexpr const char* kUseDocument = R"(
    local d = app.documents[1]
    local problems = {}
    -- A property that does not apply to the object (0x7797) is no fault of the file.
    local function must(what, f)
        local ok, e = pcall(f)
        if not ok and not (type(e) == "table" and e.code == 0x7797) then problems[#problems + 1] = what .. ": " .. tostring(type(e) == "table" and e.message or e) end
    end
    local function try(f) pcall(f) end
    -- A spread too tall or wide for a picture at the smallest zoom a picture takes is refused
    -- with what to do; a PDF, which holds any size, must then draw it.
    local function draw(s)
        local ok, e = pcall(function() s:draw(folder .. "/spread.png", {zoom = 0.05}) end)
        if not ok and type(e) == "table" and tostring(e.message):find("is too large to make", 1, true) then
            s:draw(folder .. "/spread.pdf")
        elseif not ok then
            error(e)
        end
    end
    local names = {
        page = {"index", "document_index", "name", "side", "bounds", "geometric_bounds", "transform",
                "resolution", "color_label", "optional", "layout_policy", "snapshot_blending", "numbering",
                "section", "prefixed_section"},
        spread = {"index", "page_count", "binding_location", "island", "allow_shuffle", "transform",
                  "show_master_items"},
        margins = {"top", "bottom", "left", "right", "column_count", "column_gutter", "column_direction",
                   "column_positions", "custom_columns"},
        setup = {"page_size", "page_width", "page_height", "orientation", "facing_pages", "binding",
                 "page_count", "start_page_number", "intent", "bleed_top", "slug_top", "allow_shuffle",
                 "column_color", "margin_color"},
        guide_prefs = {"in_back", "shown", "locked", "view_threshold", "color", "snap"},
        grid_prefs = {"shown", "horizontal_spacing", "horizontal_subdivisions", "color", "baseline_shown",
                      "baseline_increment", "baseline_start", "baseline_color"},
        pasteboard_prefs = {"color", "bleed_color", "vertical_margin", "margins"},
        view_prefs = {"horizontal_unit", "vertical_unit", "type_unit", "print_unit", "horizontal_increment",
                      "key_increment", "points_per_inch", "ruler_origin", "snap_zone"},
    }
    local function read(object, kind, what)
        for _, n in ipairs(names[kind]) do must(what .. "." .. n, function() return object[n] end) end
    end
    for level in pairs(names) do
        if level ~= "page" and level ~= "spread" and level ~= "margins" then read(d[level], level, "doc." .. level) end
    end
    read(d.margins, "margins", "doc.margins")
    for _, list in ipairs{d.spreads, d.masters} do
        for i, s in ipairs(list) do
            read(s, "spread", "spread " .. i)
            for k, p in ipairs(s.pages) do
                read(p, "page", "page " .. k .. " of spread " .. i)
                read(p.margins, "margins", "the margins of page " .. k .. " of spread " .. i)
            end
            must("drawing spread " .. i, function() draw(s) end)
        end
    end
    must("adding a page", function() d.pages:add{at = "beginning"} end)
    try(function() d.pages:add{} end)
    try(function() d.pages[2]:delete() end)
    try(function() d.pages[1]:move{at = "end"} end)
    try(function() d.pages[-1]:move{at = "before", reference = d.pages[2]} end)
    try(function() d.setup.page_width = 430 end)
    try(function() d.pages[1].optional = true end)
    try(function() d.pages[1].layout_policy = "scale" end)
    must("drawing the first spread after the edits", function() draw(d.spreads[1]) end)
    for _, p in ipairs(d.pages) do try(function() return p.name, p.section, p.master end) end
    try(function() d:page_range(d.pages) end)
    try(function() d:pages_in(range) end)
    d:save(folder .. "/again.quire")
    if #problems > 0 then error(table.concat(problems, "; ")) end
)";

/// A page range as a user might type it, or mistype it.
std::string PageRangeText(uint32 seed)
{
    static const char* const kParts[] = {"1", "2", "3", "10", "B", "C", ":", "-", ",", " ", "+", "i", "iv",
        "x", "All Pages", "99999999999", "-1", "0", "B:2", "C:1", "\t", "--", ",,"};
    std::mt19937 random(seed);
    std::string text;
    for (std::size_t n = random() % 12; n > 0; --n)
        text += kParts[random() % std::size(kParts)];
    return text;
}

// What the file being tried was damaged by, for a run that a hang or a sanitizer ends.
const char* gTrying = nullptr;

void SayTrying(const char* outcome)
{
    (void)!::write(2, outcome, std::strlen(outcome));
    if (gTrying)
        (void)!::write(2, gTrying, std::strlen(gTrying));
    (void)!::write(2, "\n", 1);
}

void OnHang(int)
{
    SayTrying("a damaged file hung: ");
    std::_Exit(1);
}

#if defined(__SANITIZE_ADDRESS__)
void OnDeath()
{
    SayTrying("the run ended on a damaged file: ");
}
#endif

class DamagedDocumentTest : public AppTest {
protected:
    static void SetUpTestSuite()
    {
        sFolder = std::make_unique<ScratchFolder>("quire-damage");
        fs::create_directories(Folder() / "work");
    }
    static void TearDownTestSuite()
    {
        // QUIRE_DAMAGE_KEEP keeps the files of the last try, to look into.
        if (std::getenv("QUIRE_DAMAGE_KEEP")) {
            sFolder->Keep();
            std::cout << "[ kept     ] " << Folder().string() << "\n";
        }
        sFolder.reset();
    }

    void SetUp() override
    {
        AppTest::SetUp();
        fFiles = CreateSQLiteDocumentFiles();
        fDrawing = MakeCairoFileDrawing();
        AppServices::SetDocumentFiles(fFiles.get());
        AppServices::SetFileDrawing(fDrawing.get());
        std::signal(SIGALRM, &OnHang);
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(&OnDeath);
#endif
        if (!fs::exists(Sound()))
            BuildSoundDocument();
    }
    void TearDown() override
    {
        OpenDocuments::CloseAll();
        AppServices::SetDocumentFiles(nullptr);
        AppServices::SetFileDrawing(nullptr);
        ErrorUtils::VokClearGlobalErrorCode();
        AppTest::TearDown();
    }

    static const fs::path& Folder()
    {
        return sFolder->Path();
    }
    static fs::path Sound()
    {
        return Folder() / "sound.quire";
    }
    static fs::path Work()
    {
        return Folder() / "work";
    }

    /// Runs source with `folder` naming the work folder; the script's error, if any.
    std::string Run(const std::string& source)
    {
        LuaEngine engine(ScriptInfo::kTov5ScriptVersion);
        const ScriptRunResult result
            = engine.RunString("folder = " + Quoted(Work().string()) + "\n" + source, "=damage");
        return result.ok ? std::string() : result.text;
    }

    void BuildSoundDocument()
    {
        const std::string error = Run(R"(
            local d = app.documents:add{page_size = "A5", page_count = 7, facing_pages = true,
                                        column_count = 2, margin_top = "15mm"}
            local a = d.masters:add{name = "Base", page_count = 2}
            local b = d.masters:add{name = "Body", page_count = 2}
            local c = d.masters:add{name = "Chapter", page_count = 2}
            for i = 1, 2 do
                b.pages[i].master = a
                c.pages[i].master = b
                a.pages[i].frames:add{bounds = {20, 30, 40, 380}, label = "head",
                                      horizontal_constraint = {"pin_start", "pin_end"}}
                a.pages[i].guides:add{orientation = "horizontal", position = 100}
                b.pages[i].frames:add{bounds = {540, 30, 560, 380}, label = "folio",
                                      vertical_constraint = {"pin_end"}}
            end
            local policies = {"scale", "guide_based", "object_based", "recenter", "off"}
            for i, p in ipairs(d.pages) do
                p.master = (i % 3 == 0) and c or b
                p.frames:add{bounds = {80 + i, 40, 300, 360}, label = "frame " .. i,
                             vertical_constraint = {"fixed_size"}, horizontal_constraint = {"pin_start"}}
                p.guides:add{orientation = (i % 2 == 0) and "vertical" or "horizontal", position = 60 + i}
                p.layout_policy = policies[(i - 1) % #policies + 1]
                p:take_snapshot()
            end
            d.pages[1].master = nil
            d.pages:add{}:delete()
            d.sections:add{page = d.pages[4], start_number = 10, prefix = "B", style = "upper_roman"}
            d.sections:add{page = d.pages[7], prefix = "C"}
            d.setup.page_width = 460
            for i = 1, 4 do d.pages[i].layout_policy = policies[i % #policies + 1]; d.pages[i]:take_snapshot() end
            d.spreads[2].island = true
            local ids = io.open(folder .. "/../ids.txt", "w")
            ids:write(a.id, " ", b.id, " ", c.id, " ", b.pages[1].id, " ", d.pages[3].id, " ",
                      d.pages[3].frames[1].id, " ", d.spreads[2].id, "\n")
            ids:close()
            d:save(folder .. "/../sound.quire")
            d:close()
        )");
        ASSERT_EQ(error, "");
        OpenDocuments::CloseAll();
    }

    struct Outcome {
        bool opened = false;
        std::string refusal;
    };

    /// Damages a copy of the sound file (or of sound) and checks what opening it gives.
    Outcome Try(const Damage& damage, const std::string& range = "1-3, 5", const fs::path& sound = Sound())
    {
        const fs::path file = Work() / "damaged.quire";
        fs::copy_file(sound, file, fs::copy_options::overwrite_existing);
        Apply(damage, file);
        const std::string before = Contents(file);
        const std::vector<std::string> listing = Listing(Work());
        const std::string trying = fSeed + damage.what;
        gTrying = trying.c_str();
        // Kept where a run that ends on this file leaves it.
        std::ofstream(Folder() / "trying.txt") << trying << "\n";
        ::alarm(kSecondsPerFile);
        Outcome outcome = OpenAndUse(file, range);
        ::alarm(0);
        gTrying = nullptr;
        OpenDocuments::CloseAll();
        UndoHistory::Clear();
        ErrorUtils::VokClearGlobalErrorCode();
        EXPECT_EQ(Contents(file), before) << damage.what;
        if (std::getenv("QUIRE_DAMAGE_KEEP"))
            return outcome;
        for (const char* made : {"again.quire", "spread.png", "spread.pdf", "master.png"})
            fs::remove(Work() / made);
        EXPECT_EQ(Listing(Work()), listing) << "nothing is left beside the file";
        return outcome;
    }

    Outcome OpenAndUse(const fs::path& file, const std::string& range)
    {
        Outcome outcome;
        DocumentFileResult result;
        std::unique_ptr<IDataBase> db = OpenDocument(*fFiles, file, result);
        if (!db) {
            EXPECT_EQ(result.error.rfind("cannot open " + file.string() + ": ", 0), 0u) << result.error;
            EXPECT_GT(result.error.size(), file.string().size() + 14) << "a reason is given";
            EXPECT_EQ(OpenDocuments::Count(), 0);
            outcome.refusal = result.error.substr(file.string().size() + 14);
            return outcome;
        }
        outcome.opened = true;
        // A file whose next UID is at the limit of what files hold opens, but cannot be saved
        // once it has new objects.
        const bool atTheLimit = db->GetNextUID().Get() + kNewObjectsAtMost > kStoredUIDLimit;
        OpenDocuments::Add(std::move(db));
        const std::string error = Run("range = [==[" + range + "]==]\n" + kUseDocument);
        if (atTheLimit && error.find("more UIDs than a file can hold") != std::string::npos) {
            OpenDocuments::CloseAll();
            return outcome;
        }
        EXPECT_EQ(error, "") << "the opened document cannot be read, drawn, edited or saved";
        OpenDocuments::CloseAll();
        if (!error.empty())
            return outcome;
        // What was saved from a document that opened opens again.
        DocumentFileResult again;
        EXPECT_TRUE(OpenDocument(*fFiles, Work() / "again.quire", again)) << again.error;
        return outcome;
    }

    static int32 Runs()
    {
        return PositiveSetting("QUIRE_DAMAGE_RUNS", 120);
    }
    static uint32 FirstSeed()
    {
        return SeedSetting("QUIRE_DAMAGE_SEED", 1);
    }

    void TryRandomDamage(const fs::path& sound, int32 runs);

    static std::unique_ptr<ScratchFolder> sFolder;
    std::unique_ptr<IDocumentFiles> fFiles;
    std::unique_ptr<IFileDrawing> fDrawing;
    std::string fSeed;
};

std::unique_ptr<ScratchFolder> DamagedDocumentTest::sFolder;

/// Randomly damaged copies of sound, as many as runs: each refused with a message or opened
/// into a document that works.
void DamagedDocumentTest::TryRandomDamage(const fs::path& sound, int32 runs)
{
    const Rows rows = ReadRows(sound);
    ASSERT_GT(rows.streams.size(), 100u);
    const std::string contents = Contents(sound);
    const Damager damager(rows);
    const uint32 first = FirstSeed();
    int32 opened = 0;
    int32 tried = 0;
    int32 failed = 0;
    std::map<std::string, int32> refusals;
    const auto start = std::chrono::steady_clock::now();
    for (int32 i = 0; i < runs; ++i) {
        const uint32 seed = first + uint32(i);
        const Damage damage = damager.Make(seed, contents);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + damage.what);
        fSeed = "seed " + std::to_string(seed) + ": ";
        const int faultsBefore
            = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        const Outcome outcome = Try(damage, PageRangeText(seed), sound);
        if (outcome.opened)
            ++opened;
        else
            ++refusals[outcome.refusal.substr(0, outcome.refusal.find_first_of("0123456789("))];
        ++tried;
        // A long run goes on past a fault, to find the others; a short one stops at it.
        const int faults
            = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        if (faults > faultsBefore && (runs <= 1000 || ++failed == kMostFailuresOfALongRun))
            break;
        if (runs > 1000 && (i + 1) % 1000 == 0)
            std::fprintf(stderr, "%d damaged files, %d opened, %d with a fault, %.0f s\n", i + 1, opened,
                failed, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::fprintf(stderr, "%d damaged files from seed %u: %d opened, %d refused, %d with a fault\n", tried,
        first, opened, tried - opened, failed);
    for (const auto& [reason, count] : refusals)
        std::fprintf(stderr, "  %6d %s\n", count, reason.c_str());
    EXPECT_GT(opened, 0) << "some damage leaves a document that opens";
    EXPECT_LT(opened, runs) << "some damage is refused";
}

TEST_F(DamagedDocumentTest, RandomlyDamagedFilesAreRefusedOrOpenIntoDocumentsThatWork)
{
    TryRandomDamage(Sound(), Runs());
}

// Files saved before, with a row for each stream, are read as defensively.
TEST_F(DamagedDocumentTest, RandomlyDamagedFilesOfTheFirstLayoutAreRefusedOrOpenIntoDocumentsThatWork)
{
    const fs::path first = Folder() / "sound-1.quire";
    if (!fs::exists(first)) {
        fs::copy_file(Sound(), first);
        ToFirstLayout(first);
    }
    ASSERT_EQ(ReadRows(first).layout, 1);
    TryRandomDamage(first, std::max(Runs() / 2, 1));
}

TEST_F(DamagedDocumentTest, EveryKindOfStreamOneByteShortOrLongIsRefused)
{
    const Rows rows = ReadRows(Sound());
    std::map<uint32, const Rows::Stream*> kinds;
    for (const Rows::Stream& s : rows.streams)
        if (!s.data.empty())
            kinds.emplace(s.impl, &s);
    ASSERT_GT(kinds.size(), 50u);
    for (const auto& [impl, s] : kinds) {
        std::vector<uint8> shorter(s->data.begin(), s->data.end() - 1);
        std::vector<uint8> longer = s->data;
        longer.push_back(0);
        for (const auto& [what, data] :
            {std::pair{" one byte short", shorter}, std::pair{" one byte long", longer}}) {
            const Damage damage = StreamDamage(rows, "the stream" + Of(*s) + what, *s, data);
            SCOPED_TRACE(damage.what);
            EXPECT_FALSE(Try(damage).opened);
        }
    }
}

TEST_F(DamagedDocumentTest, CirclesOfParentsAndMastersAndReferencesToTheWrongObjectsDoNoHarm)
{
    const Rows rows = ReadRows(Sound());
    uint32 a = 0, b = 0, c = 0, bodyPage = 0, page = 0, frame = 0, spread = 0;
    std::ifstream(Folder() / "ids.txt") >> a >> b >> c >> bodyPage >> page >> frame >> spread;
    ASSERT_NE(spread, 0u);
    const uint32 root = uint32(rows.meta.at("root_uid"));
    uint32 missing = 0;
    for (uint32 uid = 2; uid < rows.meta.at("next_uid") && !missing; ++uid)
        if (!rows.classes.contains(uid))
            missing = uid;
    ASSERT_NE(missing, 0u) << "the sound document has deleted objects";
    auto hierarchy = [&](uint32 uid) -> const Rows::Stream& {
        for (const Rows::Stream& s : rows.streams)
            if (s.uid == uid && (s.impl == kHierarchyNodeImpl.Get() || s.impl == kCSpreadNodeImpl.Get()))
                return s;
        ADD_FAILURE() << "object " << uid << " has no hierarchy";
        return rows.streams.front();
    };
    const uint32 frameLayer = WordAt(hierarchy(frame).data, 0);
    const uint32 layerSpread = WordAt(hierarchy(frameLayer).data, 0);

    // Every word of the object's streams that holds from made to hold to.
    auto replace = [&](const char* what, uint32 uid, uint32 from, uint32 to) {
        std::vector<StreamChange> changes;
        for (const Rows::Stream& s : rows.streams) {
            if (s.uid != uid)
                continue;
            std::vector<uint8> data = s.data;
            for (std::size_t at = 0; at + 4 <= data.size(); ++at)
                if (WordAt(data, at) == from)
                    SetWord(data, at, to);
            if (data != s.data)
                changes.push_back({&s, std::move(data)});
        }
        EXPECT_FALSE(changes.empty()) << what;
        return StreamDamage(rows, what, changes);
    };
    auto parent = [&](const char* what, uint32 uid, uint32 to) {
        std::vector<uint8> data = hierarchy(uid).data;
        SetWord(data, 0, to);
        return StreamDamage(rows, what, hierarchy(uid), data);
    };
    const Damage cases[] = {
        replace("a master based on itself", bodyPage, a, b),
        replace("two masters based on each other", bodyPage, a, c),
        replace("a page whose master is a frame", page, c, frame),
        replace("a page whose master is not in the file", page, c, missing),
        replace("a page whose master is the document", page, c, root),
        parent("a frame that is its own parent", frame, frame),
        parent("a spread whose parent is its own layer", layerSpread, frameLayer),
        replace("a spread layer that holds its spread", frameLayer, frame, layerSpread),
        replace("a spread layer that holds the document", frameLayer, frame, root),
        replace("a spread layer that holds a page of another spread", frameLayer, frame, page),
        replace("the document's spread list naming a page", root, spread, page),
        replace("the document's spread list naming a master", root, spread, b),
        replace("the document's spread list naming a missing object", root, spread, missing),
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        Try(damage);
    }
}

TEST_F(DamagedDocumentTest, NumbersOutOfRangeMakeNoHugeWork)
{
    const Rows rows = ReadRows(Sound());
    std::vector<Damage> cases;
    for (const Rows::Stream& s : rows.streams) {
        if (s.impl != kDocColumnPrefsImpl.Get())
            continue;
        // The column count comes first.
        for (uint32 count : {0u, 0xffffffffu, 0x7fffffffu, 100000u}) {
            std::vector<uint8> data = s.data;
            SetWord(data, 0, count);
            cases.push_back(StreamDamage(
                rows, "the document's column count set to " + std::to_string(int32(count)), s, data));
        }
    }
    ASSERT_FALSE(cases.empty());
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        const auto start = std::chrono::steady_clock::now();
        Try(damage);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    }
}

TEST_F(DamagedDocumentTest, SetUpMarginAndPasteboardValuesBeyondWhatTheirSettersKeepAreRefused)
{
    // The page set-up's stream holds 66 bytes before the bleed: the page size and the pixel
    // scales (six reals), two bool16s, three int32s and a bool16 between them. The bleed's
    // four reals follow, a bool16, then the slug's four reals.
    constexpr std::size_t kBleedAt = 66;
    constexpr std::size_t kSlugAt = kBleedAt + 4 * 8 + 2;
    const Rows rows = ReadRows(Sound());
    const Rows::Stream* setup = nullptr;
    for (const Rows::Stream& s : rows.streams)
        if (s.impl == kDocPageSetupPrefsImpl.Get())
            setup = &s;
    ASSERT_TRUE(setup);
    ASSERT_EQ(setup->data.size(), kSlugAt + 4 * 8 + 2 + 8);
    const struct {
        const char* what;
        std::size_t at;
        double value;
    } cases[] = {
        {"a bleed top of 1e300", kBleedAt + 8, 1e300},
        {"a bleed left below 0", kBleedAt, -1},
        {"a slug right just beyond the widest side", kSlugAt + 16, 15552.5},
        {"a slug bottom of the largest real", kSlugAt + 24, 1.7976931348623157e308},
    };
    for (const auto& c : cases) {
        std::vector<uint8> data = setup->data;
        std::memcpy(data.data() + c.at, &c.value, sizeof c.value);
        const Damage damage = StreamDamage(rows, c.what, *setup, data);
        SCOPED_TRACE(damage.what);
        EXPECT_FALSE(Try(damage).opened);
    }
    // The page size comes first (width, height), the pages per spread at byte 54; the margin
    // preferences start with their four widths.
    {
        std::vector<uint8> high = setup->data;
        const double huge = 1e300;
        std::memcpy(high.data() + 8, &huge, sizeof huge);
        std::vector<uint8> wide = setup->data;
        SetWord(wide, 54, 1000000000);
        for (const auto& [what, data] : {std::pair{"a set-up page height of 1e300", high},
                 std::pair{"a billion pages per spread", wide}}) {
            SCOPED_TRACE(what);
            EXPECT_FALSE(Try(StreamDamage(rows, what, *setup, data)).opened);
        }
    }
    for (const Rows::Stream& s : rows.streams)
        if (s.impl == kDocMarginPrefsImpl.Get()) {
            std::vector<uint8> data = s.data;
            const double huge = 1e300;
            std::memcpy(data.data() + 8, &huge, sizeof huge);
            SCOPED_TRACE("a document top margin of 1e300");
            EXPECT_FALSE(Try(StreamDamage(rows, "a document top margin of 1e300", s, data)).opened);
        }
    // The pasteboard's stream starts with its horizontal and vertical margins.
    for (const Rows::Stream& s : rows.streams)
        if (s.impl == kDocPasteboardPrefsImpl.Get())
            for (const auto& [what, at, value] : {std::tuple{"a vertical pasteboard margin of 1e9", 8, 1e9},
                     std::tuple{"a horizontal pasteboard margin of 1e300", 0, 1e300}}) {
                std::vector<uint8> data = s.data;
                std::memcpy(data.data() + at, &value, sizeof value);
                SCOPED_TRACE(what);
                EXPECT_FALSE(Try(StreamDamage(rows, what, s, data)).opened);
            }
    // The widest side the setters keep opens into a document that works.
    std::vector<uint8> data = setup->data;
    const double widest = 15552;
    std::memcpy(data.data() + kSlugAt + 16, &widest, sizeof widest);
    EXPECT_TRUE(Try(StreamDamage(rows, "a slug right of the widest side", *setup, data)).opened);
}

} // namespace
