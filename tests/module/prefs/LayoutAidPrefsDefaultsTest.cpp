// The grid, guide, baseline grid, snap-to, frame edge, auto text frame and transform panel
// families: defaults by locale, what a new document takes from the application, and their
// stored layouts byte for byte.

#include "host/om/IObjectModel.h"
#include "host/swatches/ISwatchList.h"
#include "host/swatches/ISwatchPaint.h"
#include "module/interfaces/IAutoTextFramePrefs.h"
#include "module/interfaces/IBaselineGridPrefs.h"
#include "module/interfaces/IFrameEdgePrefs.h"
#include "module/interfaces/IGridPrefs.h"
#include "module/interfaces/IGuidePrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/IPasteboardPrefs.h"
#include "module/interfaces/ISnapToPrefs.h"
#include "module/interfaces/ITransformPanelPrefs.h"
#include "module/interfaces/IZeroPointPrefs.h"
#include "tests/module/prefs/PrefsTestSupport.h"

#include <functional>
#include <limits>

using namespace PrefsTesting;

namespace {

// Follows the layout aid preferences from the application's locale defaults into a new document,
// and from there into and out of their stored bytes. Colours are compared through a swatch's place
// in a workspace's list, because a document refers to its own swatches and not to the
// application's. Application changes made in a TransactionScope go back with one undo, whereas the
// snap-to and frame edge values are set outside it and restored by hand. Tests that only need
// certain defaults build a temporary application workspace instead.
UID SwatchOf(const UIDRef& workspace, int32 index)
{
    return InterfacePtr<ISwatchList>(workspace)->GetSwatchRefAt(index).GetUID();
}

TEST_F(AppTest, GridAndBaselineDefaultsFollowTheLocale)
{
    // Millimetres in points, at 72 points to 25.4 mm: 5 mm is 5 / 25.4 * 72 = 14.173, and the
    // others are two and four times that.
    const VokReal mm5 = 14.173228346456694, mm10 = 28.34645669291339, mm20 = 56.69291338582678;
    struct Case {
        VokLocaleId locale;
        VokReal spacing;
        int32 subdivisions;
        VokReal increment;
        VokReal start;
    };
    // The second and fourth rows share the last number of the locale but expect different values,
    // so the first number decides here. The metric rows give a grid step of 20 mm / 10 = 2 mm, the
    // others 72 / 8 = 9 points.
    const Case cases[] = {
        {{0, 0, 1}, 72, 8, 12, 36},
        {{1, 0, 20}, mm20, 10, mm5, mm10},
        {{1, 0, 33}, mm20, 10, mm5, mm10},
        {{3, 0, 20}, 72, 8, 12, 36},
    };
    for (const Case& c : cases) {
        // A workspace of its own for each row, since the defaults are chosen for the locale the
        // workspace is set up with.
        FreshAppWorkspace app(c.locale);
        SCOPED_TRACE(testing::Message() << int(c.locale.featureSet) << "/" << c.locale.language);
        auto grid = app.Prefs<IGridPrefs>();
        // Compared with a small tolerance because the metric values come from a conversion and may
        // differ in the last digits.
        for (VokReal spacing : {grid->GetHorizontalSpacing(), grid->GetVerticalSpacing()})
            EXPECT_NEAR(spacing, c.spacing, 1e-12);
        EXPECT_EQ(grid->GetHorizontalSubdivisions(), c.subdivisions);
        EXPECT_EQ(grid->GetVerticalSubdivisions(), c.subdivisions);
        // The colour is checked against this workspace's own list: place 26 for the grid, place 0
        // for the baseline grid.
        EXPECT_EQ(grid->GetColor(), app.Prefs<ISwatchList>()->GetSwatchRefAt(26));
        auto baseline = app.Prefs<IBaselineGridPrefs>();
        EXPECT_NEAR(baseline->GetIncrement(), c.increment, 1e-12);
        EXPECT_NEAR(baseline->GetStart(), c.start, 1e-12);
        EXPECT_EQ(baseline->GetViewThreshold(), 0.75);
        EXPECT_EQ(baseline->GetColor(), app.Prefs<ISwatchList>()->GetSwatchRefAt(0));
    }
}

TEST_F(AppTest, ANewDocumentTakesTheApplicationsGridGuideBaselineAndViewValues)
{
    const UIDRef appWorkspace = GetExecutionContextSession()->GetWorkspaceRef();
    {
        // All undoable changes share this scope, so the single undo at the end of the test returns
        // every one of them.
        TransactionScope change("change the application", UndoMode::kRegular);
        auto grid = AppPrefs<IGridPrefs>();
        // Only one direction of spacing and one of subdivisions is changed, so a copy that mixed
        // up the directions would show in the document.
        grid->SetHorizontalSpacing(40);
        grid->SetVerticalSubdivisions(3);
        grid->SetColor(SwatchOf(appWorkspace, 4));
        auto guides = AppPrefs<IGuidePrefs>();
        guides->SetInBack(kTrue);
        guides->SetViewThreshold(0.2);
        guides->SetColor(SwatchOf(appWorkspace, 5));
        auto baseline = AppPrefs<IBaselineGridPrefs>();
        baseline->SetIncrement(18);
        baseline->SetStart(20);
        baseline->SetRelativeTo(IBaselineGridPrefs::kTopMargin);
        baseline->SetViewThreshold(1.5);
        baseline->SetColor(SwatchOf(appWorkspace, 4));
        AppPrefs<IAutoTextFramePrefs>()->SetMasterTextFrame(kTrue);
    }
    // These values are set outside the scope and are not left to the undo. The end of the test
    // puts them back one by one.
    auto snap = AppPrefs<ISnapToPrefs>();
    snap->SetSnapToGrid(kTrue);
    snap->SetSnapZone(9);
    AppPrefs<IFrameEdgePrefs>()->SetShowFrameEdges(kFalse);

    // Created only after the application has all its new values, because they are taken over at
    // creation.
    TestDocument doc;
    auto grid = doc.Prefs<IGridPrefs>();
    EXPECT_EQ(grid->GetHorizontalSpacing(), 40);
    // The vertical spacing was never changed, so it arrives as the default 72 beside the
    // horizontal 40.
    EXPECT_EQ(grid->GetVerticalSpacing(), 72);
    EXPECT_EQ(grid->GetVerticalSubdivisions(), 3);
    // The colour is carried over by its place in the list: swatch 4 of the application becomes
    // swatch 4 of the document.
    EXPECT_EQ(grid->GetColor().GetUID(), SwatchOf(doc.Workspace(), 4));
    // The stored index is a separate field that choosing a colour does not update. It stays at 26
    // although the colour is now swatch 4, and likewise at 6 for the guides.
    EXPECT_EQ(grid->GetColorIndex(), 26);
    auto guides = doc.Prefs<IGuidePrefs>();
    EXPECT_EQ(guides->GetInBack(), kTrue);
    EXPECT_EQ(guides->GetViewThreshold(), 0.2);
    EXPECT_EQ(guides->GetColor().GetUID(), SwatchOf(doc.Workspace(), 5));
    EXPECT_EQ(guides->GetColorIndex(), 6);
    auto baseline = doc.Prefs<IBaselineGridPrefs>();
    EXPECT_EQ(baseline->GetIncrement(), 18);
    EXPECT_EQ(baseline->GetStart(), 20);
    EXPECT_EQ(baseline->GetRelativeTo(), IBaselineGridPrefs::kTopMargin);
    EXPECT_EQ(baseline->GetViewThreshold(), 1.5);
    EXPECT_EQ(baseline->GetColor().GetUID(), SwatchOf(doc.Workspace(), 4));
    // UIDs mean something only within their database, so the reference must also name the
    // document's database and not the one holding the application's defaults.
    EXPECT_EQ(baseline->GetColor().GetDataBase(), doc.DataBase());
    EXPECT_EQ(doc.Prefs<IAutoTextFramePrefs>()->GetMasterTextFrame(), kTrue);
    EXPECT_EQ(doc.Prefs<ISnapToPrefs>()->GetSnapToGrid(), kTrue);
    EXPECT_EQ(doc.Prefs<ISnapToPrefs>()->GetSnapZone(), 9);
    EXPECT_EQ(doc.Prefs<IFrameEdgePrefs>()->GetShowFrameEdges(), kFalse);

    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(AppPrefs<IGridPrefs>()->GetHorizontalSpacing(), 72);
    // Resets the values by hand, to the same defaults that the stored layouts below expect: no
    // snapping to the grid and a zone of 4.
    snap->SetSnapToGrid(kFalse);
    snap->SetSnapZone(4);
    AppPrefs<IFrameEdgePrefs>()->SetShowFrameEdges(kTrue);
}

// The application's list gets a swatch that a new document's list does not have. The place of that
// colour then leads nowhere in the document, and each family falls back to the index it stores:
// 26, 6 and 0.
TEST_F(AppTest, AColourBeyondTheDocumentsListFallsBackToEachFamilysIndex)
{
    IDataBase* defaults = GetExecutionContextSession()->GetDefaultsDataBase();
    {
        TransactionScope change("add a swatch", UndoMode::kRegular);
        // The swatch object must live in the defaults database, where the application's workspace
        // and its swatch list are.
        const UID extra = defaults->NewObject(kSwatchBoss);
        InterfacePtr<ISwatchPaint>(defaults, extra)->Set(VokString("Extra"), {0.1, 0.2, 0.3});
        AppPrefs<ISwatchList>()->AddSwatch(extra);
        AppPrefs<IGridPrefs>()->SetColor(extra);
        AppPrefs<IGuidePrefs>()->SetColor(extra);
        AppPrefs<IBaselineGridPrefs>()->SetColor(extra);
    }
    TestDocument doc;
    EXPECT_EQ(doc.Prefs<IGridPrefs>()->GetColor().GetUID(), SwatchOf(doc.Workspace(), 26));
    EXPECT_EQ(doc.Prefs<IGuidePrefs>()->GetColor().GetUID(), SwatchOf(doc.Workspace(), 6));
    EXPECT_EQ(doc.Prefs<IBaselineGridPrefs>()->GetColor().GetUID(), SwatchOf(doc.Workspace(), 0));
    // Creating the swatch, listing it and the three colour changes form one step, so no colour is
    // left pointing at a removed swatch.
    ASSERT_TRUE(UndoHistory::Undo());
}

TEST_F(AppTest, TheLayoutAidFamiliesStoreTheirFieldsInTheirOrder)
{
    TestDocument doc;
    auto swatch = [&](int32 i) { return SwatchOf(doc.Workspace(), i); };
    // Holding the preferences as IVokUnknown lets unrelated families share one table.
    struct Case {
        const char* family;
        InterfacePtr<IVokUnknown> prefs;
        IVokStream::Bytes bytes;
    };
    // Each row spells out a family's stream with default values. The baseline grid, for example,
    // writes its legacy shown flag, increment 12, start 36, threshold 0.75, colour index 0, the
    // colour's UID and last a 16-bit relative-to value. A change of order or width would make data
    // stored earlier read back wrongly.
    const Case cases[] = {
        {"grid", doc.Prefs<IVokUnknown>(IGridPrefs::kIID),
            Bytes().Bool(kFalse).Int32(26).Bool(kTrue).Real(72).Int32(8).Real(72).Int32(8).Uid(swatch(26))},
        {"guides", doc.Prefs<IVokUnknown>(IGuidePrefs::kIID),
            Bytes().Bool(kFalse).Bool(kTrue).Bool(kFalse).Real(0.05).Int32(6).Uid(swatch(6))},
        {"baseline grid", doc.Prefs<IVokUnknown>(IBaselineGridPrefs::kIID),
            Bytes().Bool(kFalse).Real(12).Real(36).Real(0.75).Int32(0).Uid(swatch(0)).Add(int16(0))},
        {"snap-to", doc.Prefs<IVokUnknown>(ISnapToPrefs::kIID), Bytes().Bool(kTrue).Bool(kFalse).Real(4)},
        {"frame edges", doc.Prefs<IVokUnknown>(IFrameEdgePrefs::kIID), Bytes().Bool(kTrue)},
        {"auto text frame", doc.Prefs<IVokUnknown>(IAutoTextFramePrefs::kIID), Bytes().Bool(kFalse)},
        {"transform panel", AppPrefs<IVokUnknown>(ITransformPanelPrefs::kIID),
            Bytes().Int32(0).Bool(kTrue).Bool(kTrue).Bool(kTrue).Bool(kFalse).Bool(kTrue)},
    };
    for (const Case& c : cases) {
        // Asserted, so the test stops before a missing interface is handed on as a null pointer.
        ASSERT_TRUE(c.prefs) << c.family;
        EXPECT_EQ(StreamOf(c.prefs.get()), c.bytes) << c.family;
    }
}

TEST_F(AppTest, StoredValuesReadBackAsTheirFamiliesKeepThem)
{
    TestDocument doc;
    auto baseline = doc.Prefs<IBaselineGridPrefs>();
    // Both numbers must come back exactly as stored, so reading neither clamps nor replaces them.
    for (int16 relativeTo : {int16(2), int16(-1)}) {
        // Index -1 and an invalid UID together describe a colour that was never found.
        ReadInto(baseline.get(),
            Bytes().Bool(kTrue).Real(10).Real(20).Real(1).Int32(-1).Uid(kInvalidUID).Add(relativeTo));
        EXPECT_EQ(baseline->GetRelativeTo(), relativeTo);
        EXPECT_EQ(baseline->GetLegacyShown(), kTrue);
        // A colour never found is filled in from index 0.
        EXPECT_EQ(baseline->GetColor().GetUID(), SwatchOf(doc.Workspace(), 0));
    }

    // Reading overwrites the panel's values directly, so it is done in a temporary workspace and
    // not in the shared application.
    FreshAppWorkspace app({0, 0, 1});
    auto panel = app.Prefs<ITransformPanelPrefs>();
    struct Case {
        int32 stored;
        Transform::Space read;
    };
    // Stored 0 and 3 have meanings of their own. A number without one, such as 7, is read as the
    // parent space, the same as 2.
    const Case cases[] = {
        {0, Transform::Space::kPasteboard},
        {3, Transform::Space::kSpread},
        {2, Transform::Space::kParent},
        {7, Transform::Space::kParent},
    };
    for (const Case& c : cases) {
        {
            TransactionScope skew("skew the matrix", UndoMode::kRegular);
            // Starts each row from a space and a matrix that no row expects. Without this, a read
            // that left the matrix alone would still pass the check for the default one.
            panel->SetCoordinateSpace({Transform::Space::kInner, VokMatrix{2, 0, 0, 2, 5, 5}});
        }
        // Four of the five flags differ from the defaults in the layout test above, so the values
        // read below must come from these bytes.
        ReadInto(panel.get(),
            Bytes().Int32(c.stored).Bool(kFalse).Bool(kFalse).Bool(kTrue).Bool(kTrue).Bool(kFalse));
        EXPECT_EQ(panel->GetCoordinateSpace().kind, c.read) << c.stored;
        EXPECT_EQ(panel->GetCoordinateSpace().matrix, VokMatrix{}) << c.stored;
        EXPECT_EQ(panel->GetDisplayMode(), 1);
        EXPECT_EQ(panel->GetOption3(), kTrue);
        EXPECT_EQ(panel->GetOption4(), kFalse);
    }
}

// Every setter is given a NaN and an infinity and must neither record a step nor change what its
// getter returns.
TEST_F(AppTest, RealsThatAreNotFiniteAreNotStored)
{
    TestDocument doc;
    auto grid = doc.Prefs<IGridPrefs>();
    auto guides = doc.Prefs<IGuidePrefs>();
    auto baseline = doc.Prefs<IBaselineGridPrefs>();
    auto snap = doc.Prefs<ISnapToPrefs>();
    auto zero = doc.Prefs<IZeroPointPrefs>();
    auto pasteboard = doc.Prefs<IPasteboardPrefs>();
    auto setup = doc.Prefs<IPageSetupPrefs>();
    // For values made of several reals, the getter reads a part that was given a finite number, so
    // a half-stored value would be noticed.
    struct Case {
        const char* what;
        std::function<void(VokReal)> set;
        std::function<VokReal()> get;
    };
    const Case cases[] = {
        {"grid spacing", [&](VokReal v) { grid->SetSpacing(v); }, [&] { return grid->GetVerticalSpacing(); }},
        {"horizontal grid spacing", [&](VokReal v) { grid->SetHorizontalSpacing(v); },
            [&] { return grid->GetHorizontalSpacing(); }},
        {"guide threshold", [&](VokReal v) { guides->SetViewThreshold(v); },
            [&] { return guides->GetViewThreshold(); }},
        {"baseline increment", [&](VokReal v) { baseline->SetIncrement(v); },
            [&] { return baseline->GetIncrement(); }},
        {"snap zone", [&](VokReal v) { snap->SetSnapZone(v); }, [&] { return snap->GetSnapZone(); }},
        // Values of several reals: one that is not finite refuses the whole value.
        {"zero point",
            [&](VokReal v) {
                // Only x is bad here. If y were stored on its own, the getter would return 5
                // instead of the earlier value.
                zero->SetZeroPoint({v, 5});
            },
            [&] { return zero->GetZeroPoint().y; }},
        {"pasteboard margins", [&](VokReal v) { pasteboard->SetPasteboardMargins(30, v); },
            [&] {
                // The vertical margin is the bad one, so the horizontal one is read back. A null
                // pointer is passed for the margin that is not wanted.
                VokReal horizontal = 0;
                pasteboard->GetPasteboardMargins(&horizontal, nullptr);
                return horizontal;
            }},
        {"bleed",
            [&](VokReal v) {
                setup->SetBleed({1, v, 1, 1});
            },
            [&] { return setup->GetBleed().left; }},
        {"slug",
            [&](VokReal v) {
                setup->SetSlug({v, 2, 2, 2});
            },
            [&] { return setup->GetSlug().top; }},
        {"page size",
            [&](VokReal v) {
                // The width of 300 is valid by itself but must not be stored, because the height
                // beside it is not finite.
                setup->SetPageSize({300, v});
            },
            [&] { return setup->GetPageSize().width; }},
        {"pixel scale",
            [&](VokReal v) {
                setup->SetPixelScale({2, v});
            },
            [&] { return setup->GetHorizontalPixelScale(); }},
    };
    for (const Case& c : cases) {
        // Read per case, since each getter belongs to a different value.
        const VokReal before = c.get();
        for (VokReal v :
            {std::numeric_limits<VokReal>::quiet_NaN(), std::numeric_limits<VokReal>::infinity()})
            EXPECT_FALSE(RecordsUndoStep([&] { c.set(v); })) << c.what;
        // Catches a setter that stores without recording a step. A stored NaN would fail here too,
        // because NaN is not equal to anything, itself included.
        EXPECT_EQ(c.get(), before) << c.what;
    }
}

} // namespace
