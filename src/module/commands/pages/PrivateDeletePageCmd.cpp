// Deleting one page: the items on it, the page, and its spread when the page was its last.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/commands/IScrapItem.h"
#include "host/data/IBoolData.h"
#include "host/db/IDataBase.h"
#include "host/items/IHierarchy.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/subject/ISubject.h"
#include "host/subject/ListLazyNotificationData.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/ItemShifting.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <algorithm>

// Execute sets the fields before it removes anything, and DoNotify takes the page and document
// from them alone, so the announcement works both while the page exists and after it is gone.
class PrivateDeletePageCmd final : public Command {
public:
    using Command::Command;
    ~PrivateDeletePageCmd() override = default;

    void Execute() override
    {
        const UIDList& list = GetItemList();
        if (list.IsEmpty())
            return;
        // Only the first listed page is deleted; further entries are ignored.
        fPage = UIDRef(list.GetDataBase(), list[0]);
        IDataBase* db = fPage.GetDataBase();
        InterfacePtr<IHierarchy> node(fPage);
        // The spread is the root of the page's hierarchy. A page without a hierarchy, or a root
        // that is no spread, ends in a generic failure with nothing changed.
        InterfacePtr<ISpread> spread(
            node ? InterfacePtr<ISpread>(db, node->GetRootUID()) : InterfacePtr<ISpread>());
        if (!spread) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        // A spread counts as a master when it carries the naming interface. This picks the
        // protocol in DoNotify and the delete command in DeleteEmptiedSpread.
        fIsMaster = bool(InterfacePtr<IMasterSpreadNaming>(spread.get(), IMasterSpreadNaming::kIID));
        // Counted while the page is still in the spread, so 1 means that its removal leaves none.
        const bool lastPage = spread->CountPages() == 1;
        fDocument = UIDRef(db, db->GetRootUID());
        const UIDRef spreadRef = ::GetUIDRef(spread.get());

        // Announced while the page still exists.
        DoNotify();

        UIDList items(db);
        // The page's index has to be looked up before the page leaves the spread. The call also
        // fills items, the list deleted below.
        ShiftItemsForRemovedPage(spread.get(), spread->FindPageIndex(fPage.GetUID()), &items);
        // The page may be in the list itself; it is taken out because it is detached and deleted
        // separately further down.
        if (const int32 at = items.Location(fPage.GetUID()); at >= 0)
            items.Remove(at);
        for (UID item : items) {
            InterfacePtr<IScrapItem> scrap(db, item);
            InterfacePtr<ICommand> cmd(scrap ? scrap->GetDeleteCmd(kTrue) : nullptr);
            if (cmd)
                CmdUtils::ProcessCommand(cmd.get());
        }
        // One check covers the whole loop: with an error set, the page and its spread stay.
        if (ErrorUtils::VokGetGlobalErrorCode() != kNoError)
            return;

        // Detached before the object is deleted, or the parent would go on listing a child that no
        // longer exists.
        InterfacePtr<IHierarchy> parent(node->QueryParent());
        if (parent)
            parent->Remove(node.get());
        node.reset();
        db->DeleteObject(fPage.GetUID());
        InterfacePtr<IPageList> pageList(fDocument);
        if (pageList)
            pageList->InvalidatePagesFrom(0);

        if (lastPage)
            DeleteEmptiedSpread(spreadRef);
    }

    void DoNotify() override
    {
        InterfacePtr<ISubject> subject(fDocument);
        if (!subject)
            return;
        const VokIID protocol = fIsMaster ? IDocMasterSpreads::kIID : ISpreadList::kIID;
        // The page is named as removed only in the notifying state; in another state the same
        // message goes out without data.
        if (GetCommandState() == State::kNotifying) {
            ListLazyNotificationData<UID> deleted;
            deleted.ItemRemoved(fPage.GetUID());
            subject->ModelChange(kDeletePageCmdBoss, protocol, this, &deleted);
        } else {
            subject->ModelChange(kDeletePageCmdBoss, protocol, this, nullptr);
        }
        if (InterfacePtr<IModelChangeUtils> utils = QueryUtils<IModelChangeUtils>())
            utils->AnnounceModelChange(subject.get(), fDocument.GetDataBase(), kDeletePageCmdBoss,
                kHierarchyProtocol, this, nullptr);
    }

private:
    // Expects the page to be gone already. A spread that the document's list does not hold is
    // skipped, so the delete command is not run for it.
    void DeleteEmptiedSpread(const UIDRef& spread)
    {
        if (!fIsMaster) {
            InterfacePtr<ISpreadList> spreads(fDocument);
            if (spreads && spreads->FindSpreadIndex(spread.GetUID()) >= 0)
                ErrorUtils::KeepFirstError(RunCommand(kDeleteSpreadCmdBoss, [&](ICommand& cmd) {
                    cmd.SetItemList(UIDList(spread));
                    CmdUtils::DataOf<IBoolData>(&cmd)->Set(kFalse);
                }));
            return;
        }
        InterfacePtr<IDocMasterSpreads> masters(fDocument);
        if (masters && masters->FindMasterSpreadIndex(spread.GetUID()) >= 0)
            ErrorUtils::KeepFirstError(RunCommand(
                kDeleteMasterSpreadCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(UIDList(spread)); }));
    }

    UIDRef fPage;
    bool fIsMaster = false;
    UIDRef fDocument;
};

REGISTER_IMPLEMENTATION(PrivateDeletePageCmd, kPrivateDeletePageCmdImpl);
