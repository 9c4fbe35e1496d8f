#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/signals/IWorkspaceSignalData.h"

namespace {
class WorkspaceSignalData final : public CVokUnknown<IWorkspaceSignalData> {
public:
    explicit WorkspaceSignalData(Boss* boss)
        : CVokUnknown<IWorkspaceSignalData>(boss)
    {
    }
    void Set(const UIDRef& workspace) override { fWorkspace = workspace; }
    UIDRef GetWorkspaceRef() const override { return fWorkspace; }

private:
    UIDRef fWorkspace;
};
} // namespace

HOST_IMPLEMENTATION(WorkspaceSignalData, kWorkspaceSignalDataImpl);
