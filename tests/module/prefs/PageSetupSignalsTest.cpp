// What the page setup command tells others about a document's change: its responders learn
// which databases objects are copied between, and observers of the document's geometry hear
// that every page changed size.

#include "host/cmd/CmdUtils.h"
#include "host/document/IDocumentNode.h"
#include "host/items/geometry/IGeometry.h"
#include "host/masters/IDuplicationState.h"
#include "host/prefs/Preferences.h"
#include "host/session/ISession.h"
#include "host/signals/CResponder.h"
#include "host/signals/IResponder.h"
#include "host/signals/SignalIDs.h"
#include "host/subject/IModelChangeUtils.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ChangeRecorder.h"
#include "tests/support/PageSetupCommand.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/TestResponder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// The source and target of the duplication state each time a set-up signal reached it.
std::vector<std::pair<IDataBase*, IDataBase*>> gSeen;

// Reads the duplication state from the session at the moment a signal arrives and adds its source
// and target to gSeen. It has to be read then, because the state is back to null once the command
// is done. The test holds no pointer to the responder, so the global list carries what it saw.
class DuplicationStateResponder final : public CResponder {
public:
    explicit DuplicationStateResponder(Boss* boss)
        : CResponder(boss)
    {
    }
    void Respond(ISignalMgr*) override
    {
        InterfacePtr<IDuplicationState> state(GetExecutionContextSession(), IDuplicationState::kIID);
        gSeen.emplace_back(state->GetSource(), state->GetTarget());
    }
};

class PageSetupSignalsTest : public AppTest {
protected:
    // The responder is declared once for the suite, for the signals before and after the change,
    // and so serves both tests.
    static void SetUpTestSuite()
    {
        DeclareResponder<DuplicationStateResponder>(
            0x7f0b61, {kDocSetupWillChangeSignal, kDocSetupDidChangeSignal});
    }
    void SetUp() override
    {
        AppTest::SetUp();
        // The list is global and would otherwise still hold the pairs of the test before.
        gSeen.clear();
        // One page of 612 by 792, so a change to that size is no change of size.
        fDoc.AddSpread({{0, 0, 612, 792}});
    }

    ErrorCode Change(const VokPageSize& size, int32 intent)
    {
        return ChangePageSetup(fDoc.DataBase(), [&](IDocSetupCmdData& data) {
            data.SetPageSize(size);
            data.SetIntent(intent);
        });
    }

    SpreadFixture fDoc;
};

TEST_F(PageSetupSignalsTest, RespondersSeeTheApplicationAndTheDocumentAsSourceAndTarget)
{
    ASSERT_EQ(Change({612, 792}, 1), kNoError);
    IDataBase* app = GetExecutionContextSession()->GetDefaultsDataBase();
    const std::pair<IDataBase*, IDataBase*> pair{app, fDoc.DataBase()};
    // One pair comes from the signal before the change and one from the signal after it, both with
    // the application as source. They arrive although the size stays the same.
    EXPECT_EQ(gSeen, (std::vector{pair, pair}));
    // Afterwards the state is what it was.
    InterfacePtr<IDuplicationState> state(GetExecutionContextSession(), IDuplicationState::kIID);
    EXPECT_EQ(state->GetSource(), nullptr);
    EXPECT_EQ(state->GetTarget(), nullptr);
}

TEST_F(PageSetupSignalsTest, OnlyAChangeOfSizeTellsTheDocumentsGeometryObservers)
{
    // The observer listens on the document itself, under the geometry protocol.
    RecordingObserver observer(UIDRef(fDoc.DataBase(), fDoc.Document()), IGeometry::kIID);
    ASSERT_EQ(Change({612, 792}, 1), kNoError);
    EXPECT_EQ(observer.Count(kDocumentGeometryChangedMessage), 0);
    // The count runs on from the first change, which added nothing, so 1 means that this change
    // sent a single message.
    ASSERT_EQ(Change({500, 700}, 1), kNoError);
    EXPECT_EQ(observer.Count(kDocumentGeometryChangedMessage), 1);
}

} // namespace
