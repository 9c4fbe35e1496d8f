// A document's colour environment follows its intent: units, preview mode, the colour model and
// names of its swatches, the context's colour values, and the preflight profile.

#include "app/document/CreateDocument.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/layout/ISelection.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/preflight/IPreflight.h"
#include "host/prefs/Preferences.h"
#include "host/session/ISession.h"
#include "host/subject/ISubject.h"
#include "host/swatches/ISwatchColors.h"
#include "host/swatches/ISwatchPaint.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/IViewPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/PageSetupCommand.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Components = std::vector<VokReal>;

// Each test makes one document with a given intent, then reads its settings through the document's
// workspace. The fixture owns that document, but the CMYK toggle belongs to the application and
// outlives it, so the toggle is brought to its print state both before and after a test.
class IntentFittingTest : public AppTest {
protected:
    // Documents of other intents made by earlier tests may have left the toggle off.
    void SetUp() override
    {
        AppTest::SetUp();
        PrintToggle();
    }
    void TearDown() override
    {
        // fDoc is null when a test made no document or creation failed. Otherwise the observer on
        // the document's root is detached from both of its protocols while the database is still
        // alive.
        if (fDoc) {
            InterfacePtr<ISubject> subject(fDoc.get(), fDoc->GetRootUID());
            InterfacePtr<IObserver> observer(fDoc.get(), fDoc->GetRootUID(), IID_IDELETESPREADOBSERVER);
            subject->DetachObserver(observer.get(), ISpreadList::kIID);
            subject->DetachObserver(observer.get(), IDocMasterSpreads::kIID);
            // The undo history is shared and may hold steps for this database, so it must drop
            // them before fDoc is destroyed along with the fixture.
            UndoHistory::ForgetDataBase(fDoc.get());
        }
        PrintToggle();
        ErrorUtils::VokClearGlobalErrorCode();
        AppTest::TearDown();
    }
    /// The context's toggle is the application's: set it as a print document wants it.
    static void PrintToggle()
    {
        // Toggle flips the state and cannot set it, so the state is read first. That makes a
        // repeated call harmless.
        if (Toggles()->GetState(IContextToggleState::kShowCMYKValuesToggle) == 0)
            Toggles()->Toggle(IContextToggleState::kShowCMYKValuesToggle);
    }

    void Create(int32 intent)
    {
        NewDocOptionValues options;
        options.intent = intent;
        fDoc = CreateDocument(options);
        // A failed ASSERT returns from Create only; the calling test carries on.
        ASSERT_TRUE(fDoc);
        // Clearing the history here lets a test count only the undo steps of its own changes.
        UndoHistory::Clear();
    }
    UIDRef Workspace() const
    {
        return InterfacePtr<IDocumentNode>(QueryDocumentNode(fDoc.get()))->GetWorkspaceRef();
    }
    template <class T> InterfacePtr<T> OnWorkspace() const { return InterfacePtr<T>(Workspace(), T::kIID); }
    static InterfacePtr<IContextToggleState> Toggles()
    {
        InterfacePtr<IActiveContext> context(GetExecutionContextSession(), IActiveContext::kIID);
        InterfacePtr<IVokUnknown> manager(context->QueryContextInterface(ISelectionManager::kIID));
        // The toggle hangs on the selection manager of the session's active context, not on a
        // document, which is why it carries over between tests.
        return InterfacePtr<IContextToggleState>(manager.get(), IContextToggleState::kIID);
    }
    /// The swatch of the workspace that has the name.
    UIDRef Swatch(const std::string& name) const
    {
        // Searches in list order and returns the first match. With no match the result is an empty
        // reference whose database is null, which a test can check before using the swatch.
        InterfacePtr<IWorkspaceSwatchData> swatches = OnWorkspace<IWorkspaceSwatchData>();
        for (int32 i = 0; i < swatches->CountSwatches(); ++i)
            if (InterfacePtr<ISwatchPaint>(swatches->GetSwatchRefAt(i), ISwatchPaint::kIID)
                    ->GetName()
                    .GetText()
                == name)
                return swatches->GetSwatchRefAt(i);
        return {};
    }
    static InterfacePtr<ISwatchColorData> ColorOf(const UIDRef& swatch)
    {
        return InterfacePtr<ISwatchColorData>(swatch, ISwatchColorData::kIID);
    }
    InterfacePtr<ISwatchColorData> IntentSwatch() const
    {
        // Found by its stored UID, since the names of swatches can change along with the intent.
        return ColorOf({fDoc.get(), OnWorkspace<IWorkspaceSwatchData>()->GetIntentSwatchUID()});
    }
    VokString ProfileName() const
    {
        InterfacePtr<IPreflightProfile> profile(
            QueryUtils<IPreflightUtils>()->QueryDocumentProfile(fDoc.get()));
        return profile->GetName();
    }
    ErrorCode SetIntent(int32 intent) const
    {
        // Only the intent is filled in, so whatever else changes in the document follows from the
        // intent.
        return ChangePageSetup(fDoc.get(), [&](IDocSetupCmdData& data) { data.SetIntent(intent); });
    }

    std::unique_ptr<IDataBase> fDoc;
};

TEST_F(IntentFittingTest, APrintDocumentKeepsTheDefaults)
{
    Create(IPageSetupPrefs::kPrintIntent);
    EXPECT_EQ(OnWorkspace<ILayoutViewPrefs>()->GetHorizontalUnit(), kPointsUnitBoss);
    EXPECT_EQ(OnWorkspace<IPreviewModePrefs>()->GetMode(), IPreviewModePrefs::kNormalPreview);
    EXPECT_EQ(ColorOf(Swatch("Orange"))->GetModel(), SwatchColor::kCMYKModel);
    // Components run cyan, magenta, yellow, black from 0 to 1, so this is full cyan and nothing
    // else.
    EXPECT_EQ(ColorOf(Swatch("Cyan"))->GetComponents(), (Components{1, 0, 0, 0}));
    EXPECT_EQ(Toggles()->GetState(IContextToggleState::kShowCMYKValuesToggle), 1);
}

TEST_F(IntentFittingTest, AWebDocumentMeasuresInPixelsAndHoldsRGBColours)
{
    Create(IPageSetupPrefs::kWebIntent);
    const ILayoutViewPrefs::Values& units = OnWorkspace<ILayoutViewPrefs>()->GetValues();
    EXPECT_EQ(units.horizontalUnit, kPixelsUnitBoss);
    EXPECT_EQ(units.verticalUnit, kPixelsUnitBoss);
    EXPECT_EQ(units.strokeUnit, kPixelsUnitBoss);
    // Type is the exception: it stays in points while the rulers and strokes go to pixels.
    EXPECT_EQ(units.typeUnit, kPointsUnitBoss);
    EXPECT_EQ(OnWorkspace<IPreviewModePrefs>()->GetMode(), IPreviewModePrefs::kScreenPreview);
    EXPECT_EQ(ColorOf(Swatch("Orange"))->GetModel(), SwatchColor::kRGBModel);
    // The standard colours found in CMYK take their RGB values and names.
    for (const char* name : {"RGB Cyan", "RGB Magenta", "RGB Yellow"})
        EXPECT_EQ(ColorOf(Swatch(name))->GetModel(), SwatchColor::kRGBModel) << name;
    // With no black, each RGB value is one minus its ink: cyan {1, 0, 0, 0} becomes {0, 1, 1}.
    EXPECT_EQ(ColorOf(Swatch("RGB Cyan"))->GetComponents(), (Components{0, 1, 1}));
    // The intent swatch is RGB black, locked again.
    EXPECT_EQ(IntentSwatch()->GetComponents(), (Components{0, 0, 0}));
    EXPECT_FALSE(IntentSwatch()->IsEditable());
    // Paper is fixed: it keeps its model.
    EXPECT_EQ(ColorOf(Swatch("White"))->GetModel(), SwatchColor::kCMYKModel);
    EXPECT_EQ(Toggles()->GetState(IContextToggleState::kShowCMYKValuesToggle), 0);
}

TEST_F(IntentFittingTest, SetBackToPrintTheColoursTakeCMYKAndGeneratedNamesInOneUndoStep)
{
    Create(IPageSetupPrefs::kWebIntent);
    // Taken before the change, so that the undo at the end can be compared with the whole stored
    // document and not just a few settings.
    const DocumentBytes web = StoredBytes(*fDoc);
    ASSERT_EQ(SetIntent(IPageSetupPrefs::kPrintIntent), kNoError);
    EXPECT_EQ(OnWorkspace<ILayoutViewPrefs>()->GetHorizontalUnit(), kPointsUnitBoss);
    EXPECT_EQ(OnWorkspace<IPreviewModePrefs>()->GetMode(), IPreviewModePrefs::kNormalPreview);
    // The way back does not restore the name "Cyan": the new name is built from the components,
    // with 1 written as 100.
    const UIDRef cyan = Swatch("C=100 M=0 Y=0 K=0");
    ASSERT_TRUE(cyan.GetDataBase());
    EXPECT_EQ(ColorOf(cyan)->GetComponents(), (Components{1, 0, 0, 0}));
    // RGB black {0, 0, 0} turns into black ink alone, not a mix of all four inks.
    EXPECT_EQ(IntentSwatch()->GetComponents(), (Components{0, 0, 0, 1}));
    EXPECT_EQ(Toggles()->GetState(IContextToggleState::kShowCMYKValuesToggle), 1);
    // Units, preview mode, swatches and the intent itself all change in one step, so a single undo
    // must bring back every stored byte.
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);

    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*fDoc), web);
}

TEST_F(IntentFittingTest, AChangeThatKeepsTheIntentChangesNothingHere)
{
    Create(IPageSetupPrefs::kWebIntent);
    const DocumentBytes before = StoredBytes(*fDoc);
    // Covers both ways of keeping the intent: naming the current one again, and passing
    // kUnchanged.
    for (int32 intent : {int32(IPageSetupPrefs::kWebIntent), int32(IDocSetupCmdData::kUnchanged)}) {
        ASSERT_EQ(SetIntent(intent), kNoError);
        EXPECT_EQ(StoredBytes(*fDoc), before) << intent;
    }
}

TEST_F(IntentFittingTest, TheDigitalIntentSwapsTheDefaultProfileForItsOwnAndBackOnlyWhileItKeepsThatName)
{
    Create(IPageSetupPrefs::kPrintIntent);
    // Read from the utility so that the checks follow whatever name the digital profile is given.
    const VokString digital = QueryUtils<IIntentProfileUtils>()->GetProfileName();
    ASSERT_EQ(ProfileName(), VokString("kDefaultProfileName"));

    ASSERT_EQ(SetIntent(IPageSetupPrefs::kOvelIntent), kNoError);
    EXPECT_EQ(ProfileName(), digital);
    EXPECT_EQ(OnWorkspace<IIntentTwoSetupData>()->GetIntent(), IPageSetupPrefs::kOvelIntent);
    EXPECT_EQ(OnWorkspace<ILayoutViewPrefs>()->GetHorizontalUnit(), kPixelsUnitBoss);
    ASSERT_EQ(SetIntent(IPageSetupPrefs::kPrintIntent), kNoError);
    // The default profile returns because the current one still bears the digital name.
    EXPECT_EQ(ProfileName(), VokString("kDefaultProfileName"));

    // A profile renamed meanwhile, or a fixed one, stays.
    ASSERT_EQ(SetIntent(IPageSetupPrefs::kOvelIntent), kNoError);
    InterfacePtr<IPreflightProfile> profile(QueryUtils<IPreflightUtils>()->QueryDocumentProfile(fDoc.get()));
    {
        // The direct edit gets an undo sequence of its own, which the braces close before the next
        // intent change runs.
        CmdUtils::AutoUndoSequencePtr editing(fDoc.get());
        profile->SetName(VokString("Mine"));
    }
    ASSERT_EQ(SetIntent(IPageSetupPrefs::kPrintIntent), kNoError);
    EXPECT_EQ(ProfileName(), VokString("Mine"));
    {
        CmdUtils::AutoUndoSequencePtr editing(fDoc.get());
        profile->SetName(VokString("kDefaultProfileName"));
        // The name is the default one again, so on its name alone this profile would be swapped.
        // Only the fixed flag keeps it in place.
        profile->SetFixed(kTrue);
    }
    ASSERT_EQ(SetIntent(IPageSetupPrefs::kOvelIntent), kNoError);
    EXPECT_EQ(ProfileName(), VokString("kDefaultProfileName"));
}

} // namespace
