/*
 * Switches pages between their own columns and their master's by setting one flag, leaving the
 * stored edges, gutter and direction alone.
 */
#include "host/cmd/Command.h"
#include "host/data/IBoolData.h"
#include "host/om/InterfacePtr.h"
#include "module/commands/PageAttributeTargets.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/plugin/ImplementationRegistration.h"

/// Makes the listed pages show their own columns (true) or their master's (false).
class SetPageColumnsValidCmd final : public Command {
public:
    explicit SetPageColumnsValidCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        InterfacePtr<IBoolData> flag(this, IBoolData::kIID);
        if (!flag)
            return;
        const bool16 overrides = flag->Get();
        // The item list is used directly, without CollectTargetPages, so it should name the pages
        // themselves; an item without IColumns is skipped.
        const UIDList& pages = GetItemList();
        for (UID page : pages)
            if (InterfacePtr<IColumns> data(pages.GetDataBase(), page); data)
                data->SetOverridesMaster(overrides);
        // Changing the flag changes which columns a page shows, so the page list is told even
        // though no edge moved.
        InterfacePtr<IPageList> pageList(PageAttributeTargets::QueryDocumentPageList(pages.GetDataBase()));
        if (pageList)
            pageList->InvalidateColumns(kInvalidUID);
    }
};

REGISTER_IMPLEMENTATION(SetPageColumnsValidCmd, kSetPageColumnsValidCmdImpl);
