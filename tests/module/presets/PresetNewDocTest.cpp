/*
 * Checks presets from both sides: making a document from a preset's name, and saving a set of
 * document options into a preset. Most tests add a preset at index 1, behind the built-in first
 * one at index 0, and give it values that differ from the first one's. The outcome is then read
 * back from the new document or from the preset. Documents that are made stay open until TearDown,
 * so a test finds the newest one as the last entry of OpenDocuments.
 */
#include "app/resources/PresetClassIDs.h"
#include "app/scriptobjects/OpenDocuments.h"
#include "host/base/ErrorUtils.h"
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/document/INewDocOptions.h"
#include "host/prefs/Preferences.h"
#include "host/styles/IDefaultPresetNameData.h"
#include "host/styles/IGenStyleLockInfo.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "tests/module/presets/PresetFixture.h"

namespace {

class PresetNewDocTest : public PresetTest {
protected:
    void TearDown() override
    {
        // NewDocumentPageCount leaves its documents open, so they are closed here, before the base
        // fixture takes down its own state.
        OpenDocuments::CloseAll();
        PresetTest::TearDown();
    }

    /// The page count of the document made from the preset of that name; 0 when none was made.
    static int32 NewDocumentPageCount(const std::string& name)
    {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDocNewDocUsingStyleCmdBoss));
        CmdUtils::DataOf<IDefaultPresetNameData>(cmd.get())->Set(VokString(name));
        // The item list is checked before its database is asked for. A failure and an empty list
        // both give 0, which no test here expects from a document that was made.
        if (CmdUtils::ProcessCommand(cmd.get()) != kNoError || cmd->GetItemList().IsEmpty())
            return 0;
        IDataBase* db = cmd->GetItemList().GetDataBase();
        // A negative index would mean the new database was not listed as open, and the tests that
        // look up the last open document depend on that listing.
        EXPECT_GE(OpenDocuments::IndexOf(db), 0);
        InterfacePtr<IDocumentNode> document(db, db->GetRootUID());
        return QueryPreferences<IPageSetupPrefs>(document.get())->GetPageCount();
    }

    static ErrorCode Save(int32 index, const NewDocOptionValues& values)
    {
        return RunCommand(kSaveDocumentStyleDataCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(List()->GetNthStyleRef(index));
            CmdUtils::DataOf<INewDocOptions>(&cmd)->SetValues(values);
        });
    }
};

TEST_F(PresetNewDocTest, ANewDocumentTakesTheNamedPresetOrElseTheFirst)
{
    Add("Eight");
    // Eight pages against the first preset's one lets the page count alone tell which preset was
    // used.
    Of<IPageSetupPrefs>(1)->SetPageCount(8);
    Of<IPageSetupPrefs>(1)->SetIntent(1);
    Of<IPageSetupPrefs>(1)->SetStartPageNumber(5);
    EXPECT_EQ(NewDocumentPageCount("Eight"), 8);
    IDataBase* made = OpenDocuments::At(OpenDocuments::Count() - 1);
    InterfacePtr<IDocumentNode> document(made, made->GetRootUID());
    InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(document.get());
    EXPECT_EQ(setup->GetIntent(), 1);
    EXPECT_EQ(setup->GetStartPageNumber(), 5);

    // An unknown name is no failure: 1 is the first preset's page count, where 0 would mean that
    // no document was made.
    EXPECT_EQ(NewDocumentPageCount("no such preset"), 1);
    // An empty name asks for the workspace's default preset, which names the first one.
    EXPECT_EQ(NewDocumentPageCount(""), 1);
    InterfacePtr<IDefaultPresetNameData>(Workspace())->Set(VokString("Eight"));
    EXPECT_EQ(NewDocumentPageCount(""), 8);
    // The default name is kept on the workspace, not in the preset list, so it is put back by
    // hand.
    InterfacePtr<IDefaultPresetNameData>(Workspace())->Set(VokString("kPrSt_DefaultName"));
}

TEST_F(PresetNewDocTest, OutsideFeatureSetOneANewDocumentsColumnsRunAcross)
{
    Add("Vertical");
    Of<IColumnPrefs>(1)->SetDirection(1);
    // This has to be an ASSERT: without a new document, the last open entry below would be another
    // document or index -1.
    ASSERT_EQ(NewDocumentPageCount("Vertical"), 1);
    IDataBase* made = OpenDocuments::At(OpenDocuments::Count() - 1);
    InterfacePtr<IDocumentNode> document(made, made->GetRootUID());
    // The preset holds direction 1, yet the document made from it reads 0.
    EXPECT_EQ(QueryPreferences<IColumnPrefs>(document.get())->GetDirection(), 0);
}

TEST_F(PresetNewDocTest, SavingOptionsWritesThePresetAndItsLocks)
{
    Add("Target");
    NewDocOptionValues values;
    values.pageCount = 6;
    values.columnDirection = 1;
    values.horizontalPixelScale = 0.5;
    values.intent = 1;
    ASSERT_EQ(Save(1, values), kNoError);
    InterfacePtr<IPageSetupPrefs> setup = Of<IPageSetupPrefs>(1);
    EXPECT_EQ(setup->GetPageCount(), 6);
    EXPECT_EQ(setup->GetHorizontalPixelScale(), 0.5);
    EXPECT_EQ(setup->GetIntent(), 1);
    EXPECT_EQ(Of<IColumnPrefs>(1)->GetDirection(), 1);
    EXPECT_FALSE(Of<IGenStyleLockInfo>(1)->IsDeleteLocked());
    EXPECT_FALSE(Of<IGenStyleLockInfo>(1)->IsNameLocked());

    // The first preset is locked again whatever it was.
    Of<IGenStyleLockInfo>(0)->SetNameLocked(kFalse);
    NewDocOptionValues first;
    first.pageCount = 1;
    ASSERT_EQ(Save(0, first), kNoError);
    // The name lock was cleared just before the save, so finding it set shows that the save itself
    // locked it.
    EXPECT_TRUE(Of<IGenStyleLockInfo>(0)->IsNameLocked());
    EXPECT_TRUE(Of<IGenStyleLockInfo>(0)->IsDeleteLocked());
}

TEST_F(PresetNewDocTest, SavingAfterAnEarlierErrorChangesNothing)
{
    Add("Untouched");
    // Built by hand instead of through Save, because Execute must be called directly while the
    // global error is already set.
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSaveDocumentStyleDataCmdBoss));
    CmdUtils::DataOf<ITargetRefData>(cmd.get())->Set(List()->GetNthStyleRef(1));
    NewDocOptionValues values;
    values.pageCount = 9;
    CmdUtils::DataOf<INewDocOptions>(cmd.get())->SetValues(values);
    // Something before the save failed; run as a sub-command would be, with the error set.
    ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
    cmd->Execute();
    ErrorUtils::VokClearGlobalErrorCode();
    // Still the added preset's own count of 1, not the 9 carried by the command.
    EXPECT_EQ(Of<IPageSetupPrefs>(1)->GetPageCount(), 1);
}

} // namespace
