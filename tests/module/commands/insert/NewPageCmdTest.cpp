// Inserting pages: where they go, their size, master, margins and layout, the refusals that
// leave the document as it was, clean-up after a failure, undo, the spread-structure signal
// and showing the first new page in a view.

#include "app/commands/InsertPageClassIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/data/IObjectRefData.h"
#include "host/data/ITargetRefData.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/items/geometry/IGeometry.h"
#include "host/layout/ILayoutGrid.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/HostIDs.h"
#include "host/prefs/Preferences.h"
#include "host/sections/ISectionCollection.h"
#include "host/signals/CResponder.h"
#include "host/signals/ISignalMgr.h"
#include "host/signals/SignalIDs.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/ILayoutControl.h"
#include "host/views/ViewIDs.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/IPageCmdData.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/SpreadStructureIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/PageSideNotation.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"
#include "tests/support/TestResponder.h"

#include <limits>
#include <string>
#include <vector>

namespace {

// Runs the page-inserting command on small documents and checks what is left: page order, sides
// and geometry, margins and master, undo, signals and the view. Most tests draw a document in
// bracket notation, where brackets hold one spread, the bar is the spine and N is a new page, then
// insert and compare the drawing that comes back. Table-driven tests replace `fDoc` for each row
// where rows change the document, so the notation object and the spread UIDs have to be made again
// after it. Tests of refusals and undo compare the stored bytes of the whole document instead.
constexpr VokReal kPageWidth = 612;
constexpr VokReal kWideWidth = 792;
constexpr VokReal kPageHeight = 792;

/// Pages of letter size in the bracket notation; an uppercase letter builds a wider page.
PageSideNotation::Pages LetterPages(bool rightToLeft = false)
{
    // The wide width, 792, goes to uppercase letters and 612 to lowercase ones; both share one
    // height. `rightToLeft` has to agree with the binding set on the document.
    return {kPageWidth, kWideWidth, kPageHeight, rightToLeft};
}

// The two rectangles meet at x = 0, so a spread built from both has its spine there.
constexpr VokRect kLeft{-612, 0, 0, 792};
constexpr VokRect kRight{0, 0, 612, 792};

// `Insert` covers the tests that need only a place and a count. Tests that also give a size,
// geometry or a master fill the command data themselves through `RunCommand`.
class NewPageCmdTest : public SpreadFixtureTest {
protected:
    // Sends one insertion with the default page size and no bounds, transforms or master, and
    // returns the command's error code. `position` counts the pages in front of the new ones; -1
    // puts them after the last page. `fill` travels separately, in the command's boolean data, and
    // chooses between growing the target spread and regrouping pages over spreads.
    ErrorCode Insert(UID spread, int32 count, int32 position, bool fill = false)
    {
        return RunCommand(kInsertCommand, [&](ICommand& cmd) {
            CmdUtils::DataOf<IPageCmdData>(&cmd)->Set(
                {DB(), spread}, count, position, nullptr, nullptr, kVokPageSizeDefault);
            CmdUtils::DataOf<IBoolData>(&cmd)->Set(fill ? kTrue : kFalse);
        });
    }

    /// One section from the first page, which regrouping pages over spreads needs.
    void NumberPages() const
    {
        // Fill-mode tests call this after building their pages and before inserting.
        InterfacePtr<ISectionCollection>(DB(), fDoc->Document())->AddSection(kInvalidUID);
    }

    static constexpr ClassID kInsertCommand = kNewPageCmdBoss;
};

// Each refused insertion must give its own error and message and change neither the stored bytes
// nor the undo history. The rows share one document, which works only because a refusal leaves it
// alone.
TEST_F(NewPageCmdTest, RefusalsLeaveTheDocumentAsItWasWithAReadableMessage)
{
    struct Case {
        int32 count;
        int32 position;
        ErrorCode error;
        const char* message;
    };
    // The document has three pages, two of them in the target spread. So 10000 more pass the limit
    // of 9999, and 9 more would make a spread of 11 where 10 is the most. Positions 0 to 2 and -1
    // exist here, which makes 3 and -2 the nearest wrong ones on either side. The generic failures
    // carry an empty message.
    const Case kCases[] = {
        {10000, 0, kCantExceedPubPageLimitError, "A document can have at most 9999 pages."},
        {9, 1, kCantExceedSpreadPageLimitError, "A spread can have at most 10 pages."},
        {1, 3, kGenericFailure, ""},
        {1, -2, kGenericFailure, ""},
        {-1, 0, kGenericFailure, ""},
    };
    fDoc->AddSpread({kRight});
    const UID spread = fDoc->AddSpread({kLeft, kRight});
    const DocumentBytes before = StoredBytes(*DB());
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.count << " pages at " << c.position);
        EXPECT_EQ(Insert(spread, c.count, c.position), c.error);
        EXPECT_EQ(ErrorUtils::VokGetGlobalErrorString().GetText(), c.message);
        EXPECT_EQ(StoredBytes(*DB()), before);
        EXPECT_FALSE(UndoHistory::CanUndo());
        // The error is global, so it is cleared before the next row, which would otherwise start
        // with this row's code and text.
        ErrorUtils::VokClearGlobalErrorCode();
    }
}

// One bad value at a time is given as bounds, transform or page size, and each must end in a
// generic failure with the bytes unchanged.
TEST_F(NewPageCmdTest, PageGeometryThatCannotBeStoredIsRefused)
{
    const VokReal nan = std::numeric_limits<VokReal>::quiet_NaN();
    const VokReal inf = std::numeric_limits<VokReal>::infinity();
    struct Case {
        const char* name;
        std::vector<VokRect> bounds;
        std::vector<VokMatrix> transforms;
        VokPageSize size;
    };
    // The scale by (0, 1) has only finite numbers but squeezes the page to no width and has no
    // inverse, so a check for NaN and infinity alone would let it through.
    const Case kCases[] = {
        {"bounds", {{0, 0, nan, 792}}, {}, kVokPageSizeDefault},
        {"transform", {}, {VokMatrix::Translation(inf, 0)}, kVokPageSizeDefault},
        {"flat transform", {}, {VokMatrix::Scale(0, 1)}, kVokPageSizeDefault},
        {"size", {}, {}, VokPageSize(nan, 792)},
    };
    const UID spread = fDoc->AddSpread({kRight});
    const DocumentBytes before = StoredBytes(*DB());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunCommand(kInsertCommand,
                      [&](ICommand& cmd) {
                          // An empty vector in the row is passed as null, meaning not given, so
                          // that the row fails for its one bad value and not for an empty list.
                          CmdUtils::DataOf<IPageCmdData>(&cmd)->Set({DB(), spread}, 1, -1,
                              c.bounds.empty() ? nullptr : &c.bounds,
                              c.transforms.empty() ? nullptr : &c.transforms, c.size);
                      }),
            kGenericFailure);
        EXPECT_EQ(StoredBytes(*DB()), before);
        ErrorUtils::VokClearGlobalErrorCode();
    }
}

// The pages of each spread lie side by side in page order, the first one leftmost (rightmost
// when the document binds right to left), without gaps or overlaps, centred on one line.
void ExpectPagesSideBySide(const SpreadFixture& doc, bool rightToLeft)
{
    IDataBase* db = doc.DataBase();
    InterfacePtr<ISpreadList> spreads(db, doc.Document());
    InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
    for (int32 i = 0; i < spreads->CountSpreads(); ++i) {
        InterfacePtr<ISpread> spread(db, spreads->GetSpreadUIDAt(i));
        // Each page is compared with the one before it, so the loop starts at 1 and a spread with
        // no page or one page passes without a check.
        for (int32 j = 1; j < spread->CountPages(); ++j) {
            auto at = [&](int32 k) {
                return bounds->GetItemBounds({db, spread->GetPageUIDAt(k)}, Transform::SpreadCoordinates(),
                    Geometry::BoundsKind::kPath);
            };
            // Left to right, a page at 0 to 612 must start where its predecessor at -612 to 0
            // ends. Right to left, the page's right edge must meet the predecessor's left edge
            // instead.
            const VokRect before = at(j - 1), page = at(j);
            EXPECT_NEAR(rightToLeft ? page.right : page.left, rightToLeft ? before.left : before.right, 1e-6)
                << "spread " << i << " page " << j;
            // Centres are compared rather than tops because heights may differ: a page 500 high
            // beside one of 792 shares its middle line but not its top.
            EXPECT_NEAR(page.Center().y, before.Center().y, 1e-6);
        }
    }
}

// Changes the binding in an undo sequence of its own, which ends with the function. Call it before
// the pages are built, with the same direction given to `LetterPages`.
void SetBinding(const SpreadFixture& doc, int32 binding)
{
    CmdUtils::AutoUndoSequencePtr building(doc.DataBase());
    InterfacePtr<IDocumentNode> node(doc.DataBase(), doc.Document());
    QueryPreferences<IPageSetupPrefs>(node.get())->SetBinding(binding);
}

// Without fill mode the target spread takes all the new pages, however many it already has, and
// the other spread keeps its pages.
TEST_F(NewPageCmdTest, PagesGoIntoTheTargetSpreadWhereAsked)
{
    struct Case {
        const char* before;
        int32 binding;
        int32 spread;
        int32 position;
        int32 count;
        const char* after;
    };
    // Position 1 in [b|c] gives [b|Nc]: the new page is the first one after the spine and c moves
    // outwards. Position -1 with two pages gives [b|cNN]. The right-to-left rows are still written
    // in page order, so position 0 puts N first and position 2 puts it last. The last row inserts
    // into a spread without pages.
    const Case kCases[] = {
        {"[|a] [b|c]", kLeftToRightBinding, 0, 0, 1, "[N|a] [b|c]"},
        {"[|a] [b|c]", kLeftToRightBinding, 1, 1, 1, "[|a] [b|Nc]"},
        {"[|a] [b|c]", kLeftToRightBinding, 1, -1, 2, "[|a] [b|cNN]"},
        {"[|a] [b|c]", kRightToLeftBinding, 1, 0, 1, "[a|] [Nbc|]"},
        {"[|a] [b|c]", kRightToLeftBinding, 1, 2, 1, "[a|] [bcN|]"},
        {"[a] [b]", kLeftToRightBinding, 1, 0, 1, "[|a] [N|b]"},
        {"[a] []", kLeftToRightBinding, 1, 0, 1, "[|a] [N|]"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.before << " binding " << c.binding << ", " << c.count << " at "
                                        << c.spread << ":" << c.position);
        // A new document for each row; the notation below refers to it and must be made
        // afterwards.
        fDoc = std::make_unique<SpreadFixture>();
        SetBinding(*fDoc, c.binding);
        PageSideNotation notation(*fDoc, LetterPages(c.binding == kRightToLeftBinding));
        const std::vector<UID> spreads = notation.Build(c.before);
        ASSERT_EQ(Insert(spreads[std::size_t(c.spread)], c.count, c.position), kNoError);
        EXPECT_EQ(notation.Describe(), c.after);
        // The notation tells order and sides only, so gaps, overlaps and vertical shifts need this
        // second check.
        ExpectPagesSideBySide(*fDoc, c.binding == kRightToLeftBinding);
    }
}

// Checks which width a new page gets in a spread whose two pages differ in width.
TEST_F(NewPageCmdTest, NewPagesTakeTheSizeAskedForOrTheirNeighboursOrTheDocuments)
{
    struct Case {
        VokPageSize size;
        int32 position;
        VokReal width;
    };
    // In [A|b], A is 792 wide and b 612. With the neighbour size, position 0 gives A's 792 and
    // position 1 gives b's 612: the page that stood at the insertion point is the model, not the
    // one before it. The default gives 612 even in front of the wide A, and an explicit 300 by 500
    // is taken as it is.
    const Case kCases[] = {
        {kVokPageSizeNeighbor, 0, kWideWidth},
        {kVokPageSizeNeighbor, 1, kPageWidth},
        {kVokPageSizeDefault, 0, 612},
        {VokPageSize(300, 500), 2, 300},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.position);
        fDoc = std::make_unique<SpreadFixture>();
        PageSideNotation notation(*fDoc, LetterPages());
        const UID spread = notation.Build("[A|b]")[0];
        ASSERT_EQ(RunCommand(kNewPageCmdBoss,
                      [&](ICommand& cmd) {
                          CmdUtils::DataOf<IPageCmdData>(&cmd)->Set(
                              {DB(), spread}, 1, c.position, nullptr, nullptr, c.size);
                      }),
            kNoError);
        // Works as an index because no row uses -1 here.
        const UID page = fDoc->Spread(spread)->GetPageUIDAt(c.position);
        EXPECT_NEAR(InterfacePtr<IGeometry>(DB(), page)->GetPathBoundingBox().Width(), c.width, 1e-8);
        ExpectPagesSideBySide(*fDoc, false);
    }
}

// Two pages are appended to the same spread, one with a master and one without. The first must
// follow its master's margins; the second must carry the document's margins and mark margins and
// columns as its own.
TEST_F(NewPageCmdTest, NewPagesFollowTheMasterOrTakeTheDocumentsMargins)
{
    PageSideNotation notation(*fDoc, LetterPages());
    const UID spread = notation.Build("[|a]")[0];
    const UID master = fDoc->AddMasterSpread({kLeft, kRight});
    // Four different values, so that two sides swapped on the way to the page would show.
    const VokRect kDocMargins{10, 20, 30, 40};
    {
        // The surrounding braces end this sequence before the insertion runs as a command of its
        // own.
        CmdUtils::AutoUndoSequencePtr building(DB());
        InterfacePtr<IDocumentNode> node(DB(), fDoc->Document());
        QueryPreferences<IMarginPrefs>(node.get())
            ->SetMargins(kDocMargins.left, kDocMargins.top, kDocMargins.right, kDocMargins.bottom);
    }
    ASSERT_EQ(RunCommand(kNewPageCmdBoss,
                  [&](ICommand& cmd) {
                      CmdUtils::DataOf<IPageCmdData>(&cmd)->Set(
                          {DB(), spread}, 1, -1, nullptr, nullptr, kVokPageSizeDefault);
                      CmdUtils::DataOf<IApplyMasterCmdData>(&cmd)->Set(
                          {DB(), master}, IApplyMasterCmdData::kApplyMasterOption);
                      CmdUtils::DataOf<ISetLayoutPolicyCmdData>(&cmd)->SetLayoutPolicy(3);
                  }),
        kNoError);
    // The spread had only page a, at index 0, so the appended page is at 1 and the next one,
    // below, at 2.
    const UID withMaster = fDoc->Spread(spread)->GetPageUIDAt(1);
    EXPECT_EQ(InterfacePtr<IPageMasterInfo>(DB(), withMaster)->GetMasterSpreadUID(), master);
    EXPECT_FALSE(InterfacePtr<IMargins>(DB(), withMaster)->GetOverridesMaster());
    EXPECT_EQ(InterfacePtr<ILayoutObject>(DB(), withMaster)->GetLayoutPolicy(), 3);
    EXPECT_TRUE(InterfacePtr<ILayoutGridData>(DB(), withMaster)->GetGridFlag());

    ASSERT_EQ(Insert(spread, 1, -1), kNoError);
    const UID own = fDoc->Spread(spread)->GetPageUIDAt(2);
    EXPECT_EQ(InterfacePtr<IPageMasterInfo>(DB(), own)->GetMasterSpreadUID(), kInvalidUID);
    InterfacePtr<IMargins> margins(DB(), own);
    EXPECT_TRUE(margins->GetOverridesMaster());
    VokRect m;
    margins->GetMarginValues(&m.left, &m.top, &m.right, &m.bottom, kFalse);
    EXPECT_EQ(m, kDocMargins);
    EXPECT_TRUE(InterfacePtr<IColumns>(DB(), own)->GetOverridesMaster());
    // The layout policy of 3 belonged to the first command only; a command that sets none gives 0.
    EXPECT_EQ(InterfacePtr<ILayoutObject>(DB(), own)->GetLayoutPolicy(), 0);
}

// Takes the stored bytes on both sides of the insertion, so that undo must restore the first state
// and redo the second, byte for byte and not merely with the same page order.
TEST_F(NewPageCmdTest, UndoAndRedoGiveBackEachSideExactly)
{
    PageSideNotation notation(*fDoc, LetterPages());
    const UID spread = notation.Build("[|a] [b|c]")[1];
    const DocumentBytes before = StoredBytes(*DB());
    ASSERT_EQ(Insert(spread, 2, 1), kNoError);
    const DocumentBytes after = StoredBytes(*DB());
    EXPECT_EQ(UndoHistory::GetUndoName().GetText(), "Insert Pages");
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*DB()), before);
    EXPECT_EQ(notation.Describe(), "[|a] [b|c]");
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(StoredBytes(*DB()), after);
    EXPECT_EQ(notation.Describe(), "[|a] [b|NNc]");
}

// A master spread's new pages cannot take that master: the assignment fails after the pages
// were made, and they go again with everything else.
TEST_F(NewPageCmdTest, AFailureAfterThePagesWereMadeLeavesNoTraceOfThem)
{
    // The same spread is used as target and as master to bring about the late failure.
    const UID master = fDoc->AddMasterSpread({kRight});
    const DocumentBytes before = StoredBytes(*DB());
    // The object count is compared as well as the bytes, as a check that the two pages made before
    // the failure are gone from the database.
    const int32 objects = DB()->CountObjects();
    EXPECT_EQ(RunCommand(kNewPageCmdBoss,
                  [&](ICommand& cmd) {
                      CmdUtils::DataOf<IPageCmdData>(&cmd)->Set(
                          {DB(), master}, 2, 0, nullptr, nullptr, kVokPageSizeDefault);
                      CmdUtils::DataOf<IApplyMasterCmdData>(&cmd)->Set(
                          {DB(), master}, IApplyMasterCmdData::kApplyMasterOption);
                  }),
        kGenericFailure);
    EXPECT_EQ(StoredBytes(*DB()), before);
    EXPECT_EQ(DB()->CountObjects(), objects);
    EXPECT_EQ(fDoc->Spread(master)->CountPages(), 1);
    EXPECT_FALSE(UndoHistory::CanUndo());
}

// Targets of the signals received, in order. It lives outside the test because the responder is
// registered by class and the test holds no instance to ask. Clear it before the insertion whose
// signals are to be counted.
std::vector<UID> gStructureSignals;

// Records the target of each signal. A signal without target data is recorded as an invalid UID,
// so it still counts and fails the comparison instead of going unnoticed.
class StructureResponder final : public CResponder {
public:
    explicit StructureResponder(Boss* boss)
        : CResponder(boss)
    {
    }
    void Respond(ISignalMgr* mgr) override
    {
        InterfacePtr<ITargetRefData> target(mgr, ITargetRefData::kIID);
        gStructureSignals.push_back(target ? target->GetUID() : kInvalidUID);
    }
};

// The signal is expected only when pages after the insertion change sides, and then exactly once.
TEST_F(NewPageCmdTest, TellsTheStructureRespondersWhenLaterPagesChangeSides)
{
    DeclareResponder<StructureResponder>(0x7e0150, {kSpreadStructureSignalService}, kHostPluginID);
    struct Case {
        const char* before;
        int32 spread;
        int32 position;
        int32 count;
        bool signal;
    };
    // One page in front of b signals, but two there do not, since an even number leaves the sides
    // as they were. One page added to the first spread signals because b and c follow it. Nothing
    // follows a page appended to the last spread. In [a|b] the pages at position 1 go in behind
    // the spine, and b stays a right-hand page even after an odd number of them.
    const Case kCases[] = {
        {"[|a] [b|c]", 1, 0, 1, true},
        {"[|a] [b|c]", 1, 0, 2, false},
        {"[|a] [b|c]", 0, 1, 1, true},
        {"[|a] [b|c]", 1, -1, 1, false},
        {"[a|b]", 0, 1, 1, false},
        {"[a|b]", 0, 1, 3, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(
            testing::Message() << c.before << ": " << c.count << " at " << c.spread << ":" << c.position);
        fDoc = std::make_unique<SpreadFixture>();
        PageSideNotation notation(*fDoc, LetterPages());
        const std::vector<UID> spreads = notation.Build(c.before);
        // Cleared after building, so that only signals of the insertion count.
        gStructureSignals.clear();
        ASSERT_EQ(Insert(spreads[std::size_t(c.spread)], c.count, c.position), kNoError);
        // Comparing whole vectors checks the number of signals and the target together: one
        // signal, aimed at the document and not at the spread.
        EXPECT_EQ(gStructureSignals, c.signal ? std::vector<UID>{fDoc->Document()} : std::vector<UID>{});
    }
    // A refused insertion tells nobody.
    gStructureSignals.clear();
    // These pages are added to the document the last row left; all that matters is that position 5
    // lies beyond a spread of one page.
    PageSideNotation notation(*fDoc, LetterPages());
    EXPECT_EQ(Insert(notation.Build("[|a]")[0], 1, 5), kGenericFailure);
    EXPECT_TRUE(gStructureSignals.empty());
}

// With fill on, the new pages run on into further spreads instead of widening the target, and the
// pages after them are paired again by side.
TEST_F(NewPageCmdTest, FillModeFillsSpreadsAndRegroupsThePages)
{
    struct Case {
        const char* before;
        int32 spread;
        int32 position;
        int32 count;
        const char* after;
    };
    // Sides follow the page number, odd on the right and even on the left. Appending three to
    // three pages gives numbers 4, 5 and 6: [N|N] for 4 and 5, then [N|] for 6. One page between b
    // and c becomes page 3 and turns c, now page 4, to the left. Two pages there keep c on the
    // right as page 5. In the last row N is 3 and c is 4, so d becomes 5, a right-hand page alone,
    // and e becomes 6.
    const Case kCases[] = {
        {"[|a] [b|c]", 1, -1, 1, "[|a] [b|c] [N|]"},
        {"[|a] [b|c]", 1, -1, 3, "[|a] [b|c] [N|N] [N|]"},
        // Before the first spread, whose first page takes no partner, the pages get spreads of
        // their own; regrouping then pairs the second with the old first page.
        {"[|a] [b|c]", 0, 0, 2, "[|N] [N|a] [b|c]"},
        {"[|a]", 0, -1, 5, "[|a] [N|N] [N|N] [N|]"},
        // Pages that go into the middle of a spread split it; the rest of it follows them.
        {"[|a] [b|c]", 1, 1, 1, "[|a] [b|N] [c|]"},
        {"[|a] [b|c] [d|e]", 1, 1, 2, "[|a] [b|N] [N|c] [d|e]"},
        // A spread of mixed sizes keeps its shape and takes the page.
        {"[|a] [B|c]", 1, 1, 1, "[|a] [B|Nc]"},
        // and the spreads after it are regrouped from the sides their pages now take.
        {"[|a] [B|c] [d|e]", 1, 1, 1, "[|a] [B|Nc] [|d] [e|]"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(
            testing::Message() << c.before << ": " << c.count << " at " << c.spread << ":" << c.position);
        fDoc = std::make_unique<SpreadFixture>();
        PageSideNotation notation(*fDoc, LetterPages());
        const std::vector<UID> spreads = notation.Build(c.before);
        NumberPages();
        ASSERT_EQ(Insert(spreads[std::size_t(c.spread)], c.count, c.position, true), kNoError);
        EXPECT_EQ(notation.Describe(), c.after);
        ExpectPagesSideBySide(*fDoc, false);
    }
}

// When regrouping turns a page to the other side its inside and outside margins swap places, and a
// frame on it must move along with the margin. Undo must then restore the exact bytes.
TEST_F(NewPageCmdTest, ItemsOnPagesThatTurnKeepTheirDistanceFromTheMarginsAndUndoPutsThemBack)
{
    struct Case {
        const char* before;
        const char* turning; // the page whose side changes, with a frame 100 points in from its left
        int32 position;
        const char* after;
        VokReal frameFromLeft;
        // Left unset, the spread keeps the spine it was built with.
        int32 bindingLocation = kBindingLocationUnset; // of the target spread
    };
    // Its left margin was the inside one on a right-hand page and is the outside one on a
    // left-hand page, and the other way round.
    const Case kCases[] = {
        {"[|a] [b|c]", "c", 1, "[|a] [b|N] [c|]", 100 + 36},
        // A spread of mixed sizes takes the page itself and keeps its spine in front of the
        // same pages; the page of the spread after it turns.
        {"[|a] [bC|d] [|e]", "e", 1, "[|a] [bNC|d] [e|]", 100 + 36, 2},
    };
    // With 36 inside and 72 outside, the left margin of a right-hand page is 36, so a frame 100
    // from the page edge is 64 from the margin. Turned to the left-hand side the page has 72
    // there, and the frame belongs at 72 + 64 = 136, which is the 100 + 36 in the rows.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.before);
        fDoc = std::make_unique<SpreadFixture>();
        PageSideNotation notation(*fDoc, LetterPages());
        const std::vector<UID> spreads = notation.Build(c.before);
        NumberPages();
        if (c.bindingLocation != kBindingLocationUnset)
            InterfacePtr<ISpreadBindingLocation>(DB(), spreads[1])->Set(c.bindingLocation);
        // The expected distance holds only if the turning page starts on the right, so the built
        // document is checked before anything is measured.
        ASSERT_EQ(notation.Describe(), c.before);
        const UID turning = notation.Page(c.turning);
        InterfacePtr<IMargins> margins(DB(), turning);
        margins->SetMarginValues(36, 36, 72, 36); // inside, top, outside, bottom
        margins->SetOverridesMaster(kTrue);
        InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
        // Page and frame are both measured in spread coordinates, so their difference stays
        // meaningful when the page lands in another spread or at another place.
        auto left = [&](UID uid) {
            return bounds
                ->GetItemBounds({DB(), uid}, Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath)
                .left;
        };
        // In the second row the turning page is in the spread after the target, so the frame's
        // spread is looked up from the page itself.
        const UID spread = InterfacePtr<IHierarchy>(DB(), turning)->GetRootUID();
        const UID frame = fDoc->AddFrame(fDoc->SpreadLayer(spread, fDoc->DocumentLayers()[0], false),
            {left(turning) + 100, 100, left(turning) + 200, 200});
        // Taken after the margins and the frame are in place, since one undo should take back the
        // insertion alone.
        const DocumentBytes before = StoredBytes(*DB());

        ASSERT_EQ(Insert(spreads[1], 1, c.position, true), kNoError);
        ASSERT_EQ(notation.Describe(), c.after);
        EXPECT_DOUBLE_EQ(left(frame) - left(turning), c.frameFromLeft);
        ASSERT_TRUE(UndoHistory::Undo());
        EXPECT_EQ(StoredBytes(*DB()), before);
    }
}

} // namespace

namespace {

// The view starts on the first spread and the page goes into the second, so the view must change
// spreads to pass. The command is created by hand because its item list is read afterwards.
TEST_F(NewPageCmdTest, InsertingForAViewShowsTheFirstNewPagesSpread)
{
    PageSideNotation notation(*fDoc, LetterPages());
    const std::vector<UID> spreads = notation.Build("[|a] [b|c]");
    InterfacePtr<ILayoutControl> view(
        static_cast<ILayoutControl*>(CreateObject(kLayoutViewBoss, ILayoutControl::kIID)));
    view->SetDocument({DB(), fDoc->Document()});
    view->SetSpread({DB(), spreads[0]}, kFalse, kFalse);

    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewPageSetSpreadCmdBoss));
    const std::vector<VokRect> bounds{{0, 0, 100, 100}};
    // Bounds without transforms are not forwarded: the page takes the size asked for.
    CmdUtils::DataOf<IPageCmdData>(cmd.get())->Set(
        {DB(), spreads[1]}, 1, 2, &bounds, nullptr, VokPageSize(300, 400));
    // The document and the view to be moved travel together in this one data object.
    CmdUtils::DataOf<IObjectRefData>(cmd.get())->Set({DB(), fDoc->Document()}, view.get());
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kNoError);

    ASSERT_EQ(cmd->GetItemList().Length(), 1);
    // The command reports the new page in its item list; the lines below check that it is the page
    // the spread now holds at the position asked for.
    const UID page = cmd->GetItemList().First();
    EXPECT_EQ(fDoc->Spread(spreads[1])->GetPageUIDAt(2), page);
    EXPECT_EQ(InterfacePtr<IGeometry>(DB(), page)->GetPathBoundingBox(), (VokRect{0, 0, 300, 400}));
    EXPECT_EQ(view->GetSpreadRef(), UIDRef(DB(), spreads[1]));
    EXPECT_EQ(UndoHistory::GetUndoName().GetText(), "Insert Pages");
}

} // namespace
