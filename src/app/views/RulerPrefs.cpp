// The ruler preferences of workspaces (shown, origin) and the commands that set them.

#include "app/views/RulerPrefsIDs.h"
#include "app/views/WorkspacePrefs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/Command.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/views/IRulerPrefs.h"
#include "host/views/IViewPrefs.h"

#include <array>

namespace {

class RulersShownPrefs final : public CVokUnknown<IRulersShownPrefs> {
public:
    explicit RulersShownPrefs(Boss* boss)
        : CVokUnknown<IRulersShownPrefs>(boss)
    {
        TakeApplicationValue<IRulersShownPrefs>(
            boss, [this](const IRulersShownPrefs& app) { fShown = app.IsShown(); });
    }
    bool16 IsShown() const override { return fShown; }
    void SetShown(bool16 shown) override
    {
        if ((shown != kFalse) == (fShown != kFalse))
            return;
        PreDirty();
        fShown = shown ? kTrue : kFalse;
    }
    void ReadWrite(IVokStream* s, ImplementationID) { s->XferBool16(fShown); }

private:
    bool16 fShown = kTrue;
};

class RulersShownCmdData final : public CVokUnknown<IRulersShownCmdData> {
public:
    using CVokUnknown<IRulersShownCmdData>::CVokUnknown;
    void Set(const UIDRef& target, bool16 shown) override
    {
        fTarget = target;
        fShown = shown;
    }
    const UIDRef& GetTarget() const override { return fTarget; }
    bool16 GetShown() const override { return fShown; }

private:
    UIDRef fTarget;
    bool16 fShown = kTrue;
};

/// Refuses, with error 1, a target whose workspace has no ruler preferences.
class SetRulersShownCmd final : public Command {
public:
    using Command::Command;
    VokString CreateName() override { return VokString("Show Rulers"); }
    void SetUpTarget() override { SetTarget(WorkspaceOf(Data<IRulersShownCmdData>().GetTarget())); }
    void Execute() override
    {
        InterfacePtr<IRulersShownPrefs> prefs(
            WorkspaceOf(Data<IRulersShownCmdData>().GetTarget()), IRulersShownPrefs::kIID);
        if (!prefs) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        prefs->SetShown(Data<IRulersShownCmdData>().GetShown());
    }
    void DoNotify() override
    {
        AnnounceOnWorkspace(WorkspaceOf(Data<IRulersShownCmdData>().GetTarget()), kSetRulersShownCmdBoss,
            IRulersShownPrefs::kIID, this);
    }
};

class RulerCoordinatesPrefs final : public CVokUnknown<IRulerCoordinatesPrefs> {
public:
    explicit RulerCoordinatesPrefs(Boss* boss)
        : CVokUnknown<IRulerCoordinatesPrefs>(boss)
    {
        TakeApplicationValue<IRulerCoordinatesPrefs>(
            boss, [this](const IRulerCoordinatesPrefs& app) { fMode = app.GetMode(); });
    }
    int32 GetMode() const override { return fMode; }
    void SetMode(int32 mode) override
    {
        if (mode == fMode)
            return;
        PreDirty();
        fMode = mode;
    }
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        int32 mode = fMode;
        s->XferInt32(mode);
        // What the ruler command refuses, a file cannot give.
        if (s->IsReading() && (mode < kSpreadOrigin || mode > kSpineOrigin))
            s->Fail();
        if (!s->Failed())
            fMode = mode;
    }

private:
    int32 fMode = kSpreadOrigin;
};

class RulerCoordinatesCmdData final : public CVokUnknown<IRulerCoordinatesCmdData> {
public:
    using CVokUnknown<IRulerCoordinatesCmdData>::CVokUnknown;
    void Set(const UIDRef& target, int32 mode) override
    {
        fTarget = target;
        fMode = mode;
    }
    const UIDRef& GetTarget() const override { return fTarget; }
    int32 GetMode() const override { return fMode; }

private:
    UIDRef fTarget;
    int32 fMode = IRulerCoordinatesPrefs::kSpreadOrigin;
};

/// Refuses, with error 1, a mode other than the three and a workspace without the preference.
class SetRulerCoordinatesCmd final : public Command {
public:
    using Command::Command;
    VokString CreateName() override { return VokString("Ruler Origin"); }
    void SetUpTarget() override { SetTarget(WorkspaceOf(Data<IRulerCoordinatesCmdData>().GetTarget())); }
    void Execute() override
    {
        const int32 mode = Data<IRulerCoordinatesCmdData>().GetMode();
        InterfacePtr<IRulerCoordinatesPrefs> prefs(
            WorkspaceOf(Data<IRulerCoordinatesCmdData>().GetTarget()), IRulerCoordinatesPrefs::kIID);
        if (!prefs || mode < IRulerCoordinatesPrefs::kSpreadOrigin
            || mode > IRulerCoordinatesPrefs::kSpineOrigin) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        prefs->SetMode(mode);
    }
    void DoNotify() override
    {
        AnnounceOnWorkspace(WorkspaceOf(Data<IRulerCoordinatesCmdData>().GetTarget()),
            kSetRulerCoordinatesCmdBoss, IRulerCoordinatesPrefs::kIID, this);
    }
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(RulersShownPrefs, kRulersShownPrefsImpl);
HOST_IMPLEMENTATION(RulersShownCmdData, kRulersShownCmdDataImpl);
HOST_IMPLEMENTATION(SetRulersShownCmd, kSetRulersShownCmdImpl);
HOST_PERSIST_IMPLEMENTATION(RulerCoordinatesPrefs, kRulerCoordinatesPrefsImpl);
HOST_IMPLEMENTATION(RulerCoordinatesCmdData, kRulerCoordinatesCmdDataImpl);
HOST_IMPLEMENTATION(SetRulerCoordinatesCmd, kSetRulerCoordinatesCmdImpl);
