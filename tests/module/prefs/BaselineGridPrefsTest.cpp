// The baseline grid family: its setters, what a new command data sets, the command that only
// toggles the shown flag, an object with a grid of its own, and the text composed again after
// a change of the grid's geometry.

#include "app/resources/TextClassIDs.h"
#include "host/data/IBoolData.h"
#include "host/document/IWorkspaceNode.h"
#include "host/om/IObjectModel.h"
#include "host/swatches/ISwatchList.h"
#include "host/text/IGridAlignmentAttr.h"
#include "host/text/ITextContainer.h"
#include "host/text/ITextModel.h"
#include "module/interfaces/IBaselineGridPrefs.h"
#include "module/interfaces/cmddata/IBaselineGridPrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "tests/module/prefs/PrefsTestSupport.h"

#include <functional>

using namespace PrefsTesting;

namespace {

const ClassID kStoryBoss{0x7e30};
const ClassID kFrameWithGridBoss{0x7e31};

/// A document with two stories, one aligned to the baseline grid, and a frame whose text has
/// a baseline grid of its own.
class TextDocument : public TestDocument {
public:
    TextDocument()
    {
        // A static local is initialised once, so the lambda adds the two classes when the first
        // document is made and later documents reuse them.
        static const bool declared = [] {
            const BossEntry story[] = {
                {ITextModel::kIID, kTextModelImpl},
                {ITextContainer::kIID, kTextContainerImpl},
                {IGridAlignmentAttr::kIID, kGridAlignmentAttrImpl},
            };
            TheObjectModel().AddClass(kStoryBoss, kInvalidClass, story);
            // The frame has baseline grid preferences of its own, of the same implementation that
            // documents use, but no grid alignment attribute. The stories are the other way round.
            const BossEntry frame[] = {
                {ITextModel::kIID, kTextModelImpl},
                {ITextContainer::kIID, kTextContainerImpl},
                {IBaselineGridPrefs::kIID, kDocBaselineGridPrefsImpl},
            };
            TheObjectModel().AddClass(kFrameWithGridBoss, kInvalidClass, frame);
            return true;
        }();
        (void)declared;
        // The text has 12 characters, so its indexes run from 0 to 11. The geometry test relies on
        // this when it checks the recomposed range.
        aligned = Make(kStoryBoss, "aligned text");
        // Only this story is aligned. The other keeps what a new object starts with, which makes
        // it the one that must never be composed again.
        InterfacePtr<IGridAlignmentAttr>(DataBase(), aligned)->SetAlignment(1);
        loose = Make(kStoryBoss, "loose");
        frame = Make(kFrameWithGridBoss, "framed");
        // Creating the objects and setting their text is preparation, so the document starts the
        // test as unmodified.
        DataBase()->SetModified(false);
    }

    int32 Recompositions(UID uid) const
    {
        return InterfacePtr<ITextContainer>(DataBase(), uid)->CountRecompositions();
    }

    UID aligned;
    UID loose;
    UID frame;

private:
    UID Make(ClassID cls, const char* text)
    {
        const UID uid = DataBase()->NewObject(cls);
        InterfacePtr<ITextModel>(DataBase(), uid)->SetText(text);
        return uid;
    }
};

// Runs the command with every value filled in. kBool16Unchanged, -1 and kInvalidUID leave their
// setting as it is. relativeTo has no such value: its default of 0 is really set, so a call that
// omits it also puts the grid back to the top of the page.
ErrorCode SetBaseline(const UIDRef& target, bool16 shown, VokReal increment, VokReal start, VokReal threshold,
    UID color, int32 relativeTo = 0)
{
    return RunFilled(kSetBaselineGridPrefsCmdBoss, [&](ICommand& cmd) {
        auto& data = DataOn<IBaselineGridPrefsCmdData>(cmd);
        data.Set(target, shown, increment, start, threshold, color);
        data.SetRelativeTo(relativeTo);
    });
}

TEST_F(AppTest, BaselineSettersMarkDirtyOnlyForAChange)
{
    TestDocument doc;
    auto grid = doc.Prefs<IBaselineGridPrefs>();
    // A real object of the same document that is not a swatch, so the colour is refused for what
    // it is and not for being an invalid UID.
    const UID notASwatch = doc.Workspace().GetUID();
    struct Case {
        const char* what;
        std::function<void()> set;
        bool marks;
    };
    // The cases share one grid and run in order, so each starts from what the ones before left.
    // The increment begins at 12: 12 + 1e-9 lies within the tolerance of 1e-8 and counts as no
    // change, while 18 does. A start of -1 + 1e-9 is likewise taken as -1 and ignored.
    const Case cases[] = {
        {"increment -1", [&] { grid->SetIncrement(-1.0); }, false},
        {"increment within 1e-8", [&] { grid->SetIncrement(12 + 1e-9); }, false},
        {"increment 18", [&] { grid->SetIncrement(18); }, true},
        {"start -1", [&] { grid->SetStart(-1.0 + 1e-9); }, false},
        {"start 40", [&] { grid->SetStart(40); }, true},
        {"same relative-to", [&] { grid->SetRelativeTo(0); }, false},
        {"relative to the margin", [&] { grid->SetRelativeTo(IBaselineGridPrefs::kTopMargin); }, true},
        {"view threshold -1", [&] { grid->SetViewThreshold(-1.0); }, false},
        {"view threshold 2", [&] { grid->SetViewThreshold(2); }, true},
        {"colour outside the list", [&] { grid->SetColor(notASwatch); }, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordsUndoStep(c.set), c.marks) << c.what;

    grid->SetShown(kBool16Unchanged);
    EXPECT_EQ(grid->GetShown(), kFalse);
    grid->SetShown(kTrue);
    // The shown flag is kept in a separate boolean under its own IID. The legacy flag beside it
    // stays off when the grid is shown.
    EXPECT_EQ(doc.Prefs<IBoolData>(IID_IBASELINEGRIDSHOWN)->Get(), kTrue);
    EXPECT_EQ(grid->GetLegacyShown(), kFalse);
}

TEST_F(AppTest, ANewBaselineCommandSetsItsValuesOnTheApplication)
{
    auto grid = AppPrefs<IBaselineGridPrefs>();
    {
        // The braces end this transaction before the command runs, which makes it an undo step of
        // its own.
        TransactionScope before("before", UndoMode::kRegular);
        // Moves the setting away from the top of the page, so that the check below proves the
        // command wrote it.
        grid->SetRelativeTo(IBaselineGridPrefs::kTopMargin);
    }
    // Nothing is filled in, so the values read back are the ones a new command data starts with.
    ASSERT_EQ(RunCommand(kSetBaselineGridPrefsCmdBoss, [](ICommand&) {}), kNoError);
    EXPECT_EQ(grid->GetShown(), kTrue);
    EXPECT_EQ(grid->GetIncrement(), 144);
    EXPECT_EQ(grid->GetStart(), 36);
    EXPECT_EQ(grid->GetViewThreshold(), 4);
    EXPECT_EQ(grid->GetRelativeTo(), IBaselineGridPrefs::kTopOfPage);
    EXPECT_EQ(UndoHistory::GetUndoName(), VokString("Set Baseline Grid Prefs"));
    // The first undo takes back the command and the second the "before" step.
    ASSERT_TRUE(UndoHistory::Undo());
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(grid->GetIncrement(), 12);
    // These are the application's preferences, not those of a document that goes away with the
    // test, so the grid is hidden again by hand.
    grid->SetShown(kFalse);
}

TEST_F(AppTest, OnlyTheGridsGeometryHasTheAlignedTextComposedAgain)
{
    TextDocument doc;
    auto grid = doc.Prefs<IBaselineGridPrefs>();
    const UID fifth = InterfacePtr<ISwatchList>(doc.Workspace())->GetSwatchRefAt(5).GetUID();
    RecordingObserver heard(doc.Workspace(), IBaselineGridPrefs::kIID);
    struct Case {
        const char* what;
        std::function<ErrorCode()> run;
        // A running total, not the count for one case: start, increment and relative-to each add
        // one, giving 1, 2 and 3. The "shown" case passes 12, 36 and 0.75, the values already in
        // force, so the geometry stays the same and the total stays 0.
        int32 alignedComposed;
    };
    const Case cases[] = {
        {"colour", [&] { return SetBaseline(doc.Ref(), kBool16Unchanged, -1, -1, -1, fifth); }, 0},
        {"shown", [&] { return SetBaseline(doc.Ref(), kTrue, 12, 36, 0.75, kInvalidUID); }, 0},
        {"start", [&] { return SetBaseline(doc.Ref(), kBool16Unchanged, -1, 20, -1, kInvalidUID); }, 1},
        {"increment", [&] { return SetBaseline(doc.Ref(), kBool16Unchanged, 14, -1, -1, kInvalidUID); }, 2},
        {"relative to", [&] { return SetBaseline(doc.Ref(), kBool16Unchanged, -1, -1, -1, kInvalidUID, 1); },
            3},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.run(), kNoError) << c.what;
        EXPECT_EQ(doc.Recompositions(doc.aligned), c.alignedComposed) << c.what;
        EXPECT_EQ(doc.Recompositions(doc.loose), 0) << c.what;
        EXPECT_EQ(doc.Recompositions(doc.frame), 0) << c.what;
    }
    // Each of the five commands is announced once on the workspace, including the two that compose
    // no text again.
    EXPECT_EQ(heard.fHeard.size(), std::size(cases));
    int32 first = 0, last = 0;
    InterfacePtr<ITextContainer>(doc.DataBase(), doc.aligned)->GetLastRecomposed(&first, &last);
    EXPECT_EQ(first, 0);
    // The whole text was composed again: 12 characters, with the last index included.
    EXPECT_EQ(last, 11);
    EXPECT_EQ(grid->GetColor().GetUID(), fifth);
    EXPECT_EQ(grid->GetColorIndex(), -1);
    EXPECT_EQ(grid->GetStart(), 20);
    EXPECT_EQ(grid->GetRelativeTo(), IBaselineGridPrefs::kTopMargin);
}

TEST_F(AppTest, AShownOnlyBaselineCommandIsNotUndoableYetShowsTheGrid)
{
    TestDocument doc;
    auto grid = doc.Prefs<IBaselineGridPrefs>();
    // The first pass shows the grid and leaves the colour alone. The second hides it and names the
    // colour it already has, which must count as no change too.
    for (UID color : {kInvalidUID, grid->GetColor().GetUID()}) {
        // The increment is within the tolerance of 12 and the threshold equals the current one, so
        // the shown flag is the only real difference.
        ASSERT_EQ(
            SetBaseline(doc.Ref(), grid->GetShown() ? kFalse : kTrue, 12 + 1e-9, -1, 0.75, color), kNoError);
        EXPECT_FALSE(UndoHistory::CanUndo());
    }
    EXPECT_EQ(grid->GetShown(), kFalse);
    // Here the shown flag is left alone and relative-to goes from 0 to 1, a stored setting, so
    // this command can be undone.
    ASSERT_EQ(SetBaseline(doc.Ref(), kBool16Unchanged, -1, -1, -1, kInvalidUID, 1), kNoError);
    EXPECT_TRUE(UndoHistory::CanUndo());
}

TEST_F(AppTest, AnObjectWithAGridOfItsOwnTakesTheChangeAndComposesItsText)
{
    TextDocument doc;
    InterfacePtr<IBaselineGridPrefs> own(doc.DataBase(), doc.frame);
    RecordingObserver heard(doc.Workspace(), IBaselineGridPrefs::kIID);
    // The target is the frame, not the document's workspace, so the change belongs to the frame's
    // own grid.
    ASSERT_EQ(SetBaseline({doc.DataBase(), doc.frame}, kBool16Unchanged, 30, -1, -1, kInvalidUID), kNoError);
    EXPECT_EQ(own->GetIncrement(), 30);
    EXPECT_EQ(doc.Prefs<IBaselineGridPrefs>()->GetIncrement(), 12);
    EXPECT_EQ(doc.Recompositions(doc.frame), 1);
    // The aligned story follows the document's grid, which kept its increment of 12, so it is left
    // alone. The observer on the workspace hears nothing for the same reason.
    EXPECT_EQ(doc.Recompositions(doc.aligned), 0);
    EXPECT_TRUE(heard.fHeard.empty());
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(own->GetIncrement(), 12);
}

} // namespace
