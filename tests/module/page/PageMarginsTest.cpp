/*
 * Exercises a page's margins through IMargins: what a set stores, how the sides trade places on a
 * left-hand page, how values are taken from a chain of masters, and how margins stream and undo,
 * with the defaults of the margins command data at the end. The fixture makes one page on its own
 * spread before each test and holds its margins interface. Two helpers read the margins back as
 * four numbers, as stored or as a rectangle for the page's side; their followMaster flag decides
 * whether masters are consulted.
 */
#include "host/db/Transaction.h"
#include "host/om/IObjectModel.h"
#include "host/utils/IPageStructureUtils.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/cmddata/IPageMarginsCmdData.h"
#include "module/interfaces/ids/PageAttributeIDs.h"
#include "tests/module/page/PageFixture.h"

#include <array>

namespace {

using Sides = std::array<VokReal, 4>;

class PageMarginsTest : public PageDocTest {
protected:
    void SetUp() override
    {
        PageDocTest::SetUp();
        fPage = NewPage();
        NewSpread({fPage});
        fMargins = Get<IMargins>(fPage);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // fMargins without checking it again.
        ASSERT_TRUE(fMargins);
    }
    void TearDown() override
    {
        // Released before the base fixture tears down; as a member it would otherwise live on
        // until the fixture is destroyed.
        fMargins = {};
        PageDocTest::TearDown();
    }

    static Sides Values(const IMargins& m, bool16 followMaster)
    {
        Sides s{};
        m.GetMarginValues(&s[0], &s[1], &s[2], &s[3], followMaster);
        return s;
    }
    // Returns left, top, right, bottom, the order Values uses, so one literal can be compared with
    // either helper.
    static Sides Rect(const IMargins& m, bool16 followMaster)
    {
        VokRect r;
        m.GetMarginRectForSide(&r, followMaster);
        return {r.left, r.top, r.right, r.bottom};
    }

    UID fPage;
    InterfacePtr<IMargins> fMargins;
};

TEST_F(PageMarginsTest, SettingKeepsUnchangedSidesAndZeroesImpossibleOnes)
{
    struct Case {
        Sides asked;
        Sides stored;
    };
    // A side of -1 means "leave as it is", and -1.000000001 still counts as -1. Other impossible
    // values become 0: -0.5, 20000 and NaN. The upper limit is 15552 itself; 15552.00000002 is
    // already beyond it. A value as near to zero as -1e-9 is stored unaltered, which the exact
    // comparison of the arrays would notice if it were rounded to 0.
    const Case cases[] = {
        {{-1.0, 20, -1.0, 30}, {36, 20, 36, 30}},
        {{-0.5, 20, 20000, 30}, {0, 20, 0, 30}},
        {{-1.000000001, 15552, 15552.00000002, -1e-9}, {36, 15552, 0, -1e-9}},
        {{std::numeric_limits<VokReal>::quiet_NaN(), 1, 2, 3}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        // Puts 36 on all sides first, so a 36 in the stored column shows a side that the second
        // call left alone.
        fMargins->SetMarginValues(36, 36, 36, 36);
        fMargins->SetMarginValues(c.asked[0], c.asked[1], c.asked[2], c.asked[3]);
        EXPECT_EQ(Values(*fMargins, kFalse), c.stored) << c.asked[0] << " " << c.asked[2];
    }
}

// Setting nothing records the margins for the step, which then holds what it held before and so
// is no step; a value set is one.
TEST_F(PageMarginsTest, SettingNothingMakesNoStep)
{
    {
        TransactionScope step("Margins", UndoMode::kRegular);
        fMargins->SetMarginValues(-1, -1, -1, -1);
    }
    // The inner block has ended the step by now. The check also relies on SetUp leaving nothing to
    // undo.
    EXPECT_FALSE(UndoHistory::CanUndo());
    {
        TransactionScope step("Margins", UndoMode::kRegular);
        fMargins->SetMarginValues(12, -1, -1, -1);
    }
    EXPECT_TRUE(UndoHistory::CanUndo());
}

TEST_F(PageMarginsTest, ALeftHandPageExchangesLeftAndRight)
{
    // Left and right differ, so an exchange shows: the rectangle of a left-hand page reads 18, 10,
    // 36, 20 while the stored values stay 36, 10, 18, 20.
    fMargins->SetMarginValues(36, 10, 18, 20);
    for (auto [side, rect] : {std::pair{int32(kRightPage), Sides{36, 10, 18, 20}},
             {kUnsidedPage, Sides{36, 10, 18, 20}}, {kLeftPage, Sides{18, 10, 36, 20}}}) {
        SetSide(fPage, side);
        EXPECT_EQ(Rect(*fMargins, kTrue), rect) << side;
        EXPECT_EQ(Values(*fMargins, kTrue), (Sides{36, 10, 18, 20})) << side;
    }
    // A null rectangle must be accepted; there is no result to compare, so returning at all is the
    // check.
    fMargins->GetMarginRectForSide(nullptr, kTrue);
}

TEST_F(PageMarginsTest, APageThatDoesNotOverrideShowsItsMastersAlongTheChain)
{
    // page -> master B (two pages) -> master A. The page is left-hand, and so takes B's left
    // page, which shows A's margins with the sides of A's own page.
    const UID aPage = NewPage();
    const UID a = NewMasterSpread({aPage});
    const UID bLeft = NewPage();
    const UID bRight = NewPage();
    const UID b = NewMasterSpread({bLeft, bRight});
    SetSide(bLeft, kLeftPage);
    SetSide(bRight, kRightPage);
    SetSide(aPage, kLeftPage);
    SetSide(fPage, kLeftPage);
    ASSERT_TRUE(ApplyMaster(bLeft, a));
    ASSERT_TRUE(ApplyMaster(fPage, b));
    // B's left page gets no margins and no override, so a lookup from the page passes through it
    // to these.
    Get<IMargins>(aPage)->SetMarginValues(50, 5, 10, 5);
    Get<IMargins>(bRight)->SetMarginValues(1, 1, 1, 1);
    // The flag ends the walk at B's right page. Without it the lookup would go on to that page's
    // master instead of giving 1, 1, 1, 1.
    Get<IMargins>(bRight)->SetOverridesMaster(kTrue);
    fMargins->SetMarginValues(20, 20, 20, 20);

    EXPECT_EQ(Values(*fMargins, kTrue), (Sides{50, 5, 10, 5}));
    // The page itself is left-hand, so A's 50 and 10 change places in the rectangle.
    EXPECT_EQ(Rect(*fMargins, kTrue), (Sides{10, 5, 50, 5}));
    EXPECT_EQ(Values(*fMargins, kFalse), (Sides{20, 20, 20, 20}));

    // Turned into a right-hand page, it takes B's right page, which overrides its master.
    SetSide(fPage, kRightPage);
    EXPECT_EQ(Values(*fMargins, kTrue), (Sides{1, 1, 1, 1}));

    fMargins->SetOverridesMaster(kTrue);
    EXPECT_EQ(Values(*fMargins, kTrue), (Sides{20, 20, 20, 20}));
}

TEST_F(PageMarginsTest, StreamsTheRectangleThenTheFlag)
{
    // Four different numbers make a wrong order in the stream visible.
    fMargins->SetMarginValues(1, 2, 3, 4);
    fMargins->SetOverridesMaster(kTrue);
    const auto expected = StreamBytes{}.Real(1).Real(2).Real(3).Real(4).Bool16(kTrue).bytes;
    EXPECT_EQ(Stored(fMargins.get()), expected);
    InterfacePtr<IMargins> other = Get<IMargins>(NewPage());
    ASSERT_TRUE(Load(other.get(), expected));
    EXPECT_EQ(Values(*other, kFalse), (Sides{1, 2, 3, 4}));
    EXPECT_TRUE(other->GetOverridesMaster());
}

TEST_F(PageMarginsTest, UndoRestoresTheMargins)
{
    {
        TransactionScope step("Margins", UndoMode::kRegular);
        fMargins->SetMarginValues(1, 2, 3, 4);
        fMargins->SetOverridesMaster(kTrue);
    }
    // Margins and flag were set in one step, so a single undo must bring back both: the 36 points
    // and the cleared flag of a new page.
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(Values(*fMargins, kFalse), (Sides{36, 36, 36, 36}));
    EXPECT_FALSE(fMargins->GetOverridesMaster());
}

TEST_F(PageMarginsTest, NewCommandDataHoldsThirtySixPointsAndOverrides)
{
    constexpr ClassID kTestMarginsCmdData{0x7e0110};
    const BossEntry entries[] = {{IPageMarginsCmdData::kIID, kPageMarginsCmdDataImpl}};
    // The guard lets the test run twice in one process without adding the class a second time.
    if (!TheObjectModel().IsClassDefined(kTestMarginsCmdData))
        TheObjectModel().AddClass(kTestMarginsCmdData, kInvalidClass, entries);
    InterfacePtr<IPageMarginsCmdData> data(
        static_cast<IPageMarginsCmdData*>(CreateObject(kTestMarginsCmdData, IPageMarginsCmdData::kIID)));
    ASSERT_TRUE(data);
    Sides s{};
    data->GetMargins(&s[0], &s[1], &s[2], &s[3]);
    EXPECT_EQ(s, (Sides{36, 36, 36, 36}));
    // Unlike a new page, whose flag is off, new command data has it on.
    EXPECT_TRUE(data->GetOverridesMaster());
}

} // namespace
