/*
 * Checks how pages get a left, right or no side, and how the document's page list keeps its
 * answers until it is told that something changed. A table first tests the side rule alone,
 * without a document. The fixture then builds real spreads, changes them through helpers that do
 * not inform the page list, and writes its answers as short strings such as "[R] [LR]". Most tests
 * therefore run in a fixed order: build, ask once so that the list holds records, change,
 * invalidate, ask again. Where the invalidation is left out, the test is about which answers stay
 * as they were and which follow anyway.
 */
#include "host/base/ErrorUtils.h"
#include "host/db/IVokStream.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/page/PageSides.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

#include <limits>
#include <string>
#include <vector>

namespace {

constexpr VokRect kPage{0, 0, 612, 792};
constexpr int32 kLTR = kLeftToRightBinding;
constexpr int32 kRTL = kRightToLeftBinding;
constexpr int32 kUnset = kBindingLocationUnset;
constexpr int32 kAtEnd = kBindingLocationAtEnd;

// Any other value becomes '?', which no expected string contains, so a side outside the three
// known ones shows up as a failed comparison.
char Letter(int32 side)
{
    return side == kLeftPage ? 'L' : side == kRightPage ? 'R' : side == kUnsidedPage ? 'S' : '?';
}

TEST(PageSideRule, SidesFollowTheSpreadTheBindingAndTheNumbering)
{
    // One row of the rule's table. Facts that a row leaves out keep their default values; rows
    // without a binding expect the left-to-right result, and rows without a binding location
    // expect sides by position.
    struct Case {
        PageSideFacts facts;
        LonePageNumbering numbering;
        char side;
    };
    // The two differ in their first member, and a page alone shows it: at document index 0 it is
    // unsided with the first, but right-hand with the second, which lets the position decide.
    const LonePageNumbering none{};
    const LonePageNumbering noSections{true, 0, 0};
    // The number outranks the position. Index 0 would be right-hand without sections, but
    // numbered(2) makes the page left-hand; index 5 would be left-hand, but numbered(7) makes it
    // right-hand.
    auto numbered = [](int32 number) { return LonePageNumbering{true, 1, number}; };
    const Case cases[] = {
        // Single pages per spread are never sided.
        {{.pagesPerSpread = 1, .pagesInSpread = 2, .indexInSpread = 0}, none, 'S'},
        {{.pagesPerSpread = 2, .pagesInSpread = 2, .indexInSpread = 0}, none, 'L'},
        {{.pagesPerSpread = 2, .pagesInSpread = 2, .indexInSpread = 1}, none, 'R'},
        {{.pagesPerSpread = 2, .binding = kRTL, .pagesInSpread = 2, .indexInSpread = 0}, none, 'R'},
        {{.pagesPerSpread = 2, .binding = kRTL, .pagesInSpread = 2, .indexInSpread = 1}, none, 'L'},
        {{.pagesPerSpread = 2, .pagesInSpread = 3, .indexInSpread = 1}, none, 'S'},
        // Master spreads by position only, whatever their binding location or numbering.
        {{.pagesPerSpread = 2, .masterSpread = true, .pagesInSpread = 1}, numbered(1), 'S'},
        {{.pagesPerSpread = 2,
             .masterSpread = true,
             .pagesInSpread = 2,
             .indexInSpread = 1,
             .bindingLocation = 0},
            none, 'R'},
        // A page alone: by its number, or by its position without sections.
        {{.pagesPerSpread = 2, .pagesInSpread = 1, .documentIndex = 0}, none, 'S'},
        {{.pagesPerSpread = 2, .pagesInSpread = 1, .documentIndex = 0}, noSections, 'R'},
        {{.pagesPerSpread = 2, .pagesInSpread = 1, .documentIndex = 3}, noSections, 'L'},
        {{.pagesPerSpread = 2, .binding = kRTL, .pagesInSpread = 1, .documentIndex = 0}, noSections, 'L'},
        {{.pagesPerSpread = 2, .pagesInSpread = 1, .documentIndex = 0}, numbered(2), 'L'},
        {{.pagesPerSpread = 2, .pagesInSpread = 1, .documentIndex = 5}, numbered(7), 'R'},
        {{.pagesPerSpread = 2, .binding = kRTL, .pagesInSpread = 1}, numbered(7), 'L'},
        // A binding location puts the pages before it on the leading side.
        {{.pagesPerSpread = 2, .pagesInSpread = 3, .indexInSpread = 0, .bindingLocation = 1}, none, 'L'},
        {{.pagesPerSpread = 2, .pagesInSpread = 3, .indexInSpread = 1, .bindingLocation = 1}, none, 'R'},
        {{.pagesPerSpread = 2, .pagesInSpread = 3, .indexInSpread = 2, .bindingLocation = kAtEnd}, none, 'L'},
        {{.pagesPerSpread = 2, .pagesInSpread = 1, .bindingLocation = 0}, numbered(2), 'R'},
        {{.pagesPerSpread = 2, .binding = kRTL, .pagesInSpread = 3, .indexInSpread = 0, .bindingLocation = 1},
            none, 'R'},
        {{.pagesPerSpread = 2, .binding = kRTL, .pagesInSpread = 3, .indexInSpread = 1, .bindingLocation = 1},
            none, 'L'},
        {{.pagesPerSpread = 2,
             .binding = kRTL,
             .pagesInSpread = 3,
             .indexInSpread = 0,
             .bindingLocation = kAtEnd},
            none, 'R'},
    };
    // The rows have no names, so the row's index goes into the failure message, counted from 0.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The numbering is passed as a callable, not as a value, so the rule can ask for it when a
        // page alone makes it matter.
        EXPECT_EQ(Letter(PageSideOf(c.facts, [&] { return c.numbering; })), c.side) << "case " << i;
    }
}

// A document with facing pages bound left to right, and its page list.
class PageListTest : public AppTest {
public:
    void SetUp() override
    {
        // The base class sets up first, because the document is built on what it prepares;
        // TearDown goes the opposite way.
        AppTest::SetUp();
        NewDocument();
    }
    void TearDown() override
    {
        // The list's reference is dropped before the document that holds the list is destroyed,
        // and both are gone before the base class takes down its own part.
        fList = {};
        fDoc.reset();
        AppTest::TearDown();
    }

    /// Starts again with an empty document, for each case of a table.
    void NewDocument()
    {
        // Assigning the new fixture destroys the old one, and the old page list lives in there, so
        // its reference has to go first. The new fixture is constructed while the old one still
        // exists.
        fList = {};
        fDoc = std::make_unique<SpreadFixture>();
        fList = InterfacePtr<IPageList>(fDoc->DataBase(), fDoc->Document());
        ASSERT_TRUE(fList);
        // Nothing has been asked of the list yet, so the setup can still be written without an
        // invalidation. The same holds for a test that calls SetPageSetup or Build straight after
        // this.
        SetPageSetup(2, kLTR);
    }

    IDataBase* DataBase() const { return fDoc->DataBase(); }
    template <class T> InterfacePtr<T> Get(UID uid) const { return InterfacePtr<T>(DataBase(), uid); }
    InterfacePtr<ISpreadList> Spreads() const { return Get<ISpreadList>(fDoc->Document()); }

    // Writes the preferences in the document's workspace and leaves the page list uninformed. Once
    // the list has answered a question, the caller must also call InvalidatePagesFrom(0) to see
    // the new setup in the sides.
    void SetPageSetup(int32 pagesPerSpread, int32 binding)
    {
        InterfacePtr<IDocumentNode> node(DataBase(), fDoc->Document());
        InterfacePtr<IPageSetupPrefs> setup(node->GetWorkspaceRef(), IPageSetupPrefs::kIID);
        setup->SetPagesPerSpread(pagesPerSpread);
        setup->SetBinding(binding);
    }

    /// Spreads with these page counts; answers the pages of each.
    std::vector<std::vector<UID>> Build(const std::vector<int>& counts)
    {
        // The result is indexed by spread, then by page: after Build({1, 2}), pages[1][1] is the
        // page with document index 2. A count of 0 gives an empty spread and an empty entry, so
        // the outer indices still match the spreads.
        std::vector<std::vector<UID>> pages;
        for (int count : counts) {
            const UID spread = fDoc->AddSpread({});
            pages.emplace_back();
            for (int i = 0; i < count; ++i)
                pages.back().push_back(fDoc->AddPage(spread, kPage));
        }
        return pages;
    }
    // Looks the spread up as the list stands now, so the same index can name another spread after
    // one is removed or moved.
    UID SpreadAt(int32 index) const { return Spreads()->GetSpreadUIDAt(index); }

    /// The document order as the page list gives it, one bracket per spread, each page
    /// written as its document index.
    std::string Order()
    {
        // Walks the spread list itself and asks the page list just for indices and the total, so
        // the two can disagree. A page that the page list has not picked up yet prints as -1.
        // Build({1, 2}) gives "[0] [1 2] of 3".
        std::string out;
        for (int32 s = 0; s < Spreads()->CountSpreads(); ++s) {
            InterfacePtr<ISpread> spread = fDoc->Spread(SpreadAt(s));
            out += out.empty() ? "[" : " [";
            for (int32 p = 0; p < spread->CountPages(); ++p)
                out += (p ? " " : "") + std::to_string(fList->FindPageIndex(spread->GetPageUIDAt(p)));
            out += "]";
        }
        return out + " of " + std::to_string(fList->CountPages());
    }
    /// The sides of the pages, one bracket per spread.
    std::string Sides()
    {
        // Walks the spreads as Order does, with one letter per page and no blanks inside a
        // bracket. An 'S' can mean an unsided page, but also a page that the list does not know
        // yet.
        std::string out;
        for (int32 s = 0; s < Spreads()->CountSpreads(); ++s) {
            InterfacePtr<ISpread> spread = fDoc->Spread(SpreadAt(s));
            out += out.empty() ? "[" : " [";
            for (int32 p = 0; p < spread->CountPages(); ++p)
                out += Letter(fList->GetPageSide(spread->GetPageUIDAt(p)));
            out += "]";
        }
        return out;
    }
    // Changes the spread without telling the page list, which several tests rely on to show that
    // recorded sides stay.
    void SetBindingLocation(UID spread, int32 location)
    {
        Get<ISpreadBindingLocation>(spread)->Set(location);
    }
    /// Reads the page list back from a stream, as opening, undo and redo do.
    void ReadBack()
    {
        // An empty stream is enough, because the page list writes no bytes. The reading itself is
        // what matters: it makes the list drop its records.
        Boss* boss = GetBoss(fList.get());
        IVokStream in = IVokStream::ForReading({});
        boss->ReadWriteSlot(boss->FindSlot(fList.get()), in);
    }
    template <class Values> UID Owner(Values* values)
    {
        // The smart pointer takes the query's result before anything else happens, so tests can
        // pass a query call straight in. A null result gives kInvalidUID instead of a crash.
        InterfacePtr<Values> held(values);
        return held ? GetUID(held.get()) : kInvalidUID;
    }

    // Declared before fList, so that plain member destruction, which runs in reverse, also lets go
    // of the list before the document.
    std::unique_ptr<SpreadFixture> fDoc;
    InterfacePtr<IPageList> fList;
};

// With location 1 in a spread of three, page 0 lies before the binding and pages 1 and 2 after it:
// "LRR". Location kAtEnd puts all three before it, "LLL", and location 0 puts none there, "RRR".
// Without a location the outer pages get sides and the middle one stays unsided, "LSR".
TEST_F(PageListTest, SidesFollowTheBindingAndEachSpreadsBindingLocation)
{
    struct Case {
        std::vector<int> pages;
        int32 binding;
        // Entry i belongs to spread i. The list may be shorter than the spreads or empty; spreads
        // without an entry keep their initial location.
        std::vector<int32> locations;
        const char* sides;
    };
    const Case cases[] = {
        {{1, 2, 3}, kLTR, {}, "[R] [LR] [LSR]"},
        {{1, 2, 3}, kRTL, {}, "[L] [RL] [RSL]"},
        // Without sections a page alone goes by its position: the fourth page is left-hand.
        {{1, 2, 1}, kLTR, {}, "[R] [LR] [L]"},
        {{3, 3}, kLTR, {1, kAtEnd}, "[LRR] [LLL]"},
        {{3, 3}, kRTL, {1, kAtEnd}, "[RLL] [RRR]"},
        {{3, 1}, kLTR, {0, 0}, "[RRR] [R]"},
    };
    for (const Case& c : cases) {
        // A fresh document for each row, since sides recorded for the row before would otherwise
        // survive the change of binding.
        NewDocument();
        SetPageSetup(2, c.binding);
        Build(c.pages);
        // The spreads must exist before they can get a location, and Sides below is the first
        // question asked, so no invalidation is needed.
        for (std::size_t s = 0; s < c.locations.size(); ++s)
            SetBindingLocation(SpreadAt(int32(s)), c.locations[s]);
        EXPECT_EQ(Sides(), c.sides);
    }
}

// The third and fourth pages decide this test: by position they would be right and left, but their
// numbers 2 and 3 make them left and right.
TEST_F(PageListTest, PagesAloneInTheirSpreadsTakeSidesFromTheirSectionNumbers)
{
    const auto pages = Build({1, 1, 1, 1});
    InterfacePtr<ISectionCollection> sections = Get<ISectionCollection>(fDoc->Document());
    sections->AddSection(kInvalidUID);
    // A second section at the third page, numbered from 2 again: the numbers are 1 2 2 3.
    InterfacePtr<ISectionInfo> second(DataBase(), sections->AddSection(pages[2][0]));
    // Numbering stops carrying on from the first section, so the third page takes the start number
    // 2 set next, not 3.
    second->SetContinuesNumbering(kFalse);
    second->SetStartNumber(2);
    EXPECT_EQ(Sides(), "[R] [L] [L] [R]");

    SetPageSetup(1, kLTR);
    // The sides were recorded by the question above, and the new page setup does not announce
    // itself.
    fList->InvalidatePagesFrom(0);
    EXPECT_EQ(Sides(), "[S] [S] [S] [S]");
}

// Master pages exist here before the document's pages do, so counting them by mistake would shift
// the indices in Order and raise its total above 2.
TEST_F(PageListTest, MasterPagesHaveSidesButNoPlaceInTheDocument)
{
    const UID facing = fDoc->AddMasterSpread({kPage, kPage});
    const UID single = fDoc->AddMasterSpread({kPage});
    const auto pages = Build({2});
    InterfacePtr<ISpread> masters[] = {fDoc->Spread(facing), fDoc->Spread(single)};
    const UID left = masters[0]->GetPageUIDAt(0);
    const UID right = masters[0]->GetPageUIDAt(1);
    const UID alone = masters[1]->GetPageUIDAt(0);

    EXPECT_EQ(Order(), "[0 1] of 2");
    for (UID master : {left, right, alone})
        EXPECT_EQ(fList->FindPageIndex(master), -1);
    std::string sides;
    for (UID master : {left, right, alone})
        sides += Letter(fList->GetPageSide(master));
    // The master with two pages is sided by position; the page alone on its master gets no side,
    // although a document page alone at index 0 would be right-hand.
    EXPECT_EQ(sides, "LRS");
    // A master page is its own margins' and columns' owner.
    EXPECT_EQ(Owner(fList->QueryEffectiveMargins(right)), right);
    EXPECT_EQ(Owner(fList->QueryEffectiveColumns(alone)), alone);

    // What is no page at all.
    for (UID other : {facing, fDoc->Document(), kInvalidUID}) {
        // A spread, the document and the invalid UID get neutral answers: index -1, no side and
        // null owners. Callers can ask about any UID without checking its kind first.
        EXPECT_EQ(fList->FindPageIndex(other), -1);
        EXPECT_EQ(fList->GetPageSide(other), kUnsidedPage);
        EXPECT_EQ(fList->QueryEffectiveMargins(other), nullptr);
        EXPECT_EQ(fList->QueryEffectiveColumns(other), nullptr);
    }
}

// The first Sides call matters: it makes the list read the document before the master spread
// exists, so the master's pages cannot be in what it read.
TEST_F(PageListTest, PagesPutOnAMasterSpreadAfterTheListWasReadHaveSides)
{
    const auto pages = Build({2});
    EXPECT_EQ(Sides(), "[LR]");
    // Built page by page, as a new master spread is, with no word to the page list.
    const UID master = fDoc->AddMasterSpread({kPage});
    const UID first = fDoc->Spread(master)->GetPageUIDAt(0);
    // Asked while the page is still alone, so that an 'S' kept from this question would show as
    // "SR" at the end.
    EXPECT_EQ(Letter(fList->GetPageSide(first)), 'S') << "alone in its spread";
    const UID second = fDoc->AddPage(master, kPage);
    std::string sides;
    for (UID page : {first, second})
        sides += Letter(fList->GetPageSide(page));
    EXPECT_EQ(sides, "LR") << "the first page's side follows its new neighbour";
}

// Three pages make 3 the first index past the end, and the extreme values would show an overflow
// in the range check. The valid index 2 is asked last, to show that the bad questions left the
// list usable.
TEST_F(PageListTest, AnIndexOutsideTheListNamesNoPage)
{
    const auto pages = Build({1, 2});
    for (bool stale : {false, true}) {
        // The second round asks with the list stale, where a bad index arrives before the pages
        // have been read again.
        if (stale)
            fList->InvalidatePagesFrom(0);
        for (int32 index : {-1, 3, std::numeric_limits<int32>::max(), std::numeric_limits<int32>::min()})
            EXPECT_EQ(fList->GetPageUIDAt(index), kInvalidUID) << index;
        EXPECT_EQ(fList->GetPageUIDAt(2), pages[1][1]);
    }
}

// Shows which spread is read again by changing both but invalidating from one. A spread that still
// gives its old sides was not read again.
TEST_F(PageListTest, InvalidatingFromASpreadKeepsTheRecordsBeforeIt)
{
    Build({2, 2});
    EXPECT_EQ(Sides(), "[LR] [LR]");
    // Neither spread is said to have changed, so both keep their sides.
    SetBindingLocation(SpreadAt(0), kAtEnd);
    // At this point both spreads have a new location that would make their pages left-hand; the
    // letters below tell when each one is noticed.
    SetBindingLocation(SpreadAt(1), kAtEnd);
    // The list does not know the new page, so the 'S' it adds to the second bracket is the answer
    // for an unknown page, not the side of a middle page.
    const UID added = fDoc->AddPage(SpreadAt(1), kPage);
    EXPECT_EQ(Sides(), "[LR] [LRS]");
    EXPECT_EQ(fList->FindPageIndex(added), -1);

    // The second spread is read again and becomes "LLL". The first keeps "LR" although its
    // location now says "LL", because its index lies below the one given.
    fList->InvalidatePagesFrom(1);
    EXPECT_EQ(Sides(), "[LR] [LLL]");
    EXPECT_EQ(Order(), "[0 1] [2 3 4] of 5");
    // A later, higher index does not undo the lower one still pending.
    fList->InvalidatePagesFrom(0);
    // If the later call replaced the pending index, the first spread would still read "LR" below.
    fList->InvalidatePagesFrom(1);
    EXPECT_EQ(Sides(), "[LL] [LLL]");
    // Nor is a lower index lost after a higher one with nothing asked between them.
    SetBindingLocation(SpreadAt(0), 1);
    // The same pair in the opposite order. Location 1 turns the first spread from "LL" to "LR",
    // which appears only if the lower index is kept.
    fList->InvalidatePagesFrom(1);
    fList->InvalidatePagesFrom(0);
    EXPECT_EQ(Sides(), "[LR] [LLL]");
}

// A rebuild that starts at a later spread needs the page count before it. Each row spoils a simple
// way to get that from the old records: an empty spread just before, spreads that are gone, or
// spreads that have moved.
TEST_F(PageListTest, ARebuildDoesNotTrustASpreadBeforeTheStaleOnesThatChanged)
{
    struct Case {
        const char* what;
        std::vector<int> pages;
        // A plain function pointer, so the rows use lambdas without captures and receive the
        // fixture as an argument. They can reach its members because the fixture declares them
        // public.
        void (*change)(PageListTest&);
        // The index handed to InvalidatePagesFrom after the change. It may lie behind the spread
        // that really changed, or past the end: once two of three spreads are removed, index 1 no
        // longer names a spread.
        int32 staleFrom;
        const char* order;
    };
    const Case cases[] = {
        {"the spread before has no pages", {1, 0, 1},
            [](PageListTest& t) { t.fDoc->AddPage(t.SpreadAt(2), kPage); }, 2, "[0] [] [1 2] of 3"},
        {"the spreads before were removed", {1, 1, 1},
            [](PageListTest& t) { t.Spreads()->RemoveSpreadRange(0, 2); }, 1, "[0] of 1"},
        {"a spread was inserted before", {1, 1},
            [](PageListTest& t) {
                // AddSpread appends, so the new spread is found at index 2 and moved to 0. Both
                // old spreads shift by one, while the row reports index 1 as the first stale one.
                t.Spreads()->MoveSpreadTo(t.Spreads()->FindSpreadIndex(t.fDoc->AddSpread({kPage})), 0);
            },
            1, "[0] [1] [2] of 3"},
    };
    for (const Case& c : cases) {
        NewDocument();
        Build(c.pages);
        // Called for its effect: the list must hold records of the old state, or there would be
        // nothing outdated to distrust.
        fList->CountPages();
        c.change(*this);
        fList->InvalidatePagesFrom(c.staleFrom);
        EXPECT_EQ(Order(), c.order) << c.what;
    }
}

// Seven pages lose the two of the third spread and gain one in front, which leaves six. The last
// page goes from index 6 to 5 and the first from 0 to 1, so an answer from the old records is
// wrong at both ends.
TEST_F(PageListTest, QuestionsAfterAnInvalidationAgreeWhateverTheirOrder)
{
    // Pages put in front of a book: every later page moves. Questions read the stale spreads
    // only as far as they need, and must still see every page where it now is.
    enum Question { kFirst, kLast, kCount, kRemoved };
    // Each order begins with a different question, so each kind is once the first to meet the
    // stale list, and the others follow on whatever it has read so far.
    const std::vector<std::vector<Question>> orders = {
        {kFirst, kLast, kCount, kRemoved},
        {kRemoved, kFirst, kLast, kCount},
        {kLast, kRemoved, kCount, kFirst},
        {kCount, kFirst, kRemoved, kLast},
    };
    for (const auto& questions : orders) {
        NewDocument();
        const auto pages = Build({1, 2, 2, 2});
        fList->CountPages();
        Spreads()->RemoveSpreadAt(2);
        const UID front = fDoc->AddPage(fDoc->AddSpread({}), kPage);
        Spreads()->MoveSpreadTo(Spreads()->CountSpreads() - 1, 0);
        // One call after all three changes is enough, provided that it names the lowest spread
        // affected, here the new one at the front.
        fList->InvalidatePagesFrom(0);
        for (Question q : questions) {
            switch (q) {
            case kFirst:
                EXPECT_EQ(fList->GetPageUIDAt(0), front);
                EXPECT_EQ(fList->FindPageIndex(pages[0][0]), 1);
                break;
            case kLast:
                EXPECT_EQ(fList->FindPageIndex(pages[3][1]), 5);
                EXPECT_EQ(fList->GetPageUIDAt(4), pages[3][0]);
                break;
            case kCount:
                EXPECT_EQ(fList->CountPages(), 6);
                break;
            case kRemoved:
                // A removed page can be told from one not reached yet only by reading on, so this
                // must not be answered from the old record.
                EXPECT_EQ(fList->FindPageIndex(pages[2][0]), -1);
                EXPECT_EQ(fList->GetPageSide(pages[2][1]), kUnsidedPage);
                break;
            }
        }
        // Asks about every page again, to show that the partial reads above added up to a complete
        // and consistent list.
        EXPECT_EQ(Order(), "[0] [1] [2 3] [4 5] of 6");
    }
}

// The page is the second of its spread, so its values come from the second page of the master. The
// owner's UID is compared, not the values, since that tells the pages apart even when their
// margins are equal.
TEST_F(PageListTest, EffectiveMarginsAndColumnsComeFromTheMasterUntilThePageHasItsOwn)
{
    const UID master = fDoc->AddMasterSpread({kPage, kPage});
    const auto pages = Build({2});
    const UID masterRight = fDoc->Spread(master)->GetPageUIDAt(1);
    const UID page = pages[0][1];
    ASSERT_TRUE(Get<IPageMasterInfo>(page)->SetMasterSpreadUID(master));
    fList->InvalidateAllMargins();
    fList->InvalidateAllColumns();
    EXPECT_EQ(Owner(fList->QueryEffectiveMargins(page)), masterRight);
    EXPECT_EQ(Owner(fList->QueryEffectiveColumns(page)), masterRight);

    // Owners are kept until they are said to have changed, each kind on its own.
    Get<IMargins>(page)->SetOverridesMaster(kTrue);
    Get<IColumns>(page)->SetOverridesMaster(kTrue);
    EXPECT_EQ(Owner(fList->QueryEffectiveMargins(page)), masterRight);
    // Names the left page, yet the right page's owner is found anew too. The columns still answer
    // with the master's page, because their owners are dropped by a call of their own.
    fList->InvalidateMargins(pages[0][0]);
    EXPECT_EQ(Owner(fList->QueryEffectiveMargins(page)), page);
    EXPECT_EQ(Owner(fList->QueryEffectiveColumns(page)), masterRight);
    fList->InvalidateColumns(page);
    EXPECT_EQ(Owner(fList->QueryEffectiveColumns(page)), page);
    // A page without a master shows its own.
    EXPECT_EQ(Owner(fList->QueryEffectiveColumns(pages[0][0])), pages[0][0]);
}

// Makes four unannounced changes, to the binding, the pages, the spreads and an override, so that
// each kind of record has something to get wrong if it survives the reading.
TEST_F(PageListTest, ReadingFromAStreamMakesEverythingStale)
{
    const UID master = fDoc->AddMasterSpread({kPage, kPage});
    const auto pages = Build({2});
    ASSERT_TRUE(Get<IPageMasterInfo>(pages[0][1])->SetMasterSpreadUID(master));
    fList->InvalidateAllMargins();
    EXPECT_EQ(Sides(), "[LR]");
    const UID masterRight = fDoc->Spread(master)->GetPageUIDAt(1);
    // This question and the one for the sides fill the records that the changes below then leave
    // outdated.
    EXPECT_EQ(Owner(fList->QueryEffectiveMargins(pages[0][1])), masterRight);

    // Changes nobody announced: the cache still gives what it had.
    SetPageSetup(2, kRTL);
    fDoc->AddPage(SpreadAt(0), kPage);
    fDoc->AddSpread({kPage});
    Get<IMargins>(pages[0][1])->SetOverridesMaster(kTrue);
    EXPECT_EQ(fList->CountPages(), 2);

    // Writing stores nothing and changes nothing.
    Boss* boss = GetBoss(fList.get());
    // The same call writes or reads depending on the stream it gets. Writing must not act like
    // reading: the old count of 2 has to survive it.
    IVokStream out = IVokStream::ForWriting();
    boss->ReadWriteSlot(boss->FindSlot(fList.get()), out);
    EXPECT_TRUE(out.TakeBytes().empty());
    EXPECT_EQ(fList->CountPages(), 2);

    ReadBack();
    EXPECT_EQ(Order(), "[0 1 2] [3] of 4");
    // Three pages bound right to left give "RSL". The page alone has index 3, left-hand by
    // position in a left-to-right document, and so right-hand here.
    EXPECT_EQ(Sides(), "[RSL] [R]");
    EXPECT_EQ(Owner(fList->QueryEffectiveMargins(pages[0][1])), pages[0][1]);
}

// The test does not invalidate after Undo, Redo or the rollback. The page list has to notice by
// itself that the document under it went back or forward.
TEST_F(PageListTest, UndoRedoAndRollbackOfASpreadChangeGiveTheAnswersOfTheirState)
{
    const auto pages = Build({1, 2});
    // Reading outside a command leaves nothing to save.
    DataBase()->SetModified(false);
    EXPECT_EQ(Order(), "[0] [1 2] of 3");
    EXPECT_FALSE(DataBase()->IsModified());
    UID added;
    {
        TransactionScope step("Add Spread", UndoMode::kRegular);
        added = fDoc->AddSpread({kPage, kPage});
        // The new spread is the third, so index 2 is the first one stale. The question inside the
        // step makes the list record the five pages that the undo then takes away.
        fList->InvalidatePagesFrom(2);
        EXPECT_EQ(fList->CountPages(), 5);
    }
    const UID addedPage = fDoc->Spread(added)->GetPageUIDAt(0);
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(Order(), "[0] [1 2] of 3");
    EXPECT_EQ(fList->FindPageIndex(addedPage), -1);
    // Reading the page list again adds no step and keeps what can be redone.
    EXPECT_TRUE(UndoHistory::CanRedo());
    // The only step was undone, so any step counted here would come from reading the list.
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 0);

    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(Order(), "[0] [1 2] [3 4] of 5");
    EXPECT_EQ(Sides(), "[R] [LR] [LR]");

    {
        TransactionScope failing("Remove Spread", UndoMode::kRegular);
        Spreads()->RemoveSpreadAt(0);
        fList->InvalidatePagesFrom(0);
        // The list takes up the state without the first spread, four pages with pages[1][0] in
        // front, so that the rollback has something to correct.
        EXPECT_EQ(fList->CountPages(), 4);
        EXPECT_EQ(fList->FindPageIndex(pages[1][0]), 0);
        // Has to be set before the scope closes, because the scope then rolls its changes back
        // instead of keeping them.
        ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
    }
    // The code is global and outlives the scope, so it is cleared before the test goes on.
    ErrorUtils::VokClearGlobalErrorCode();
    EXPECT_EQ(Order(), "[0] [1 2] [3 4] of 5");
    EXPECT_EQ(Sides(), "[R] [LR] [LR]");
}

TEST_F(PageListTest, TheStructureUtilitiesReadTheDocumentsPageSetup)
{
    const auto pages = Build({1, 2});
    InterfacePtr<IPageStructureUtils> utils = QueryUtils<IPageStructureUtils>();
    const UIDRef first(DataBase(), SpreadAt(0));
    const UIDRef second(DataBase(), SpreadAt(1));
    // Facing pages: a spread whose first page has an odd number holds one page.
    EXPECT_EQ(utils->GetExpectedPageCount(first), 1);
    EXPECT_EQ(utils->GetExpectedPageCount(second), 2);
    EXPECT_EQ(utils->GetDocumentBinding(DataBase()), kLTR);
    EXPECT_EQ(utils->GetPageSide(UIDRef(DataBase(), pages[1][0])), kLeftPage);

    // No invalidation follows: the expected count and the binding come from the setup as it is
    // now. The second spread still holds two pages, but one is expected.
    SetPageSetup(1, kRTL);
    EXPECT_EQ(utils->GetExpectedPageCount(second), 1);
    EXPECT_EQ(utils->GetDocumentBinding(DataBase()), kRTL);
}

// The pages have indices 0 to 5, and the second section starts at index 3. So "B:1" is index 3 and
// "B:2-3" is 4 and 5; with a page in front they become 5 and 6 under the same names.
TEST_F(PageListTest, NamesAndRangesFollowThePagesAsTheyNowStand)
{
    // Two sections of three pages; the second, "B", numbers from 1 again.
    const auto pages = Build({1, 2, 2, 1});
    InterfacePtr<ISectionCollection> sections = Get<ISectionCollection>(fDoc->Document());
    sections->AddSection(kInvalidUID);
    InterfacePtr<ISectionInfo> b(DataBase(), sections->AddSection(pages[2][0]));
    b->SetContinuesNumbering(kFalse);
    b->SetSectionPrefix("B");
    b->SetSectionMarker("Appendix");
    // Puts the status and the pages found into one string, so a single comparison covers both: "0:
    // 4 5" is status 0 with the pages at indices 4 and 5.
    auto parsed = [&](const char* text) {
        UIDList out(DataBase());
        const int32 status = fList->ParsePageRange(VokString(text), &out, kPageNameStyleSection);
        std::string indices = std::to_string(status) + ":";
        for (UID page : out)
            indices += " " + std::to_string(fList->FindPageIndex(page));
        return indices;
    };
    auto marker = [&](UID page) {
        VokString out;
        fList->GetSectionMarker(page, out);
        return out.GetText();
    };
    EXPECT_EQ(parsed("B:2-3"), "0: 4 5");
    // Both sections have a page numbered 2. The bare number gives a status other than 0 and no
    // page at all, not a pick of one of them.
    EXPECT_EQ(parsed("2"), "7:");
    EXPECT_EQ(fList->GetSectionIndexOfPage(pages[3][0], kFalse), 1);
    EXPECT_EQ(marker(pages[3][0]), "Appendix");
    // For a UID that is no page the text is "Section", so the output is not left empty.
    EXPECT_EQ(marker(fDoc->Document()), "Section");
    // The caller owns the index from here until it is released. It describes the pages as they
    // stand now, so it is used and released before the page in front is added.
    PageNameIndex* built = fList->BuildPageNameIndex();
    int32 status = kPageRangeOK;
    EXPECT_EQ(fList->FindPageByName(VokString("B:1"), kPageNameStylePrefixed, &status, built), pages[2][0]);
    fList->ReleasePageNameIndex(built);
    // Releasing null is allowed, so a caller without an index needs no check.
    fList->ReleasePageNameIndex(nullptr);

    // A page in front: every later page moves one on, and the names with them.
    const UID front = fDoc->AddPage(fDoc->AddSpread({}), kPage);
    Spreads()->MoveSpreadTo(Spreads()->CountSpreads() - 1, 0);
    fList->InvalidatePagesFrom(0);
    VokString name;
    fList->FormatPageName(front, name, kTrue, kFalse, int32(PageNameForm::kSection), kTrue);
    EXPECT_EQ(name.GetText(), "1");
    EXPECT_EQ(parsed("B:2-3"), "0: 5 6");
    VokString range;
    // The pages are passed out of order, with indices 6, 0 and 1. The text comes in document
    // order, and the two neighbours are joined to ":1-:2". The first section has no prefix, which
    // leaves the bare colon.
    fList->FormatPageRange(UIDList(DataBase(), {pages[3][0], front, pages[0][0]}), range, kTrue, kFalse,
        int32(PageNameForm::kPrefixed), kTrue, kTrue);
    EXPECT_EQ(range.GetText(), ":1-:2,B:3");
}

} // namespace
