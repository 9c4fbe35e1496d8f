// The workspace options that re-laying pages reads and switches off for a while. The module
// reads the document workspace's alternate mode (off until set: nothing in this application
// turns it on); the option flag and the session's option are switched off and back by the
// module while it re-lays pages, and nothing else in this application reads them. None is
// stored.

#include "app/layout/ListenerClassIDs.h"
#include "host/document/IWorkspaceOptions.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

namespace {

class WorkspaceModeData final : public CVokUnknown<IWorkspaceModeData> {
public:
    explicit WorkspaceModeData(Boss* boss)
        : CVokUnknown<IWorkspaceModeData>(boss)
    {
    }
    bool16 IsModeOn() const override { return fOn; }
    void SetModeOn(bool16 on) override { fOn = on ? kTrue : kFalse; }

private:
    bool16 fOn = kFalse;
};

/// A flag of interface Flag (GetFlag and SetFlag) that starts as start.
template <class Flag, bool16 start> class SwitchedFlag final : public CVokUnknown<Flag> {
public:
    explicit SwitchedFlag(Boss* boss)
        : CVokUnknown<Flag>(boss)
    {
    }
    bool16 GetFlag() const override { return fFlag; }
    void SetFlag(bool16 flag) override { fFlag = flag ? kTrue : kFalse; }

private:
    bool16 fFlag = start;
};

using OptionFlag = SwitchedFlag<IOptionFlag, kTrue>;
using SessionOptionFlag = SwitchedFlag<ISessionOptionFlag, kFalse>;

/// The option's flag is kept on the same workspace.
class WorkspaceOptionData final : public CVokUnknown<IWorkspaceOptionData> {
public:
    explicit WorkspaceOptionData(Boss* boss)
        : CVokUnknown<IWorkspaceOptionData>(boss)
    {
    }
    IOptionFlag* QueryOptionFlag() const override { return InterfacePtr<IOptionFlag>(this).forget(); }
};

} // namespace

HOST_IMPLEMENTATION(WorkspaceModeData, kWorkspaceModeDataImpl);
HOST_IMPLEMENTATION(OptionFlag, kOptionFlagImpl);
HOST_IMPLEMENTATION(WorkspaceOptionData, kWorkspaceOptionDataImpl);
HOST_IMPLEMENTATION(SessionOptionFlag, kSessionOptionFlagImpl);
