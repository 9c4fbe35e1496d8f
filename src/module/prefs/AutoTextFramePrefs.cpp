// The auto text frame family: whether new documents get a master text frame. Also here: the
// forwarder of a workspace's show-layout-grid flag to the application's.
//
// Stream of the document and application variants: the flag (bool16).

#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/document/IWorkspaceNode.h"
#include "module/interfaces/IAutoTextFramePrefs.h"
#include "module/interfaces/cmddata/IAutoTextFramePrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/prefs/PrefsFamily.h"

class CAutoTextFramePrefs : public Prefs::CPrefs<IAutoTextFramePrefs, kCAutoTextFramePrefsImpl> {
public:
    using CPrefs::CPrefs;

    void SetMasterTextFrame(bool16 masterTextFrame) override { Store(fMasterTextFrame, masterTextFrame); }
    bool16 GetMasterTextFrame() const override { return fMasterTextFrame; }

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        s->XferBool16(fMasterTextFrame);
        NoteStreamed(s);
    }

protected:
    bool16 fMasterTextFrame = kFalse;
};

class SessionAutoTextFramePrefs final : public CAutoTextFramePrefs {
public:
    explicit SessionAutoTextFramePrefs(Boss* boss)
        : CAutoTextFramePrefs(boss)
    {
        if (!fReadFromStream)
            fMasterTextFrame = kFalse;
    }
};

class DocAutoTextFramePrefs final : public CAutoTextFramePrefs {
public:
    explicit DocAutoTextFramePrefs(Boss* boss)
        : CAutoTextFramePrefs(boss)
    {
        if (fReadFromStream)
            return;
        InterfacePtr<IAutoTextFramePrefs> app = Prefs::ApplicationPrefs<IAutoTextFramePrefs>();
        fMasterTextFrame = app ? app->GetMasterTextFrame() : kFalse;
    }
};

class FwdAutoTextFramePrefs final : public Prefs::FwdPrefs<IAutoTextFramePrefs> {
public:
    using FwdPrefs::FwdPrefs;

    void SetMasterTextFrame(bool16 masterTextFrame) override
    {
        Forward([&](IAutoTextFramePrefs& p) { p.SetMasterTextFrame(masterTextFrame); });
    }
    bool16 GetMasterTextFrame() const override
    {
        return Forward([](IAutoTextFramePrefs& p) { return p.GetMasterTextFrame(); });
    }
};

/// Keeps nothing: the flag it answers is the application workspace's.
class FwdShowLayoutGridPrefs final : public Prefs::FwdPrefs<IBoolData, IID_ISHOWLAYOUTGRIDDATA> {
public:
    using FwdPrefs::FwdPrefs;

    void Set(bool16 value) override
    {
        Forward([&](IBoolData& flag) { flag.Set(value); });
    }
    bool16 Get() const override
    {
        return Forward([](IBoolData& flag) { return flag.Get(); });
    }
};

class AutoTextFramePrefsCmdData final : public CVokUnknown<IAutoTextFramePrefsCmdData> {
public:
    explicit AutoTextFramePrefsCmdData(Boss* boss)
        : CVokUnknown<IAutoTextFramePrefsCmdData>(boss)
    {
    }

    void Set(const UIDRef& target, bool16 masterTextFrame) override
    {
        fTarget = target;
        fMasterTextFrame = masterTextFrame;
    }
    const UIDRef* GetTarget() const override { return &fTarget; }
    bool16 GetMasterTextFrame() const override { return fMasterTextFrame; }

private:
    UIDRef fTarget;
    bool16 fMasterTextFrame = kTrue;
};

class SetAutoTextFramePrefsCmd final : public Command {
public:
    explicit SetAutoTextFramePrefsCmd(Boss* boss)
        : Command(boss)
    {
    }

    void SetUpTarget() override
    {
        if (auto* data = CmdUtils::DataOf<IAutoTextFramePrefsCmdData>(this))
            Prefs::TargetDataBase(*this, *data->GetTarget());
    }

    void Execute() override
    {
        auto* data = CmdUtils::DataOf<IAutoTextFramePrefsCmdData>(this);
        if (!data)
            return;
        if (auto prefs = Prefs::TargetPrefs<IAutoTextFramePrefs>(
                Prefs::TargetRule::kWorkspaceObjectSession, *data->GetTarget(), *this))
            prefs->SetMasterTextFrame(data->GetMasterTextFrame());
    }

    void DoNotify() override
    {
        if (auto* data = CmdUtils::DataOf<IAutoTextFramePrefsCmdData>(this))
            Prefs::NotifyTargetWorkspace(
                kSetAutoTextFramePrefsCmdBoss, IAutoTextFramePrefs::kIID, *data->GetTarget(), this);
    }

    // The same undo name as the frame edge command's.
    VokString CreateName() override { return VokString("Set Frame Edge Prefs"); }
};

REGISTER_PERSIST_IMPLEMENTATION(DocAutoTextFramePrefs, kDocAutoTextFramePrefsImpl);
REGISTER_PERSIST_IMPLEMENTATION(SessionAutoTextFramePrefs, kSessionAutoTextFramePrefsImpl);
REGISTER_IMPLEMENTATION(FwdAutoTextFramePrefs, kFwdAutoTextFramePrefsImpl);
REGISTER_IMPLEMENTATION(FwdShowLayoutGridPrefs, kFwdShowLayoutGridPrefsImpl);
REGISTER_IMPLEMENTATION(AutoTextFramePrefsCmdData, kAutoTextFramePrefsCmdDataImpl);
REGISTER_IMPLEMENTATION(SetAutoTextFramePrefsCmd, kSetAutoTextFramePrefsCmdImpl);
