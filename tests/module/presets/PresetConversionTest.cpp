// Application defaults read back: those of an older format have their presets repaired once
// they are read, and a damaged list of presets is refused.

#include "adapters/sqlite/SQLiteDocumentFiles.h"
#include "app/session/StoredDefaults.h"
#include "host/convert/IConversionSignalData.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/styles/IGenStyleLockInfo.h"
#include "host/styles/StyleIDs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "tests/module/presets/PresetFixture.h"
#include "tests/support/FileDamage.h"
#include "tests/support/ScratchFolder.h"

#include <filesystem>
#include <sqlite3.h>

namespace fs = std::filesystem;

namespace {

// Writes the application's defaults to scratch files, alters those files through SQL and restores
// them into the running session, so each test replaces or challenges the live preset list.
class PresetConversionTest : public PresetTest {
protected:
    void SetUp() override
    {
        PresetTest::SetUp();
        fFiles = CreateSQLiteDocumentFiles();
        // Kept for two uses: TearDown puts it back, and the conversion test expects it as the page
        // count of a freshly made default preset.
        fPageCount = Of<IPageSetupPrefs>(0)->GetPageCount();
    }
    void TearDown() override
    {
        // The first preset is looked up again because a restore may have put another object in its
        // place; an empty list is passed over.
        if (InterfacePtr<IPageSetupPrefs> first = Of<IPageSetupPrefs>(0); first)
            first->SetPageCount(fPageCount);
        PresetTest::TearDown();
    }

    /// The defaults saved now, with the preset editor's format recorded as major.minor, as a
    /// build of that time wrote them.
    fs::path SavedAs(int32 major, int32 minor)
    {
        // The format is part of the name, so files of several formats can lie side by side in one
        // folder.
        const fs::path file = fFolder / ("defaults-" + std::to_string(major) + "." + std::to_string(minor));
        // EXPECT is used throughout because the ASSERT macros return without a value and so cannot
        // stand in a function that returns a path.
        EXPECT_TRUE(StoredDefaults::Save(*fFiles, *GetExecutionContextSession(), file));
        // Defaults of an older preset format were saved in the first file layout.
        ToFirstLayout(file);
        sqlite3* sql = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &sql), SQLITE_OK);
        // Only the recorded format changes. The presets in the file stay those of the moment of
        // saving.
        const std::string update = "UPDATE formats SET major = " + std::to_string(major) + ", minor = "
            + std::to_string(minor) + " WHERE plugin = " + std::to_string(kGenericPresetEditorPluginID.Get());
        EXPECT_EQ(sqlite3_exec(sql, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // An UPDATE that matches no row still returns SQLITE_OK, so the row count is what proves
        // that the format was recorded and changed.
        EXPECT_EQ(sqlite3_changes(sql), 1) << "the defaults record the preset editor's format";
        sqlite3_close(sql);
        return file;
    }

    static std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        // The list is fetched anew on each call, so the names are those after the latest restore
        // or delete.
        for (int32 i = 0; i < List()->GetNumStyles(); ++i)
            names.push_back(List()->GetNthStyleName(i).GetText());
        return names;
    }

    // Declared before fFiles and therefore destroyed after it.
    ScratchFolder fFolder{"quire-presetconv"};
    std::unique_ptr<IDocumentFiles> fFiles;
    int32 fPageCount = 0;
};

TEST_F(PresetConversionTest, DefaultsOfFormatFiveSevenGetAFreshDefaultPresetAndLoseCopiesOfIt)
{
    // Nine marks the old first preset: it comes back with the files that are left alone and must
    // be gone after the conversion.
    Of<IPageSetupPrefs>(0)->SetPageCount(9);
    ASSERT_EQ(Add("Second"), kNoError);
    ASSERT_EQ(Add("kPrSt_DefaultName"), kNoError);
    const UID oldFirst = List()->GetNthStyleRef(0).GetUID();
    // All three files are written before the first restore, so they hold the same three presets
    // and differ only in the recorded format. Of these, 5.7 alone sets off the repair; 5.6 is
    // older still and does not.
    const fs::path older = SavedAs(5, 7), other = SavedAs(5, 6), current = SavedAs(5, 8);

    // Any other pair of formats, and the program's own, leave a list that has presets alone.
    for (const fs::path& file : {other, current}) {
        ASSERT_TRUE(StoredDefaults::Restore(*fFiles, *GetExecutionContextSession(), file)) << file;
        EXPECT_EQ(Names(), (std::vector<std::string>{"kPrSt_DefaultName", "Second", "kPrSt_DefaultName"}))
            << file;
        EXPECT_EQ(Of<IPageSetupPrefs>(0)->GetPageCount(), 9) << file;
    }

    ASSERT_TRUE(StoredDefaults::Restore(*fFiles, *GetExecutionContextSession(), older));
    EXPECT_EQ(Names(), (std::vector<std::string>{"kPrSt_DefaultName", "Second"}));
    const UIDRef first = List()->GetNthStyleRef(0);
    // The name at the front is unchanged, but the object is not: the old default preset was
    // replaced by a new one, while the added preset of the same name was dropped and Second kept.
    EXPECT_NE(first.GetUID(), oldFirst);
    EXPECT_EQ(DB()->GetClass(first.GetUID()), kDefaultDocStyleBoss);
    InterfacePtr<IGenStyleLockInfo> locks = Of<IGenStyleLockInfo>(0);
    EXPECT_TRUE(locks->IsDeleteLocked() && locks->IsNameLocked());
    EXPECT_FALSE(locks->IsEditLocked());
    EXPECT_EQ(Of<IPageSetupPrefs>(0)->GetPageCount(), fPageCount) << "the old settings are not copied";
}

TEST_F(PresetConversionTest, DefaultsWhosePresetListIsDamagedAreRefused)
{
    ASSERT_EQ(Add("Second"), kNoError);
    const UID first = List()->GetNthStyleRef(0).GetUID();
    const UID second = List()->GetNthStyleRef(1).GetUID();
    const UID workspace = Workspace().GetUID();
    // The stored list: a count, then the presets' UIDs.
    auto list = [](std::initializer_list<UID> uids) {
        // The list is written with the program's own stream calls, so that counts and references
        // are coded as the reader expects, then turned into hex digits for an SQL blob literal.
        IVokStream s = IVokStream::ForWriting();
        int32 count = int32(uids.size());
        s.XferInt32(count);
        for (UID uid : uids)
            s.XferReference(uid);
        return HexDigits(s.GetBytes());
    };
    // In both lists the count of 2 agrees with the entries, so only the entries are at fault: the
    // first names one preset twice, the second names an object that exists but is no preset.
    for (const std::string& stored : {list({first, first}), list({first, workspace})}) {
        SCOPED_TRACE(stored);
        // The file is saved afresh in each round and carries the current format, which leads to no
        // repair that could replace the damaged list.
        const fs::path file = SavedAs(5, 8);
        sqlite3* sql = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &sql), SQLITE_OK);
        const std::string update = "UPDATE streams SET data = x'" + stored + "' WHERE uid = "
            + std::to_string(workspace.Get()) + " AND impl = " + std::to_string(kDocStyleListMgrImpl.Get());
        EXPECT_EQ(sqlite3_exec(sql, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_changes(sql), 1);
        sqlite3_close(sql);

        const DocumentFileResult result
            = StoredDefaults::Restore(*fFiles, *GetExecutionContextSession(), file);
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find("its preset list names object"), std::string::npos) << result.error;
        // A refused file leaves the session as it was: the same names, and the same object behind
        // the second.
        EXPECT_EQ(Names(), (std::vector<std::string>{"kPrSt_DefaultName", "Second"}));
        EXPECT_EQ(List()->GetNthStyleRef(1).GetUID(), second);
    }
}

TEST_F(PresetConversionTest, ConvertedDefaultsWithoutPresetsGetTheDefaultPreset)
{
    // The list has to be emptied completely, and each delete moves the next preset to index 0.
    while (List()->GetNumStyles() > 0)
        RunCommand(kDocDeleteStyleCmdBoss,
            [&](ICommand& cmd) { CmdUtils::DataOf<IStyleListCmdData>(&cmd)->SetIndex(0); });
    // The signal is sent directly, without a file. Format 5.1 is not the one that forces a fresh
    // preset, so it is the empty list that brings the default back.
    ConversionServices::SendPhase2Signal(Workspace(), {{kGenericPresetEditorPluginID, 5, 1}}, {});
    ASSERT_EQ(Names(), std::vector<std::string>{"kPrSt_DefaultName"});
    EXPECT_TRUE(Of<IGenStyleLockInfo>(0)->IsDeleteLocked());
}

} // namespace
