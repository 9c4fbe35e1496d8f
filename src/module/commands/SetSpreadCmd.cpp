/*
 * Records the first listed spread as the current one and shows it in a layout view when the caller
 * supplied one. The IObjectRefData carries both a reference, whose object holds the record, and
 * the optional view object. Execute settles the undo mode, checks the target, then updates the
 * view and last the record.
 */
#include "host/cmd/Command.h"
#include "host/data/IObjectRefData.h"
#include "host/items/IPersistUIDData.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/om/InterfacePtr.h"
#include "host/views/ILayoutControl.h"
#include "host/views/ILayoutControlState.h"
#include "module/commands/UIDRefExists.h"
#include "module/interfaces/cmddata/ISetSpreadCommandData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "module/plugin/ImplementationRegistration.h"

namespace {

bool IsMasterSpread(const UIDRef& spread)
{
    InterfacePtr<IMasterSpreadNaming> naming(spread);
    return bool(naming);
}

} // namespace

/// Makes a spread the document's current spread and, given a layout view, shows it there.
/// Its change joins the undo step before it.
class SetSpreadCmd final : public Command {
public:
    explicit SetSpreadCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        InterfacePtr<IObjectRefData> refData(this, IObjectRefData::kIID);
        if (!refData)
            return;
        const UIDRef ref = refData->GetRef();
        if (ref.GetDataBase())
            SetUndoability(UndoMode::kWithPrevious);

        // Only the first listed item counts; if it names no existing object, neither view nor
        // record changes.
        const UIDRef target = GetItemList().GetRef(0);
        if (!UIDRefExists(target))
            return;

        if (InterfacePtr<ILayoutControl> control(refData->GetObject(), ILayoutControl::kIID); control) {
            // Entering or leaving a master resets the view's state. This must precede SetSpread,
            // while the control still names the old spread.
            if (IsMasterSpread(control->GetSpreadRef()) || IsMasterSpread(target))
                if (InterfacePtr<ILayoutControlState> state(control, ILayoutControlState::kIID); state)
                    state->Reset(0, kTrue);
            InterfacePtr<ISetSpreadCommandData> flags(this, ISetSpreadCommandData::kIID);
            control->SetSpread(
                target, flags ? flags->GetFirstFlag() : kTrue, flags ? flags->GetSecondFlag() : kFalse);
        }

        InterfacePtr<IPersistUIDData> current(ref, IID_ICURRENTSPREAD);
        // Writes only a differing UID, so showing the current spread again leaves the record
        // untouched.
        if (current && current->GetUID() != target.GetUID())
            current->SetUID(target.GetUID());
    }

    void SetUpTarget() override { SetTarget(UIDRef(nullptr, UID(1))); }
};

REGISTER_IMPLEMENTATION(SetSpreadCmd, kSetSpreadCmdImpl);
