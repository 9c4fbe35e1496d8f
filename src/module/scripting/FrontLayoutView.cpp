#include "module/scripting/FrontLayoutView.h"

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/data/IObjectRefData.h"
#include "host/data/ITargetRefData.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/om/Boss.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/IDocViewStateUtils.h"
#include "host/views/ILayoutViewState.h"
#include "host/views/ILayoutWindowFinder.h"
#include "host/views/ILayoutWindowUtils.h"
#include "host/views/IViewCommandData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"

InterfacePtr<ILayoutControl> QueryFrontLayoutView(IDataBase* db)
{
    InterfacePtr<ILayoutWindowFinder> finder = QueryUtils<ILayoutWindowFinder>();
    InterfacePtr<ILayoutWindowUtils> windows = QueryUtils<ILayoutWindowUtils>();
    if (!finder || !windows || !db)
        return {};
    InterfacePtr<IVokUnknown> window(finder->QueryLayoutWindow(db));
    return InterfacePtr<ILayoutControl>(window ? windows->QueryFrontLayoutControl(window.get()) : nullptr);
}

void RefitFrontLayoutView(const IDocumentNode* document)
{
    if (!document)
        return;
    if (InterfacePtr<IDocViewStateUtils> views = QueryUtils<IDocViewStateUtils>();
        views && views->SuppressesViewUpdate(document) != 0)
        return;
    IDataBase* db = ::GetDataBase(document);
    InterfacePtr<ILayoutControl> view = QueryFrontLayoutView(db);
    InterfacePtr<ILayoutViewState> state(view, ILayoutViewState::kIID);
    if (!state)
        return;
    // What the two commands answer does not change the set that asked for them.
    const UID page = state->GetCurrentPageUID();
    if (page != kInvalidUID && db->GetClass(page) != kInvalidClass) {
        InterfacePtr<IHierarchy> node(db, page);
        InterfacePtr<ICommand> show(CmdUtils::CreateCommand(kSetPageCmdBoss));
        auto* ref = CmdUtils::DataOf<IObjectRefData>(show.get());
        auto* target = CmdUtils::DataOf<ITargetRefData>(show.get());
        auto* fit = CmdUtils::DataOf<IBoolData>(show.get());
        if (node && ref && target && fit) {
            ref->Set(::GetUIDRef(document), view.get());
            target->SetDataBaseUID(db, page);
            show->SetItemList(UIDList(UIDRef(db, node->GetRootUID())));
            fit->Set(kFalse);
            if (CmdUtils::ProcessCommand(show.get()) != kNoError)
                ErrorUtils::VokClearGlobalErrorCode();
        }
    }
    const int32 mode = state->GetFitMode();
    InterfacePtr<IViewCommandData> viewData(view, IViewCommandData::kIID);
    InterfacePtr<ILayoutWindowUtils> windows = QueryUtils<ILayoutWindowUtils>();
    if (mode < ILayoutViewState::kFitPage || mode > ILayoutViewState::kFitPasteboard || !viewData || !windows)
        return;
    InterfacePtr<ICommand> zoom(windows->CreateZoomCommand(viewData.get(), -1.0, mode, kTrue, {0, 0}, kTrue));
    if (zoom && CmdUtils::ProcessCommand(zoom.get()) != kNoError)
        ErrorUtils::VokClearGlobalErrorCode();
}
