/*
 * Copies one set of column settings from the command's data to each target page.
 * CollectTargetPages turns the item list and the optional master value into pages, Execute writes
 * them and then invalidates the page list's columns, and DoNotify announces the change under
 * IColumns.
 */
#include "host/cmd/Command.h"
#include "host/data/IInt32ValueData.h"
#include "host/om/InterfacePtr.h"
#include "module/commands/PageAttributeTargets.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/cmddata/IPageColumnsCmdData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/plugin/ImplementationRegistration.h"

/// Gives pages the data's column edges as they stand, with its direction and flags.
class SetPageColumnsCmd final : public Command {
public:
    explicit SetPageColumnsCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        InterfacePtr<IPageColumnsCmdData> data(this, IPageColumnsCmdData::kIID);
        if (!data)
            return;
        InterfacePtr<IInt32ValueData> master(this, IInt32ValueData::kIID);
        // The master value is optional: without IInt32ValueData on the command, -1 is passed in
        // its place.
        const UIDList pages = PageAttributeTargets::CollectTargetPages(*this, master ? master->Get() : -1);
        for (UID page : pages) {
            InterfacePtr<IColumns> columns(pages.GetDataBase(), page);
            if (!columns)
                continue;
            // The edges go in unaltered and nothing re-spaces them here, so pages of different
            // widths all receive the same positions.
            columns->SetColumnEdges(data->GetColumns());
            columns->SetColumnDirection(data->GetDirection());
            columns->SetOverridesMaster(data->GetOverridesMaster());
            columns->SetCustomColumns(data->GetCustomColumns());
        }
        // Done once after the loop, when the pages already hold their new columns.
        InterfacePtr<IPageList> pageList(PageAttributeTargets::QueryDocumentPageList(pages.GetDataBase()));
        if (pageList)
            pageList->InvalidateColumns(UID(0));
    }

    void DoNotify() override
    {
        PageAttributeTargets::AnnounceOnDocument(
            GetItemList().GetDataBase(), kSetPageColumnsCmdBoss, IColumns::kIID, this);
    }

    VokString CreateName() override { return VokString("Set Page Columns"); }
};

REGISTER_IMPLEMENTATION(SetPageColumnsCmd, kSetPageColumnsCmdImpl);
