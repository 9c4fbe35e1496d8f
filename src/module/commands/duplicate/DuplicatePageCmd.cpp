#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/SequenceCmd.h"
#include "host/db/IDataBase.h"
#include "host/items/IHierarchy.h"
#include "host/items/geometry/IGeometry.h"
#include "host/masters/IDuplicationState.h"
#include "host/subject/ISubject.h"
#include "host/subject/ListLazyNotificationData.h"
#include "module/commands/duplicate/DuplicateSpreadSignal.h"
#include "module/commands/duplicate/DuplicationSteps.h"
#include "module/commands/duplicate/LayerCopying.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IDuplicatePageCmdData.h"
#include "module/interfaces/ids/DuplicateCmdIDs.h"
#include "module/plugin/ImplementationRegistration.h"

/// Copies the items on one page onto the first page of another spread, with the page's master
/// and its spread's binding location, then lets the duplicate-spread responders copy the
/// page's own attributes.
class DuplicatePageCmd final : public SequenceCmd {
public:
    explicit DuplicatePageCmd(Boss* boss)
        : SequenceCmd(boss)
    {
    }

    void SetUpTarget() override
    {
        IDataBase* db = Data<IDuplicatePageCmdData>().GetTarget()->GetDataBase();
        if (db)
            SetTarget({db, db->GetRootUID()});
    }

    VokString CreateName() override { return VokString("kDuplicatePageCmd", true); }

    void DoNotify() override
    {
        const UIDRef target = *Data<IDuplicatePageCmdData>().GetTarget();
        InterfacePtr<IHierarchy> node(target);
        InterfacePtr<ISubject> subject(node.get(), ISubject::kIID);
        if (!subject)
            return;
        ListLazyNotificationData<UID> changed;
        changed.ItemChanged(target.GetUID());
        subject->ModelChange(kDuplicateSpreadCmdBoss, ISpreadList::kIID, this, &changed);
    }

    void Execute() override
    {
        Sequence sequence = BeginSequence();
        const IDuplicatePageCmdData& request = Data<IDuplicatePageCmdData>();
        const UIDRef page = *request.GetSource();
        const UIDRef target = *request.GetTarget();
        InterfacePtr<IHierarchy> pageNode
            = page.GetDataBase() ? InterfacePtr<IHierarchy>(page) : InterfacePtr<IHierarchy>();
        const UIDRef sourceSpread(
            page.GetDataBase(), pageNode ? pageNode->GetOwningSpreadUID() : kInvalidUID);
        InterfacePtr<ISpread> from = QuerySpreadOf(sourceSpread);
        InterfacePtr<ISpread> to = QuerySpreadOf(target);
        if (!from || !to || from->FindPageIndex(page.GetUID()) < 0 || to->CountPages() == 0) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        IDataBase* targetDb = target.GetDataBase();
        const UIDRef targetPage(targetDb, to->GetPageUIDAt(0));

        DocumentFillingMode filling(targetDb);
        const VokReal dx = PageLeftEdge(targetPage) - PageLeftEdge(page);
        // The target spread places its page where it will, also higher or lower than the
        // source page stands in its spread (a page alone is centred, one among pages of other
        // sizes need not be): the copies follow the page down as well as across.
        const VokReal dy = PageTopEdge(targetPage) - PageTopEdge(page);
        DuplicationScope duplication(page.GetDataBase(), targetDb);

        DuplicatePageLayerTracker tracker(target);
        DuplicatePageManipulator copier(&tracker, page);
        CollectLayerCommands(*from, tracker, copier);
        UIDList made(targetDb);
        for (const InterfacePtr<ICommand>& copy : copier.GetCommands()) {
            if (CmdUtils::ProcessCommand(copy.get()) != kNoError)
                return;
            made.Append(copy->GetItemList());
        }

        if (MoveCopiesOnto(target, made, dx) != kNoError || MoveCopiesDown(made, dy) != kNoError)
            return;
        if (CopyPageMaster(page, targetPage) != kNoError)
            return;
        // A spine placed among another number of pages would turn the page to the other side:
        // the target then keeps the binding location its maker gave it for the page's side.
        if (from->CountPages() == to->CountPages())
            CopyBindingLocation(sourceSpread, target);

        SendDuplicateSpreadSignal(
            this, UIDList(page.GetDataBase(), {page.GetUID()}), UIDList(targetDb, {target.GetUID()}));
        if (ErrorUtils::VokGetGlobalErrorCode() != kNoError)
            return;
        filling.End();
    }
};

REGISTER_IMPLEMENTATION(DuplicatePageCmd, kDuplicatePageCmdImpl);
