#include "app/items/ItemClassIDs.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IDocumentLayer.h"
#include "host/items/IHierarchy.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/ItemManipulator.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/prefs/Preferences.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/IZeroPointPrefs.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

#include <array>

namespace {

// Three letter-sized pages side by side, from x = 0.
const std::vector<VokRect> kThreePages{{0, 0, 612, 792}, {612, 0, 1224, 792}, {1224, 0, 1836, 792}};

class SpreadTest : public SpreadFixtureTest {
protected:
    UID Content(UID spread) const { return fDoc->SpreadLayer(spread, fDoc->DocumentLayers()[0], false); }
    UID Guides(UID spread) const { return fDoc->SpreadLayer(spread, fDoc->DocumentLayers()[0], true); }
};

TEST_F(SpreadTest, ASpreadWithoutChildrenHasNoPages)
{
    const UID bare = fDoc->DataBase()->NewObject(kSpreadObjectBoss);
    InterfacePtr<ISpread> spread = fDoc->Spread(bare);
    EXPECT_EQ(spread->CountPages(), 0);
    EXPECT_FALSE(InterfacePtr<IHierarchy>(spread->QueryPageContainer()));
    EXPECT_EQ(spread->GetAllPagesBounds(Transform::SpreadCoordinates()), kZeroRect);
    EXPECT_EQ(spread->GetPageUIDAt(0), kInvalidUID);
    int32 index = 7;
    EXPECT_FALSE(InterfacePtr<IGeometry>(spread->QueryClosestPage({1, 1}, &index)));
    EXPECT_EQ(index, 0);
}

TEST_F(SpreadTest, PagesAreFoundByIndexAndUID)
{
    const UID s = fDoc->AddSpread(kThreePages);
    const UID other = fDoc->AddSpread({{0, 0, 10, 10}});
    InterfacePtr<ISpread> spread = fDoc->Spread(s);
    ASSERT_EQ(spread->CountPages(), 3);
    for (int32 bad : {-1, 3, 1 << 30}) {
        EXPECT_EQ(spread->GetPageUIDAt(bad), kInvalidUID) << bad;
        EXPECT_FALSE(InterfacePtr<IGeometry>(spread->QueryPageAt(bad))) << bad;
    }
    EXPECT_EQ(spread->FindPageIndex(spread->GetPageUIDAt(2)), 2);
    EXPECT_EQ(spread->FindPageIndex(fDoc->Spread(other)->GetPageUIDAt(0)), -1);
    EXPECT_EQ(spread->FindPageIndex(kInvalidUID), -1);
    EXPECT_EQ(spread->GetAllPagesBounds(Transform::SpreadCoordinates()), (VokRect{0, 0, 1836, 792}));
    // Pages and items find their spread through the hierarchy.
    const UID frame = fDoc->AddFrame(Content(s), {10, 10, 20, 20});
    for (UID u : {s, spread->GetPageUIDAt(1), frame})
        EXPECT_EQ(InterfacePtr<IHierarchy>(fDoc->DataBase(), u)->GetOwningSpreadUID(), s);
}

TEST_F(SpreadTest, QueryClosestPageStopsAtTheFirstPageFartherAway)
{
    struct Case {
        VokPoint point;
        int32 index;
    };
    const Case cases[] = {
        {{900, 400}, 1}, // over the middle page
        {{-50, 400}, 0}, // left of the first
        {{2000, 400}, 2}, // right of the last
        {{612, 900}, 1}, // as near to pages 0 and 1, farther from 2: the later wins
        {{1224, -30}, 2}, // on the border of 1 and 2
    };
    InterfacePtr<ISpread> spread = fDoc->Spread(fDoc->AddSpread(kThreePages));
    for (const Case& c : cases) {
        int32 index = -1;
        InterfacePtr<IGeometry> page(spread->QueryClosestPage(c.point, &index));
        EXPECT_EQ(index, c.index) << c.point.x << "," << c.point.y;
        EXPECT_EQ(GetUID(page.get()), spread->GetPageUIDAt(c.index));
    }
}

TEST_F(SpreadTest, QuerySpreadLayerForMatchesTheGuideFlagFromTheLastChild)
{
    const UID s = fDoc->AddSpread(kThreePages);
    InterfacePtr<ISpread> spread = fDoc->Spread(s);
    InterfacePtr<IDocumentLayer> layer(fDoc->DataBase(), fDoc->DocumentLayers()[0]);
    // Child 0 pages, 1 content, 2 the pages' guides, 3 guides; a second content layer of the
    // same document layer at 4.
    const UID extra = fDoc->AddChild(s, kSpreadLayerBoss);
    InterfacePtr<ISpreadLayerLink>(fDoc->DataBase(), extra)->SetLink(fDoc->DocumentLayers()[0], kFalse);

    int32 index = -2;
    InterfacePtr<ISpreadLayerLink> plain(spread->QuerySpreadLayerFor(layer.get(), &index, kFalse));
    EXPECT_EQ(index, 4);
    EXPECT_EQ(GetUID(plain.get()), extra);
    InterfacePtr<ISpreadLayerLink> guides(spread->QuerySpreadLayerFor(layer.get(), &index, kTrue));
    EXPECT_EQ(index, 3);
    EXPECT_TRUE(guides && guides->IsGuideLayer());

    // A document layer of no document's list, so no spread holds it.
    const UID stranger = fDoc->DataBase()->NewObject(kDocumentLayerBoss);
    InterfacePtr<IDocumentLayer> absent(fDoc->DataBase(), stranger);
    EXPECT_FALSE(InterfacePtr<ISpreadLayerLink>(spread->QuerySpreadLayerFor(absent.get(), &index, kFalse)));
    EXPECT_EQ(index, -1);
}

// Records what it visits and stops after a given number of items.
class Recorder final : public ItemManipulator {
public:
    explicit Recorder(int32 stopAfter = 1 << 30)
        : fStopAfter(stopAfter)
    {
    }
    bool16 Manipulate(IHierarchy* item) override
    {
        fSeen.push_back(GetUID(item));
        return int32(fSeen.size()) < fStopAfter ? kTrue : kFalse;
    }
    std::vector<UID> fSeen;
    int32 fStopAfter;
};

TEST_F(SpreadTest, VisitSpreadItemsGoesTopDownInEachLayerAndLayersInOrder)
{
    const UID s = fDoc->AddSpread({{0, 0, 100, 100}});
    InterfacePtr<ISpread> spread = fDoc->Spread(s);
    const UID a = fDoc->AddFrame(Content(s), {0, 0, 10, 10});
    const UID b = fDoc->AddFrame(Content(s), {0, 0, 10, 10});
    const UID g = fDoc->AddGuide(Guides(s), true, 50, 0, 100);
    const UID page = spread->GetPageUIDAt(0);

    Recorder all;
    EXPECT_TRUE(spread->VisitSpreadItems(all, nullptr));
    EXPECT_EQ(all.fSeen, (std::vector<UID>{page, b, a, g}));

    LayerMask contentOnly({fDoc->PagesLayer()});
    Recorder masked;
    EXPECT_TRUE(spread->VisitSpreadItems(masked, &contentOnly));
    EXPECT_EQ(masked.fSeen, (std::vector<UID>{b, a, g}));

    Recorder stopping(2);
    EXPECT_FALSE(spread->VisitSpreadItems(stopping, nullptr));
    EXPECT_EQ(stopping.fSeen, (std::vector<UID>{page, b}));
}

TEST_F(SpreadTest, CollectItemsByPartitionTakesTheLargestOverlap)
{
    const UID s = fDoc->AddSpread({{0, 0, 100, 100}});
    InterfacePtr<ISpread> spread = fDoc->Spread(s);
    // Two partitions side by side; the second is given in its own space, moved by 100.
    const std::vector<VokRect> rects{{0, 0, 100, 100}, {0, 0, 100, 100}};
    const std::vector<VokMatrix> matrices{{}, VokMatrix::Translation(100, 0)};

    const UID mostlyRight = fDoc->AddFrame(Content(s), {90, 10, 150, 20});
    const UID mostlyLeft = fDoc->AddFrame(Content(s), {40, 10, 120, 20});
    const UID tie = fDoc->AddFrame(Content(s), {80, 30, 120, 40});
    const UID nowhere = fDoc->AddFrame(Content(s), {300, 300, 310, 310});
    // A vertical line on the shared edge: widened by half a point on each side, it overlaps
    // both halves equally, and the earlier partition takes it.
    const UID lineOnEdge = fDoc->AddGuide(Content(s), false, 100, 50, 60);
    const UID lineRight = fDoc->AddGuide(Content(s), false, 150, 50, 60);

    struct Case {
        int32 defaultIndex;
        std::array<std::vector<UID>, 3> lists;
    };
    // Items are visited top down: the last added first.
    const Case cases[] = {
        {2, {{{lineOnEdge, tie, mostlyLeft}, {lineRight, mostlyRight}, {nowhere}}}},
        {-1, {{{lineOnEdge, tie, mostlyLeft}, {lineRight, mostlyRight}, {nowhere}}}},
        {1, {{{lineOnEdge, tie, mostlyLeft}, {lineRight, nowhere, mostlyRight}, {nowhere}}}},
    };
    for (const Case& c : cases) {
        std::array<UIDList, 3> lists{
            UIDList(fDoc->DataBase()), UIDList(fDoc->DataBase()), UIDList(fDoc->DataBase())};
        UIDList* out[3] = {&lists[0], &lists[1], &lists[2]};
        spread->CollectItemsByPartition(rects, matrices, out, c.defaultIndex);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(lists[k].UIDs(), c.lists[k]) << "default " << c.defaultIndex << ", list " << k;
    }

    // A nil list throws its items away; the others are filled as before.
    UIDList last(fDoc->DataBase());
    UIDList* partial[3] = {nullptr, nullptr, &last};
    spread->CollectItemsByPartition(rects, matrices, partial, 0);
    EXPECT_EQ(last.UIDs(), (std::vector<UID>{nowhere}));
}

TEST_F(SpreadTest, CollectingPerPageAndByPageRectAgree)
{
    const UID s = fDoc->AddSpread({{0, 0, 100, 100}, {100, 0, 200, 100}});
    InterfacePtr<ISpread> spread = fDoc->Spread(s);
    const UID left = fDoc->AddFrame(Content(s), {10, 10, 60, 60});
    const UID right = fDoc->AddFrame(Content(s), {80, 10, 190, 60});
    const UID off = fDoc->AddFrame(Content(s), {10, 200, 60, 260});

    UIDList first(fDoc->DataBase()), second(fDoc->DataBase()), none(fDoc->DataBase());
    UIDList* lists[3] = {&first, &second, &none};
    spread->CollectItemsPerPage(lists, kTrue, -1, kFalse);
    EXPECT_EQ(first.UIDs(), (std::vector<UID>{spread->GetPageUIDAt(0), left}));
    EXPECT_EQ(second.UIDs(), (std::vector<UID>{spread->GetPageUIDAt(1), right}));
    EXPECT_EQ(none.UIDs(), (std::vector<UID>{off}));

    struct Case {
        int16 page;
        bool16 wholeSpread;
        std::vector<UID> items;
    };
    const Case cases[] = {
        {0, kFalse, {left}},
        {1, kFalse, {right}},
        {2, kFalse, {}},
        {0, kTrue, {off, right, left}},
    };
    for (const Case& c : cases) {
        UIDList out(fDoc->DataBase());
        spread->CollectItemsByPageRect(c.page, &out, kFalse, c.wholeSpread, kFalse);
        EXPECT_EQ(out.UIDs(), c.items) << c.page << " " << c.wholeSpread;
    }
    UIDList withPages(fDoc->DataBase());
    spread->CollectItemsByPageRect(1, &withPages, kTrue, kFalse, kFalse);
    EXPECT_EQ(withPages.UIDs(), (std::vector<UID>{spread->GetPageUIDAt(1), right}));
}

TEST_F(SpreadTest, PerPageHelpersSortAsTheSpreadDoes)
{
    const UID s = fDoc->AddSpread({{0, 0, 100, 100}, {100, 0, 200, 100}});
    InterfacePtr<ISpread> spread = fDoc->Spread(s);
    const UID left = fDoc->AddFrame(Content(s), {10, 10, 60, 60});
    const UID right = fDoc->AddFrame(Content(s), {80, 10, 190, 60});
    const UID off = fDoc->AddFrame(Content(s), {10, 200, 60, 260});
    const UID page0 = spread->GetPageUIDAt(0), page1 = spread->GetPageUIDAt(1);

    const std::vector<UIDList> perPage = ItemsPerPage(*spread, kTrue, -1, kFalse);
    ASSERT_EQ(perPage.size(), 3u);
    EXPECT_EQ(perPage[0].UIDs(), (std::vector<UID>{page0, left}));
    EXPECT_EQ(perPage[1].UIDs(), (std::vector<UID>{page1, right}));
    EXPECT_EQ(perPage[2].UIDs(), (std::vector<UID>{off}));
    EXPECT_EQ(perPage[2].GetDataBase(), fDoc->DataBase());

    // Pages sharing a list get their items in the order of the walk; nullptr drops the rest.
    UIDList both(fDoc->DataBase());
    CollectItemsByPage(
        *spread, [&](int32 i) { return i < 2 ? &both : nullptr; }, kTrue, -1, kFalse);
    EXPECT_EQ(both.UIDs(), (std::vector<UID>{page0, page1, right, left}));
}

TEST_F(SpreadTest, GetItemsBoundsTakesOnlyTheGuidesPosition)
{
    const UID s = fDoc->AddSpread({{0, 0, 612, 792}});
    InterfacePtr<ISpread> spread = fDoc->Spread(s);
    EXPECT_EQ(
        fDoc->Spread(fDoc->AddSpread({}))->GetItemsBounds(Transform::SpreadCoordinates(), kFalse), VokRect{});

    // The page is an item of the walk too. The horizontal guide above it raises the top
    // only, though it runs far to both sides; the vertical one moves the right edge only.
    fDoc->AddFrame(Content(s), {100, 100, 650, 400});
    fDoc->AddGuide(Guides(s), true, -50, -5000, 5000);
    fDoc->AddGuide(Guides(s), false, 700, -5000, 5000);
    EXPECT_EQ(spread->GetItemsBounds(Transform::SpreadCoordinates(), kFalse), (VokRect{0, -50, 700, 792}));
    // Leaving the guides out leaves the page and the frame.
    EXPECT_EQ(spread->GetItemsBounds(Transform::SpreadCoordinates(), kTrue), (VokRect{0, 0, 650, 792}));
}

} // namespace

namespace {

TEST_F(SpreadTest, TheRulersStartAtTheZeroPointFromTheTopLeftOfThePages)
{
    const UID spread = fDoc->AddSpread({{100, 50, 712, 842}});
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(fDoc->DataBase()));
    QueryPreferences<IZeroPointPrefs>(document.get())->SetZeroPoint({10, 20});
    InterfacePtr<ITransform>(fDoc->DataBase(), spread)
        ->SetInnerToParentMatrix(VokMatrix::Translation(0, 1000));
    EXPECT_EQ(fDoc->Spread(spread)->GetRulerOrigin(), (VokPoint{110, 1070}));
}

TEST_F(SpreadTest, QueryColumnAtPointFindsTheNearestPagesColumn)
{
    const UID spread = fDoc->AddSpread(kThreePages);
    InterfacePtr<ISpread> s = fDoc->Spread(spread);
    const UID middle = s->GetPageUIDAt(1);
    InterfacePtr<IMargins>(fDoc->DataBase(), middle)->SetMarginValues(36, 36, 36, 36);
    // Two columns of 264 points with a 12-point gutter, measured from the left margin.
    InterfacePtr<IColumns>(fDoc->DataBase(), middle)->SetColumnEdges({0, 264, 276, 540});

    VokRect rect;
    int32 page = -1;
    int32 column = -1;
    InterfacePtr<IColumns> found(s->QueryColumnAtPoint({612 + 400, 300}, kFalse, &rect, &page, &column));
    ASSERT_TRUE(found);
    EXPECT_EQ(page, 1);
    EXPECT_EQ(column, 1);
    // Not horizontal: the column from the point down to its bottom margin.
    EXPECT_EQ(rect, (VokRect{612 + 36 + 276, 300, 612 + 36 + 540, 792 - 36}));
}

} // namespace
