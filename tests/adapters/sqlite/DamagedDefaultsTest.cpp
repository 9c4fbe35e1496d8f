// Damaged copies of the application's saved defaults. Each is read by a child process, as
// the program reads it at start-up: it is either refused with a message, leaving the
// application's preferences as they were, or read whole, after which a new document takes
// the defaults and the defaults can be saved and read again.

#include "adapters/lua/LuaEngine.h"
#include "adapters/sqlite/SQLiteDocumentFiles.h"
#include "app/scriptobjects/OpenDocuments.h"
#include "app/session/StoredDefaults.h"
#include "host/scripting/ScriptInfo.h"
#include "host/session/ISession.h"
#include "module/interfaces/ids/PresetIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/FileDamage.h"
#include "tests/support/FolderListing.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// How a child that read a damaged file ended.
enum ChildStatus { kRead = 0, kRefused = 2, kNotUsable = 3, kChangedWhenRefused = 4, kNoMessage = 5 };

class DamagedDefaultsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fFiles = CreateSQLiteDocumentFiles();
        const DocumentFileResult saved
            = StoredDefaults::Save(*fFiles, *GetExecutionContextSession(), Sound());
        ASSERT_TRUE(saved) << saved.error;
    }

    /// The defaults as the application saved them.
    fs::path Sound() const { return fFolder / "sound.quire"; }

    /// Runs in the child: reads the file into the application and uses what it read.
    ChildStatus ReadAndUse(const fs::path& file)
    {
        ISession& session = *GetExecutionContextSession();
        const UIDRef workspace = session.GetWorkspaceRef();
        const auto stored = [&] { return StoredBytes(*workspace.GetDataBase())[workspace.GetUID()]; };
        const StoredObject before = stored();
        const DocumentFileResult read = StoredDefaults::Restore(*fFiles, session, file);
        if (!read) {
            if (read.error.empty())
                return kNoMessage;
            return stored() == before ? kRefused : kChangedWhenRefused;
        }
        LuaEngine engine(ScriptInfo::kTov5ScriptVersion);
        const ScriptRunResult used = engine.RunString(R"(
            for _, p in ipairs(app.presets) do local _ = p.name end
            local d = app.documents:add{}
            assert(#d.pages >= 1)
            d:close()
        )");
        OpenDocuments::CloseAll();
        const fs::path again = fFolder / "again.quire";
        if (!used.ok || !StoredDefaults::Save(*fFiles, session, again)
            || !StoredDefaults::Restore(*fFiles, session, again))
            return kNotUsable;
        return kRead;
    }

    /// Damages a copy of the sound file and reads it in a child: how the child ended.
    int ReadDamaged(const Damage& damage)
    {
        const fs::path file = fFolder / "defaults.quire";
        fs::copy_file(Sound(), file, fs::copy_options::overwrite_existing);
        Apply(damage, file);
        const pid_t child = ::fork();
        EXPECT_GE(child, 0);
        if (child < 0)
            return -1;
        if (child == 0)
            std::_Exit(ReadAndUse(file));
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status)) << "the child ended on signal " << WTERMSIG(status);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    ScratchFolder fFolder{"quire-defaults"};
    std::unique_ptr<IDocumentFiles> fFiles;
};

TEST_F(DamagedDefaultsTest, DamagedDefaultsAreRefusedLeavingThePreferencesOrReadWhole)
{
    const Rows rows = ReadRows(Sound());
    ASSERT_FALSE(rows.streams.empty());
    const std::string contents = Contents(Sound());
    const Damager damager(rows);
    int32 read = 0;
    for (uint32 seed = 1; seed <= 80; ++seed) {
        const Damage damage = damager.Make(seed, contents);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + damage.what);
        const int status = ReadDamaged(damage);
        EXPECT_TRUE(status == kRead || status == kRefused) << "the child ended with " << status;
        if (status == kRead)
            ++read;
    }
    EXPECT_GT(read, 0) << "some damage leaves defaults that can be read";
}

TEST_F(DamagedDefaultsTest, APresetListNamingOtherObjectsIsRefused)
{
    const Rows rows = ReadRows(Sound());
    const uint32 root = uint32(rows.meta.at("root_uid"));
    // The stream that lists the presets: the one naming an object of a preset class.
    std::vector<Damage> cases;
    for (const Rows::Stream& s : rows.streams)
        for (std::size_t at = 0; at + 4 <= s.data.size(); ++at) {
            const auto cls = rows.classes.find(WordAt(s.data, at));
            if (cls == rows.classes.end()
                || (cls->second != kDocStyleBoss.Get() && cls->second != kDefaultDocStyleBoss.Get())
                || rows.classes.at(s.uid) == cls->second)
                continue;
            for (uint32 other : {s.uid, root}) {
                std::vector<uint8> data = s.data;
                SetWord(data, at, other);
                cases.push_back(StreamDamage(rows,
                    "the presets of object " + std::to_string(s.uid) + " naming " + std::to_string(other), s,
                    data));
            }
        }
    ASSERT_FALSE(cases.empty());
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        EXPECT_EQ(ReadDamaged(damage), kRefused);
    }
}

} // namespace
