#include "app/resources/AppClassIDs.h"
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

private:
    UID fWorkspace = kInvalidUID;
};

/// Marks a document boss as one whose page items the host refreshes.
class PageItemRefresh final : public CVokUnknown<IVokUnknown> {
public:
    explicit PageItemRefresh(Boss* boss)
        : CVokUnknown<IVokUnknown>(boss)
    {
    }
};

} // namespace

HOST_IMPLEMENTATION(Session, kSessionImpl);
HOST_IMPLEMENTATION(PageItemRefresh, kPageItemRefreshImpl);
