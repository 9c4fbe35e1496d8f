/*
 * Saves a document with two spreads and one changed workspace flag, then opens it through
 * OpenDocument and checks what the user would find. A responder registered for the suite counts
 * the opened signals in a global, which SetUp clears before each test.
 */
#include "adapters/sqlite/SQLiteDocumentFiles.h"
#include "app/document/CreateDocument.h"
#include "host/data/IBoolData.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/document/IWorkspaceNode.h"
#include "host/items/IPersistUIDData.h"
#include "host/signals/CResponder.h"
#include "host/signals/IDocSignalData.h"
#include "host/signals/ISignalMgr.h"
#include "host/signals/SignalIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/TestResponder.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Global because the responder is created from its registration and not by the test, which
// therefore has no object to ask.
int gOpened = 0;

class OpenedResponder final : public CResponder {
public:
    explicit OpenedResponder(Boss* boss)
        : CResponder(boss)
    {
    }
    // Counts a signal only when it carries a document reference with a database, so one sent
    // without its document fails the test.
    void Respond(ISignalMgr* mgr) override
    {
        InterfacePtr<IDocSignalData> data(mgr, IDocSignalData::kIID);
        if (mgr->GetSignalID() == kDocumentOpenedSignal && data && data->GetDocumentRef().GetDataBase())
            ++gOpened;
    }
};

class OpenDocumentTest : public AppTest {
protected:
    static void SetUpTestSuite() { DeclareResponder<OpenedResponder>(0x7f0871, {kDocumentOpenedSignal}); }
    void SetUp() override
    {
        AppTest::SetUp();
        gOpened = 0;
        fFiles = CreateSQLiteDocumentFiles();
    }
    ScratchFolder fFolder{"quire-open"};
    std::unique_ptr<IDocumentFiles> fFiles;
};

TEST_F(OpenDocumentTest, ASavedDocumentOpensWithItsFlagsAndTheOpenedSignal)
{
    SpreadFixture doc;
    const UID first = doc.AddSpread({{0, 0, 612, 792}});
    doc.AddSpread({{0, 0, 612, 792}});
    // The workspace's flags are stored apart from each other.
    InterfacePtr<IDocumentNode> node(QueryDocumentNode(doc.DataBase()));
    // Only this flag is changed. The other two are read after opening to show that their values
    // were not mixed up with it.
    InterfacePtr<IBoolData>(node->GetWorkspaceRef(), IID_IGUIDESLOCKED)->Set(kTrue);
    const fs::path file = fFolder / "doc.qiv";
    const DocumentFileResult saved = fFiles->Save(*doc.DataBase(), file);
    ASSERT_TRUE(saved) << saved.error;

    DocumentFileResult result;
    // Opens through the application's function and not fFiles->Open, since the signal is part of
    // what is tested.
    std::unique_ptr<IDataBase> opened = OpenDocument(*fFiles, file, result);
    ASSERT_TRUE(opened) << result.error;
    EXPECT_EQ(gOpened, 1);
    InterfacePtr<IDocumentNode> openedNode(QueryDocumentNode(opened.get()));
    EXPECT_EQ(InterfacePtr<IBoolData>(openedNode->GetWorkspaceRef(), IID_IGUIDESLOCKED)->Get(), kTrue);
    EXPECT_EQ(InterfacePtr<IBoolData>(openedNode->GetWorkspaceRef(), IID_IGUIDESSHOWN)->Get(), kTrue);
    EXPECT_EQ(InterfacePtr<IBoolData>(openedNode->GetWorkspaceRef(), IID_IBASELINEGRIDSHOWN)->Get(), kFalse);
    InterfacePtr<IPersistUIDData> current(opened.get(), opened->GetRootUID(), IID_ICURRENTSPREAD);
    // The first spread is current, although another was added after it.
    EXPECT_EQ(current->GetUID(), first);
    // Opening must not count as an edit: there is nothing to undo and nothing to save.
    EXPECT_FALSE(UndoHistory::CanUndo());
    EXPECT_FALSE(opened->IsModified());
}

} // namespace
