// The workspace options that pages being re-laid switch off for a while. No other component
// of this application acts on them: they hold their state, so that a switch can be seen.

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

class OptionFlag final : public CVokUnknown<IOptionFlag> {
public:
    explicit OptionFlag(Boss* boss)
        : CVokUnknown<IOptionFlag>(boss)
    {
    }
    bool16 GetFlag() const override { return fFlag; }
    void SetFlag(bool16 flag) override { fFlag = flag ? kTrue : kFalse; }

private:
    bool16 fFlag = kTrue;
};

/// The option's flag is kept on the same workspace.
class WorkspaceOptionData final : public CVokUnknown<IWorkspaceOptionData> {
public:
    explicit WorkspaceOptionData(Boss* boss)
        : CVokUnknown<IWorkspaceOptionData>(boss)
    {
    }
    IOptionFlag* QueryOptionFlag() const override { return InterfacePtr<IOptionFlag>(this).forget(); }
};

class SessionOptionFlag final : public CVokUnknown<ISessionOptionFlag> {
public:
    explicit SessionOptionFlag(Boss* boss)
        : CVokUnknown<ISessionOptionFlag>(boss)
    {
    }
    bool16 GetFlag() const override { return fFlag; }
    void SetFlag(bool16 flag) override { fFlag = flag ? kTrue : kFalse; }

private:
    bool16 fFlag = kFalse;
};

} // namespace

HOST_IMPLEMENTATION(WorkspaceModeData, kWorkspaceModeDataImpl);
HOST_IMPLEMENTATION(OptionFlag, kOptionFlagImpl);
HOST_IMPLEMENTATION(WorkspaceOptionData, kWorkspaceOptionDataImpl);
HOST_IMPLEMENTATION(SessionOptionFlag, kSessionOptionFlagImpl);
