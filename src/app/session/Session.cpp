#include "app/resources/AppClassIDs.h"
#include "app/resources/DocumentClassIDs.h"
#include "app/session/SessionWorkspace.h"
#include "host/db/IDataBase.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/session/ISession.h"

namespace {

class Session final : public CVokUnknown<ISession> {
public:
    explicit Session(Boss* boss)
        : CVokUnknown<ISession>(boss)
    {
    }

    IDataBase* GetDefaultsDataBase() const override { return GetDataBase(); }
    UIDRef GetWorkspaceRef() const override { return {GetDataBase(), fWorkspace}; }

    // The application's workspace lives beside the session in the defaults database.
    bool MakeWorkspace()
    {
        if (fWorkspace == kInvalidUID && GetDataBase())
            fWorkspace = GetDataBase()->NewObject(kSessionWorkspaceBoss);
        return fWorkspace != kInvalidUID;
    }

private:
    UID fWorkspace = kInvalidUID;
};

} // namespace

bool MakeSessionWorkspace(ISession& session)
{
    return static_cast<Session&>(session).MakeWorkspace();
}

HOST_IMPLEMENTATION(Session, kSessionImpl);
