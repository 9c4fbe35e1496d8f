// A new document's first spread and pages, its current spread, and the observer that keeps
// the current spread valid on new and opened documents.

#include "app/document/CreateDocument.h"
#include "app/resources/DocumentClassIDs.h"
#include "app/resources/SetupClassIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/document/INewDocOptions.h"
#include "host/items/IPersistUIDData.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/om/IObjectModel.h"
#include "host/signals/IDocSignalData.h"
#include "host/signals/IResponder.h"
#include "host/signals/ISignalMgr.h"
#include "host/signals/SignalIDs.h"
#include "host/subject/ISubject.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/NewDocResponderIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/PagesPerSpread.h"
#include "tests/support/SpreadFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The observer is an interface on the document's root, so it can be queried even while it is not
// attached. Attachment is kept per protocol, and the caller chooses which one to ask about.
bool ObserverAttached(IDataBase* db, VokIID protocol)
{
    InterfacePtr<ISubject> subject(db, db->GetRootUID());
    InterfacePtr<IObserver> observer(db, db->GetRootUID(), IID_IDELETESPREADOBSERVER);
    return subject->IsAttached(observer.get(), protocol);
}

// Undoes both attachments. The tests call it at the end of their work on a document, while the
// database still exists.
void DetachObserver(IDataBase* db)
{
    InterfacePtr<ISubject> subject(db, db->GetRootUID());
    InterfacePtr<IObserver> observer(db, db->GetRootUID(), IID_IDELETESPREADOBSERVER);
    subject->DetachObserver(observer.get(), ISpreadList::kIID);
    subject->DetachObserver(observer.get(), IDocMasterSpreads::kIID);
}

class NewDocumentSpreadsTest : public AppTest {
protected:
    void TearDown() override
    {
        ErrorUtils::VokClearGlobalErrorCode();
        AppTest::TearDown();
    }
};

TEST_F(NewDocumentSpreadsTest, FacingPagesStartWithOnePageAndTheRestFollowInSpreadsOfTheirOwn)
{
    // `spreads` holds the expected page count of each spread in order, separated by blanks.
    struct Case {
        int32 pages;
        int32 perSpread;
        const char* spreads;
    };
    // With two per spread, four pages give 1, 2, 1: the first page stands alone, a pair follows,
    // and the last page is left over. With three per spread the first page does not stand alone,
    // so two pages share one spread.
    const Case kCases[] = {
        {4, 2, "1 2 1"},
        {1, 2, "1"},
        {2, 3, "2"},
        {1, 1, "1"},
        {3, 1, "1 1 1"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.pages) + " pages, " + std::to_string(c.perSpread) + " per spread");
        NewDocOptionValues options;
        options.pageCount = c.pages;
        options.pagesPerSpread = c.perSpread;
        std::unique_ptr<IDataBase> db = CreateDocument(options);
        ASSERT_TRUE(db);
        EXPECT_EQ(PagesPerSpread(db.get()), c.spreads);
        // The first spread is current, and the observer that keeps it so is attached once.
        InterfacePtr<ISpreadList> spreads(db.get(), db->GetRootUID());
        // The current spread is stored as a plain UID on the document's root, under an interface
        // ID of its own.
        InterfacePtr<IPersistUIDData> current(db.get(), db->GetRootUID(), IID_ICURRENTSPREAD);
        EXPECT_EQ(current->GetUID(), spreads->GetSpreadUIDAt(0));
        EXPECT_TRUE(ObserverAttached(db.get(), ISpreadList::kIID));
        EXPECT_TRUE(ObserverAttached(db.get(), IDocMasterSpreads::kIID));
        // Building the first spreads belongs to creating the document, so there must be nothing
        // for the user to undo.
        EXPECT_FALSE(UndoHistory::CanUndo());
        // Done in each pass, because the database is destroyed when the pass ends.
        DetachObserver(db.get());
    }
}

TEST_F(NewDocumentSpreadsTest, AWideOrientationTurnsATallPageSize)
{
    NewDocOptionValues options;
    // Taller than wide, so the wide orientation has to swap the sides: 500 x 700 becomes 700 x
    // 500.
    options.pageSize = {500, 700};
    options.wideOrientation = kTrue;
    // Three pages do not fit on the single-page first spread, so the loop also checks pages from a
    // later one.
    options.pageCount = 3;
    std::unique_ptr<IDataBase> db = CreateDocument(options);
    ASSERT_TRUE(db);
    InterfacePtr<ISpreadList> spreads(db.get(), db->GetRootUID());
    for (int32 i = 0; i < spreads->CountSpreads(); ++i) {
        InterfacePtr<ISpread> spread(db.get(), spreads->GetSpreadUIDAt(i));
        for (int32 p = 0; p < spread->CountPages(); ++p) {
            InterfacePtr<IGeometry> page(spread->QueryPageAt(p));
            EXPECT_DOUBLE_EQ(page->GetPathBoundingBox().Width(), 700);
            EXPECT_DOUBLE_EQ(page->GetPathBoundingBox().Height(), 500);
        }
    }
    DetachObserver(db.get());
}

TEST_F(NewDocumentSpreadsTest, EverySpreadTakesThePixelScaleOnce)
{
    NewDocOptionValues options;
    options.pageCount = 6;
    // The two factors differ so that mixed-up axes would show. A scale applied twice would read 4
    // and 9 instead of 2 and 3.
    options.horizontalPixelScale = 2;
    options.verticalPixelScale = 3;
    std::unique_ptr<IDataBase> db = CreateDocument(options);
    ASSERT_TRUE(db);
    // Makes sure the loop below really sees four spreads: the first one and those added after it.
    ASSERT_EQ(PagesPerSpread(db.get()), "1 2 2 1");
    InterfacePtr<ISpreadList> spreads(db.get(), db->GetRootUID());
    for (int32 i = 0; i < spreads->CountSpreads(); ++i) {
        SCOPED_TRACE(i);
        InterfacePtr<ITransform> spread(db.get(), spreads->GetSpreadUIDAt(i));
        const VokMatrix m = spread->GetInnerToParentMatrix();
        EXPECT_NEAR(m.a, 2, kRealTolerance);
        EXPECT_NEAR(m.d, 3, kRealTolerance);
    }
    DetachObserver(db.get());
}

TEST_F(NewDocumentSpreadsTest, SkippingTheInitialSpreadStillAttachesTheObserver)
{
    NewDocOptionValues options;
    options.pageCount = 4;
    // With the initial spread skipped, the page count of 4 has no effect and the document holds no
    // spreads at all.
    options.skipInitialSpread = kTrue;
    std::unique_ptr<IDataBase> db = CreateDocument(options);
    ASSERT_TRUE(db);
    EXPECT_EQ(PagesPerSpread(db.get()), "");
    EXPECT_TRUE(ObserverAttached(db.get(), ISpreadList::kIID));
    DetachObserver(db.get());
}

TEST_F(NewDocumentSpreadsTest, AnOpenedDocumentGetsTheObserverOnce)
{
    SpreadFixture doc;
    doc.AddSpread({{0, 0, 612, 792}});
    // The fixture's document starts without the attachment, so what is found later comes from the
    // opened signal.
    EXPECT_FALSE(ObserverAttached(doc.DataBase(), ISpreadList::kIID));
    SendDocumentOpenedSignal(doc.DataBase());
    // The second signal is deliberate: the observer must not be attached twice, or it would be
    // told of each change twice.
    SendDocumentOpenedSignal(doc.DataBase());
    EXPECT_TRUE(ObserverAttached(doc.DataBase(), ISpreadList::kIID));
    EXPECT_TRUE(ObserverAttached(doc.DataBase(), IDocMasterSpreads::kIID));
    // Attached once: one detach leaves it detached.
    DetachObserver(doc.DataBase());
    EXPECT_FALSE(ObserverAttached(doc.DataBase(), ISpreadList::kIID));
}

TEST_F(NewDocumentSpreadsTest, NothingIsBuiltWhenAnotherResponderBuildsTheSpreads)
{
    // Any one of these IDs, set on its own, must be enough to hold the responder back.
    for (int32 id : kSpreadBuilderStateIDs) {
        SCOPED_TRACE(id);
        // A new document for each ID, so that nothing left by one pass can affect the next.
        SpreadFixture doc;
        InterfacePtr<ISignalMgr> mgr(
            static_cast<ISignalMgr*>(CreateObject(kDocSignalMgrBoss, ISignalMgr::kIID)));
        // The responder is created and called directly, so no other responder takes part and an
        // empty result is its own doing.
        InterfacePtr<IResponder> responder(
            static_cast<IResponder*>(CreateObject(kSpreadNewDocResponderBoss, IResponder::kIID)));
        InterfacePtr<INewDocOptions> options(
            static_cast<INewDocOptions*>(CreateObject(kCreateDocumentCmdBoss, INewDocOptions::kIID)));
        ASSERT_TRUE(mgr && responder && options);
        InterfacePtr<IDocSignalData>(mgr.get(), IDocSignalData::kIID)
            ->Set(options.get(), QivFile(), {doc.DataBase(), doc.Document()}, 0);
        mgr->SetSignal(kDocumentCreatedSignal);
        // The state must be on the signal manager before Respond runs, as that is where the
        // responder can find it.
        mgr->SetIDState(id, 1);
        {
            // Respond runs inside a transaction that leaves no undo step, and the scope closes
            // before the document is checked.
            TransactionScope scope(VokString("created"), UndoMode::kNoStep);
            responder->Respond(mgr.get());
        }
        EXPECT_EQ(PagesPerSpread(doc.DataBase()), "");
        // Unlike a skipped initial spread, where the observer is still attached, here the
        // attachment is left out as well.
        EXPECT_FALSE(ObserverAttached(doc.DataBase(), ISpreadList::kIID));
    }
}

} // namespace
