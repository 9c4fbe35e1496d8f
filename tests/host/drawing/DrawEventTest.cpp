/*
 * Exercises the drawing services: event dispatch to handlers, skipping of objects, the update
 * region and invalid areas of a surface, and the exclusion lists for grids. Handlers are attached
 * to a manager that each test gets anew, and they write what they see to a shared log that is
 * compared as text. A handler's priority is passed on when it subscribes, so it must be set before
 * the handler is attached. The tests that use a database release their interfaces and make the
 * undo history forget it before it is destroyed.
 */
#include "host/db/IDataBase.h"
#include "host/db/Transaction.h"
#include "host/drawing/DrawEvents.h"
#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IDrawSurface.h"
#include "host/drawing/IGridExclusionList.h"
#include "host/drawing/IViewInvalidator.h"
#include "host/om/CVokUnknown.h"
#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"
#include "tests/support/AppFixture.h"

#include <string>

namespace {

constexpr PluginID kDrawTestPlugin{0x7ff1};
constexpr ImplementationID kTestDrawHandlerImpl{0x7ff10001};
constexpr ClassID kTestDrawHandlerBoss{0x7ff10001};
constexpr ClassID kTestExclusionBoss{0x7ff10002};

constexpr ClassID kEventA{0x2906};
constexpr ClassID kEventB{0x290c};

std::string gLog;

// Subscribes to kEventA and kEventB with its priority; logs each event it sees under its name.
class TestDrawHandler final : public CVokUnknown<IDrwEvtHandler> {
public:
    explicit TestDrawHandler(Boss* boss)
        : CVokUnknown<IDrwEvtHandler>(boss)
    {
    }
    // Hands over the priority as it stands now; a change to fPriority after this call does not
    // reach the dispatcher.
    void SubscribeDrawEvents(IDrawEventDispatcher* d) override
    {
        d->RegisterHandler(kEventA, this, fPriority);
        d->RegisterHandler(kEventB, this, fPriority);
    }
    // Mirrors the subscription event by event. An event added to one must be added to the other,
    // or the dispatcher would keep a handler that was detached.
    void UnsubscribeDrawEvents(IDrawEventDispatcher* d) override
    {
        d->UnregisterHandler(kEventA, this);
        d->UnregisterHandler(kEventB, this);
    }
    // Logs the name, then "a" for kEventA or "b" for anything else, then "!" if the output flag is
    // set, as in "higha! ". The result is read from fTakeOver on each call, so a test can change
    // it after attaching.
    bool16 OnDrawEvent(ClassID event, DrawEventData* data) override
    {
        gLog += fName + (event == kEventA ? "a" : "b") + (data->flags & kDrawOutputFlag ? "!" : "") + " ";
        fSeen = data->drawnObject;
        return fTakeOver;
    }

    std::string fName;
    int32 fPriority = 0;
    bool16 fTakeOver = kFalse;
    // Kept for comparison only; the handler takes no reference, so the pointer must not be
    // followed after the event.
    IVokUnknown* fSeen = nullptr;
};

class DrawEventTest : public AppTest {
protected:
    static void SetUpTestSuite()
    {
        IObjectModel& model = TheObjectModel();
        model.AddImplementation(kDrawTestPlugin, kTestDrawHandlerImpl, &CreateInPlace<TestDrawHandler>,
            &DestroyInPlace<TestDrawHandler>, &SizeOfImplementation<TestDrawHandler>, nullptr, nullptr,
            nullptr);
        const BossEntry handler[] = {{IDrwEvtHandler::kIID, kTestDrawHandlerImpl}};
        model.AddClass(kTestDrawHandlerBoss, kInvalidClass, handler);
        // One implementation under two interface IDs: an object of this class has two lists that
        // must not share their content.
        const BossEntry lists[] = {{IID_IBASELINEGRIDEXCLUSIONS, kGridExclusionListImpl},
            {IID_ICOLUMNGUIDEEXCLUSIONS, kGridExclusionListImpl}};
        model.AddClass(kTestExclusionBoss, kInvalidClass, lists);
    }
    void SetUp() override
    {
        AppTest::SetUp();
        gLog.clear();
        fManager = InterfacePtr<IDrawManager>(
            static_cast<IDrawManager*>(CreateObject(kDrawManagerBoss, IDrawManager::kIID)));
        ASSERT_TRUE(fManager);
    }

    // Makes a handler that is ready to attach. The cast to the concrete type holds because the
    // class is registered with TestDrawHandler for this interface.
    InterfacePtr<IDrwEvtHandler> MakeHandler(std::string name, int32 priority, bool16 takeOver = kFalse)
    {
        InterfacePtr<IDrwEvtHandler> h(
            static_cast<IDrwEvtHandler*>(CreateObject(kTestDrawHandlerBoss, IDrwEvtHandler::kIID)));
        auto* impl = static_cast<TestDrawHandler*>(h.get());
        impl->fName = std::move(name);
        impl->fPriority = priority;
        impl->fTakeOver = takeOver;
        return h;
    }

    InterfacePtr<IDrawManager> fManager;
    GraphicsData fGD;
};

TEST_F(DrawEventTest, HandlersRunByPriorityUntilOneTakesTheEventOver)
{
    InterfacePtr<IDrwEvtHandler> low = MakeHandler("low", 0);
    InterfacePtr<IDrwEvtHandler> high = MakeHandler("high", 5);
    InterfacePtr<IDrwEvtHandler> alsoHigh = MakeHandler("alsoHigh", 5);
    fManager->AttachHandler(low.get());
    fManager->AttachHandler(high.get());
    fManager->AttachHandler(alsoHigh.get());
    fManager->AttachHandler(high.get()); // attaching twice subscribes once

    // Attached as low, high, alsoHigh, but called as high, alsoHigh, low: priority 5 goes before
    // 0, and equal priorities keep the order of attaching. No handler takes the event over, so the
    // result is kFalse.
    EXPECT_EQ(fManager->BroadcastDrawEvent(kEventA, fManager.get(), &fGD, int32(kDrawOutputFlag)), kFalse);
    EXPECT_EQ(gLog, "higha! alsoHigha! lowa! ");
    EXPECT_EQ(static_cast<TestDrawHandler*>(low.get())->fSeen, fManager.get());

    static_cast<TestDrawHandler*>(alsoHigh.get())->fTakeOver = kTrue;
    gLog.clear();
    // alsoHigh now returns kTrue, which ends the round: low, next in line, logs nothing, and the
    // broadcast reports that the event was taken.
    EXPECT_EQ(fManager->BroadcastDrawEvent(kEventB, nullptr, &fGD, 0), kTrue);
    EXPECT_EQ(gLog, "highb alsoHighb ");

    // An event without handlers is nobody's.
    EXPECT_EQ(fManager->BroadcastDrawEvent(ClassID{0x2905}, nullptr, &fGD, 0), kFalse);

    fManager->DetachHandler(alsoHigh.get());
    // One detach is enough although high was attached twice, as the log below shows.
    fManager->DetachHandler(high.get());
    gLog.clear();
    fManager->BroadcastDrawEvent(kEventB, nullptr, &fGD, 0);
    EXPECT_EQ(gLog, "lowb ");
}

TEST_F(DrawEventTest, SkipsOnlyTheObjectsItIsTold)
{
    std::unique_ptr<IDataBase> db = CreateDataBase("skip");
    const UID a = db->NewObject(kTestExclusionBoss);
    const UID b = db->NewObject(kTestExclusionBoss);
    InterfacePtr<IGridExclusionList> shapeA(db.get(), a, IID_IBASELINEGRIDEXCLUSIONS);
    InterfacePtr<IGridExclusionList> shapeB(db.get(), b, IID_IBASELINEGRIDEXCLUSIONS);

    fManager->SetSkipped({db.get(), a}, kTrue);
    // The shape is passed as one of its interfaces, and the manager has to find the object behind
    // it. The second object has the same class but another UID and is not skipped.
    EXPECT_EQ(fManager->SkipShape(shapeA.get(), &fGD, 0), kTrue);
    EXPECT_EQ(fManager->SkipShape(shapeB.get(), &fGD, 0), kFalse);
    // Objects outside any database are never left out.
    fManager->SetSkipped(kInvalidUIDRef, kTrue);
    // The manager was made without a database and so stands for such an object, here right after
    // the invalid reference itself was marked as skipped.
    EXPECT_EQ(fManager->SkipShape(fManager.get(), &fGD, 0), kFalse);
    fManager->SetSkipped({db.get(), a}, kFalse);
    EXPECT_EQ(fManager->SkipShape(shapeA.get(), &fGD, 0), kFalse);

    // The interfaces are let go before the history forgets the database and the database is
    // destroyed.
    shapeA = {};
    shapeB = {};
    UndoHistory::ForgetDataBase(db.get());
}

TEST_F(DrawEventTest, UpdateRegionIsCopiedToTheCallerAndItsBoundsRead)
{
    InterfacePtr<IDrawSurface> surface(
        static_cast<IDrawSurface*>(CreateObject(kDrawSurfaceBoss, IDrawSurface::kIID)));
    ASSERT_TRUE(surface);
    EXPECT_FALSE(surface->CopyUpdateRegion()) << "no region: the whole surface is redrawn";

    Platform::RegionPtr region = Platform::CreateRectRegion({10, 20, 30, 40});
    // Lies apart from the first rectangle, so the region is complex. Its bounds take the outermost
    // value on each side: 10 and 0 from the smallest, 60 and 40 from the largest.
    Platform::AddRectToRegion(*region, {50, 0, 60, 25});
    Platform::AddRectToRegion(*region, {70, 70, 70, 90}); // empty: adds nothing
    surface->SetUpdateRegion(std::move(region));
    {
        Platform::RegionPtr copy = surface->CopyUpdateRegion();
        ASSERT_TRUE(copy);
        Platform::PixelRect box;
        EXPECT_EQ(Platform::GetRegionBox(*copy, box), Platform::RegionKind::kComplex);
        EXPECT_EQ(box, (Platform::PixelRect{10, 0, 60, 40}));
    }

    Platform::PixelRect box;
    // The temporary region lives until the end of the full expression, so it may be dereferenced
    // within the call.
    EXPECT_EQ(Platform::GetRegionBox(*Platform::CreateRectRegion({0, 0, 5, 5}), box),
        Platform::RegionKind::kSimple);
    // No width, so the region is empty. The box still holds 5 by 5 from the call before and must
    // be set back to zeros.
    EXPECT_EQ(
        Platform::GetRegionBox(*Platform::CreateRectRegion({5, 5, 5, 9}), box), Platform::RegionKind::kEmpty);
    EXPECT_EQ(box, Platform::PixelRect{});

    EXPECT_EQ(surface->IsDrawAborted(), kFalse);
    surface->SetDrawAborted(kTrue);
    EXPECT_EQ(surface->IsDrawAborted(), kTrue);

    // Asks the surface's own object for a second interface, so both pointers lead to the same
    // boss.
    InterfacePtr<IViewInvalidator> invalidator(surface);
    ASSERT_TRUE(invalidator);
    const VokRect r{1, 2, 3, 4};
    invalidator->InvalidateRect(&r, kFalse);
    EXPECT_EQ(invalidator->IsWholeViewInvalid(), kFalse);
    // A null rectangle stands for the whole view. The rectangle listed before is kept beside it
    // until Validate clears both.
    invalidator->InvalidateRect(nullptr, kTrue);
    EXPECT_EQ(invalidator->IsWholeViewInvalid(), kTrue);
    EXPECT_EQ(invalidator->IsRedrawImmediate(), kTrue);
    EXPECT_EQ(invalidator->GetInvalidRects(), std::vector<VokRect>{r});
    invalidator->Validate();
    EXPECT_EQ(invalidator->IsWholeViewInvalid(), kFalse);
    EXPECT_TRUE(invalidator->GetInvalidRects().empty());
}

TEST_F(DrawEventTest, ExclusionListsAreKeptApartAndUndone)
{
    std::unique_ptr<IDataBase> db = CreateDataBase("exclusions");
    const UID spread = db->NewObject(kTestExclusionBoss);
    InterfacePtr<IGridExclusionList> baseline(db.get(), spread, IID_IBASELINEGRIDEXCLUSIONS);
    InterfacePtr<IGridExclusionList> columns(db.get(), spread, IID_ICOLUMNGUIDEEXCLUSIONS);
    ASSERT_TRUE(baseline && columns);
    // A list that has had no items is null and not empty, so callers must test the pointer before
    // using it.
    EXPECT_EQ(baseline->GetUIDList(), nullptr);

    {
        TransactionScope step("List Frames", UndoMode::kRegular);
        baseline->AddItem(UID{40});
        baseline->AddItem(UID{41});
        // A repeated item is ignored: the list stays at 40, 41 in the order of first adding.
        baseline->AddItem(UID{40});
    }
    ASSERT_NE(baseline->GetUIDList(), nullptr);
    EXPECT_EQ(baseline->GetUIDList()->UIDs(), (std::vector<UID>{UID{40}, UID{41}}));
    EXPECT_EQ(baseline->GetItemRef(1), (UIDRef{db.get(), UID{41}}));
    // Indexes start at 0, so with two items 2 is just past the end and gives the invalid
    // reference.
    EXPECT_EQ(baseline->GetItemRef(2), kInvalidUIDRef);
    EXPECT_EQ(columns->Length(), 0);

    {
        TransactionScope step("Unlist Frame", UndoMode::kRegular);
        baseline->RemoveItem(UID{40});
    }
    EXPECT_EQ(baseline->Length(), 1);
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(baseline->Length(), 2);
    ASSERT_TRUE(UndoHistory::Undo());
    // Undoing the first step goes all the way back to the null list, not to one of length 0.
    EXPECT_EQ(baseline->GetUIDList(), nullptr);

    baseline = {};
    columns = {};
    UndoHistory::ForgetDataBase(db.get());
}

} // namespace
