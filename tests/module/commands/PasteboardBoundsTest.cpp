/*
 * Checks how CalcSpreadPasteboardBounds builds a spread's pasteboard rectangle from the page
 * set-up, the margins, the pages and the items. The first two tests set the preferences of a new
 * document for each case, add a spread and compare the computed rectangle. The last test runs the
 * pasteboard command instead and reads the box stored in the spread's geometry, after the command
 * and after its undo. Setup writes to the current document, so it has to follow Fresh.
 */
#include "module/commands/PasteboardBounds.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IPointValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IGuideItemData.h"
#include "host/items/geometry/IGeometry.h"
#include "host/prefs/Preferences.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/IPasteboardPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

namespace {

constexpr VokReal W = 612;
constexpr VokReal H = 792;

class PasteboardBoundsTest : public SpreadFixtureTest {
protected:
    // The assignment destroys the previous document, so UIDs and interfaces taken from it must not
    // be used afterwards.
    void Fresh() { fDoc = std::make_unique<SpreadFixture>(); }

    /// The document's page set-up and pasteboard margins.
    void Setup(int32 pagesPerSpread, const VokRect& bleed, const VokRect& slug, VokPoint margins)
    {
        InterfacePtr<IDocumentNode> document(QueryDocumentNode(fDoc->DataBase()));
        InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(document.get());
        setup->SetPageSize({W, H});
        setup->SetPagesPerSpread(pagesPerSpread);
        setup->SetBleed(bleed);
        setup->SetSlug(slug);
        QueryPreferences<IPasteboardPrefs>(document.get())->SetPasteboardMargins(margins.x, margins.y);
    }
    UID Content(UID spread) const { return fDoc->SpreadLayer(spread, fDoc->DocumentLayers()[0], false); }
    UID Guides(UID spread) const { return fDoc->SpreadLayer(spread, fDoc->DocumentLayers()[0], true); }
    // Calculates from the spread directly, so the result does not come from the box stored in its
    // geometry.
    VokRect Bounds(UID spread) const { return CalcSpreadPasteboardBounds(fDoc->Spread(spread).get()); }
};

TEST_F(PasteboardBoundsTest, DesignPagesBleedSlugAndMargins)
{
    const VokRect none{};
    const VokRect bleed3{3, 3, 3, 3};
    struct Case {
        const char* what;
        int32 pagesPerSpread;
        std::vector<VokRect> pages;
        VokRect bleed, slug;
        VokPoint margins;
        VokRect expected;
    };
    // Facing case: two pages about the origin reach x = 612, the bleed makes that 615, and a
    // horizontal margin of -1, meaning one page width, gives 1227. Vertically it is 396 + 3 + 72 =
    // 471. In the slug case the larger of bleed and slug counts on each side, so the right side
    // gets 20 and the others keep 3.
    const Case cases[] = {
        {"no pages, facing: two design pages about (0, 0), the default margins", 2, {}, bleed3, none,
            {-1, 72}, {-1227, -471, 1227, 471}},
        {"no pages, single: one design page", 1, {}, bleed3, none, {-1, 72}, {-921, -471, 921, 471}},
        {"one page: a design page of pasteboard each side, 72 above and below", 1, {{0, 0, W, H}}, none, none,
            {-1, 72}, {-W, -72, 2 * W, H + 72}},
        {"a slug wider than the bleed on one side widens that side of each page", 1, {{0, 0, W, H}}, bleed3,
            {0, 0, 20, 0}, {-1, 72}, {-3 - W, -75, W + 20 + W, H + 3 + 72}},
        {"a negative vertical margin counts as none", 1, {{0, 0, W, H}, {W, 0, 2 * W, H}}, none, none,
            {0, -5}, {0, 0, 2 * W, H}},
        {"margins as given", 1, {{0, 0, W, H}}, none, none, {10, 20}, {-10, -20, W + 10, H + 20}},
    };
    for (const Case& c : cases) {
        Fresh();
        Setup(c.pagesPerSpread, c.bleed, c.slug, c.margins);
        const UID spread = fDoc->AddSpread(c.pages);
        EXPECT_EQ(Bounds(spread), c.expected) << c.what;
    }
}

TEST_F(PasteboardBoundsTest, ItemsWidenThePasteboardWithinTheCap)
{
    struct Case {
        const char* what;
        VokReal left; // of a 100-point frame at y = 100, in page widths beyond the page's right edge
        VokReal right; // the expected right side
    };
    // The pasteboard before the items is the page itself (no margins, no bleed): W wide.
    const Case cases[] = {
        {"within the pasteboard", -0.5, W},
        {"ten widths out: reached, two points into the frame", 10, W + 10 * W + 2},
        {"thirty widths out: cut back to five widths", 30, W + 5 * W},
    };
    for (const Case& c : cases) {
        Fresh();
        Setup(1, {}, {}, {0, 0});
        const UID spread = fDoc->AddSpread({{0, 0, W, H}});
        // With left = 10 the frame starts at 6732 and the side lands at 6734. With left = 30 the
        // result is 3672, less than the frame ten widths out reaches, so the cap is not a plain
        // limit at five widths.
        const VokReal x = W + c.left * W;
        fDoc->AddFrame(Content(spread), {x, 100, x + 100, 200});
        EXPECT_EQ(Bounds(spread), (VokRect{0, 0, c.right, H})) << c.what;
    }

    // Guides: a spread guide adds a small box about its position, a page guide nothing; a
    // frame no more than four points wide is reached at its edge.
    Fresh();
    Setup(1, {}, {}, {0, 0});
    const UID spread = fDoc->AddSpread({{0, 0, W, H}});
    // A vertical guide at x = -500, whose box brings the left side to -502.
    fDoc->AddGuide(Guides(spread), false, -500, 0, H);
    const UID pageGuide = fDoc->AddGuide(Guides(spread), true, -900, 0, W);
    // Naming the page as owner makes this a page guide. The expected top of 0 shows that its
    // position at y = -900 is left out.
    InterfacePtr<IGuideItemData>(fDoc->DataBase(), pageGuide)
        ->SetOwnerSpread(fDoc->Spread(spread)->GetPageUIDAt(0));
    // Exactly four points wide, so the bottom stops at 1000 and not two points further in.
    fDoc->AddFrame(Content(spread), {100, 1000, 104, 1004});
    EXPECT_EQ(Bounds(spread), (VokRect{-502, 0, W, 1000}));
}

TEST_F(PasteboardBoundsTest, ThePasteboardCommandStoresEverySpreadsNewBoundsUndoably)
{
    Setup(1, {}, {}, {-1, 72});
    const UID spread = fDoc->AddSpread({{0, 0, W, H}});
    InterfacePtr<IGeometry> geometry(fDoc->DataBase(), spread);
    const ErrorCode error = RunCommand(kSetPasteboardPrefsCmdBoss, [&](ICommand& cmd) {
        CmdUtils::DataOf<IPointValueData>(&cmd)->Set({10, 20});
        CmdUtils::DataOf<ITargetRefData>(&cmd)->Set({fDoc->DataBase(), fDoc->Document()});
    });
    // Stops here on failure, since the undo below must take back this command and no earlier step.
    ASSERT_EQ(error, kNoError);
    EXPECT_EQ(geometry->GetPathBoundingBox(), (VokRect{-10, -20, W + 10, H + 20}));
    // Undone, the spread's bounds are computed again, from the margins as they were.
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(geometry->GetPathBoundingBox(), (VokRect{-W, -72, 2 * W, H + 72}));
}

} // namespace
