// Gives a new document the page set-up of its options, and fits a document's colour
// environment to its intent: units, preview mode, the colour model of its swatches, the names
// of six standard colours and, for the digital intent, its preflight profile.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/document/IDocumentNode.h"
#include "host/document/INewDocOptions.h"
#include "host/layout/ISelection.h"
#include "host/om/InterfacePtr.h"
#include "host/preflight/IPreflight.h"
#include "host/prefs/Preferences.h"
#include "host/session/ISession.h"
#include "host/signals/CResponder.h"
#include "host/signals/IDocSignalData.h"
#include "host/signals/ISignalMgr.h"
#include "host/signals/SignalIDs.h"
#include "host/swatches/ISwatchColors.h"
#include "host/swatches/ISwatchPaint.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/IViewPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/ids/NewDocResponderIDs.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <vector>

namespace {

using Components = std::vector<VokReal>;

/// The name of the application's default preflight profile.
const VokString kDefaultProfileName("kDefaultProfileName");

/// A standard colour in both models, and the name it goes by in RGB.
struct StandardColor {
    Components cmyk;
    Components rgb;
    const char* rgbName;
};

const StandardColor kStandardColors[] = {
    {{1, 0, 0, 0}, {0, 1, 1}, "RGB Cyan"},
    {{0, 1, 0, 0}, {1, 0, 1}, "RGB Magenta"},
    {{0, 0, 1, 0}, {1, 1, 0}, "RGB Yellow"},
    {{0.15, 1, 1, 0}, {1, 0, 0}, "RGB Red"},
    {{0.75, 0.05, 1, 0}, {0, 1, 0}, "RGB Green"},
    {{1, 0.9, 0.1, 0}, {0, 0, 1}, "RGB Blue"},
};

const Components kRGBBlack{0, 0, 0};
const Components kCMYKBlack{0, 0, 0, 1};

/// What a view's unit command leaves unchanged.
constexpr VokReal kUnchangedIncrement = -1.0;

bool IsColorKindThatFollowsTheModel(int32 kind)
{
    return kind == SwatchColor::kProcessColor || kind == SwatchColor::kTint || kind == SwatchColor::kMixedInk;
}

/// The document's profile becomes a copy of itself under the name.
void SetDocumentProfileCopyNamed(
    const IPreflightUtils& utils, IDataBase* db, const IPreflightProfile& profile, const VokString& name)
{
    InterfacePtr<IPreflightProfile> copy(utils.CopyProfile(&profile));
    if (!copy)
        return;
    copy->SetName(name);
    utils.SetDocumentProfile(db, copy.get());
}

/// A document set to the digital intent is held to the digital profile, and one set back is
/// held to the default profile again, unless its profile is fixed or was chosen by name.
void SwapPreflightProfile(IDataBase* db, int32 oldIntent, int32 newIntent)
{
    InterfacePtr<IPreflightUtils> utils = QueryUtils<IPreflightUtils>();
    if (!utils)
        return;
    InterfacePtr<IPreflightProfile> profile(utils->QueryDocumentProfile(db));
    if (!profile || profile->IsFixed())
        return;
    InterfacePtr<IIntentProfileUtils> intents = QueryUtils<IIntentProfileUtils>();
    const VokString digital = intents ? intents->GetProfileName() : VokString();
    constexpr int32 kDigital = IPageSetupPrefs::kOvelIntent;
    if (oldIntent != kDigital && newIntent == kDigital && profile->GetName() == kDefaultProfileName)
        SetDocumentProfileCopyNamed(*utils, db, *profile, digital);
    else if (oldIntent == kDigital && newIntent != kDigital && profile->GetName() == digital)
        SetDocumentProfileCopyNamed(*utils, db, *profile, kDefaultProfileName);
}

class PageSetupNewDocResponder final : public CResponder {
public:
    explicit PageSetupNewDocResponder(Boss* boss)
        : CResponder(boss)
    {
    }

    void Respond(ISignalMgr* mgr) override
    {
        InterfacePtr<IDocSignalData> data(mgr, IDocSignalData::kIID);
        IDataBase* db = data ? data->GetDocumentRef().GetDataBase() : nullptr;
        InterfacePtr<IDocumentNode> node(db ? QueryDocumentNode(db) : nullptr);
        if (!node)
            return;
        InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(node.get());
        int32 intent = setup ? setup->GetIntent() : IPageSetupPrefs::kPrintIntent;
        const ServiceID signal = mgr->GetSignalID();
        const bool isNew = signal == kDocumentCreatedSignal;
        ErrorCode setUp = kNoError;

        if (isNew) {
            InterfacePtr<INewDocOptions> options(data->GetOptions(), INewDocOptions::kIID);
            if (options && SetUpPageSetup(*data, *options, setUp))
                intent = options->GetIntent();
        } else if (signal == kDocSetupWillChangeSignal) {
            InterfacePtr<IDocSetupCmdData> change(data->GetOptions(), IDocSetupCmdData::kIID);
            if (!change || !setup || change->GetIntent() == IDocSetupCmdData::kUnchanged
                || change->GetIntent() == intent)
                return;
            SwapPreflightProfile(db, intent, change->GetIntent());
            intent = change->GetIntent();
        }

        // A print document keeps the defaults; one whose preview already fits has nothing to fit.
        if (isNew && intent == IPageSetupPrefs::kPrintIntent)
            return;
        if (!isNew) {
            InterfacePtr<IPreviewModePrefs> preview(node->GetWorkspaceRef(), IPreviewModePrefs::kIID);
            const int32 mode = preview ? preview->GetMode() : IPreviewModePrefs::kNormalPreview;
            if (mode == PreviewFor(intent))
                return;
        }
        if (setUp != kNoError)
            return;
        FitToIntent(*node, intent, isNew);
    }

private:
    static int32 PreviewFor(int32 intent)
    {
        return intent == IPageSetupPrefs::kPrintIntent ? IPreviewModePrefs::kNormalPreview
                                                       : IPreviewModePrefs::kScreenPreview;
    }

    /// The page setup command with the options and its signals silenced; false when it could not
    /// be made, result its error otherwise.
    static bool SetUpPageSetup(const IDocSignalData& data, const INewDocOptions& options, ErrorCode& result)
    {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetPageSetupPrefsCmdBoss));
        auto* setup = cmd ? CmdUtils::DataOf<IDocSetupCmdData>(cmd.get()) : nullptr;
        auto* quiet = cmd ? CmdUtils::DataOf<IInt32ValueData>(cmd.get()) : nullptr;
        if (!setup || !quiet)
            return false;
        quiet->Set(1);
        const int32 perSpread = options.GetPagesPerSpread() > 0 ? options.GetPagesPerSpread() : 2;
        setup->Set(data.GetDocumentRef(), options.GetPageSize(), int16(options.GetPageCount()),
            int16(perSpread), options.GetWideOrientation(), options.GetBinding(), options.GetBindingOption());
        setup->SetBleed(options.GetBleed());
        setup->SetUniformBleed(options.GetUniformBleed());
        setup->SetSlug(options.GetSlug());
        setup->SetUniformSlug(options.GetUniformSlug());
        setup->SetStartPageNumber(options.GetStartPageNumber());
        setup->SetIntent(options.GetIntent());
        setup->SetPixelScale({options.GetHorizontalPixelScale(), options.GetVerticalPixelScale()});
        result = CmdUtils::ProcessCommand(cmd.get());
        return true;
    }

    static void FitToIntent(const IDocumentNode& node, int32 intent, bool isNew)
    {
        const int32 model
            = intent != IPageSetupPrefs::kPrintIntent ? SwatchColor::kRGBModel : SwatchColor::kCMYKModel;
        const UIDRef document = ::GetUIDRef(&node);
        if (SetUnits(node, intent, isNew) != kNoError)
            return;
        if (intent == IPageSetupPrefs::kOvelIntent && RunCommand(kIntentTwoSetupCmdBoss, [&](ICommand& cmd) {
                if (auto* d = CmdUtils::DataOf<IIntentTwoSetupCmdData>(&cmd)) {
                    d->Set(IPageSetupPrefs::kOvelIntent);
                    d->SetTarget(document);
                }
            }) != kNoError)
            return;
        ErrorCode r = RunCommand(kSetPreviewModeCmdBoss, [&](ICommand& cmd) {
            if (auto* d = CmdUtils::DataOf<IPreviewModeCmdData>(&cmd))
                d->SetMode(PreviewFor(intent));
            if (auto* target = CmdUtils::DataOf<ITargetRefData>(&cmd))
                target->Set(document);
        });
        InterfacePtr<IWorkspaceSwatchData> swatches(node.GetWorkspaceRef(), IWorkspaceSwatchData::kIID);
        if (swatches)
            ConvertSwatches(*swatches, model, r);
        ShowColorValuesIn(model);
    }

    /// Screen intents measure in pixels; print takes the document's own units back from pixels,
    /// else the application's.
    static ErrorCode SetUnits(const IDocumentNode& node, int32 intent, bool isNew)
    {
        ClassID horizontal = kPixelsUnitBoss;
        ClassID vertical = kPixelsUnitBoss;
        if (intent == IPageSetupPrefs::kPrintIntent) {
            InterfacePtr<ILayoutViewPrefs> own(node.GetWorkspaceRef(), ILayoutViewPrefs::kIID);
            ISession* session = GetExecutionContextSession();
            InterfacePtr<ILayoutViewPrefs> app(session
                    ? InterfacePtr<ILayoutViewPrefs>(session->GetWorkspaceRef(), ILayoutViewPrefs::kIID)
                    : InterfacePtr<ILayoutViewPrefs>());
            const ILayoutViewPrefs* from
                = !isNew && own && own->GetHorizontalUnit() != kPixelsUnitBoss ? own.get() : app.get();
            if (from) {
                horizontal = from->GetHorizontalUnit();
                vertical = from->GetVerticalUnit();
            }
        }
        const UIDRef document = ::GetUIDRef(&node);
        return RunCommand(kSetViewPrefsCmdBoss, [&](ICommand& cmd) {
            if (auto* d = CmdUtils::DataOf<IViewPrefsCmdData>(&cmd))
                d->Set(document, horizontal, vertical, kInvalidClass, kInvalidClass, kInvalidClass,
                    horizontal, kUnchangedIncrement, kUnchangedIncrement, kUnchangedIncrement,
                    kUnchangedIncrement);
        });
    }

    /// The swatches that follow the model take it, the intent swatch becomes the model's black,
    /// and the six standard colours found in the other model take their values and names in
    /// this one. The first edit refused ends the work.
    static void ConvertSwatches(const IWorkspaceSwatchData& swatches, int32 model, ErrorCode r)
    {
        InterfacePtr<IColorEditUtils> edits = QueryUtils<IColorEditUtils>();
        InterfacePtr<ISwatchListUtils> lists = QueryUtils<ISwatchListUtils>();
        if (!edits || !lists)
            return;
        IDataBase* db = swatches.GetSwatchRefAt(0).GetDataBase();
        const UID fixed[] = {swatches.GetReservedSwatchC(), swatches.GetReservedSwatchA(),
            swatches.GetReservedSwatchB(), swatches.GetIntentSwatchUID()};
        const UID intentSwatch = swatches.GetIntentSwatchUID();
        const bool toRGB = model == SwatchColor::kRGBModel;

        std::vector<UID> found;
        for (const StandardColor& c : kStandardColors)
            found.push_back(toRGB ? swatches.FindColor(SwatchColor::kCMYKModel, c.cmyk)
                                  : swatches.FindColor(SwatchColor::kRGBModel, c.rgb));

        if (r == kNoError) {
            UIDList follow(db);
            for (int32 i = 0; i < swatches.CountSwatches(); ++i) {
                const UIDRef swatch = swatches.GetSwatchRefAt(i);
                if (std::find(std::begin(fixed), std::end(fixed), swatch.GetUID()) == std::end(fixed)
                    && IsColorKindThatFollowsTheModel(lists->GetColorKind(swatch)))
                    follow.Append(swatch.GetUID());
            }
            r = edits->SetColorModel(follow, model);
        }
        if (r == kNoError && intentSwatch != kInvalidUID) {
            // The intent swatch is locked: it is opened for the change and locked again.
            const UIDList black(db, {intentSwatch});
            r = edits->SetSwatchAttributes(black, kFalse, kTrue, 0);
            if (r == kNoError)
                r = edits->SetColorModel(black, model);
            if (r == kNoError)
                r = edits->SetColorComponents(black, toRGB ? kRGBBlack : kCMYKBlack);
            if (r == kNoError)
                r = edits->SetSwatchAttributes(black, kFalse, kFalse, SwatchColor::kLockedReserved);
        }
        for (std::size_t i = 0; r == kNoError && i < found.size(); ++i) {
            if (found[i] == kInvalidUID)
                continue;
            const StandardColor& c = kStandardColors[i];
            const UIDRef swatch(db, found[i]);
            r = edits->SetColorComponents(UIDList(swatch), toRGB ? c.rgb : c.cmyk);
            if (r != kNoError)
                break;
            InterfacePtr<ISwatchPaint> entry(swatch, ISwatchPaint::kIID);
            const VokString name
                = toRGB ? VokString::Key(c.rgbName) : lists->MakeColorName(&swatches, model, c.cmyk, kFalse);
            edits->SetSwatchName(entry.get(), name);
        }
    }

    /// The active context shows colour values in the document's model.
    static void ShowColorValuesIn(int32 model)
    {
        InterfacePtr<IActiveContext> context(GetExecutionContextSession(), IActiveContext::kIID);
        InterfacePtr<IVokUnknown> manager(
            context ? context->QueryContextInterface(ISelectionManager::kIID) : nullptr);
        InterfacePtr<IContextToggleState> toggles(manager.get(), IContextToggleState::kIID);
        if (!toggles)
            return;
        const int32 state = toggles->GetState(IContextToggleState::kShowCMYKValuesToggle);
        if ((model == SwatchColor::kRGBModel && state == 1)
            || (model == SwatchColor::kCMYKModel && state == 0))
            toggles->Toggle(IContextToggleState::kShowCMYKValuesToggle);
    }
};

} // namespace

REGISTER_IMPLEMENTATION(PageSetupNewDocResponder, kPageSetupNewDocResponderImpl);
