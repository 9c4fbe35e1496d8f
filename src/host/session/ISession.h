#pragma once
// The running application as plug-ins see it.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IDataBase;
class IWorkspaceNode;

class ISession : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1b1};

    /// The application's own database, which holds its workspace.
    virtual IDataBase* GetDefaultsDataBase() const = 0;
    /// The application (session) workspace, which holds the application's preferences.
    virtual UIDRef GetWorkspaceRef() const = 0;
    /// A counted reference to the workspace that commands without a document announce
    /// their changes on: the application workspace; nullptr when it is not made yet.
    virtual IWorkspaceNode* QueryActiveWorkspace() const;
};

/// The session of the calling context, not counted; nullptr before the application starts.
ISession* GetExecutionContextSession();
void SetExecutionContextSession(ISession* session);
