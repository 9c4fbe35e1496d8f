#include "host/session/ISession.h"

#include "host/document/IWorkspaceNode.h"

namespace {
ISession* gSession = nullptr;
}

ISession* GetExecutionContextSession()
{
    return gSession;
}

void SetExecutionContextSession(ISession* session)
{
    gSession = session;
}

IWorkspaceNode* ISession::QueryActiveWorkspace() const
{
    return static_cast<IWorkspaceNode*>(GetWorkspaceRef().Instantiate(IWorkspaceNode::kIID));
}
