#pragma once
// Where the commands of workspace preferences find the workspace of their target, how they
// announce a change there, and how a document's preferences start.

#include "host/db/UIDRef.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/session/ISession.h"

class ICommand;

/// The workspace of the target's document; the application's for a target without a database.
UIDRef WorkspaceOf(const UIDRef& target);

/// Announces the change on the workspace's subject; nothing when it has none.
void AnnounceOnWorkspace(const UIDRef& workspace, ClassID change, VokIID protocol, ICommand* cmd);

/// A document's workspace starts with the application's value: get reads it from the
/// application's I. Nothing happens for the application's own workspace.
template <class I, class Get> void TakeApplicationValue(Boss* boss, Get&& get)
{
    ISession* session = GetExecutionContextSession();
    if (!session || boss->GetDataBase() == session->GetDefaultsDataBase())
        return;
    if (InterfacePtr<I> app(session->GetWorkspaceRef(), I::kIID); app)
        get(*app);
}
