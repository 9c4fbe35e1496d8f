/*
 * Switches the margins or columns of the listed pages between the page's own and the master's. One
 * template holds the whole command; the two registered commands differ only in the attribute
 * interface and the page list member they pass to it. Pages are flagged first and the page list is
 * invalidated afterwards.
 */
#include "host/cmd/Command.h"
#include "host/data/IBoolData.h"
#include "host/om/InterfacePtr.h"
#include "module/commands/PageAttributeTargets.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/plugin/ImplementationRegistration.h"

namespace {

/// Makes the listed pages show their own margins or columns (true) or their master's (false),
/// then marks the page list's owners of that attribute stale.
template <class Attribute, void (IPageList::*Invalidate)(UID)>
class SetPageValidityCmd final : public Command {
public:
    explicit SetPageValidityCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        InterfacePtr<IBoolData> flag(this, IBoolData::kIID);
        if (!flag)
            return;
        const bool16 overrides = flag->Get();
        const UIDList& pages = GetItemList();
        // A page without this attribute is skipped, and the rest of the list is still handled.
        for (UID page : pages)
            if (InterfacePtr<Attribute> data(pages.GetDataBase(), page); data)
                data->SetOverridesMaster(overrides);
        // Reached even when no page carried the attribute; without a page list the flags stay
        // written.
        InterfacePtr<IPageList> pageList(PageAttributeTargets::QueryDocumentPageList(pages.GetDataBase()));
        if (pageList)
            (pageList.get()->*Invalidate)(kInvalidUID);
    }
};

using SetPageMarginsValidCmd = SetPageValidityCmd<IMargins, &IPageList::InvalidateMargins>;
using SetPageColumnsValidCmd = SetPageValidityCmd<IColumns, &IPageList::InvalidateColumns>;

} // namespace

REGISTER_IMPLEMENTATION(SetPageMarginsValidCmd, kSetPageMarginsValidCmdImpl);
REGISTER_IMPLEMENTATION(SetPageColumnsValidCmd, kSetPageColumnsValidCmdImpl);
