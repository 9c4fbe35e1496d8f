#include "app/views/WorkspacePrefs.h"

#include "host/document/IDocumentNode.h"
#include "host/subject/ISubject.h"

UIDRef WorkspaceOf(const UIDRef& target)
{
    if (!target.GetDataBase()) {
        ISession* session = GetExecutionContextSession();
        return session ? session->GetWorkspaceRef() : UIDRef();
    }
    InterfacePtr<IDocumentNode> node(QueryDocumentNode(target.GetDataBase()));
    return node ? node->GetWorkspaceRef() : UIDRef();
}

void AnnounceOnWorkspace(const UIDRef& workspace, ClassID change, VokIID protocol, ICommand* cmd)
{
    if (InterfacePtr<ISubject> subject(workspace, ISubject::kIID); subject)
        subject->ModelChange(change, protocol, cmd, nullptr);
}
