// The setting commands: which preferences they change, their undo, their announcements, and
// the commands whose empty change or whose every change adds no undo step.

#include "host/base/ErrorUtils.h"
#include "host/data/IBoolData.h"
#include "host/data/IPointValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/document/IWorkspaceNode.h"
#include "host/subject/ISubject.h"
#include "host/swatches/ISwatchList.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IPageLayoutPrefs.h"
#include "module/interfaces/IPasteboardColorsData.h"
#include "module/interfaces/IPasteboardPrefs.h"
#include "module/interfaces/IZeroPointPrefs.h"
#include "module/interfaces/cmddata/IColumnPrefsCmdData.h"
#include "module/interfaces/cmddata/IMarginPrefsCmdData.h"
#include "module/interfaces/cmddata/IPageLayoutPrefsCmdData.h"
#include "module/interfaces/cmddata/IZeroPointPrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "tests/module/prefs/PrefsTestSupport.h"

#include <functional>
#include <vector>

using namespace PrefsTesting;

namespace {

// Runs the commands that set margins, columns, page layout, pasteboard and zero point, on a
// document and on the application, and checks the stored values, the undo steps and the
// announcements. Small helpers fill one command's data and run it, with an empty target standing
// for the application. A document's reference goes in as the target, but the result is read from
// that document's workspace, where its preferences live. The undo history and the application's
// preferences are shared between tests, so steps are undone or cleared where they could disturb
// what follows.
VokRect MarginsOf(const IMarginPrefs& p)
{
    VokRect r;
    p.GetMargins(&r.left, &r.top, &r.right, &r.bottom);
    return r;
}

// The application's preferences live on the session's workspace. Commands are given an empty
// reference to reach them; this one is for reading the result and for listening.
UIDRef AppWorkspace()
{
    return GetExecutionContextSession()->GetWorkspaceRef();
}

// A colour index of -1 leaves the colour as it is; other values are places in the target's swatch
// list.
ErrorCode SetMargins(const UIDRef& target, const VokRect& m, bool16 equal, int32 colorIndex = -1)
{
    return RunFilled(kSetMarginPrefsCmdBoss, [&](ICommand& cmd) {
        auto& data = DataOn<IMarginPrefsCmdData>(cmd);
        data.Set(target, m.left, m.top, m.right, m.bottom, colorIndex);
        // The flag travels as the data's shown value. When it is true the command stores the top
        // margin on every side.
        data.SetShown(equal);
    });
}

// By default neither the colour nor the guide lock is changed: -1 stands for no new colour and
// kBool16Unchanged for no new lock.
ErrorCode SetColumns(const UIDRef& target, int32 count, VokReal gutter, int32 direction,
    int32 colorIndex = -1, bool16 locked = kBool16Unchanged)
{
    return RunFilled(kSetColumnPrefsCmdBoss, [&](ICommand& cmd) {
        DataOn<IColumnPrefsCmdData>(cmd).Set(target, count, gutter, direction, colorIndex, locked);
    });
}

/// The reshuffle switch is saved but not undone: a test that sets it on the application puts
/// it back, so that the documents of later tests start as the application's defaults say.
class KeepAppReshuffle {
public:
    KeepAppReshuffle()
        : fWas(AppPrefs<IPageLayoutPrefs>()->GetReshuffleSpreads())
    {
    }
    // Runs also when a failed ASSERT leaves the test early, so the switch is put back in that case
    // too.
    ~KeepAppReshuffle() { AppPrefs<IPageLayoutPrefs>()->SetReshuffleSpreads(fWas); }
    // A copy would write the old value back a second time, at the end of its own life.
    KeepAppReshuffle(const KeepAppReshuffle&) = delete;
    KeepAppReshuffle& operator=(const KeepAppReshuffle&) = delete;

private:
    bool16 fWas;
};

// The last value sent is kFalse whatever the caller asks for, so tests that run this on the
// application hold a KeepAppReshuffle.
ErrorCode SetPageLayout(const UIDRef& target, bool16 allow)
{
    return RunFilled(kSetPageLayoutPrefsCmdBoss,
        [&](ICommand& cmd) { DataOn<IPageLayoutPrefsCmdData>(cmd).Set(target, allow, kFalse); });
}

// The command reads its input from three interfaces: the target, the margins as a point, and the
// slug colour, where -1 asks for no new one.
ErrorCode SetPasteboard(const UIDRef& target, VokPoint margins, int32 slug = -1)
{
    return RunFilled(kSetPasteboardPrefsCmdBoss, [&](ICommand& cmd) {
        DataOn<ITargetRefData>(cmd).Set(target);
        DataOn<IPointValueData>(cmd).Set(margins);
        DataOn<IPasteboardColorsData>(cmd).SetSlugColor(slug);
    });
}

ErrorCode MoveZeroPoint(const UIDRef& target, VokPoint point)
{
    return RunFilled(kSetZeroPointPrefCmdBoss,
        [&](ICommand& cmd) { DataOn<IZeroPointPrefsCmdData>(cmd).Set(target, point, kFalse); });
}

// Takes every command through a document and through the application with the same pair of
// functions: one runs it, the other tells whether a workspace shows the change.
TEST_F(AppTest, EachCommandChangesItsTargetAsOneUndoStep)
{
    KeepAppReshuffle keep;
    TestDocument doc;
    const UIDRef app{};
    struct Case {
        // Serves as the trace text and is also the name that the undo step must carry.
        const char* name;
        bool onDocument;
        // Gets the command's target, a document reference or an empty one, while the check below
        // gets the workspace whose preferences should have changed.
        std::function<ErrorCode(const UIDRef&)> run;
        std::function<bool(const UIDRef& workspace)> changed;
    };
    const Case cases[] = {
        {"Set Page Margins", true,
            [](const UIDRef& t) {
                return SetMargins(t, {10, 20, 30, 40}, kFalse);
            },
            [](const UIDRef& w) {
                return MarginsOf(*InterfacePtr<IMarginPrefs>(w)) == VokRect{10, 20, 30, 40};
            }},
        {"Set Page Margins", false,
            [](const UIDRef& t) {
                return SetMargins(t, {10, 20, 30, 40}, kFalse);
            },
            [](const UIDRef& w) {
                return MarginsOf(*InterfacePtr<IMarginPrefs>(w)) == VokRect{10, 20, 30, 40};
            }},
        {"Set Page Columns", true, [](const UIDRef& t) { return SetColumns(t, 3, 12, 0); },
            [](const UIDRef& w) { return InterfacePtr<IColumnPrefs>(w)->GetColumnCount() == 3; }},
        {"Set Page Columns", false, [](const UIDRef& t) { return SetColumns(t, 3, 12, 0); },
            [](const UIDRef& w) { return InterfacePtr<IColumnPrefs>(w)->GetColumnCount() == 3; }},
        {"Set Page Layout Prefs", true, [](const UIDRef& t) { return SetPageLayout(t, kFalse); },
            [](const UIDRef& w) { return !InterfacePtr<IPageLayoutPrefs>(w)->GetAllowPageShuffle(); }},
        {"Set Page Layout Prefs", false, [](const UIDRef& t) { return SetPageLayout(t, kFalse); },
            [](const UIDRef& w) { return !InterfacePtr<IPageLayoutPrefs>(w)->GetAllowPageShuffle(); }},
        {"Set Pasteboard Prefs", true,
            [](const UIDRef& t) {
                return SetPasteboard(t, {-1, 90});
            },
            [](const UIDRef& w) {
                VokReal v = 0;
                // Only the vertical margin is of interest, so no place is given for the horizontal
                // one.
                InterfacePtr<IPasteboardPrefs>(w)->GetPasteboardMargins(nullptr, &v);
                return v == 90;
            }},
        {"Set Pasteboard Prefs", false,
            [](const UIDRef& t) {
                return SetPasteboard(t, {-1, 90});
            },
            [](const UIDRef& w) {
                VokReal v = 0;
                InterfacePtr<IPasteboardPrefs>(w)->GetPasteboardMargins(nullptr, &v);
                return v == 90;
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.name << (c.onDocument ? " on a document" : " on the application"));
        const UIDRef changed = c.onDocument ? doc.Workspace() : AppWorkspace();
        const UIDRef untouched = c.onDocument ? AppWorkspace() : doc.Workspace();
        ASSERT_EQ(c.run(c.onDocument ? doc.Ref() : app), kNoError);
        EXPECT_TRUE(c.changed(changed));
        // The other workspace is checked with the same function, so a command that wrote to both
        // would fail here.
        EXPECT_FALSE(c.changed(untouched));
        EXPECT_EQ(UndoHistory::GetUndoName(), VokString(c.name));
        ASSERT_TRUE(UndoHistory::Undo());
        // Shows that one undo is enough, and also that the value was not already there before the
        // command ran.
        EXPECT_FALSE(c.changed(changed));
        // Empties the history so that the next row's undo name and undo refer to its own step.
        UndoHistory::Clear();
    }
}

TEST_F(AppTest, TheMarginFlagMakesEverySideTheTopOne)
{
    TestDocument doc;
    auto margins = doc.Prefs<IMarginPrefs>();
    // With the flag on, 10, 20, 30 and 40 become 20 on every side, the second value being the top.
    ASSERT_EQ(SetMargins(doc.Ref(), {10, 20, 30, 40}, kTrue), kNoError);
    EXPECT_EQ(MarginsOf(*margins), (VokRect{20, 20, 20, 20}));
    EXPECT_EQ(margins->GetShown(), kTrue);
    // With the flag off each side keeps its own value. Index 3 is looked up in the document's
    // swatch list.
    ASSERT_EQ(SetMargins(doc.Ref(), {10, 20, 30, 40}, kFalse, 3), kNoError);
    EXPECT_EQ(MarginsOf(*margins), (VokRect{10, 20, 30, 40}));
    EXPECT_EQ(margins->GetShown(), kFalse);
    EXPECT_EQ(
        margins->GetColor().GetUID(), InterfacePtr<ISwatchList>(doc.Workspace())->GetSwatchRefAt(3).GetUID());
    // The colour is kept as a reference to the swatch, and the stored index stays -1 even though
    // the command was given 3.
    EXPECT_EQ(margins->GetColorIndex(), -1);
}

TEST_F(AppTest, ANewMarginCommandSetsTheApplicationTo36PointsAndKeepsItsColour)
{
    auto app = AppPrefs<IMarginPrefs>();
    const UIDRef color = app->GetColor();
    {
        TransactionScope before("before", UndoMode::kRegular);
        // Sets margins other than 36 first, so that the 36 found later can only come from the
        // command's own data.
        app->SetMargins(1, 2, 3, 4);
    }
    // Nothing is filled in, so the command runs with the values that new data starts with.
    ASSERT_EQ(RunCommand(kSetMarginPrefsCmdBoss, [](ICommand&) {}), kNoError);
    EXPECT_EQ(MarginsOf(*app), (VokRect{36, 36, 36, 36}));
    EXPECT_EQ(app->GetShown(), kFalse);
    EXPECT_EQ(app->GetColor(), color);
    // The first undo takes back the command and the second the margins set before it, which leaves
    // the application as the test found it.
    ASSERT_TRUE(UndoHistory::Undo());
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(app->GetShown(), kTrue);
}

TEST_F(AppTest, ACommandMayTargetAPreferencesObjectOfItsOwn)
{
    FreshAppWorkspace preset({0, 0, 1});
    TestDocument doc;
    for (ClassID cls : {kSetMarginPrefsCmdBoss, kSetColumnPrefsCmdBoss}) {
        ASSERT_EQ(RunCommand(cls,
                      [&](ICommand& cmd) {
                          // Both commands are given the margin preferences' reference, the column
                          // command as well. That works because a reference names the workspace
                          // object, on which both kinds of preferences are found.
                          DataOn<ITargetRefData>(cmd).Set(::GetUIDRef(preset.Prefs<IMarginPrefs>().get()));
                          if (cls == kSetColumnPrefsCmdBoss)
                              DataOn<IColumnPrefsCmdData>(cmd).Set({}, 5, 12, 0, -1, kBool16Unchanged);
                          else
                              DataOn<IMarginPrefsCmdData>(cmd).Set({}, 9, 9, 9, 9, -1);
                      }),
            kNoError);
    }
    EXPECT_EQ(MarginsOf(*preset.Prefs<IMarginPrefs>()), (VokRect{9, 9, 9, 9}));
    EXPECT_EQ(preset.Prefs<IColumnPrefs>()->GetColumnCount(), 5);
    EXPECT_EQ(AppPrefs<IColumnPrefs>()->GetColumnCount(), 1);
    // Drops the steps made on the preset, whose workspace ends with this test.
    UndoHistory::Clear();
}

TEST_F(AppTest, AColumnCountBelowOneIsRefused)
{
    TestDocument doc;
    // Zero is the nearest count below the smallest valid one. The gutter of 20 sent along must not
    // be stored either: it stays 12 and no undo step appears.
    for (int32 count : {0, -1}) {
        EXPECT_EQ(SetColumns(doc.Ref(), count, 20, 1), kGenericFailure);
        auto columns = doc.Prefs<IColumnPrefs>();
        EXPECT_EQ(columns->GetColumnCount(), 1);
        EXPECT_EQ(columns->GetGutter(), 12);
        EXPECT_FALSE(UndoHistory::CanUndo());
    }
}

TEST_F(AppTest, AnEmptyColumnChangeIsNotUndoableYetAppliesTheLockAndIsAnnounced)
{
    TestDocument doc;
    RecordingObserver listener(doc.Workspace(), IColumnPrefs::kIID);
    auto columns = doc.Prefs<IColumnPrefs>();
    ASSERT_EQ(columns->GetGuidesLocked(), kTrue);
    // The place of the present colour in the swatch list, so that naming it explicitly can be
    // tried as a change that changes nothing.
    const int32 current
        = InterfacePtr<ISwatchList>(doc.Workspace())->FindSwatch(columns->GetColor().GetUID());
    for (int32 colorIndex : {-1, current}) {
        // The count and direction are the present ones, and the gutter differs from 12 by only
        // 1e-9, which counts as equal. The lock is the one thing that differs, and it does not
        // make the command undoable.
        ASSERT_EQ(SetColumns(doc.Ref(), 1, 12 + 1e-9, 0, colorIndex, kFalse), kNoError);
        EXPECT_FALSE(UndoHistory::CanUndo());
    }
    EXPECT_EQ(columns->GetGuidesLocked(), kFalse);
    // Each of the two passes is announced once, although neither added an undo step.
    EXPECT_EQ(listener.Changes(), (std::vector<ClassID>{kSetColumnPrefsCmdBoss, kSetColumnPrefsCmdBoss}));

    // The same columns with a different colour do count as a change, so this run can be undone.
    ASSERT_EQ(SetColumns(doc.Ref(), 1, 12, 0, 3), kNoError);
    EXPECT_TRUE(UndoHistory::CanUndo());
    EXPECT_EQ(columns->GetColorIndex(), -1);
    EXPECT_EQ(
        columns->GetColor().GetUID(), InterfacePtr<ISwatchList>(doc.Workspace())->GetSwatchRefAt(3).GetUID());
}

TEST_F(AppTest, ZeroPointCommandsAddNoUndoStepAndTargetAsTheySay)
{
    TestDocument doc;
    auto zero = doc.Prefs<IZeroPointPrefs>();
    ASSERT_EQ(MoveZeroPoint(doc.Ref(), {10, 20}), kNoError);
    EXPECT_EQ(zero->GetZeroPoint(), (VokPoint{10, 20}));
    ASSERT_EQ(RunFilled(kSetZeroPointLockPrefCmdBoss,
                  [&](ICommand& cmd) { DataOn<IZeroPointPrefsCmdData>(cmd).Set(doc.Ref(), {}, kTrue); }),
        kNoError);
    EXPECT_EQ(zero->GetZeroPointLocked(), kTrue);
    // Moving the zero point and locking it have both taken effect by now, yet there is nothing to
    // undo.
    EXPECT_FALSE(UndoHistory::CanUndo());

    // Move targets the session for an invalid target; lock keeps the reference as given.
    const UIDRef invalid{doc.DataBase(), kInvalidUID};
    for (auto [cls, expected] :
        {std::pair{kSetZeroPointPrefCmdBoss, UIDRef{}}, std::pair{kSetZeroPointLockPrefCmdBoss, invalid}}) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
        DataOn<IZeroPointPrefsCmdData>(*cmd).Set(invalid, {}, kFalse);
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kNoError);
        // The target is read after processing: the move command has replaced it with an empty
        // reference, while the lock command still holds the one it was given.
        EXPECT_EQ(cmd->GetTarget(), expected);
    }
    EXPECT_EQ(AppPrefs<IZeroPointPrefs>()->GetZeroPoint(), VokPoint{});
}

// Listens on both workspaces at once and expects each command to be heard once on the one it
// changed and not at all on the other.
TEST_F(AppTest, CommandsAnnounceOnTheWorkspaceTheyChanged)
{
    KeepAppReshuffle keep;
    TestDocument doc;
    struct Case {
        // The class a listener hears as the change is the command's own.
        ClassID change;
        VokIID protocol;
        std::function<ErrorCode(const UIDRef&)> run;
    };
    const Case cases[] = {
        {kSetMarginPrefsCmdBoss, IMarginPrefs::kIID,
            [](const UIDRef& t) {
                return SetMargins(t, {1, 1, 1, 1}, kFalse);
            }},
        {kSetColumnPrefsCmdBoss, IColumnPrefs::kIID, [](const UIDRef& t) { return SetColumns(t, 2, 12, 0); }},
        {kSetPageLayoutPrefsCmdBoss, IPageLayoutPrefs::kIID,
            [](const UIDRef& t) { return SetPageLayout(t, kFalse); }},
        {kSetPasteboardPrefsCmdBoss, IPasteboardPrefs::kIID,
            [](const UIDRef& t) {
                return SetPasteboard(t, {-1, 72});
            }},
        {kSetZeroPointPrefCmdBoss, IZeroPointPrefs::kIID,
            [](const UIDRef& t) { return MoveZeroPoint(t, {}); }},
    };
    for (const Case& c : cases) {
        for (bool onDocument : {true, false}) {
            // New observers are made for every run, so their lists start empty and one entry means
            // one announcement.
            RecordingObserver docListener(doc.Workspace(), c.protocol);
            RecordingObserver appListener(AppWorkspace(), c.protocol);
            ASSERT_EQ(c.run(onDocument ? doc.Ref() : UIDRef{}), kNoError);
            const std::vector<ClassID> once{c.change};
            EXPECT_EQ(docListener.Changes(), onDocument ? once : std::vector<ClassID>{}) << c.change.Get();
            EXPECT_EQ(appListener.Changes(), onDocument ? std::vector<ClassID>{} : once) << c.change.Get();
        }
        // Undoes until nothing is left, so the next row starts from the original preferences. The
        // zero point commands add no steps, so for them the loop ends at once.
        while (UndoHistory::Undo()) { }
    }
}

TEST_F(AppTest, PasteboardColoursOutsideTheListChangeNothing)
{
    TestDocument doc;
    auto pasteboard = doc.Prefs<IPasteboardPrefs>();
    const UIDRef slug = pasteboard->GetSlugColor();
    // Index 400 lies outside the swatch list. The command still succeeds and the slug colour stays
    // as it was.
    ASSERT_EQ(SetPasteboard(doc.Ref(), {-1, 72}, 400), kNoError);
    EXPECT_EQ(pasteboard->GetSlugColor(), slug);
    // The setter itself is tried with the workspace's own UID, which is a real object but not a
    // swatch, and it keeps the old colour too.
    pasteboard->SetSlugColor(doc.Workspace().GetUID());
    EXPECT_EQ(pasteboard->GetSlugColor(), slug);
    // An index inside the list is taken, which shows that the colour stayed the same above because
    // of the values given.
    ASSERT_EQ(SetPasteboard(doc.Ref(), {-1, 72}, 4), kNoError);
    EXPECT_EQ(pasteboard->GetSlugColor(), InterfacePtr<ISwatchList>(doc.Workspace())->GetSwatchRefAt(4));
}

} // namespace
