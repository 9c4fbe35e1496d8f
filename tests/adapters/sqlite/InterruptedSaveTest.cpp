// Saves of a large document that do not finish: a child process killed at several moments of
// the save, and saves whose file may not grow past a limit, as on a full disk. The file saved
// before must stay whole and open with its values.

#include "adapters/lua/LuaEngine.h"
#include "adapters/sqlite/SQLiteDocumentFiles.h"
#include "app/document/CreateDocument.h"
#include "app/scriptobjects/OpenDocuments.h"
#include "app/session/AppServices.h"
#include "host/db/Transaction.h"
#include "host/scripting/ScriptInfo.h"
#include "module/interfaces/IPageList.h"
#include "tests/support/AppFixture.h"
#include "tests/support/FolderListing.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int32 kEarlierPages = 3;
constexpr int32 kLargePages = 200;

class InterruptedSaveTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fFiles = CreateSQLiteDocumentFiles();
        AppServices::SetDocumentFiles(fFiles.get());
        // The earlier file: a few pages, each with a frame.
        Run(MakeDocument(kEarlierPages) + "d:save(" + Quoted(File().string()) + ")\nd:close()");
        OpenDocuments::CloseAll();
        fEarlier = Contents(File());
        ASSERT_FALSE(fEarlier.empty());
        Run(MakeDocument(kLargePages));
        ASSERT_EQ(OpenDocuments::Count(), 1);
        fLarge = OpenDocuments::At(0);
    }
    void TearDown() override
    {
        OpenDocuments::CloseAll();
        AppServices::SetDocumentFiles(nullptr);
        AppTest::TearDown();
    }

    static std::string MakeDocument(int32 pages)
    {
        return "d = app.documents:add{page_count = " + std::to_string(pages)
            + ", facing_pages = true}\n"
              "for i, p in ipairs(d.pages) do p.frames:add{bounds = {20, 20, 100 + i % 50, 200}, "
              "label = 'frame ' .. i} end\n";
    }
    void Run(const std::string& source)
    {
        LuaEngine engine(ScriptInfo::kTov5ScriptVersion);
        const ScriptRunResult result = engine.RunString(source, "=save");
        ASSERT_TRUE(result.ok) << result.text;
    }
    fs::path File() const { return fFolder / "doc.quire"; }

    /// The number of pages of the document the file holds; -1 when it does not open.
    int32 PagesOfFile()
    {
        DocumentFileResult result;
        std::unique_ptr<IDataBase> db = OpenDocument(*fFiles, File(), result);
        EXPECT_TRUE(db) << result.error;
        if (!db)
            return -1;
        InterfacePtr<IPageList> pages(db.get(), db->GetRootUID());
        return pages ? pages->CountPages() : -1;
    }

    ScratchFolder fFolder{"quire-interrupted"};
    std::unique_ptr<IDocumentFiles> fFiles;
    std::string fEarlier;
    IDataBase* fLarge = nullptr;
};

TEST_F(InterruptedSaveTest, ASaveKilledAtAnyMomentLeavesTheEarlierFileWhole)
{
    // How long a whole save takes here, so that the kills fall within it.
    const fs::path elsewhere = fFolder / "timing.quire";
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(fFiles->Save(*fLarge, elsewhere));
    const auto whole = std::chrono::steady_clock::now() - start;
    fs::remove(elsewhere);

    int32 killed = 0;
    for (double part : {0.0, 0.05, 0.2, 0.4, 0.6, 0.8, 0.95, 1.5}) {
        SCOPED_TRACE("killed after " + std::to_string(part) + " of a save");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const bool saved = bool(fFiles->Save(*fLarge, File()));
            std::_Exit(saved ? 0 : 3);
        }
        std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(whole * part));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const bool finished = WIFEXITED(status);
        if (finished)
            EXPECT_EQ(WEXITSTATUS(status), 0);
        else
            ++killed;
        // Either the earlier file, whole, or the complete new one.
        const int32 pages = PagesOfFile();
        if (Contents(File()) == fEarlier)
            EXPECT_EQ(pages, kEarlierPages);
        else
            EXPECT_EQ(pages, kLargePages);
        // Put the earlier file back, without what the killed save left beside it.
        for (const std::string& name : Listing(fFolder))
            fs::remove(fFolder / name);
        std::ofstream(File(), std::ios::binary) << fEarlier;
    }
    EXPECT_GE(killed, 3) << "most kills fall within the save";
}

TEST_F(InterruptedSaveTest, ASaveThatRunsOutOfSpaceFailsAndLeavesTheEarlierFileAlone)
{
    const fs::path elsewhere = fFolder / "size.quire";
    ASSERT_TRUE(fFiles->Save(*fLarge, elsewhere));
    const uintmax_t size = fs::file_size(elsewhere);
    fs::remove(elsewhere);
    const std::vector<std::string> listing = Listing(fFolder);

    for (uintmax_t limit : {uintmax_t(0), uintmax_t(4096), size / 2, size - 1}) {
        SCOPED_TRACE("files limited to " + std::to_string(limit) + " of " + std::to_string(size) + " bytes");
        rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = rlim_t(limit);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const DocumentFileResult saved = fFiles->Save(*fLarge, File());
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(saved);
        EXPECT_EQ(saved.error.rfind("cannot save " + File().string() + ": ", 0), 0u) << saved.error;
        EXPECT_EQ(Contents(File()), fEarlier);
        EXPECT_EQ(Listing(fFolder), listing) << "no file is left beside it";
        EXPECT_EQ(PagesOfFile(), kEarlierPages);
    }
}

} // namespace
