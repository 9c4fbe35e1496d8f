// The snap-to, frame edge, auto text frame and transform panel families and the forwarder of
// the show-layout-grid flag: their commands' targets, undo and announcements.

#include "app/resources/FormatsClassIDs.h"
#include "app/resources/PrefsClassIDs.h"
#include "host/data/IBoolData.h"
#include "host/data/ITargetRefData.h"
#include "host/document/IWorkspaceNode.h"
#include "host/om/IObjectModel.h"
#include "module/interfaces/IAutoTextFramePrefs.h"
#include "module/interfaces/IFrameEdgePrefs.h"
#include "module/interfaces/ISnapToPrefs.h"
#include "module/interfaces/ITransformPanelPrefs.h"
#include "module/interfaces/cmddata/IAutoTextFramePrefsCmdData.h"
#include "module/interfaces/cmddata/IFrameEdgePrefsCmdData.h"
#include "module/interfaces/cmddata/ISnapToPrefsCmdData.h"
#include "module/interfaces/cmddata/ITransformPanelPrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "tests/module/prefs/PrefsTestSupport.h"

#include <functional>

using namespace PrefsTesting;

namespace {

// Document tests attach observers here as well, because a change to the application's preferences
// is heard only on the application's workspace and not on a document's.
UIDRef AppWorkspace()
{
    return GetExecutionContextSession()->GetWorkspaceRef();
}

TEST_F(AppTest, ANewSnapCommandSnapsToTheGridWithoutAnUndoStep)
{
    TestDocument doc;
    auto snap = doc.Prefs<ISnapToPrefs>();
    RecordingObserver heard(doc.Workspace(), ISnapToPrefs::kIID);
    // The command is given the document as its target. The zone is handed back just as the fresh
    // command data holds it, so the 6.0 expected below is the command's own starting value.
    ASSERT_EQ(RunFilled(kSetSnapToPrefsCmdBoss,
                  [&](ICommand& cmd) {
                      auto& data = DataOn<ISnapToPrefsCmdData>(cmd);
                      data.Set(doc.Ref(), kTrue, kTrue, *data.GetSnapZone());
                  }),
        kNoError);
    EXPECT_EQ(snap->GetSnapToGuides(), kTrue);
    EXPECT_EQ(snap->GetSnapToGrid(), kTrue);
    EXPECT_EQ(snap->GetSnapZone(), 6.0);
    // The change leaves no undo step, yet the document still counts as modified and is announced
    // once under the command's class.
    EXPECT_FALSE(UndoHistory::CanUndo());
    EXPECT_TRUE(doc.DataBase()->IsModified());
    EXPECT_EQ(heard.Changes(), std::vector<ClassID>{kSetSnapToPrefsCmdBoss});

    // Saved but never undone: a change marks the document, an equal value does not.
    for (auto [zone, marks] : {std::pair{6.0 + 1e-9, false}, std::pair{7.0, true}}) {
        // The flag is cleared in each round because the command above and the round before may
        // have set it. The order of the two values matters: 6.0 + 1e-9 has to meet the stored 6.0,
        // which it equals within tolerance, before 7.0 replaces it.
        doc.DataBase()->SetModified(false);
        snap->SetSnapZone(zone);
        EXPECT_EQ(doc.DataBase()->IsModified(), marks) << zone;
    }
    // Guides are on at this point, so this is a real change; the missing undo step is not due to
    // an equal value.
    EXPECT_FALSE(RecordsUndoStep([&] { snap->SetSnapToGuides(kFalse); }));
    EXPECT_EQ(snap->GetSnapToGuides(), kFalse);
}

TEST_F(AppTest, AnInvalidTargetChangesAndAnnouncesTheApplicationsPreferences)
{
    TestDocument doc;
    // One preference family: how to run its command without a target, how to read the
    // application's value so that kFalse means the change arrived, and how to put it back.
    struct Case {
        const char* what;
        VokIID protocol;
        ClassID change;
        std::function<ErrorCode()> run;
        std::function<bool16()> appValue;
        // The ASSERT in one restorer needs a function that returns void. A failure there leaves
        // only that lambda, and the loop goes on.
        std::function<void()> restore;
    };
    // Both rows end in kFalse by different ways. The frame edge flag is switched off and read as
    // it is; the unfilled text frame command switches its flag on, and the reader negates it.
    const Case cases[] = {
        {"frame edges", IFrameEdgePrefs::kIID, kSetFrameEdgePrefsCmdBoss,
            [] {
                return RunFilled(kSetFrameEdgePrefsCmdBoss,
                    [](ICommand& cmd) { DataOn<IFrameEdgePrefsCmdData>(cmd).Set({}, kFalse); });
            },
            [] { return AppPrefs<IFrameEdgePrefs>()->GetShowFrameEdges(); },
            [] { AppPrefs<IFrameEdgePrefs>()->SetShowFrameEdges(kTrue); }},
        {"auto text frame", IAutoTextFramePrefs::kIID, kSetAutoTextFramePrefsCmdBoss,
            [] { return RunCommand(kSetAutoTextFramePrefsCmdBoss, [](ICommand&) {}); },
            [] { return bool16(!AppPrefs<IAutoTextFramePrefs>()->GetMasterTextFrame()); },
            [] { ASSERT_TRUE(UndoHistory::Undo()); }},
    };
    for (const Case& c : cases) {
        // Both observers are made anew for each row, so their lists hold only what this row's
        // command announced.
        RecordingObserver appHeard(AppWorkspace(), c.protocol);
        RecordingObserver docHeard(doc.Workspace(), c.protocol);
        ASSERT_EQ(c.run(), kNoError) << c.what;
        EXPECT_EQ(c.appValue(), kFalse) << c.what;
        EXPECT_EQ(appHeard.Changes(), std::vector<ClassID>{c.change}) << c.what;
        EXPECT_TRUE(docHeard.fHeard.empty()) << c.what;
        // The value is put back inside the loop, after the checks. The text frame row relies on
        // Undo, which takes back the latest step, so no other undoable change may come between its
        // command and this call.
        c.restore();
    }
    // Checked after both rows: the document keeps its own values, frame edges shown and no master
    // text frame, whatever happened to the application's.
    EXPECT_EQ(doc.Prefs<IFrameEdgePrefs>()->GetShowFrameEdges(), kTrue);
    EXPECT_EQ(doc.Prefs<IAutoTextFramePrefs>()->GetMasterTextFrame(), kFalse);
}

TEST_F(AppTest, TheAutoTextFrameCommandMayNameAPreferencesObjectAndStillAnnounceOnTheApplication)
{
    TestDocument doc;
    RecordingObserver appHeard(AppWorkspace(), IAutoTextFramePrefs::kIID);
    ASSERT_EQ(RunCommand(kSetAutoTextFramePrefsCmdBoss,
                  [&](ICommand& cmd) {
                      // The target reference decides whose preferences change, here the
                      // document's. The empty reference in the command's own data does not turn
                      // the change to the application, but the announcement is still made there.
                      DataOn<ITargetRefData>(cmd).Set(doc.Workspace());
                      DataOn<IAutoTextFramePrefsCmdData>(cmd).Set({}, kTrue);
                  }),
        kNoError);
    EXPECT_EQ(doc.Prefs<IAutoTextFramePrefs>()->GetMasterTextFrame(), kTrue);
    EXPECT_EQ(AppPrefs<IAutoTextFramePrefs>()->GetMasterTextFrame(), kFalse);
    EXPECT_EQ(appHeard.Changes(), std::vector<ClassID>{kSetAutoTextFramePrefsCmdBoss});
    EXPECT_EQ(UndoHistory::GetUndoName(), VokString("Set Frame Edge Prefs"));
    // The document's flag is already kTrue, so this covers setting an equal value, which must not
    // leave an undo step.
    EXPECT_FALSE(RecordsUndoStep([&] { doc.Prefs<IAutoTextFramePrefs>()->SetMasterTextFrame(kTrue); }));
}

TEST_F(AppTest, TheForwardersAnswerAndChangeTheApplicationsValues)
{
    // The application's workspace class whose settings are the application's.
    const ClassID kForwardingBoss = kForwardedPrefsWorkspaceBoss;
    TestDocument doc;
    // The forwarding object is created in the document's database, yet it must answer for the
    // application. Where the object is stored has no say in whose values it reads or writes.
    const UID fwd = doc.DataBase()->NewObject(kForwardingBoss);
    InterfacePtr<IAutoTextFramePrefs> text(doc.DataBase(), fwd);
    InterfacePtr<IBoolData> layoutGrid(doc.DataBase(), fwd, IID_ISHOWLAYOUTGRIDDATA);
    ASSERT_TRUE(text && layoutGrid);
    auto appLayoutGrid = AppPrefs<IBoolData>(IID_ISHOWLAYOUTGRIDDATA);

    // Both directions are tried: a value written through the forwarder is read at the application,
    // then one written at the application is read through the forwarder. The document's own flag
    // stays kFalse, and the last write leaves the application's flag off again.
    layoutGrid->Set(kTrue);
    EXPECT_EQ(appLayoutGrid->Get(), kTrue);
    EXPECT_EQ(doc.Prefs<IBoolData>(IID_ISHOWLAYOUTGRIDDATA)->Get(), kFalse);
    appLayoutGrid->Set(kFalse);
    EXPECT_EQ(layoutGrid->Get(), kFalse);
    {
        // The setter runs inside a regular transaction so that there is a step to undo. The braces
        // end the transaction before Undo is called, and undoing also returns the application's
        // flag to kFalse.
        TransactionScope change("through the forwarder", UndoMode::kRegular);
        text->SetMasterTextFrame(kTrue);
    }
    EXPECT_EQ(AppPrefs<IAutoTextFramePrefs>()->GetMasterTextFrame(), kTrue);
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(text->GetMasterTextFrame(), kFalse);
}

TEST_F(AppTest, TheTransformPanelCommandAppliesAndAnnouncesEachValueItWasGiven)
{
    auto panel = AppPrefs<ITransformPanelPrefs>();
    using Transform::Space;
    // One command and the whole state of the panel expected after it. Options 1 and 2 default to
    // kTrue, so only the row that switches them off has to state them.
    struct Case {
        const char* what;
        std::function<void(ITransformPanelPrefsCmdData&)> fill;
        std::vector<ClassID> heard;
        Space kind;
        int32 mode;
        bool16 option3;
        bool16 option4;
        bool16 option1 = kTrue;
        bool16 option2 = kTrue;
    };
    // The rows build on each other, since nothing is reset between them: the mode 1 set by the
    // third row is still expected in the fourth. An announcement follows from a value being given,
    // not from a difference: mode 2 leaves the stored 0 and is announced all the same.
    const Case cases[] = {
        {"nothing set", [](ITransformPanelPrefsCmdData&) {}, {}, Space::kPasteboard, 0, kFalse, kTrue},
        {"display mode 2 keeps it", [](ITransformPanelPrefsCmdData& d) { d.SetDisplayMode(2); },
            {kTransformPanelDisplayModeChange}, Space::kPasteboard, 0, kFalse, kTrue},
        {"display mode 5", [](ITransformPanelPrefsCmdData& d) { d.SetDisplayMode(5); },
            {kTransformPanelDisplayModeChange}, Space::kPasteboard, 1, kFalse, kTrue},
        {"same kind, other matrix",
            [](ITransformPanelPrefsCmdData& d) {
                // The kind is the one already stored and only the matrix differs. The change is
                // announced, but the matrix is not kept: after every row the panel is expected to
                // hold a default-built one.
                d.SetCoordinateSpace({Space::kPasteboard, VokMatrix{2, 0, 0, 2, 0, 0}});
            },
            {kTransformPanelCoordinateSpaceChange}, Space::kPasteboard, 1, kFalse, kTrue},
        {"spread space and mode 0",
            [](ITransformPanelPrefsCmdData& d) {
                // The setters run in the reverse of the expected announcements here and in the two
                // rows below. The order heard is therefore the command's own, not that in which
                // its data was filled.
                d.SetDisplayMode(0);
                d.SetCoordinateSpace({Space::kSpread, {}});
            },
            {kTransformPanelCoordinateSpaceChange, kTransformPanelDisplayModeChange}, Space::kSpread, 0,
            kFalse, kTrue},
        {"options 3 and 4",
            [](ITransformPanelPrefsCmdData& d) {
                d.SetOption4(kFalse);
                d.SetOption3(kTrue);
            },
            {kTransformPanelOption3Change, kTransformPanelOption4Change}, Space::kSpread, 0, kTrue, kFalse},
        {"options 1 and 2",
            [](ITransformPanelPrefsCmdData& d) {
                d.SetOption2(kFalse);
                d.SetOption1(kFalse);
            },
            {kTransformPanelOption1Change, kTransformPanelOption2Change}, Space::kSpread, 0, kTrue, kFalse,
            kFalse, kFalse},
    };
    for (const Case& c : cases) {
        RecordingObserver heard(AppWorkspace(), ITransformPanelPrefs::kIID);
        // Each row gets a new command, so values given in an earlier row are not given again.
        ASSERT_EQ(RunCommand(kSetTransformPanelPrefsCmdBoss,
                      [&](ICommand& cmd) { c.fill(DataOn<ITransformPanelPrefsCmdData>(cmd)); }),
            kNoError)
            << c.what;
        EXPECT_EQ(heard.Changes(), c.heard) << c.what;
        EXPECT_EQ(panel->GetCoordinateSpace().kind, c.kind) << c.what;
        EXPECT_EQ(panel->GetCoordinateSpace().matrix, VokMatrix{}) << c.what;
        EXPECT_EQ(panel->GetDisplayMode(), c.mode) << c.what;
        EXPECT_EQ(panel->GetOption3(), c.option3) << c.what;
        EXPECT_EQ(panel->GetOption4(), c.option4) << c.what;
        EXPECT_EQ(panel->GetOption1(), c.option1) << c.what;
        EXPECT_EQ(panel->GetOption2(), c.option2) << c.what;
        EXPECT_FALSE(UndoHistory::CanUndo()) << c.what;
    }
    // These are the application's preferences, which other tests share, so the starting values are
    // put back by hand. The display mode needs no line, as the spread space row has already
    // returned it to 0.
    panel->SetCoordinateSpace({Space::kPasteboard, {}});
    panel->SetOption3(kFalse);
    panel->SetOption4(kTrue);
    panel->SetOption1(kTrue);
    panel->SetOption2(kTrue);
}

} // namespace
