/*
 * Implements the session object, which remembers the UID of the one workspace made for it.
 * MakeSessionWorkspace makes that workspace and then sends the new-workspace signal, and
 * SendNewWorkspaceSignal can also be called alone for another workspace.
 */
#include "app/resources/AppClassIDs.h"
#include "app/resources/DocumentClassIDs.h"
#include "app/resources/PresetClassIDs.h"
#include "app/session/SessionWorkspace.h"
#include "host/cmd/CmdUtils.h"
#include "host/db/IDataBase.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"
#include "host/session/ISession.h"
#include "host/signals/ISignalMgr.h"
#include "host/signals/IWorkspaceSignalData.h"

namespace {

class Session final : public CVokUnknown<ISession> {
public:
    explicit Session(Boss* boss)
        : CVokUnknown<ISession>(boss)
    {
    }

    IDataBase* GetDefaultsDataBase() const override { return ::GetDataBase(this); }
    UIDRef GetWorkspaceRef() const override { return {::GetDataBase(this), fWorkspace}; }

    // The application's workspace lives beside the session in the defaults database.
    bool MakeWorkspace()
    {
        // A second call keeps the workspace already made. Without a database the UID stays invalid
        // and the answer is false.
        if (fWorkspace == kInvalidUID && ::GetDataBase(this))
            fWorkspace = ::GetDataBase(this)->NewObject(kSessionWorkspaceBoss);
        return fWorkspace != kInvalidUID;
    }

private:
    UID fWorkspace = kInvalidUID;
};

} // namespace

bool MakeSessionWorkspace(ISession& session)
{
    // The cast holds only because this class is what implements ISession here; another
    // implementation would break it.
    if (!static_cast<Session&>(session).MakeWorkspace())
        return false;
    // Sent once the session knows its workspace, so responders can reach it through the session
    // too.
    SendNewWorkspaceSignal(session.GetWorkspaceRef());
    return true;
}

void SendNewWorkspaceSignal(const UIDRef& workspace)
{
    InterfacePtr<ISignalMgr> mgr(
        static_cast<ISignalMgr*>(CreateObject(kWorkspaceSignalMgrBoss, ISignalMgr::kIID)));
    // The data sits on the same boss as the manager, which is how a responder gets from one to the
    // other.
    InterfacePtr<IWorkspaceSignalData> data(mgr.get(), IWorkspaceSignalData::kIID);
    if (!mgr || !data)
        return;
    // What the responders make belongs to the new workspace, not to the undo history.
    CmdUtils::AutoUndoSequencePtr sequence(workspace.GetDataBase());
    data->Set(workspace);
    mgr->Send(kNewWorkspaceSignal);
}

HOST_IMPLEMENTATION(Session, kSessionImpl);
