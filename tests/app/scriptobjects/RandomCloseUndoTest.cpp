// Seeded random runs of script requests on three documents: pages added, deleted, moved and
// duplicated within a document and between documents, page properties set, undo and redo, and
// documents closed (after a save that must open again) and replaced by the file reopened or by
// a new document. At the end everything is undone, which must give back the bytes each open
// document had when it was made or opened, and redone, which must give back those of the end.
//
// QUIRE_RANDOM_STEPS sets the number of requests of each run (the default run is short) and
// QUIRE_RANDOM_SEED shifts the seeds.

#include "adapters/sqlite/SQLiteDocumentFiles.h"
#include "app/scriptobjects/OpenDocuments.h"
#include "app/session/AppServices.h"
#include "host/db/Transaction.h"
#include "tests/support/LongRuns.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptFixture.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

int32 Steps()
{
    return PositiveSetting("QUIRE_RANDOM_STEPS", 150);
}

class RandomCloseUndoTest : public ScriptTest, public ::testing::WithParamInterface<uint32> {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        fFiles = CreateSQLiteDocumentFiles();
        AppServices::SetDocumentFiles(fFiles.get());
        ExpectRuns("folder = " + Quoted(fFolder.Path().string()));
    }
    void TearDown() override
    {
        ScriptTest::TearDown();
        AppServices::SetDocumentFiles(nullptr);
    }

    /// The bytes each open document had when it was made or opened.
    void NoteFirst()
    {
        for (int32 i = 0; i < OpenDocuments::Count(); ++i)
            if (IDataBase* db = OpenDocuments::At(i); !fFirst.contains(db))
                fFirst.emplace(db, StoredBytes(*db));
    }

    ScratchFolder fFolder{"quire-random-close"};
    std::unique_ptr<IDocumentFiles> fFiles;
    std::map<IDataBase*, DocumentBytes> fFirst;
};

TEST_P(RandomCloseUndoTest, UndoingEverythingGivesEachOpenDocumentItsFirstBytes)
{
    std::mt19937 random(GetParam() + RandomSeedShift());
    auto pick = [&](int32 lo, int32 hi) { return std::uniform_int_distribution<int32>(lo, hi)(random); };
    ExpectRuns(R"(
        app.documents:add{page_count = 4, facing_pages = true}
        app.documents:add{page_count = 3, facing_pages = false}
        app.documents:add{page_count = 2, facing_pages = true, binding = "right_to_left"}
        -- d(i) is the i-th open document, p(i, k) its k-th page counted round.
        function d(i) return app.documents[(i - 1) % #app.documents + 1] end
        function p(i, k) local pages = d(i).pages return pages[(k - 1) % #pages + 1] end
        function try(f) pcall(f) end
    )");
    NoteFirst();
    const char* const kRequests[] = {
        "try(function() d(%1).pages:add{at = 'beginning'} end)",
        "try(function() d(%1).pages:add{} end)",
        "try(function() p(%1, %3):delete() end)",
        "try(function() p(%1, %3):move{at = 'end'} end)",
        "try(function() p(%1, %3):move{at = 'before', reference = p(%1, %4)} end)",
        "try(function() p(%1, %3):move{at = 'end', reference = d(%2)} end)",
        "try(function() p(%1, %3):move{at = 'after', reference = p(%2, %4)} end)",
        "try(function() p(%1, %3):duplicate{at = 'end', reference = d(%2)} end)",
        "try(function() d(%1).spreads[1]:duplicate{at = 'end', reference = d(%2)} end)",
        "try(function() p(%1, %3).optional = not p(%1, %3).optional end)",
        "try(function() p(%1, %3).layout_policy = 'scale' end)",
        "try(function() d(%1).setup.page_width = 400 + %4 * 10 end)",
        "app:undo()",
        "app:undo()",
        "app:redo()",
    };
    int32 closed = 0;
    const int32 steps = Steps();
    for (int32 step = 0; step < steps; ++step) {
        const int32 kind = pick(0, int32(std::size(kRequests)));
        const std::string a = std::to_string(pick(1, 3)), b = std::to_string(pick(1, 3)),
                          k = std::to_string(pick(1, 8)), l = std::to_string(pick(1, 8));
        std::string request;
        if (kind == int32(std::size(kRequests))) {
            // A document closes, saved first; the file comes back, or a new document instead.
            ++closed;
            IDataBase* leaving = OpenDocuments::At((std::stoi(a) - 1) % OpenDocuments::Count());
            fFirst.erase(leaving);
            request = "local leaving = d(" + a
                + ")\nleaving:save(folder .. '/closed.quire')\nleaving:close()\n"
                  "local again = app:open(folder .. '/closed.quire')\n"
                + (pick(0, 1) ? "" : "again:close()\napp.documents:add{page_count = 2}");
        } else {
            request = kRequests[kind];
            for (const auto& [mark, value] : {std::pair{"%1", a}, {"%2", b}, {"%3", k}, {"%4", l}})
                for (std::size_t at; (at = request.find(mark)) != std::string::npos;)
                    request.replace(at, 2, value);
        }
        SCOPED_TRACE("step " + std::to_string(step) + ": " + request);
        ExpectRuns(request);
        NoteFirst();
        ASSERT_EQ(OpenDocuments::Count(), 3);
        if (HasFatalFailure())
            return;
    }
    RecordProperty("closed", closed);

    std::map<IDataBase*, DocumentBytes> last;
    for (int32 i = 0; i < OpenDocuments::Count(); ++i)
        last.emplace(OpenDocuments::At(i), StoredBytes(*OpenDocuments::At(i)));
    int32 undone = 0;
    while (UndoHistory::Undo())
        ++undone;
    for (const auto& [db, first] : fFirst)
        EXPECT_EQ(StoredBytes(*db), first) << "undoing every step of " << db->GetName();
    for (int32 i = 0; i < undone; ++i)
        ASSERT_TRUE(UndoHistory::Redo()) << i;
    for (const auto& [db, bytes] : last)
        EXPECT_EQ(StoredBytes(*db), bytes) << "redoing every step of " << db->GetName();
    // Each document still saves into a file that opens.
    ExpectRuns(R"(
        for i = 1, #app.documents do
            app.documents[i]:save(folder .. "/end.quire")
            app:open(folder .. "/end.quire"):close()
        end
    )");
}

INSTANTIATE_TEST_SUITE_P(Documents, RandomCloseUndoTest, ::testing::Values(21u, 22u, 23u),
    [](const ::testing::TestParamInfo<uint32>& info) { return "seed_" + std::to_string(info.param); });

} // namespace
