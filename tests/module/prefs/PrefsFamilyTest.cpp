// The behaviour the preference families share: compare-first setters, sentinels, colours,
// locale defaults, what a new document takes from the application, and forwarding.

#include "app/resources/FormatsClassIDs.h"
#include "host/data/IBoolData.h"
#include "host/document/IWorkspaceNode.h"
#include "host/om/IObjectModel.h"
#include "host/swatches/ISwatchList.h"
#include "host/swatches/ISwatchPaint.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageLayoutPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/IPasteboardPrefs.h"
#include "module/interfaces/IZeroPointPrefs.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "tests/module/prefs/PrefsTestSupport.h"

#include <functional>
#include <vector>

using namespace PrefsTesting;

namespace {

// Checks the rules the preference interfaces keep on the application's workspace, on a document's
// workspace and on objects that forward to the application. Where undo matters, the setters run
// inside a transaction, so a test can see whether a step was recorded and take it back. A document
// copies the application's values when it is made, so a test that needs other values changes the
// application first and builds its TestDocument afterwards. Tests that change the application undo
// the change, or put the value back by hand, before they end. Colours are compared by position in
// a swatch list, because the application and a document have separate lists.
UID SwatchOf(const UIDRef& workspace, int32 index)
{
    return InterfacePtr<ISwatchList>(workspace)->GetSwatchRefAt(index).GetUID();
}

// Gathers the four out parameters into one rectangle, so a test can compare all sides in a single
// expectation. The order is left, top, right, bottom, the same as in SetMargins and in a braced
// VokRect.
VokRect MarginsOf(const IMarginPrefs& p)
{
    VokRect r;
    p.GetMargins(&r.left, &r.top, &r.right, &r.bottom);
    return r;
}

// Runs each setter through RecordsUndoStep, which undoes a recorded step before it returns. The
// rows therefore start from the new document's defaults: after "new margins" has set the left side
// to 10, the next rows see 36 again. A row that should not mark anything must pass a value equal
// to the default, within the tolerance, or one the setter refuses.
TEST_F(AppTest, SettersMarkDirtyOnlyForAChange)
{
    TestDocument doc;
    auto margins = doc.Prefs<IMarginPrefs>();
    auto columns = doc.Prefs<IColumnPrefs>();
    auto setup = doc.Prefs<IPageSetupPrefs>();
    auto pasteboard = doc.Prefs<IPasteboardPrefs>();
    auto layout = doc.Prefs<IPageLayoutPrefs>();
    // A real object in the document's own database, but no member of the swatch list. The row
    // using it shows that SetColor looks for the colour in the list and does not merely test for
    // kInvalidUID.
    const UID notASwatch = doc.Workspace().GetUID();
    // Position 3 differs from the default margin colour at position 5, so setting it counts as a
    // change.
    const UID third = SwatchOf(doc.Workspace(), 3);
    struct Case {
        const char* what;
        std::function<void()> set;
        bool marks;
    };
    // The rows come in pairs around the 1e-8 tolerance: a gutter of 12 + 1e-9 counts as the stored
    // 12 and leaves no step, while 13 does. Rows about unusable input, such as 0 or -3 pages per
    // spread, expect the value to be ignored without a step.
    const Case cases[] = {
        {"same margins", [&] { margins->SetMargins(36, 36, 36, 36); }, false},
        {"margins within 1e-8", [&] { margins->SetMargins(36 + 1e-9, 36, 36, 36 - 1e-9); }, false},
        {"new margins", [&] { margins->SetMargins(10, 36, 36, 36); }, true},
        {"margin colour kInvalidUID", [&] { margins->SetColor(kInvalidUID); }, false},
        {"margin colour outside the list", [&] { margins->SetColor(notASwatch); }, false},
        {"margin colour unchanged", [&] { margins->SetColor(margins->GetColor().GetUID()); }, false},
        {"margin colour of the list", [&] { margins->SetColor(third); }, true},
        {"same column count", [&] { columns->SetColumnCount(1); }, false},
        {"gutter within 1e-8", [&] { columns->SetGutter(12 + 1e-9); }, false},
        {"new gutter", [&] { columns->SetGutter(13); }, true},
        {"direction 2 is horizontal", [&] { columns->SetDirection(2); }, false},
        {"vertical direction", [&] { columns->SetDirection(IColumnPrefs::kVertical); }, true},
        {"pages per spread 0", [&] { setup->SetPagesPerSpread(0); }, false},
        {"pages per spread -3", [&] { setup->SetPagesPerSpread(-3); }, false},
        {"pixel scale within 1e-8",
            [&] {
                // Off by 1e-9 in one direction only, which is inside the tolerance and so no
                // change.
                setup->SetPixelScale({1.0 + 1e-9, 1.0});
            },
            false},
        {"new pixel scale",
            [&] {
                // Off by 2e-8, just beyond the tolerance, and only in the second component. A
                // setter that compared the first component alone would miss it.
                setup->SetPixelScale({1.0, 1.00000002});
            },
            true},
        // Marks itself dirty all the same, but a step that changes no byte is none.
        {"same uniform bleed", [&] { setup->SetUniformBleed(setup->GetUniformBleed()); }, false},
        {"other uniform bleed", [&] { setup->SetUniformBleed(!setup->GetUniformBleed()); }, true},
        {"same page size", [&] { setup->SetPageSize(setup->GetPageSize()); }, false},
        {"pasteboard margins within 1e-8", [&] { pasteboard->SetPasteboardMargins(-1 + 1e-9, 72); }, false},
        {"new pasteboard margins", [&] { pasteboard->SetPasteboardMargins(-1, 80); }, true},
        {"same shuffle flag", [&] { layout->SetAllowPageShuffle(kTrue); }, false},
        // Not streamed, so an undo step could not take it back.
        {"reshuffle switch", [&] { layout->SetReshuffleSpreads(kFalse); }, false},
    };
    // The row's text is added to a failure, since the loop otherwise gives no hint which setter
    // was at fault.
    for (const Case& c : cases)
        EXPECT_EQ(RecordsUndoStep(c.set), c.marks) << c.what;

    // The locked flag is the workspace's; its unchanged value is not passed on.
    columns->SetGuidesLocked(kBool16Unchanged);
    // Reads the workspace's flag directly instead of asking the column preferences, so the check
    // does not depend on the getter under test. The flag starts as kTrue, and the sentinel must
    // not be stored in its place.
    EXPECT_EQ(doc.Prefs<IBoolData>(IID_ICOLUMNGUIDESLOCKED)->Get(), kTrue);
    columns->SetGuidesLocked(kFalse);
    EXPECT_EQ(doc.Prefs<IBoolData>(IID_ICOLUMNGUIDESLOCKED)->Get(), kFalse);
    // The setter has just cleared the workspace's flag, but the legacy flag held by the column
    // preferences keeps its kTrue. The two are separate values and may disagree.
    EXPECT_EQ(columns->GetLegacyGuidesLocked(), kTrue);

    margins->SetColor(third);
    EXPECT_EQ(margins->GetColor().GetUID(), third);
    // Choosing a colour by UID sets the index to -1, which means that no default index stands
    // behind the colour any more.
    EXPECT_EQ(margins->GetColorIndex(), -1);
    // A direction of 2 is not kept as given: it reads back as horizontal. The table above only
    // showed that it leaves no undo step.
    columns->SetDirection(2);
    EXPECT_EQ(columns->GetDirection(), IColumnPrefs::kHorizontal);
}

// Each side is judged on its own, so one bad side does not cause the other three to be refused.
TEST_F(AppTest, MarginsOutsideThePageSideRangeAreStoredAsZero)
{
    TestDocument doc;
    auto margins = doc.Prefs<IMarginPrefs>();
    struct Case {
        VokRect given;
        VokRect stored;
    };
    // A side outside 0 to 15552 becomes 0 and is not clamped to the nearer limit: 15552.1 is
    // stored as 0, not as 15552. The limit itself is allowed, so 15552 stays. The lower bound has
    // a tolerance: -1 becomes 0, but -1e-9 is expected back as it was given.
    const Case cases[] = {
        {{-5, 10, 15552.1, 36}, {0, 10, 0, 36}},
        {{-1, 15552, 0, -1e-9}, {0, 15552, 0, -1e-9}},
    };
    for (const Case& c : cases) {
        margins->SetMargins(c.given.left, c.given.top, c.given.right, c.given.bottom);
        EXPECT_EQ(MarginsOf(*margins), c.stored);
    }
}

// The zero point and its lock take part in saving but not in undo, so a change has to reach the
// database without leaving a step.
TEST_F(AppTest, NoSnapshotPreferencesAreSavedButNotUndone)
{
    TestDocument doc;
    auto zero = doc.Prefs<IZeroPointPrefs>();
    // RecordsUndoStep only undoes when it found a step. As none is expected here, the new values
    // are still in place for the checks below.
    EXPECT_FALSE(RecordsUndoStep([&] { zero->SetZeroPoint({5, 0}); }));
    EXPECT_FALSE(RecordsUndoStep([&] { zero->SetZeroPointLocked(kTrue); }));
    EXPECT_EQ(zero->GetZeroPoint(), (VokPoint{5, 0}));
    EXPECT_EQ(zero->GetZeroPointLocked(), kTrue);
    // With no undo step to show for the change, the modified flag is what tells that the document
    // needs saving.
    EXPECT_TRUE(doc.DataBase()->IsModified());
}

// Makes a new application workspace for each locale and compares what its preferences start with.
// The running application's own workspace is not touched.
TEST_F(AppTest, NewApplicationPreferencesTakeTheirDefaultsFromTheLocale)
{
    // Millimetres converted to points as mm / 25.4 * 72: 3 mm gives about 8.504, 5 mm about 14.173
    // and 20 mm about 56.693.
    const VokReal mm3 = 8.503937007874017, mm5 = 14.173228346456694, mm20 = 56.69291338582678;
    struct Case {
        VokLocaleId locale;
        VokReal margin;
        int32 marginColor;
        VokReal gutter;
        int32 direction;
        int32 columnColor;
        int32 binding;
        VokReal bleed;
    };
    // Feature set 1 brings the metric margin, gutter and bleed and its own two colours; feature
    // sets 0 and 3 share the other values. Binding and direction follow different rules. Language
    // 20 gives binding 1 under feature sets 1 and 3, but direction 1 only under feature set 1,
    // which is why the row 3/20 has binding 1 and direction 0.
    const Case cases[] = {
        {{0, 0, 1}, 36, 5, 12, 0, 14, 0, 0},
        {{1, 0, 20}, mm20, 32, mm5, 1, 18, 1, mm3},
        {{1, 0, 33}, mm20, 32, mm5, 0, 18, 0, mm3},
        {{1, 0, 34}, mm20, 32, mm5, 0, 18, 0, mm3},
        {{3, 0, 20}, 36, 5, 12, 0, 14, 1, 0},
        {{3, 0, 14}, 36, 5, 12, 0, 14, 0, 0},
    };
    for (const Case& c : cases) {
        // The locale has to be set before the workspace is created, as the defaults are taken at
        // that moment. The destructor deletes the workspace and restores the former locale at the
        // end of each pass. The interface pointers below are declared later, so they are released
        // before the object goes.
        FreshAppWorkspace app(c.locale);
        SCOPED_TRACE(testing::Message() << int(c.locale.featureSet) << "/" << c.locale.language);
        auto margins = app.Prefs<IMarginPrefs>();
        // Compared with a small allowance, since the expected value and the one under test may be
        // rounded differently in the last digits.
        EXPECT_NEAR(MarginsOf(*margins).left, c.margin, 1e-12);
        EXPECT_EQ(margins->GetColorIndex(), c.marginColor);
        EXPECT_EQ(margins->GetShown(), kTrue);
        auto columns = app.Prefs<IColumnPrefs>();
        EXPECT_EQ(columns->GetColumnCount(), 1);
        EXPECT_NEAR(columns->GetGutter(), c.gutter, 1e-12);
        EXPECT_EQ(columns->GetDirection(), c.direction);
        EXPECT_EQ(columns->GetColorIndex(), c.columnColor);
        auto setup = app.Prefs<IPageSetupPrefs>();
        EXPECT_EQ(setup->GetBinding(), c.binding);
        EXPECT_NEAR(setup->GetBleed().bottom, c.bleed, 1e-12);
        // The string tables give metric locales A4, the others Letter.
        const VokPageSize a4(210 / 25.4 * 72, 297 / 25.4 * 72);
        EXPECT_EQ(setup->GetPageSize(), c.locale.featureSet == 1 ? a4 : VokPageSize(612, 792));
    }
}

// The pasteboard colours have no index getter to ask, so each is compared with the swatch at its
// expected position.
TEST_F(AppTest, NewPasteboardPreferencesTakeTheirColoursByIndex)
{
    FreshAppWorkspace app({0, 0, 1});
    auto p = app.Prefs<IPasteboardPrefs>();
    // The list is taken from the fresh workspace, not from the session's, because GetSwatchRefAt
    // returns references into the list it is asked on.
    auto list = app.Prefs<ISwatchList>();
    VokReal h = 0, v = 0;
    p->GetPasteboardMargins(&h, &v);
    EXPECT_EQ(h, -1.0);
    EXPECT_EQ(v, 72.0);
    EXPECT_EQ(p->GetPasteboardFlag(), kFalse);
    EXPECT_EQ(p->GetPasteboardColor(), list->GetSwatchRefAt(36));
    EXPECT_EQ(p->GetBleedColor(), list->GetSwatchRefAt(30));
    EXPECT_EQ(p->GetSlugColor(), list->GetSwatchRefAt(28));
    EXPECT_EQ(p->GetBackgroundColor(), list->GetSwatchRefAt(26));
}

// Gives the application values that differ from the defaults, makes a document and checks what was
// taken over and what was not. A value left at its default would prove nothing, since the document
// would have it either way.
TEST_F(AppTest, ANewDocumentTakesTheApplicationsValues)
{
    const UIDRef appWorkspace = GetExecutionContextSession()->GetWorkspaceRef();
    {
        // One transaction around all these changes makes them one undo step, so the single Undo
        // near the end restores the application completely.
        TransactionScope change("change the application", UndoMode::kRegular);
        auto margins = AppPrefs<IMarginPrefs>();
        margins->SetMargins(10, 20, 30, 40);
        margins->SetShown(kFalse);
        margins->SetColor(SwatchOf(appWorkspace, 7));
        auto columns = AppPrefs<IColumnPrefs>();
        columns->SetColumnCount(3);
        columns->SetGutter(20);
        columns->SetDirection(IColumnPrefs::kVertical);
        columns->SetColor(SwatchOf(appWorkspace, 9));
        auto setup = AppPrefs<IPageSetupPrefs>();
        setup->SetPageSize({500, 700});
        setup->SetPagesPerSpread(1);
        setup->SetBinding(IPageSetupPrefs::kRightToLeft);
        setup->SetIntent(IPageSetupPrefs::kWebIntent);
        setup->SetPixelScale({2, 2});
        setup->SetUniformBleed(kFalse);
        setup->SetBleed({1, 2, 3, 4});
        AppPrefs<IPageLayoutPrefs>()->SetAllowPageShuffle(kFalse);
        auto pasteboard = AppPrefs<IPasteboardPrefs>();
        pasteboard->SetPasteboardMargins(50, 60);
        pasteboard->SetSlugColor(SwatchOf(appWorkspace, 2));
        pasteboard->SetPasteboardFlag(kTrue);
    }
    // Kept out of the transaction above because the zero point is not part of undo. It is put back
    // by hand at the end of the test.
    auto zero = AppPrefs<IZeroPointPrefs>();
    zero->SetZeroPoint({10, 20});
    zero->SetZeroPointLocked(kTrue);

    TestDocument doc;
    auto margins = doc.Prefs<IMarginPrefs>();
    EXPECT_EQ(MarginsOf(*margins), (VokRect{10, 20, 30, 40}));
    // The application's kFalse is not taken over: a new document shows its margins regardless.
    EXPECT_EQ(margins->GetShown(), kTrue);
    // The index stays at the default 5 although the colour came from position 7. The copied colour
    // shows in GetColor, so the index alone does not tell which swatch is in use.
    EXPECT_EQ(margins->GetColorIndex(), 5);
    // The colour travels by position, not by UID: position 7 in the application's list becomes
    // position 7 in the document's list, which may be a different UID.
    EXPECT_EQ(margins->GetColor().GetUID(), SwatchOf(doc.Workspace(), 7));
    auto columns = doc.Prefs<IColumnPrefs>();
    EXPECT_EQ(columns->GetColumnCount(), 3);
    EXPECT_EQ(columns->GetGutter(), 20);
    EXPECT_EQ(columns->GetDirection(), IColumnPrefs::kVertical);
    EXPECT_EQ(columns->GetColorIndex(), 14);
    EXPECT_EQ(columns->GetColor().GetUID(), SwatchOf(doc.Workspace(), 9));
    auto setup = doc.Prefs<IPageSetupPrefs>();
    EXPECT_EQ(setup->GetPageSize(), VokPageSize(500, 700));
    EXPECT_EQ(setup->GetPagesPerSpread(), 1);
    EXPECT_EQ(setup->GetBinding(), IPageSetupPrefs::kRightToLeft);
    EXPECT_EQ(setup->GetIntent(), IPageSetupPrefs::kWebIntent);
    EXPECT_EQ(setup->GetBleed(), (VokRect{1, 2, 3, 4}));
    // Not copied: the pixel scale and the uniform flags.
    EXPECT_EQ(setup->GetHorizontalPixelScale(), 1.0);
    EXPECT_EQ(setup->GetUniformBleed(), kTrue);
    EXPECT_EQ(doc.Prefs<IPageLayoutPrefs>()->GetAllowPageShuffle(), kFalse);
    auto pasteboard = doc.Prefs<IPasteboardPrefs>();
    VokReal h = 0, v = 0;
    pasteboard->GetPasteboardMargins(&h, &v);
    EXPECT_EQ(VokPoint(h, v), (VokPoint{50, 60}));
    EXPECT_EQ(pasteboard->GetSlugColor().GetUID(), SwatchOf(doc.Workspace(), 2));
    // A UID means something only within its database, so the copied reference must name the
    // document's database and not the application's.
    EXPECT_EQ(pasteboard->GetSlugColor().GetDataBase(), doc.DataBase());
    EXPECT_EQ(pasteboard->GetPasteboardFlag(), kTrue);
    auto docZero = doc.Prefs<IZeroPointPrefs>();
    EXPECT_EQ(docZero->GetZeroPoint(), (VokPoint{10, 20}));
    EXPECT_EQ(docZero->GetZeroPointLocked(), kTrue);

    // Reverts the application's transaction, which must still be the latest step. This also shows
    // that making the document left no step of its own on top.
    ASSERT_TRUE(UndoHistory::Undo());
    VokReal top = 0;
    // GetMargins accepts nullptr for the sides the caller does not want.
    AppPrefs<IMarginPrefs>()->GetMargins(nullptr, &top, nullptr, nullptr);
    EXPECT_EQ(top, 36.0);
    // Undo did not touch these two values. Without the reset, documents made later would start
    // with a moved and locked zero point.
    zero->SetZeroPoint({});
    zero->SetZeroPointLocked(kFalse);
}

// Covers the case where the position of the application's colour does not exist in the new
// document's list, so copying by position cannot work.
TEST_F(AppTest, AColourBeyondTheDocumentsListFallsBackToTheDefaultIndex)
{
    IDataBase* defaults = GetExecutionContextSession()->GetDefaultsDataBase();
    {
        TransactionScope change("add a swatch", UndoMode::kRegular);
        // Created inside the transaction, so that the undo below removes the swatch together with
        // its list entry and the colours that refer to it.
        const UID extra = defaults->NewObject(kSwatchBoss);
        InterfacePtr<ISwatchPaint>(defaults, extra)->Set(VokString("Extra"), {0.1, 0.2, 0.3});
        AppPrefs<ISwatchList>()->AddSwatch(extra);
        AppPrefs<IMarginPrefs>()->SetColor(extra);
        AppPrefs<IPasteboardPrefs>()->SetBleedColor(extra);
    }
    TestDocument doc;
    // Each colour falls back to the default of its own setting: position 5 for margins and
    // position 30 for the bleed, not one common colour.
    EXPECT_EQ(doc.Prefs<IMarginPrefs>()->GetColor().GetUID(), SwatchOf(doc.Workspace(), 5));
    EXPECT_EQ(doc.Prefs<IPasteboardPrefs>()->GetBleedColor().GetUID(), SwatchOf(doc.Workspace(), 30));
    ASSERT_TRUE(UndoHistory::Undo());
    // Equal counts show that the extra swatch has left the application's list, and that the
    // document's list never received it.
    EXPECT_EQ(AppPrefs<ISwatchList>()->CountSwatches(),
        InterfacePtr<ISwatchList>(doc.Workspace())->CountSwatches());
}

TEST_F(AppTest, ForwardingPreferencesReadAndChangeTheApplications)
{
    // The application's workspace class whose settings are the application's.
    const ClassID kForwardingBoss = kForwardedPrefsWorkspaceBoss;
    TestDocument doc;
    // The forwarding object lives in the document's database. Where it is stored must make no
    // difference to whose settings it reads.
    const UID fwd = doc.DataBase()->NewObject(kForwardingBoss);
    InterfacePtr<IMarginPrefs> margins(doc.DataBase(), fwd);
    InterfacePtr<IColumnPrefs> columns(doc.DataBase(), fwd);
    InterfacePtr<IPageSetupPrefs> setup(doc.DataBase(), fwd);
    ASSERT_TRUE(margins && columns && setup);

    // Compares the whole reference, database included, so a forwarder that answered with a
    // document's colour would fail even if the UID numbers matched.
    EXPECT_EQ(margins->GetColor(), AppPrefs<IMarginPrefs>()->GetColor());
    EXPECT_EQ(setup->GetPageSize(), AppPrefs<IPageSetupPrefs>()->GetPageSize());
    {
        TransactionScope change("through the forwarders", UndoMode::kRegular);
        margins->SetMargins(1, 2, 3, 4);
        columns->SetColumnCount(4);
        setup->SetIntent(IPageSetupPrefs::kOvelIntent);
    }
    EXPECT_EQ(MarginsOf(*AppPrefs<IMarginPrefs>()), (VokRect{1, 2, 3, 4}));
    EXPECT_EQ(AppPrefs<IColumnPrefs>()->GetColumnCount(), 4);
    EXPECT_EQ(AppPrefs<IPageSetupPrefs>()->GetIntent(), IPageSetupPrefs::kOvelIntent);
    // The document's own preferences are a separate copy and keep 36 on all sides, although the
    // forwarder was created in that document.
    EXPECT_EQ(MarginsOf(*doc.Prefs<IMarginPrefs>()), (VokRect{36, 36, 36, 36}));
    ASSERT_TRUE(UndoHistory::Undo());
    // Read through the forwarder after the undo: it has to ask the application again, and a
    // remembered 4 would show here.
    EXPECT_EQ(columns->GetColumnCount(), 1);
}

TEST_F(AppTest, EveryForwardedSettingReachesTheApplicationsOwn)
{
    // One row per setting: each is changed through the forwarders and read back both ways, so a
    // forwarder that passes to the wrong setting or drops the value shows in its row.
    struct Set {
        // Plain pointers that own nothing. The InterfacePtrs they come from have to outlive the
        // Set. Grouping the three lets the same row run against the forwarders and against the
        // application.
        IPageSetupPrefs* setup;
        IMarginPrefs* margins;
        IColumnPrefs* columns;
    };
    using Values = std::vector<VokReal>;
    // Position 3 is neither the default margin colour (5) nor the default column colour (14), so
    // both colour rows really change something.
    const UID swatch = AppPrefs<ISwatchList>()->GetSwatchRefAt(3).GetUID();
    // Each change must differ from the value the application starts with, which is why flags are
    // toggled and not set to a fixed value. Each read turns its results into numbers, so settings
    // of different types can be compared in the same way.
    const struct {
        const char* name;
        std::function<void(const Set&)> change;
        std::function<Values(const Set&)> read;
        bool undoable = true; // the guides' lock is a view flag, kept out of the undo history
    } kRows[] = {
        {"page size", [](const Set& s) { s.setup->SetPageSize(VokPageSize(300, 400)); },
            [](const Set& s) {
                return Values{s.setup->GetPageSize().width, s.setup->GetPageSize().height};
            }},
        {"pixel scale",
            [](const Set& s) {
                s.setup->SetPixelScale({0.5, 0.25});
            },
            [](const Set& s) {
                return Values{s.setup->GetHorizontalPixelScale(), s.setup->GetVerticalPixelScale()};
            }},
        {"orientation", [](const Set& s) { s.setup->SetWideOrientation(!s.setup->GetWideOrientation()); },
            [](const Set& s) { return Values{VokReal(s.setup->GetWideOrientation())}; }},
        {"page count", [](const Set& s) { s.setup->SetPageCount(7); },
            [](const Set& s) { return Values{VokReal(s.setup->GetPageCount())}; }},
        {"start number", [](const Set& s) { s.setup->SetStartPageNumber(5); },
            [](const Set& s) { return Values{VokReal(s.setup->GetStartPageNumber())}; }},
        {"pages per spread", [](const Set& s) { s.setup->SetPagesPerSpread(3); },
            [](const Set& s) { return Values{VokReal(s.setup->GetPagesPerSpread())}; }},
        {"spread option", [](const Set& s) { s.setup->SetSpreadOption(!s.setup->GetSpreadOption()); },
            [](const Set& s) { return Values{VokReal(s.setup->GetSpreadOption())}; }},
        {"binding", [](const Set& s) { s.setup->SetBinding(IPageSetupPrefs::kRightToLeft); },
            [](const Set& s) { return Values{VokReal(s.setup->GetBinding())}; }},
        {"binding option", [](const Set& s) { s.setup->SetBindingOption(!s.setup->GetBindingOption()); },
            [](const Set& s) { return Values{VokReal(s.setup->GetBindingOption())}; }},
        {"bleed", [](const Set& s) { s.setup->SetBleed(VokRect(1, 2, 3, 4)); },
            [](const Set& s) {
                const VokRect r = s.setup->GetBleed();
                return Values{r.left, r.top, r.right, r.bottom};
            }},
        {"uniform bleed", [](const Set& s) { s.setup->SetUniformBleed(!s.setup->GetUniformBleed()); },
            [](const Set& s) { return Values{VokReal(s.setup->GetUniformBleed())}; }},
        {"slug", [](const Set& s) { s.setup->SetSlug(VokRect(5, 6, 7, 8)); },
            [](const Set& s) {
                const VokRect r = s.setup->GetSlug();
                return Values{r.left, r.top, r.right, r.bottom};
            }},
        {"uniform slug", [](const Set& s) { s.setup->SetUniformSlug(!s.setup->GetUniformSlug()); },
            [](const Set& s) { return Values{VokReal(s.setup->GetUniformSlug())}; }},
        {"margin colour", [&](const Set& s) { s.margins->SetColor(swatch); },
            [](const Set& s) {
                // Reads the index along with the colour, because SetColor changes both and both
                // have to come through the forwarder.
                return Values{
                    VokReal(s.margins->GetColor().GetUID().Get()), VokReal(s.margins->GetColorIndex())};
            }},
        {"margins shown", [](const Set& s) { s.margins->SetShown(!s.margins->GetShown()); },
            [](const Set& s) { return Values{VokReal(s.margins->GetShown())}; }},
        {"margins", [](const Set& s) { s.margins->SetMargins(11, 12, 13, 14); },
            [](const Set& s) {
                const VokRect r = MarginsOf(*s.margins);
                return Values{r.left, r.top, r.right, r.bottom};
            }},
        {"gutter", [](const Set& s) { s.columns->SetGutter(17); },
            [](const Set& s) { return Values{s.columns->GetGutter()}; }},
        {"direction", [](const Set& s) { s.columns->SetDirection(1 - s.columns->GetDirection()); },
            [](const Set& s) { return Values{VokReal(s.columns->GetDirection())}; }},
        {"column colour", [&](const Set& s) { s.columns->SetColor(swatch); },
            [](const Set& s) {
                return Values{
                    VokReal(s.columns->GetColor().GetUID().Get()), VokReal(s.columns->GetColorIndex())};
            }},
        {"guides locked", [](const Set& s) { s.columns->SetGuidesLocked(!s.columns->GetGuidesLocked()); },
            [](const Set& s) {
                // Reads the workspace's lock and the legacy flag together, so mixing up the two
                // getters shows as soon as their values differ.
                return Values{
                    VokReal(s.columns->GetGuidesLocked()), VokReal(s.columns->GetLegacyGuidesLocked())};
            },
            false},
    };

    TestDocument doc;
    const UID fwd = doc.DataBase()->NewObject(kForwardedPrefsWorkspaceBoss);
    InterfacePtr<IPageSetupPrefs> fSetup(doc.DataBase(), fwd);
    InterfacePtr<IMarginPrefs> fMargins(doc.DataBase(), fwd);
    InterfacePtr<IColumnPrefs> fColumns(doc.DataBase(), fwd);
    InterfacePtr<IPageSetupPrefs> aSetup = AppPrefs<IPageSetupPrefs>();
    InterfacePtr<IMarginPrefs> aMargins = AppPrefs<IMarginPrefs>();
    InterfacePtr<IColumnPrefs> aColumns = AppPrefs<IColumnPrefs>();
    // Checked before the raw pointers are taken, since a row would otherwise call through a null
    // interface.
    ASSERT_TRUE(fSetup && fMargins && fColumns && aSetup && aMargins && aColumns);
    const Set forwarded{fSetup.get(), fMargins.get(), fColumns.get()};
    const Set application{aSetup.get(), aMargins.get(), aColumns.get()};

    for (const auto& row : kRows) {
        SCOPED_TRACE(row.name);
        const Values before = row.read(application);
        // The starting values are read from the application and then compared with the forwarders'
        // view, so a wrong getter is found before anything is changed.
        EXPECT_EQ(row.read(forwarded), before);
        {
            TransactionScope change(row.name, UndoMode::kRegular);
            row.change(forwarded);
        }
        // Without this check, a forwarder that dropped the value would pass the comparison below,
        // as both sides would still show the old value.
        EXPECT_NE(row.read(application), before);
        EXPECT_EQ(row.read(forwarded), row.read(application));
        // A row that leaves no undo step is taken back by running its change again. This works
        // because the change is a toggle, so a row marked as not undoable has to be one.
        if (row.undoable)
            ASSERT_TRUE(UndoHistory::Undo());
        else
            row.change(forwarded);
        // The application must be back at its starting values, or the next row would begin from
        // this row's leftovers.
        EXPECT_EQ(row.read(application), before);
    }
}

} // namespace

// An object with its own margins copies the document's at creation. Later changes go to that copy,
// and sides passed as unchanged keep what was copied.
TEST_F(AppTest, AnObjectWithOwnMarginsStartsFromTheDocumentsAndKeepsItsOwn)
{
    TestDocument doc;
    {
        TransactionScope change("document margins", UndoMode::kRegular);
        doc.Prefs<IMarginPrefs>()->SetMargins(10, 20, 30, 40);
    }
    const UID own = doc.DataBase()->NewObject(kOwnMarginsBoss);
    InterfacePtr<IMargins> margins(doc.DataBase(), own);
    ASSERT_TRUE(margins);
    VokReal left = 0, top = 0, right = 0, bottom = 0;
    margins->GetMarginValues(&left, &top, &right, &bottom, kTrue);
    EXPECT_EQ(VokRect(left, top, right, bottom), VokRect(10, 20, 30, 40));
    // Holding a copy of the margins does not yet count as overriding the master.
    EXPECT_FALSE(margins->GetOverridesMaster());

    {
        TransactionScope change("own margins", UndoMode::kRegular);
        // The sentinel leaves a side alone, so 10, 20, 30, 40 becomes 5, 20, 7, 40.
        margins->SetMarginValues(5, kMarginUnchanged, 7, kMarginUnchanged);
    }
    margins->GetMarginValues(&left, &top, &right, &bottom, kTrue);
    EXPECT_EQ(VokRect(left, top, right, bottom), VokRect(5, 20, 7, 40));
}
