// The document grid and guide families: the grid command's range check, what a new command
// data sets, the commands that only toggle a workspace flag, and the guide command's move of
// a document's guide layers.

#include "host/base/ErrorUtils.h"
#include "host/data/IBoolData.h"
#include "host/document/IWorkspaceNode.h"
#include "host/layers/ILayerList.h"
#include "host/swatches/ISwatchList.h"
#include "module/interfaces/IGridPrefs.h"
#include "module/interfaces/IGuidePrefs.h"
#include "module/interfaces/cmddata/IGridPrefsCmdData.h"
#include "module/interfaces/cmddata/IGuidePrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "tests/module/prefs/PrefsTestSupport.h"

#include <functional>

using namespace PrefsTesting;

namespace {

// Runs the grid and guide preference commands against a document or the application, then checks
// the stored values, the undo steps and the announcements. A case fills a command's data through a
// lambda, the command applies it, and the getters of the same preferences are read back. The tests
// rest on one split: spacing, subdivisions, thresholds, colours and the guides' in-back flag are
// undoable, while the other flags live on the workspace and survive an undo. Tests that change the
// application share it with others, so they undo their steps and reset by hand a flag that undo
// leaves behind.
struct GridValues {
    VokReal horizontalSpacing;
    int32 horizontalSubdivisions;
    VokReal verticalSpacing;
    int32 verticalSubdivisions;
    bool operator==(const GridValues&) const = default;
};

// The initializer must follow the field order of GridValues, horizontal pair first. Swapping the
// two directions would still compile, because both pairs have the same types.
GridValues ValuesOf(const IGridPrefs& p)
{
    return {p.GetHorizontalSpacing(), p.GetHorizontalSubdivisions(), p.GetVerticalSpacing(),
        p.GetVerticalSubdivisions()};
}

// The command's own error code is returned, so a case can tell a refusal from a change that was
// applied. The fill function works on the data interface of the command that is about to run.
ErrorCode SetGrid(const std::function<void(IGridPrefsCmdData&)>& fill)
{
    return RunFilled(kSetGridPrefsCmdBoss, [&](ICommand& cmd) { fill(DataOn<IGridPrefsCmdData>(cmd)); });
}

/// Only the values a case names; the rest are left as they are.
void KeepAll(IGridPrefsCmdData& data, const UIDRef& target)
{
    // Set takes the target, the shown flag, one spacing, one subdivision count and a colour index.
    // The -1 values and kBool16Unchanged mean "keep", so a grid with uneven directions stays
    // uneven.
    data.Set(target, kBool16Unchanged, -1.0, -1, -1);
    // Set has no parameter for the in-back flag, so it needs a call of its own. A fresh command
    // data asks for the grid in back, and that would otherwise be applied along with the case's
    // value.
    data.SetInBack(kBool16Unchanged);
}

// Both ranges include their ends: spacing 0.01 to 1000, subdivisions 1 to 1000. Outside them only
// -1 is accepted, as the sentinel that keeps the present value, which is why -2 has a case of its
// own and is refused like 0.
TEST_F(AppTest, TheGridCommandRefusesSpacingAndSubdivisionsOutOfRange)
{
    TestDocument doc;
    auto grid = doc.Prefs<IGridPrefs>();
    // Read once for all cases. It stays valid because each pass ends by undoing whatever its case
    // stored.
    const GridValues before = ValuesOf(*grid);
    struct Case {
        const char* what;
        std::function<void(IGridPrefsCmdData&)> set;
        bool accepted;
    };
    const Case cases[] = {
        {"spacing 0.01", [](IGridPrefsCmdData& d) { d.SetHorizontalSpacing(0.01); }, true},
        {"spacing 1000", [](IGridPrefsCmdData& d) { d.SetVerticalSpacing(1000); }, true},
        {"spacing -1 keeps it", [](IGridPrefsCmdData& d) { d.SetHorizontalSpacing(-1.0); }, true},
        {"spacing 0.0099", [](IGridPrefsCmdData& d) { d.SetHorizontalSpacing(0.0099); }, false},
        {"spacing 1000.5", [](IGridPrefsCmdData& d) { d.SetVerticalSpacing(1000.5); }, false},
        {"spacing 0", [](IGridPrefsCmdData& d) { d.SetVerticalSpacing(0); }, false},
        {"subdivisions 1", [](IGridPrefsCmdData& d) { d.SetHorizontalSubdivisions(1); }, true},
        {"subdivisions 1000", [](IGridPrefsCmdData& d) { d.SetVerticalSubdivisions(1000); }, true},
        {"subdivisions 0", [](IGridPrefsCmdData& d) { d.SetHorizontalSubdivisions(0); }, false},
        {"subdivisions 1001", [](IGridPrefsCmdData& d) { d.SetVerticalSubdivisions(1001); }, false},
        {"subdivisions -2", [](IGridPrefsCmdData& d) { d.SetVerticalSubdivisions(-2); }, false},
    };
    for (const Case& c : cases) {
        const ErrorCode result = SetGrid([&](IGridPrefsCmdData& d) {
            KeepAll(d, doc.Ref());
            // A refused value takes the rest of the change with it.
            d.SetHorizontalSubdivisions(c.accepted ? -1 : 5);
            // Asks for a flag change in every case. A refused command must leave the flag at
            // kTrue, which shows that the range check comes before anything is applied.
            d.SetInBack(kFalse);
            // The case's value goes in last so that it wins over the companion values. In
            // "subdivisions 0" it replaces the 5 set just above, and the in-back flag remains as
            // the companion change that must be dropped.
            c.set(d);
        });
        EXPECT_EQ(result, c.accepted ? kNoError : kGenericFailure) << c.what;
        if (!c.accepted) {
            EXPECT_EQ(ValuesOf(*grid), before) << c.what;
            EXPECT_EQ(grid->GetInBack(), kTrue) << c.what;
        }
        // An accepted case may have left a step or none: "spacing -1 keeps it" changes just the
        // flag, which is not undoable. Undoing until nothing is left covers both.
        while (UndoHistory::Undo()) { }
        // Undo does not bring this flag back. Without the reset, the refused "subdivisions 0"
        // would find the kFalse left by the accepted "subdivisions 1000" and fail its check.
        grid->SetInBack(kTrue);
    }
}

TEST_F(AppTest, ANewGridCommandShowsTheApplicationsGridInBackAt72Points)
{
    auto grid = AppPrefs<IGridPrefs>();
    {
        // Moves the application away from the defaults first, as a separate step, so the command
        // has something to change and the second undo has something to take back.
        TransactionScope before("before", UndoMode::kRegular);
        grid->SetSpacing(50);
        grid->SetVerticalSubdivisions(4);
        grid->SetInBack(kFalse);
    }
    // The empty filler leaves the command data as it was created, so this shows its defaults,
    // including that no target means the application.
    ASSERT_EQ(RunCommand(kSetGridPrefsCmdBoss, [](ICommand&) {}), kNoError);
    EXPECT_EQ(ValuesOf(*grid), (GridValues{72, 8, 72, 8}));
    EXPECT_EQ(grid->GetShown(), kTrue);
    EXPECT_EQ(grid->GetInBack(), kTrue);
    EXPECT_EQ(UndoHistory::GetUndoName(), VokString("Set Grid Prefs"));
    ASSERT_TRUE(UndoHistory::Undo());
    // Only the command's step is gone here. The horizontal subdivisions read 8 because the setup
    // changed the vertical count alone.
    EXPECT_EQ(ValuesOf(*grid), (GridValues{50, 8, 50, 4}));
    ASSERT_TRUE(UndoHistory::Undo());
    // The flags are the workspace's, saved but not undone.
    EXPECT_EQ(grid->GetShown(), kTrue);
    // The command switched the grid on and neither undo switched it off, so the shared application
    // is reset by hand.
    grid->SetShown(kFalse);
}

TEST_F(AppTest, SetSpacingAndSetSubdivisionsSetBothDirectionsAsOneChange)
{
    TestDocument doc;
    auto grid = doc.Prefs<IGridPrefs>();
    {
        // Leaves one direction of each pair at its default: spacing 72 across and 30 down,
        // subdivisions 3 across and 8 down.
        TransactionScope before("only vertical", UndoMode::kRegular);
        grid->SetVerticalSpacing(30);
        grid->SetHorizontalSubdivisions(3);
    }
    EXPECT_TRUE(RecordsUndoStep([&] {
        // The horizontal spacing is 72 already, so a setter that compared only that direction
        // would miss the change from 30 to 72. The next call is the mirror case, where only the
        // horizontal count differs.
        grid->SetSpacing(72);
        grid->SetSubdivisions(8);
        // Checked inside the lambda because RecordsUndoStep takes the step back before it returns.
        EXPECT_EQ(ValuesOf(*grid), (GridValues{72, 8, 72, 8}));
    }));
    // The step was undone: 72 across with 3 subdivisions, 30 down with 8.
    for (auto set : {std::function<void()>([&] { grid->SetSpacing(-1.0); }),
             std::function<void()>([&] { grid->SetSubdivisions(-1); }),
             std::function<void()>([&] { grid->SetHorizontalSpacing(72 + 1e-9); }),
             std::function<void()>([&] { grid->SetVerticalSubdivisions(-1); })})
        EXPECT_FALSE(RecordsUndoStep(set));
    // The -1 sentinels keep their values, and 72 + 1e-9 counts as equal to 72, so the four calls
    // stored nothing.
    EXPECT_EQ(ValuesOf(*grid), (GridValues{72, 3, 30, 8}));
}

TEST_F(AppTest, GuideSettersIgnoreTheirSentinels)
{
    TestDocument doc;
    auto guides = doc.Prefs<IGuidePrefs>();
    struct Case {
        const char* what;
        std::function<void()> set;
        bool marks;
    };
    // The starting threshold is 0.05, so 0.05 + 1e-9 is close enough to count as the same value.
    // Recorded steps are undone after each case, which keeps the cases independent of their order.
    const Case cases[] = {
        {"in back unchanged", [&] { guides->SetInBack(kBool16Unchanged); }, false},
        {"in back", [&] { guides->SetInBack(kTrue); }, true},
        {"threshold -1", [&] { guides->SetViewThreshold(-1.0); }, false},
        {"same threshold", [&] { guides->SetViewThreshold(0.05 + 1e-9); }, false},
        {"threshold 0.5", [&] { guides->SetViewThreshold(0.5); }, true},
        {"shown unchanged", [&] { guides->SetShown(kBool16Unchanged); }, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordsUndoStep(c.set), c.marks) << c.what;
    EXPECT_EQ(guides->GetInBack(), kFalse);
    EXPECT_EQ(guides->GetShown(), kTrue);
    guides->SetLocked(kTrue);
    // SetLocked writes to the separate boolean interface under IID_IGUIDESLOCKED. The legacy lock
    // value kept with the guide preferences does not follow it.
    EXPECT_EQ(doc.Prefs<IBoolData>(IID_IGUIDESLOCKED)->Get(), kTrue);
    EXPECT_EQ(guides->GetLegacyLocked(), kFalse);
}

TEST_F(AppTest, CommandsThatOnlyToggleAWorkspaceFlagAreNotUndoableButApplyAndAnnounce)
{
    TestDocument doc;
    auto grid = doc.Prefs<IGridPrefs>();
    auto guides = doc.Prefs<IGuidePrefs>();
    // The command data takes a swatch's index while the preferences hold a reference, so the
    // present colour is looked up in the document's list. Passing that index back makes the colour
    // no change.
    const int32 gridColor = InterfacePtr<ISwatchList>(doc.Workspace())->FindSwatch(grid->GetColor().GetUID());
    // The observers have to be attached before the commands run, since they record only what is
    // announced while they listen.
    RecordingObserver gridHeard(doc.Workspace(), IGridPrefs::kIID);
    RecordingObserver guidesHeard(doc.Workspace(), IGuidePrefs::kIID);

    ASSERT_EQ(SetGrid([&](IGridPrefsCmdData& d) {
        // Spacing, subdivisions and colour match what is stored, within the tolerance, so just the
        // two flags differ. A real difference in any value would make the command undoable.
        d.Set(doc.Ref(), kTrue, 72 + 1e-9, 8, gridColor);
        d.SetInBack(kFalse);
    }),
        kNoError);
    ASSERT_EQ(RunFilled(kSetGuidePrefsCmdBoss,
                  [&](ICommand& cmd) {
                      // The arguments after the target are in back, shown, locked, threshold and
                      // colour. The guides are hidden and locked here, while 0.05 and the present
                      // colour repeat what is stored.
                      DataOn<IGuidePrefsCmdData>(cmd).Set(
                          doc.Ref(), kBool16Unchanged, kFalse, kTrue, 0.05, guides->GetColor().GetUID());
                  }),
        kNoError);
    EXPECT_FALSE(UndoHistory::CanUndo());
    EXPECT_EQ(grid->GetShown(), kTrue);
    EXPECT_EQ(grid->GetInBack(), kFalse);
    EXPECT_EQ(guides->GetShown(), kFalse);
    EXPECT_EQ(guides->GetLocked(), kTrue);
    // One announcement, carrying the command's class, is expected even though no undo step was
    // made.
    EXPECT_EQ(gridHeard.Changes(), std::vector<ClassID>{kSetGridPrefsCmdBoss});
    EXPECT_EQ(guidesHeard.Changes(), std::vector<ClassID>{kSetGuidePrefsCmdBoss});
    // The legacy copies stay as they were stored.
    EXPECT_EQ(grid->GetLegacyShown(), kFalse);
    EXPECT_EQ(guides->GetLegacyShown(), kTrue);

    // The same command with another colour, swatch 3, changes a stored value and so does leave a
    // step.
    ASSERT_EQ(SetGrid([&](IGridPrefsCmdData& d) { d.Set(doc.Ref(), kTrue, 72, 8, 3); }), kNoError);
    EXPECT_TRUE(UndoHistory::CanUndo());
}

TEST_F(AppTest, ANewGuideCommandSetsTheApplicationsDefaultsAndKeepsItsColour)
{
    auto guides = AppPrefs<IGuidePrefs>();
    const UIDRef color = guides->GetColor();
    {
        // The lock is set inside the scope but is a workspace flag, so later undos do not restore
        // it. The command itself has to clear it.
        TransactionScope before("before", UndoMode::kRegular);
        guides->SetInBack(kTrue);
        guides->SetViewThreshold(0.5);
        guides->SetLocked(kTrue);
    }
    // The application has no guide layers to move: only the flag is stored.
    ASSERT_EQ(RunCommand(kSetGuidePrefsCmdBoss, [](ICommand&) {}), kNoError);
    EXPECT_EQ(guides->GetInBack(), kFalse);
    EXPECT_EQ(guides->GetShown(), kTrue);
    EXPECT_EQ(guides->GetLocked(), kFalse);
    EXPECT_EQ(guides->GetViewThreshold(), 0.05);
    // Unlike the grid command, which is filled with fixed values throughout, the data here names
    // no colour, so the one set before must survive.
    EXPECT_EQ(guides->GetColor(), color);
    EXPECT_EQ(UndoHistory::GetUndoName(), VokString("Set Guide Prefs"));
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(guides->GetInBack(), kTrue);
    EXPECT_EQ(guides->GetViewThreshold(), 0.5);
    ASSERT_TRUE(UndoHistory::Undo());
}

TEST_F(AppTest, PuttingADocumentsGuidesInBackMovesItsGuideLayersToo)
{
    TestDocument doc;
    auto guides = doc.Prefs<IGuidePrefs>();
    InterfacePtr<ILayerList> layers(doc.Ref());
    ASSERT_EQ(layers->GetGuidesInBack(), kFalse);
    // The threshold of 0.3 travels with every call, so the command has a value to store and a step
    // to undo even when the in-back flag is already as asked.
    auto setInBack = [&](bool16 inBack) {
        return RunFilled(kSetGuidePrefsCmdBoss, [&](ICommand& cmd) {
            DataOn<IGuidePrefsCmdData>(cmd).Set(
                doc.Ref(), inBack, kBool16Unchanged, kBool16Unchanged, 0.3, kInvalidUID);
        });
    };
    ASSERT_EQ(setInBack(kTrue), kNoError);
    EXPECT_EQ(guides->GetInBack(), kTrue);
    EXPECT_EQ(layers->GetGuidesInBack(), kTrue);
    EXPECT_EQ(guides->GetViewThreshold(), 0.3);
    // One undo must take back both the preference and the layer move, since the command makes them
    // in a single step.
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(guides->GetInBack(), kFalse);
    EXPECT_EQ(layers->GetGuidesInBack(), kFalse);

    // The same flag again moves nothing; the application's change moves no document's layers.
    ASSERT_EQ(setInBack(kFalse), kNoError);
    // The undo above returned the threshold to its default, so 0.3 is a change again and gives the
    // next undo its step.
    EXPECT_EQ(guides->GetViewThreshold(), 0.3);
    EXPECT_EQ(layers->GetGuidesInBack(), kFalse);
    ASSERT_TRUE(UndoHistory::Undo());
    ASSERT_EQ(RunFilled(kSetGuidePrefsCmdBoss,
                  [&](ICommand& cmd) {
                      // An empty target stands for the application. The open document keeps its
                      // guide layers in front.
                      DataOn<IGuidePrefsCmdData>(cmd).Set(
                          {}, kTrue, kBool16Unchanged, kBool16Unchanged, -1.0, kInvalidUID);
                  }),
        kNoError);
    EXPECT_EQ(AppPrefs<IGuidePrefs>()->GetInBack(), kTrue);
    EXPECT_EQ(layers->GetGuidesInBack(), kFalse);
    ASSERT_TRUE(UndoHistory::Undo());
}

TEST_F(AppTest, ANewDocumentsGuideLayersLieWhereItsGuidePrefsSay)
{
    for (bool16 inBack : {kTrue, kFalse}) {
        {
            TransactionScope change("application guides", UndoMode::kRegular);
            AppPrefs<IGuidePrefs>()->SetInBack(inBack);
        }
        // The document has to be created after the scope has closed, because it takes over the
        // application's flag at creation and lays its guide layers accordingly.
        TestDocument doc;
        EXPECT_EQ(doc.Prefs<IGuidePrefs>()->GetInBack(), inBack);
        EXPECT_EQ(InterfacePtr<ILayerList>(doc.Ref())->GetGuidesInBack(), inBack);
        // The result is not asserted: in the kFalse pass the application already holds that value,
        // so there may be no step to take back.
        UndoHistory::Undo();
    }
}

} // namespace
