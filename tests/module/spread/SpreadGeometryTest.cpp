/*
 * Checks how a spread works out, stores and announces its bounds, and how transforms carry
 * coordinates from an item to its spread and on to the pasteboard. The fixture strips the page
 * setup down so that a spread's computed bounds are just the union of its pages. Tests then change
 * rectangles through IGeometry while a recorder on the spread's subject collects the notes, which
 * shows both what was stored and whether anything was said about it. Rectangles read left, top,
 * right, bottom.
 */
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/prefs/Preferences.h"
#include "host/subject/IModelChangeUtils.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/IPasteboardPrefs.h"
#include "module/interfaces/ISpread.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ChangeRecorder.h"
#include "tests/support/SpreadFixture.h"

namespace {

class SpreadGeometryTest : public SpreadFixtureTest {
protected:
    void SetUp() override
    {
        SpreadFixtureTest::SetUp();
        // A pasteboard that is the pages alone: no margins, no bleed, a design page of a point.
        InterfacePtr<IDocumentNode> document(QueryDocumentNode(fDoc->DataBase()));
        InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(document.get());
        setup->SetPageSize({1, 1});
        setup->SetPagesPerSpread(1);
        setup->SetBleed(kZeroRect);
        setup->SetSlug(kZeroRect);
        QueryPreferences<IPasteboardPrefs>(document.get())->SetPasteboardMargins(0, 0);
        // The spread is added after the preferences are set, so it starts out under the reduced
        // page setup.
        fSpread = fDoc->AddSpread({{0, 0, 100, 200}});
        fGeometry = InterfacePtr<IGeometry>(fDoc->DataBase(), fSpread);
        fSubject = InterfacePtr<ISubject>(fDoc->DataBase(), fSpread);
    }
    void TearDown() override
    {
        // The member pointers reach into the document, so they are let go before the base class
        // tears down.
        fGeometry = {};
        fSubject = {};
        SpreadFixtureTest::TearDown();
    }
    // Reduces what a recorder heard to the change IDs in the order they arrived, so a test can
    // compare the whole sequence at once.
    std::vector<ClassID> Notes(const RecordingObserver& o) const
    {
        std::vector<ClassID> out;
        for (const auto& h : o.fHeard)
            out.push_back(h.change);
        return out;
    }

    UID fSpread;
    InterfacePtr<IGeometry> fGeometry;
    InterfacePtr<ISubject> fSubject;
};

TEST_F(SpreadGeometryTest, UnsetBoundsFollowThePagesUntilStored)
{
    EXPECT_EQ(fGeometry->GetPathBoundingBox(), (VokRect{0, 0, 100, 200}));
    fDoc->AddPage(fSpread, {100, 0, 250, 200});
    EXPECT_EQ(fGeometry->GetPathBoundingBox(), (VokRect{0, 0, 250, 200}));
    // The matrix is applied to the computed bounds: {0, 0, 250, 200} moved by (5, 7) gives {5, 7,
    // 255, 207}.
    EXPECT_EQ(fGeometry->GetPathBoundingBox(VokMatrix::Translation(5, 7)), (VokRect{5, 7, 255, 207}));

    // Recording starts after the first added page, so only the changes below are counted.
    RecordingObserver notes(fSubject.get(), IGeometry::kIID);
    const VokRect stored{-50, -50, 400, 300};
    fGeometry->SetPathBoundingBox(stored);
    // The new page reaches to 900, yet the bounds stay as stored, because a stored rectangle takes
    // precedence over the pages.
    fDoc->AddPage(fSpread, {250, 0, 900, 200});
    EXPECT_EQ(fGeometry->GetPathBoundingBox(), stored);
    // Storing the zero rectangle clears the stored bounds, so the union of the pages counts again
    // and now includes the page added meanwhile.
    fGeometry->SetPathBoundingBox(kZeroRect);
    EXPECT_EQ(fGeometry->GetPathBoundingBox(), (VokRect{0, 0, 900, 200}));
    // The new page's own rectangle is noted too.
    EXPECT_EQ(Notes(notes),
        (std::vector<ClassID>{
            kSpreadGeometryChangedMessage, kPageGeometryChangedMessage, kSpreadGeometryChangedMessage}));
}

TEST_F(SpreadGeometryTest, SettingThroughAMatrix)
{
    // Scaling comes first and the move second, so a point (x, y) goes to (2x + 10, 2y + 10).
    const VokMatrix m = VokMatrix::Scale(2, 2) * VokMatrix::Translation(10, 10);
    RecordingObserver notes(fSubject.get(), IGeometry::kIID);

    // Nothing stored yet: the target is stored as it is.
    fGeometry->SetPathBoundingBox(m, VokRect{0, 0, 100, 100});
    EXPECT_EQ(fGeometry->GetPathBoundingBox(), (VokRect{0, 0, 100, 100}));

    // Stored: resized so that through m it reports the target.
    const VokRect target{10, 10, 410, 210};
    // The target is taken back through m: 10 becomes 0, 410 becomes 200 and 210 becomes 100, which
    // gives the inner rectangle {0, 0, 200, 100}.
    fGeometry->SetPathBoundingBox(m, target);
    EXPECT_EQ(fGeometry->GetPathBoundingBox(), (VokRect{0, 0, 200, 100}));
    EXPECT_EQ(fGeometry->GetPathBoundingBox(m), target);
    EXPECT_EQ(notes.fHeard.size(), 2u);

    // The same rectangle again marks and says nothing.
    fDoc->DataBase()->SetModified(false);
    fGeometry->SetPathBoundingBox(m, target);
    fGeometry->SetPathBoundingBox(VokRect{0, 0, 200, 100});
    EXPECT_FALSE(fDoc->DataBase()->IsModified());
    EXPECT_EQ(notes.fHeard.size(), 2u);
}

TEST_F(SpreadGeometryTest, UndoReturnsASpreadToComputedBounds)
{
    {
        TransactionScope step("Bounds", UndoMode::kRegular);
        fGeometry->SetPathBoundingBox(VokRect{-10, -10, 500, 500});
        InterfacePtr<ITransform>(fDoc->DataBase(), fSpread)
            ->SetInnerToParentMatrix(VokMatrix::Translation(0, 36));
    }
    // This page is added outside the step. Undo therefore takes back the stored bounds and the
    // matrix but leaves the page, and the computed bounds reach to 300.
    fDoc->AddPage(fSpread, {100, 0, 300, 200});
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(fGeometry->GetPathBoundingBox(), (VokRect{0, 0, 300, 200}));
    EXPECT_EQ(InterfacePtr<ITransform>(fDoc->DataBase(), fSpread)->GetInnerToParentMatrix(), VokMatrix{});
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(fGeometry->GetPathBoundingBox(), (VokRect{-10, -10, 500, 500}));
}

TEST_F(SpreadGeometryTest, APageChangeIsNotedWithItsSpread)
{
    InterfacePtr<IGeometry> page(fDoc->Spread(fSpread)->QueryPageAt(0));
    RecordingObserver notes(fSubject.get(), IGeometry::kIID);
    // The note goes out before the page stores its new rectangle.
    struct Probe final : IObserver {
        IGeometry* page;
        VokRect seen;
        IVokUnknown* QueryInterface(VokIID) const override { return nullptr; }
        void AddRef() const override { }
        void Release() const override { }
        void Update(ClassID, ISubject*, VokIID, void*) override { seen = page->GetPathBoundingBox(); }
    } probe;
    probe.page = page.get();
    fSubject->AttachObserver(&probe, IGeometry::kIID);

    page->SetPathBoundingBox(VokRect{0, 0, 50, 50});
    // Neither this call nor the next changes anything: {10, 0, 60, 50} taken back through a move
    // by 10 is {0, 0, 50, 50} again. A second note would also overwrite probe.seen with the new
    // rectangle.
    page->SetPathBoundingBox(VokRect{0, 0, 50, 50});
    page->SetPathBoundingBox(VokMatrix::Translation(10, 0), VokRect{10, 0, 60, 50});
    fSubject->DetachObserver(&probe, IGeometry::kIID);

    EXPECT_EQ(Notes(notes), (std::vector<ClassID>{kPageGeometryChangedMessage}));
    EXPECT_EQ(probe.seen, (VokRect{0, 0, 100, 200}));
    EXPECT_EQ(page->GetPathBoundingBox(), (VokRect{0, 0, 50, 50}));
}

TEST_F(SpreadGeometryTest, TransformsPlaceItemsInTheirSpreadAndOnThePasteboard)
{
    const UID frame
        = fDoc->AddFrame(fDoc->SpreadLayer(fSpread, fDoc->DocumentLayers()[0], false), {10, 20, 30, 40});
    InterfacePtr<ITransform>(fDoc->DataBase(), fSpread)
        ->SetInnerToParentMatrix(VokMatrix::Translation(0, 1000));
    InterfacePtr<ITransform> item(fDoc->DataBase(), frame);
    InterfacePtr<ITransform> spread(fDoc->DataBase(), fSpread);
    // The frame's inner space starts at its own top left corner, so its matrix to the spread is a
    // move by (10, 20). The spread's own move by 1000 is added only on the way to the pasteboard,
    // which gives (10, 1020).
    EXPECT_EQ(item->GetInnerToSpreadMatrix(), VokMatrix::Translation(10, 20));
    EXPECT_EQ(item->GetInnerToPasteboardMatrix(), VokMatrix::Translation(10, 1020));
    EXPECT_EQ(spread->GetInnerToSpreadMatrix(), VokMatrix{});
    EXPECT_EQ(spread->GetInnerToPasteboardMatrix(), VokMatrix::Translation(0, 1000));
    // The pages' bounds in pasteboard space follow the spread.
    EXPECT_EQ(fDoc->Spread(fSpread)->GetAllPagesBounds(Transform::PasteboardCoordinates()),
        (VokRect{0, 1000, 100, 1200}));
}

} // namespace
