// What the host calls to act on the pages selected in the active layout view: take or delete
// snapshots, set a layout policy, set a blending mode. The module hands these entry points to
// the host when it loads.

#include "host/layout/LayoutHooks.h"
#include "host/cmd/CmdUtils.h"
#include "host/layout/IInvalidationUtils.h"
#include "host/layout/ISelection.h"
#include "host/om/InterfacePtr.h"
#include "host/session/ISession.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/ILayoutSnapshotData.h"
#include "module/interfaces/cmddata/IEnableSnapshotBlendingCmdData.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"

#include <optional>

IPageSelectionSuite* QuerySelectionSuite(const ISelectionManager* manager)
{
    InterfacePtr<ISelectionUtils> utils = QueryUtils<ISelectionUtils>();
    return utils ? utils->QueryPageSelectionSuite(manager) : nullptr;
}

/// Turns a setting of the views off and on again, which redraws them.
void RefreshLayoutView()
{
    InterfacePtr<IInvalidationUtils> utils = QueryUtils<IInvalidationUtils>();
    if (!utils)
        return;
    const bool16 draw = utils->GetDrawPasteboard();
    utils->SetDrawPasteboard(draw ? kFalse : kTrue);
    utils->SetDrawPasteboard(draw);
}

namespace {
/// The selected pages of the active context; nothing when there is no selection manager, the
/// selection is being changed, or no page is selected.
std::optional<UIDList> SelectedPages()
{
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IActiveContext> context(session);
    if (!context)
        return std::nullopt;
    InterfacePtr<ISelectionManager> manager(
        static_cast<ISelectionManager*>(context->QueryContextInterface(ISelectionManager::kIID)));
    if (!manager)
        return std::nullopt;
    InterfacePtr<ISelectionChangeState> change(manager);
    if (!change || change->IsChanging())
        return std::nullopt;
    if (!manager->IsSuiteAvailable(IPageSelectionSuite::kIID))
        return std::nullopt;
    InterfacePtr<IPageSelectionSuite> suite(QuerySelectionSuite(manager.get()));
    if (!suite || suite->CountSelectedPages() <= 0)
        return std::nullopt;
    UIDList pages(manager->GetSelectionDataBase());
    pages.UIDs() = suite->GetSelectedPages();
    return pages;
}

/// Runs the snapshot command on the selected pages, then redraws, with or without a selection;
/// a command that cannot be made ends it without a redraw.
void RunOnSelectedPages(ClassID cls)
{
    if (std::optional<UIDList> pages = SelectedPages(); pages) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
        if (!cmd)
            return;
        cmd->SetItemList(*pages);
        CmdUtils::ProcessCommand(cmd.get());
    }
    RefreshLayoutView();
}

/// Whether any selected page with the interface holds another value than wanted.
template <class Interface, class Read> bool AnyPageDiffers(const UIDList& pages, int32 wanted, Read&& read)
{
    for (int32 i = 0; i < pages.Length(); ++i)
        if (InterfacePtr<Interface> data(pages.GetRef(i)); data && read(*data) != wanted)
            return true;
    return false;
}
} // namespace

void SnapshotLayoutOfSelectedPages()
{
    RunOnSelectedPages(kSnapshotLayoutCmdBoss);
}

void DeleteLayoutSnapshotOfSelectedPages()
{
    RunOnSelectedPages(kDeleteLayoutSnapshotCmdBoss);
}

void DeleteAllLayoutSnapshotsOfSelectedPages()
{
    RunOnSelectedPages(kDeleteAllLayoutSnapshotsCmdBoss);
}

void SetLayoutPolicyOfSelectedPages(int32 policy)
{
    const std::optional<UIDList> pages = SelectedPages();
    if (!pages || !AnyPageDiffers<ILayoutObject>(*pages, policy, [](const ILayoutObject& o) {
            return o.GetLayoutPolicy();
        }))
        return;
    RunCommand(kSetLayoutPolicyCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(*pages);
        InterfacePtr<ISetLayoutPolicyCmdData>(&cmd)->SetLayoutPolicy(policy);
    });
    RefreshLayoutView();
}

void EnableSnapshotBlendingOfSelectedPages(int32 mode)
{
    const std::optional<UIDList> pages = SelectedPages();
    if (!pages || !AnyPageDiffers<ILayoutSnapshotData>(*pages, mode, [](const ILayoutSnapshotData& d) {
            return d.GetBlendingMode();
        }))
        return;
    RunCommand(kEnableSnapshotBlendingCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(*pages);
        InterfacePtr<IEnableSnapshotBlendingCmdData>(&cmd)->SetBlendingMode(mode);
    });
}

namespace {
/// Hands the entry points to the host while the module is loaded, and takes them back when it
/// unloads, so that the host never calls into an unloaded module.
struct LayoutHookRegistration {
    LayoutHookRegistration()
    {
        ts_SnapshotLayout = &SnapshotLayoutOfSelectedPages;
        ts_DeleteLayoutSnapshot = &DeleteLayoutSnapshotOfSelectedPages;
        ts_DeleteAllLayoutSnapshots = &DeleteAllLayoutSnapshotsOfSelectedPages;
        ts_SetLayoutPolicy = &SetLayoutPolicyOfSelectedPages;
        ts_EnableSnapshotBlending = &EnableSnapshotBlendingOfSelectedPages;
    }
    ~LayoutHookRegistration()
    {
        if (ts_SnapshotLayout == &SnapshotLayoutOfSelectedPages)
            ts_SnapshotLayout = nullptr;
        if (ts_DeleteLayoutSnapshot == &DeleteLayoutSnapshotOfSelectedPages)
            ts_DeleteLayoutSnapshot = nullptr;
        if (ts_DeleteAllLayoutSnapshots == &DeleteAllLayoutSnapshotsOfSelectedPages)
            ts_DeleteAllLayoutSnapshots = nullptr;
        if (ts_SetLayoutPolicy == &SetLayoutPolicyOfSelectedPages)
            ts_SetLayoutPolicy = nullptr;
        if (ts_EnableSnapshotBlending == &EnableSnapshotBlendingOfSelectedPages)
            ts_EnableSnapshotBlending = nullptr;
    }
};
const LayoutHookRegistration kLayoutHooks;
} // namespace
