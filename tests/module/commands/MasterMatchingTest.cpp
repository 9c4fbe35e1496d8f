/*
 * Checks that the search for a matching master in a target document returns the one whose prefix
 * and base name both equal the source master's, and that finding it leaves no undo step. Two
 * separate databases play source and target, and both are filled directly through their
 * interfaces.
 */
#include "module/commands/MasterMatching.h"
#include "app/document/NewDocument.h"
#include "app/masters/MasterIDs.h"
#include "host/db/Transaction.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/om/InterfacePtr.h"
#include "tests/support/AppFixture.h"

namespace {

class MasterMatchingTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fSource = MakeDocumentDataBase("source");
        fTarget = MakeDocumentDataBase("target");
    }
    void TearDown() override
    {
        // Each database is forgotten by the undo history while it still exists, since the raw
        // pointer passed here dangles once reset() has run.
        UndoHistory::ForgetDataBase(fSource.get());
        UndoHistory::ForgetDataBase(fTarget.get());
        fSource.reset();
        fTarget.reset();
        AppTest::TearDown();
    }
    UID AddMaster(IDataBase* db, const char* prefix, const char* baseName)
    {
        const UID master = db->NewObject(kMasterSpreadBoss);
        InterfacePtr<IMasterSpreadNaming> naming(db, master);
        naming->SetPrefix(VokString(prefix));
        naming->SetBaseName(VokString(baseName));
        InterfacePtr<IDocMasterSpreads>(db, db->GetRootUID())->InsertMasterSpread(master, -1);
        return master;
    }

    std::unique_ptr<IDataBase> fSource;
    std::unique_ptr<IDataBase> fTarget;
};

TEST_F(MasterMatchingTest, AMasterOfBothNamePartsIsFoundWithoutACommand)
{
    const UID source = AddMaster(fSource.get(), "A", "Master");
    // Two near misses go in first, so a search comparing only the prefix or only the base name
    // would stop at one of them.
    AddMaster(fTarget.get(), "A", "Other");
    AddMaster(fTarget.get(), "B", "Master");
    const UID same = AddMaster(fTarget.get(), "A", "Master");
    EXPECT_EQ(FindOrCreateMatchingMaster(fTarget.get(), fSource.get(), source), same);
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 0);
    // Nothing names a master in the source: there is nothing to match.
    EXPECT_EQ(FindOrCreateMatchingMaster(fTarget.get(), fSource.get(), fSource->GetRootUID()), kInvalidUID);
}

} // namespace
