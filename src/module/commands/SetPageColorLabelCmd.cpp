/*
 * Writes one label UID, held on the command itself, to the pages that the item list resolves to.
 * Execute first turns the list into pages, by one route for ordinary spreads and another for
 * masters, and only then writes the label. DoNotify afterwards announces the change on the
 * document.
 */
#include "host/cmd/Command.h"
#include "host/items/IHierarchy.h"
#include "host/items/IPageItemListUtils.h"
#include "host/items/IPersistUIDData.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/om/InterfacePtr.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/PageAttributeTargets.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "module/plugin/ImplementationRegistration.h"

namespace {

// Whether the object lies on a master spread (or is one).
bool IsOnMasterSpread(IDataBase* db, UID uid)
{
    // An object without a hierarchy node is taken to be the spread itself. A spread counts as a
    // master when it carries IMasterSpreadNaming.
    InterfacePtr<IHierarchy> node(db, uid);
    const UID spread = node ? node->GetOwningSpreadUID() : uid;
    InterfacePtr<IMasterSpreadNaming> naming(db, spread);
    return bool(naming);
}

} // namespace

/// Gives pages, and the pages of listed spreads, a colour label.
class SetPageColorLabelCmd final : public Command {
public:
    explicit SetPageColorLabelCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        const UIDList& items = GetItemList();
        // Must come before First() below, which needs an item to return.
        if (items.IsEmpty())
            return;
        IDataBase* db = items.GetDataBase();
        InterfacePtr<IPageItemListUtils> utils = QueryUtils<IPageItemListUtils>();
        if (!utils)
            return;

        UIDList pages(db);
        // The first item picks the route for the whole list, so the items are expected to be all
        // on masters or all off them.
        if (!IsOnMasterSpread(db, items.First())) {
            for (UID uid : items) {
                InterfacePtr<ISpread> spread(db, uid);
                if (spread)
                    pages.Append(utils->ListItems(UIDList(db, {uid})));
                else
                    pages.Append(uid);
            }
        } else {
            // A listed master page is swapped for the spread that FilterTargets finds for it, so
            // the label goes to what ListItems gives for that spread, not to the one page alone.
            UIDList targets(db);
            for (UID uid : items) {
                InterfacePtr<ISpread> spread(db, uid);
                if (spread)
                    targets.Append(uid);
                else
                    targets.Append(
                        utils->FilterTargets(UIDList(db, {uid}), IPageItemListUtils::kSpreadsWithAnyPage));
            }
            pages = utils->ListItems(targets);
        }

        const UID label = Data<IPersistUIDData>(IID_IPAGECOLORLABEL).GetUID();
        // Items without a colour label interface are passed over, and a page listed twice just
        // gets the same label again.
        for (UID page : pages)
            if (InterfacePtr<IPersistUIDData> data(db, page, IID_IPAGECOLORLABEL); data)
                data->SetUID(label);
    }

    void DoNotify() override
    {
        if (GetItemList().IsEmpty())
            return;
        PageAttributeTargets::AnnounceOnDocument(
            GetItemList().GetDataBase(), kSetPageColorLabelCmdBoss, IID_IPAGECOLORLABEL, this);
    }

    VokString CreateName() override { return VokString::Key("PageColorLabelCmdName"); }
};

REGISTER_IMPLEMENTATION(SetPageColorLabelCmd, kSetPageColorLabelCmdImpl);
