// The responder that gives a new document the margins and columns of its new-document options.

#include "host/cmd/CmdUtils.h"
#include "host/document/INewDocOptions.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "host/signals/CResponder.h"
#include "host/signals/IDocSignalData.h"
#include "host/signals/ISignalMgr.h"
#include "host/swatches/ISwatchUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/cmddata/IAutoTextFramePrefsCmdData.h"
#include "module/interfaces/cmddata/IColumnPrefsCmdData.h"
#include "module/interfaces/cmddata/IMarginPrefsCmdData.h"
#include "module/interfaces/ids/NewDocResponderIDs.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/plugin/ImplementationRegistration.h"

namespace {

/// The index in the application's swatch list of the swatch a guide colour names; -1 when it
/// names none there.
int32 ApplicationSwatchIndex(const UIDRef& color)
{
    InterfacePtr<ISwatchUtils> swatches = QueryUtils<ISwatchUtils>();
    return swatches ? swatches->FindSwatchIndex(color.GetUID(), nullptr) : -1;
}

/// The new-document options that the signal carries; nullptr when it carries none.
InterfacePtr<INewDocOptions> OptionsOf(const IDocSignalData& data)
{
    return InterfacePtr<INewDocOptions>(data.GetOptions(), INewDocOptions::kIID);
}

/// Copies the margins and columns of the options into the document's preferences, in the
/// application's guide colours. The two commands do not depend on each other.
class MarginsColumnsNewDocResponder final : public CResponder {
public:
    explicit MarginsColumnsNewDocResponder(Boss* boss)
        : CResponder(boss)
    {
    }

    void Respond(ISignalMgr* mgr) override
    {
        InterfacePtr<IDocSignalData> data(mgr, IDocSignalData::kIID);
        InterfacePtr<INewDocOptions> options = data ? OptionsOf(*data) : InterfacePtr<INewDocOptions>();
        if (!options)
            return;
        const UIDRef document = data->GetDocumentRef();

        if (InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetMarginPrefsCmdBoss)); cmd) {
            VokReal left = 0, top = 0, right = 0, bottom = 0;
            options->GetMargins(&left, &top, &right, &bottom);
            InterfacePtr<IMarginPrefs> app = QuerySessionPreferences<IMarginPrefs>();
            const int32 color = app ? ApplicationSwatchIndex(app->GetColor()) : -1;
            if (auto* margins = CmdUtils::DataOf<IMarginPrefsCmdData>(cmd.get()); margins) {
                margins->Set(document, left, top, right, bottom, color);
                CmdUtils::ProcessCommand(cmd.get());
            }
        }

        if (InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetColumnPrefsCmdBoss)); cmd) {
            VokReal gutter = 0;
            options->GetColumnGutter(gutter);
            InterfacePtr<IColumnPrefs> app = QuerySessionPreferences<IColumnPrefs>();
            const int32 color = app ? ApplicationSwatchIndex(app->GetColor()) : -1;
            if (auto* columns = CmdUtils::DataOf<IColumnPrefsCmdData>(cmd.get()); columns) {
                columns->Set(document, options->GetColumnCount(), gutter, options->GetColumnDirection(),
                    color, kBool16Unchanged);
                CmdUtils::ProcessCommand(cmd.get());
            }
        }

        // Whether the document's masters get a text frame is the options' too (a preset's own).
        if (InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetAutoTextFramePrefsCmdBoss)); cmd)
            if (auto* frame = CmdUtils::DataOf<IAutoTextFramePrefsCmdData>(cmd.get()); frame) {
                frame->Set(document, options->GetMasterTextFrame());
                CmdUtils::ProcessCommand(cmd.get());
            }
    }
};

} // namespace

REGISTER_IMPLEMENTATION(MarginsColumnsNewDocResponder, kMarginsColumnsNewDocResponderImpl);
