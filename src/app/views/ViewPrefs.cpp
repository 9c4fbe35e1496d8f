// The view preferences of workspaces (units, increments, preview mode, the intent a document is
// set up for), the commands that set them, and the toggles of the active context. No view acts
// on them here: they are kept and stored for whoever reads them.

#include "app/views/ViewPrefsIDs.h"
#include "app/views/WorkspacePrefs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/session/ISession.h"
#include "host/units/IMeasurementSystemList.h"
#include "host/views/IViewPrefs.h"

#include <map>

namespace {

/// A unit read from a stream must be one of the session's units, of a kind allowed where it is
/// used (capability); else the stream fails.
void XferUnit(IVokStream* s, ClassID& unit, int32 capability)
{
    ClassID read = unit;
    s->XferID(read);
    if (s->IsReading() && !s->Failed()) {
        InterfacePtr<IMeasurementSystemList> list(GetExecutionContextSession(), IMeasurementSystemList::kIID);
        const int32 index = list ? list->GetIndexOfUnit(read) : -1;
        InterfacePtr<IUnitOfMeasure> known(index >= 0 ? list->QueryUnitAt(index) : nullptr);
        if (list && (!known || !(known->GetCapabilities() & capability)))
            s->Fail();
    }
    if (!s->Failed())
        unit = read;
}

class LayoutViewPrefs final : public CVokUnknown<ILayoutViewPrefs> {
public:
    explicit LayoutViewPrefs(Boss* boss)
        : CVokUnknown<ILayoutViewPrefs>(boss)
    {
        TakeApplicationValue<ILayoutViewPrefs>(
            boss, [this](const ILayoutViewPrefs& app) { fValues = app.GetValues(); });
    }
    const Values& GetValues() const override { return fValues; }
    void SetValues(const Values& values) override
    {
        if (values == fValues)
            return;
        PreDirty();
        fValues = values;
    }
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        using Unit = IUnitOfMeasure;
        XferUnit(s, fValues.horizontalUnit, Unit::kHorizontalRulers);
        XferUnit(s, fValues.verticalUnit, Unit::kVerticalRulers);
        XferUnit(s, fValues.typeUnit, Unit::kType);
        XferUnit(s, fValues.textSizeUnit, Unit::kTextSize);
        XferUnit(s, fValues.printUnit, Unit::kPrinting);
        XferUnit(s, fValues.strokeUnit, Unit::kStrokes);
        s->XferReal(fValues.horizontalIncrement);
        s->XferReal(fValues.verticalIncrement);
        s->XferReal(fValues.keyIncrement);
        s->XferReal(fValues.pointsPerInch);
        // What the view command refuses, a file cannot give.
        for (VokReal r : {fValues.horizontalIncrement, fValues.verticalIncrement, fValues.keyIncrement,
                 fValues.pointsPerInch})
            if (s->IsReading() && !(r > 0))
                s->Fail();
    }

private:
    Values fValues;
};

class ViewPrefsCmdData final : public CVokUnknown<IViewPrefsCmdData> {
public:
    explicit ViewPrefsCmdData(Boss* boss)
        : CVokUnknown<IViewPrefsCmdData>(boss)
    {
    }
    void Set(const UIDRef& target, ClassID horizontal, ClassID vertical, ClassID type, ClassID textSize,
        ClassID print, ClassID stroke, VokReal horizontalIncrement, VokReal verticalIncrement,
        VokReal keyIncrement, VokReal pointsPerInch) override
    {
        fTarget = target;
        fUnits = {horizontal, vertical, type, textSize, print, stroke};
        fReals = {horizontalIncrement, verticalIncrement, keyIncrement, pointsPerInch};
    }
    const UIDRef& GetTarget() const override { return fTarget; }
    ILayoutViewPrefs::Values Apply(const ILayoutViewPrefs::Values& to) const override
    {
        ILayoutViewPrefs::Values v = to;
        ClassID* units[]
            = {&v.horizontalUnit, &v.verticalUnit, &v.typeUnit, &v.textSizeUnit, &v.printUnit, &v.strokeUnit};
        for (std::size_t i = 0; i < fUnits.size(); ++i)
            if (fUnits[i] != kInvalidClass)
                *units[i] = fUnits[i];
        VokReal* reals[] = {&v.horizontalIncrement, &v.verticalIncrement, &v.keyIncrement, &v.pointsPerInch};
        for (std::size_t i = 0; i < fReals.size(); ++i)
            if (fReals[i] != kUnchangedReal)
                *reals[i] = fReals[i];
        return v;
    }

private:
    static constexpr VokReal kUnchangedReal = -1.0;
    UIDRef fTarget;
    std::array<ClassID, 6> fUnits{
        kInvalidClass, kInvalidClass, kInvalidClass, kInvalidClass, kInvalidClass, kInvalidClass};
    std::array<VokReal, 4> fReals{kUnchangedReal, kUnchangedReal, kUnchangedReal, kUnchangedReal};
};

/// Refuses, with error 1, a target whose workspace has no view preferences, and a value that is
/// not a positive finite number.
class SetViewPrefsCmd final : public Command {
public:
    explicit SetViewPrefsCmd(Boss* boss)
        : Command(boss)
    {
    }
    VokString CreateName() override { return VokString("View Preferences"); }
    void SetUpTarget() override { SetTarget(WorkspaceOf(Data<IViewPrefsCmdData>().GetTarget())); }
    void Execute() override
    {
        const IViewPrefsCmdData& data = Data<IViewPrefsCmdData>();
        InterfacePtr<ILayoutViewPrefs> prefs(WorkspaceOf(data.GetTarget()), ILayoutViewPrefs::kIID);
        if (!prefs) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        const ILayoutViewPrefs::Values v = data.Apply(prefs->GetValues());
        for (VokReal r : {v.horizontalIncrement, v.verticalIncrement, v.keyIncrement, v.pointsPerInch})
            if (!std::isfinite(r) || r <= 0) {
                ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
                return;
            }
        prefs->SetValues(v);
    }
    void DoNotify() override
    {
        AnnounceOnWorkspace(WorkspaceOf(Data<IViewPrefsCmdData>().GetTarget()), kSetViewPrefsCmdBoss,
            ILayoutViewPrefs::kIID, this);
    }
};

class PreviewModePrefs final : public CVokUnknown<IPreviewModePrefs> {
public:
    explicit PreviewModePrefs(Boss* boss)
        : CVokUnknown<IPreviewModePrefs>(boss)
    {
    }
    int32 GetMode() const override { return fMode; }
    void SetMode(int32 mode) override
    {
        if (mode == fMode)
            return;
        PreDirty();
        fMode = mode;
    }
    void ReadWrite(IVokStream* s, ImplementationID) { s->XferInt32(fMode); }

private:
    int32 fMode = kNormalPreview;
};

class PreviewModeCmdData final : public CVokUnknown<IPreviewModeCmdData> {
public:
    explicit PreviewModeCmdData(Boss* boss)
        : CVokUnknown<IPreviewModeCmdData>(boss)
    {
    }
    void SetMode(int32 mode) override { fMode = mode; }
    int32 GetMode() const override { return fMode; }

private:
    int32 fMode = IPreviewModePrefs::kNormalPreview;
};

/// Refuses, with error 1, a mode other than the two previews and a target without a document.
class SetPreviewModeCmd final : public Command {
public:
    explicit SetPreviewModeCmd(Boss* boss)
        : Command(boss)
    {
    }
    VokString CreateName() override { return VokString("Preview Mode"); }
    void SetUpTarget() override { SetTarget(Workspace()); }
    void Execute() override
    {
        const int32 mode = Data<IPreviewModeCmdData>().GetMode();
        InterfacePtr<IPreviewModePrefs> prefs(Workspace(), IPreviewModePrefs::kIID);
        if (!prefs
            || (mode != IPreviewModePrefs::kScreenPreview && mode != IPreviewModePrefs::kNormalPreview)) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        prefs->SetMode(mode);
    }
    void DoNotify() override
    {
        AnnounceOnWorkspace(Workspace(), kSetPreviewModeCmdBoss, IPreviewModePrefs::kIID, this);
    }

private:
    UIDRef Workspace() const
    {
        const UIDRef target = Data<ITargetRefData>().GetRef();
        return target.GetDataBase() ? WorkspaceOf(target) : UIDRef();
    }
};

class IntentTwoSetupData final : public CVokUnknown<IIntentTwoSetupData> {
public:
    explicit IntentTwoSetupData(Boss* boss)
        : CVokUnknown<IIntentTwoSetupData>(boss)
    {
    }
    int32 GetIntent() const override { return fIntent; }
    void SetIntent(int32 intent) override
    {
        if (intent == fIntent)
            return;
        PreDirty();
        fIntent = intent;
    }
    void ReadWrite(IVokStream* s, ImplementationID) { s->XferInt32(fIntent); }

private:
    int32 fIntent = 0;
};

class IntentTwoSetupCmdData final : public CVokUnknown<IIntentTwoSetupCmdData> {
public:
    explicit IntentTwoSetupCmdData(Boss* boss)
        : CVokUnknown<IIntentTwoSetupCmdData>(boss)
    {
    }
    void Set(int32 intent) override { fIntent = intent; }
    int32 GetIntent() const override { return fIntent; }
    void SetTarget(const UIDRef& document) override { fTarget = document; }
    const UIDRef& GetTarget() const override { return fTarget; }

private:
    int32 fIntent = 0;
    UIDRef fTarget;
};

/// Refuses, with error 1, a target without a document.
class IntentTwoSetupCmd final : public Command {
public:
    explicit IntentTwoSetupCmd(Boss* boss)
        : Command(boss)
    {
    }
    VokString CreateName() override { return VokString("Intent Setup"); }
    void SetUpTarget() override { SetTarget(Workspace()); }
    void Execute() override
    {
        InterfacePtr<IIntentTwoSetupData> data(Workspace(), IIntentTwoSetupData::kIID);
        if (!data) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        data->SetIntent(Data<IIntentTwoSetupCmdData>().GetIntent());
    }
    void DoNotify() override
    {
        AnnounceOnWorkspace(Workspace(), kIntentTwoSetupCmdBoss, IIntentTwoSetupData::kIID, this);
    }

private:
    UIDRef Workspace() const
    {
        const UIDRef& target = Data<IIntentTwoSetupCmdData>().GetTarget();
        return target.GetDataBase() ? WorkspaceOf(target) : UIDRef();
    }
};

class ContextToggleState final : public CVokUnknown<IContextToggleState> {
public:
    explicit ContextToggleState(Boss* boss)
        : CVokUnknown<IContextToggleState>(boss)
    {
    }
    int32 GetState(int32 toggle) const override
    {
        auto it = fStates.find(toggle);
        return it != fStates.end() ? it->second : StartValue(toggle);
    }
    void Toggle(int32 toggle) override { fStates[toggle] = GetState(toggle) ? 0 : 1; }

private:
    static int32 StartValue(int32 toggle) { return toggle == kShowCMYKValuesToggle ? 1 : 0; }
    std::map<int32, int32> fStates;
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(LayoutViewPrefs, kLayoutViewPrefsImpl);
HOST_IMPLEMENTATION(ViewPrefsCmdData, kViewPrefsCmdDataImpl);
HOST_IMPLEMENTATION(SetViewPrefsCmd, kSetViewPrefsCmdImpl);
HOST_PERSIST_IMPLEMENTATION(PreviewModePrefs, kPreviewModePrefsImpl);
HOST_IMPLEMENTATION(PreviewModeCmdData, kPreviewModeCmdDataImpl);
HOST_IMPLEMENTATION(SetPreviewModeCmd, kSetPreviewModeCmdImpl);
HOST_PERSIST_IMPLEMENTATION(IntentTwoSetupData, kIntentTwoSetupDataImpl);
HOST_IMPLEMENTATION(IntentTwoSetupCmdData, kIntentTwoSetupCmdDataImpl);
HOST_IMPLEMENTATION(IntentTwoSetupCmd, kIntentTwoSetupCmdImpl);
HOST_IMPLEMENTATION(ContextToggleState, kContextToggleStateImpl);
