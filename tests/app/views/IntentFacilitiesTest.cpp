// The host's view preferences, preview mode and colour edits: what they change, what they
// refuse, and that a refusal changes nothing.

#include "app/resources/DocumentClassIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/ITargetRefData.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/session/ISession.h"
#include "host/swatches/ISwatchColors.h"
#include "host/swatches/ISwatchPaint.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/IViewPrefs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Components = std::vector<VokReal>;

class IntentFacilitiesTest : public AppTest {
protected:
    // A refused command can leave the global error code set, which would otherwise carry over into
    // the next test.
    void TearDown() override
    {
        ErrorUtils::VokClearGlobalErrorCode();
        AppTest::TearDown();
    }
    // View preferences and swatches both hang off the document's workspace, which is reached
    // through the document node.
    UIDRef Workspace() const
    {
        return InterfacePtr<IDocumentNode>(fDoc.DataBase(), fDoc.Document())->GetWorkspaceRef();
    }
    UIDRef Document() const { return {fDoc.DataBase(), fDoc.Document()}; }
    InterfacePtr<IWorkspaceSwatchData> Swatches() const
    {
        return InterfacePtr<IWorkspaceSwatchData>(Workspace(), IWorkspaceSwatchData::kIID);
    }
    // The index is a position in the document's swatch list, so tests that rely on one should
    // check the swatch's name as well.
    UIDRef SwatchAt(int32 index) const { return Swatches()->GetSwatchRefAt(index); }

    SpreadFixture fDoc;
};

TEST_F(IntentFacilitiesTest, TheViewCommandChangesOnlyTheValuesItIsGivenInOneUndoStep)
{
    InterfacePtr<ILayoutViewPrefs> prefs(Workspace(), ILayoutViewPrefs::kIID);
    const ILayoutViewPrefs::Values before = prefs->GetValues();
    ASSERT_EQ(RunCommand(kSetViewPrefsCmdBoss,
                  [&](ICommand& cmd) {
                      // kInvalidClass leaves a unit alone and -1 leaves an increment alone. Only
                      // the horizontal unit, the stroke unit and the horizontal increment are
                      // given here.
                      CmdUtils::DataOf<IViewPrefsCmdData>(&cmd)->Set(Document(), kPixelsUnitBoss,
                          kInvalidClass, kInvalidClass, kInvalidClass, kInvalidClass, kMillimetresUnitBoss,
                          36, -1, -1, -1);
                  }),
        kNoError);
    // Starting from the old values means that a change to any preference not named below fails the
    // comparison.
    ILayoutViewPrefs::Values expected = before;
    expected.horizontalUnit = kPixelsUnitBoss;
    expected.strokeUnit = kMillimetresUnitBoss;
    expected.horizontalIncrement = 36;
    EXPECT_EQ(prefs->GetValues(), expected);
    // The application's stay as they were.
    InterfacePtr<ILayoutViewPrefs> app(
        GetExecutionContextSession()->GetWorkspaceRef(), ILayoutViewPrefs::kIID);
    EXPECT_EQ(app->GetHorizontalUnit(), kPointsUnitBoss);
    // One undo must bring back all three values, which shows that the command recorded a single
    // step.
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(prefs->GetValues(), before);
}

TEST_F(IntentFacilitiesTest, ARefusedViewOrPreviewCommandChangesNothing)
{
    // Each entry breaks one thing: an increment of 0, which unlike -1 does not mean "leave alone";
    // a preview mode of 5, which is not accepted; and a valid mode with no target document set.
    const std::function<ErrorCode()> refused[] = {
        [&] {
            return RunCommand(kSetViewPrefsCmdBoss, [&](ICommand& cmd) {
                CmdUtils::DataOf<IViewPrefsCmdData>(&cmd)->Set(Document(), kInvalidClass, kInvalidClass,
                    kInvalidClass, kInvalidClass, kInvalidClass, kInvalidClass, 0, -1, -1, -1);
            });
        },
        [&] {
            return RunCommand(kSetPreviewModeCmdBoss, [&](ICommand& cmd) {
                CmdUtils::DataOf<IPreviewModeCmdData>(&cmd)->SetMode(5);
                CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(Document());
            });
        },
        [&] {
            return RunCommand(kSetPreviewModeCmdBoss, [&](ICommand& cmd) {
                CmdUtils::DataOf<IPreviewModeCmdData>(&cmd)->SetMode(IPreviewModePrefs::kScreenPreview);
            });
        },
    };
    // Comparing the stored bytes of the whole database catches a change anywhere in the document,
    // not just in the preferences a command deals with.
    const DocumentBytes before = StoredBytes(*fDoc.DataBase());
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        // Cleared for each entry so that one refusal's error is not still set when the next
        // command runs.
        ErrorUtils::VokClearGlobalErrorCode();
        EXPECT_EQ(refused[i](), kGenericFailure) << i;
        EXPECT_EQ(StoredBytes(*fDoc.DataBase()), before) << i;
    }
    // A refused command must not leave an empty step behind either.
    EXPECT_FALSE(UndoHistory::CanUndo());
}

TEST_F(IntentFacilitiesTest, AColourKeepsItsPaintInStepAndALockedOrMisfitEditIsRefusedWhole)
{
    InterfacePtr<IColorEditUtils> edits = QueryUtils<IColorEditUtils>();
    const UIDRef blue = SwatchAt(4);
    const UIDRef black(fDoc.DataBase(), Swatches()->GetIntentSwatchUID());
    InterfacePtr<ISwatchPaint> paint(blue, ISwatchPaint::kIID);
    // Pins down what index 4 refers to, so a different default swatch order stops the test here
    // rather than confusing the checks below.
    ASSERT_EQ(paint->GetName(), VokString("Blue"));
    const DocumentBytes before = StoredBytes(*fDoc.DataBase());

    // Refusals come before any swatch of the list changes.
    EXPECT_EQ(edits->SetColorModel(
                  UIDList(fDoc.DataBase(), {blue.GetUID(), black.GetUID()}), SwatchColor::kRGBModel),
        SwatchColor::kSwatchLockedError);
    // Three components do not fit blue's current model. The same number is accepted once the
    // swatch has been switched to RGB.
    EXPECT_EQ(edits->SetColorComponents(UIDList(blue), Components{0, 0, 1}), SwatchColor::kBadColorError);
    EXPECT_EQ(edits->SetColorModel(UIDList(blue), 7), SwatchColor::kBadColorError);
    // These refusals are reported through the return value alone and do not set the global error
    // code.
    EXPECT_EQ(ErrorUtils::VokGetGlobalErrorCode(), kNoError);
    EXPECT_EQ(StoredBytes(*fDoc.DataBase()), before);

    // The accepted edits run inside this undo sequence, so it has to stay in scope until the last
    // of them.
    CmdUtils::AutoUndoSequencePtr editing(fDoc.DataBase());
    ASSERT_EQ(edits->SetColorModel(UIDList(blue), SwatchColor::kRGBModel), kNoError);
    InterfacePtr<ISwatchColorData> color(blue, ISwatchColorData::kIID);
    EXPECT_EQ(color->GetComponents().size(), 3u);
    ASSERT_EQ(edits->SetColorComponents(UIDList(blue), Components{0.2, 0.4, 0.6}), kNoError);
    // The paint was fetched before the edits, so this also shows that it follows the colour data
    // without being fetched again.
    EXPECT_EQ(paint->GetRGB(), (RGBColor{0.2, 0.4, 0.6}));
    ASSERT_EQ(edits->SetColorModel(UIDList(blue), SwatchColor::kCMYKModel), kNoError);
    const RGBColor back = paint->GetRGB();
    // The colour has gone from RGB to CMYK and back by floating-point arithmetic, so it is
    // compared within a tolerance, whereas the values set directly in RGB were compared exactly.
    EXPECT_NEAR(back.red, 0.2, 1e-9);
    EXPECT_NEAR(back.green, 0.4, 1e-9);
    EXPECT_NEAR(back.blue, 0.6, 1e-9);
}

} // namespace
