// The page layout family: whether pages may shuffle between spreads. Only that flag is
// stored: the stream is one bool16. The reshuffle switch lives in memory.

#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "module/interfaces/IPageLayoutPrefs.h"
#include "module/interfaces/IPageLayoutPrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/prefs/PrefsFamily.h"

class CPageLayoutPrefs : public Prefs::CPrefs<IPageLayoutPrefs, kCPageLayoutPrefsImpl> {
public:
    using CPrefs::CPrefs;

    void SetAllowPageShuffle(bool16 allow) override { Store(fAllowPageShuffle, allow); }
    bool16 GetAllowPageShuffle() const override { return fAllowPageShuffle; }
    void SetReshuffleSpreads(bool16 reshuffle) override { Store(fReshuffleSpreads, reshuffle); }
    bool16 GetReshuffleSpreads() const override { return fReshuffleSpreads; }

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        s->XferBool16(fAllowPageShuffle);
        NoteStreamed(s);
    }

protected:
    bool16 fAllowPageShuffle = kTrue;
    bool16 fReshuffleSpreads = kTrue;
};

class SessionPageLayoutPrefs final : public CPageLayoutPrefs {
public:
    explicit SessionPageLayoutPrefs(Boss* boss)
        : CPageLayoutPrefs(boss)
    {
        if (fReadFromStream)
            return;
        fAllowPageShuffle = kTrue;
        fReshuffleSpreads = kTrue;
    }
};

class DocPageLayoutPrefs final : public CPageLayoutPrefs {
public:
    explicit DocPageLayoutPrefs(Boss* boss)
        : CPageLayoutPrefs(boss)
    {
        if (fReadFromStream)
            return;
        if (InterfacePtr<IPageLayoutPrefs> app = Prefs::ApplicationPrefs<IPageLayoutPrefs>(); app) {
            fAllowPageShuffle = app->GetAllowPageShuffle();
            fReshuffleSpreads = app->GetReshuffleSpreads();
        }
    }
};

class PageLayoutPrefsCmdData final : public CVokUnknown<IPageLayoutPrefsCmdData> {
public:
    explicit PageLayoutPrefsCmdData(Boss* boss)
        : CVokUnknown<IPageLayoutPrefsCmdData>(boss)
    {
    }

    void Set(const UIDRef& target, bool16 allowPageShuffle, bool16 reshuffleSpreads) override
    {
        fTarget = target;
        fAllowPageShuffle = allowPageShuffle;
        fReshuffleSpreads = reshuffleSpreads;
    }
    const UIDRef* GetTarget() const override { return &fTarget; }
    bool16 GetAllowPageShuffle() const override { return fAllowPageShuffle; }
    bool16 GetReshuffleSpreads() const override { return fReshuffleSpreads; }

private:
    UIDRef fTarget;
    bool16 fAllowPageShuffle = kTrue;
    bool16 fReshuffleSpreads = kTrue;
};

class SetPageLayoutPrefsCmd final : public Command {
public:
    explicit SetPageLayoutPrefsCmd(Boss* boss)
        : Command(boss)
    {
    }

    void SetUpTarget() override
    {
        if (auto* data = CmdUtils::DataOf<IPageLayoutPrefsCmdData>(this))
            Prefs::TargetObject(*this, *data->GetTarget());
    }

    void Execute() override
    {
        auto* data = CmdUtils::DataOf<IPageLayoutPrefsCmdData>(this);
        if (!data)
            return;
        auto prefs = Prefs::TargetPrefs<IPageLayoutPrefs>(
            Prefs::TargetRule::kWorkspaceSession, *data->GetTarget(), *this);
        if (!prefs)
            return;
        prefs->SetAllowPageShuffle(data->GetAllowPageShuffle());
        prefs->SetReshuffleSpreads(data->GetReshuffleSpreads());
    }

    void DoNotify() override
    {
        if (auto* data = CmdUtils::DataOf<IPageLayoutPrefsCmdData>(this))
            Prefs::NotifyTargetWorkspace(
                kSetPageLayoutPrefsCmdBoss, IPageLayoutPrefs::kIID, *data->GetTarget(), this);
    }

    VokString CreateName() override { return VokString("Set Page Layout Prefs"); }
};

REGISTER_PERSIST_IMPLEMENTATION(DocPageLayoutPrefs, kDocPageLayoutPrefsImpl);
REGISTER_PERSIST_IMPLEMENTATION(SessionPageLayoutPrefs, kSessionPageLayoutPrefsImpl);
REGISTER_IMPLEMENTATION(PageLayoutPrefsCmdData, kPageLayoutPrefsCmdDataImpl);
REGISTER_IMPLEMENTATION(SetPageLayoutPrefsCmd, kSetPageLayoutPrefsCmdImpl);
