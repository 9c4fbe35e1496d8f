// The page layout family: whether pages may shuffle between spreads. Only that flag is
// stored: the stream is one bool16. The reshuffle switch lives in memory.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/cmd/ICommand.h"
#include "host/data/IBoolData.h"
#include "host/db/IDataBase.h"
#include "host/items/IIslandSpreadData.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IPageLayoutPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IPageLayoutPrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/prefs/PrefsFamily.h"
#include "module/spread/ScopedPagePlacements.h"

class CPageLayoutPrefs : public Prefs::CPrefs<IPageLayoutPrefs, kCPageLayoutPrefsImpl> {
public:
    using CPrefs::CPrefs;

    void SetAllowPageShuffle(bool16 allow) override { Store(fAllowPageShuffle, allow); }
    bool16 GetAllowPageShuffle() const override { return fAllowPageShuffle; }
    /// The switch is not streamed: there is nothing for undo to record or a save to write, so
    /// it is kept for the session without marking the preferences changed.
    void SetReshuffleSpreads(bool16 reshuffle) override { fReshuffleSpreads = reshuffle ? kTrue : kFalse; }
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
        auto* data = CmdUtils::DataOf<IPageLayoutPrefsCmdData>(this);
        if (!data)
            return;
        Prefs::TargetObject(*this, *data->GetTarget());
        // Only the reshuffle switch changes, which is neither stored nor undone, when shuffling
        // stays as it is and no document's spreads are redistributed.
        auto prefs = Prefs::TargetPrefs<IPageLayoutPrefs>(
            Prefs::TargetRule::kWorkspaceSession, *data->GetTarget(), *this);
        if (prefs && data->GetAllowPageShuffle() == prefs->GetAllowPageShuffle()
            && (data->GetTarget()->GetUID() == kInvalidUID || !data->GetAllowPageShuffle()))
            SetUndoability(UndoMode::kNoStep);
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
        if (data->GetTarget()->GetUID() != kInvalidUID && data->GetAllowPageShuffle())
            Redistribute(*data->GetTarget(), data->GetReshuffleSpreads());
    }

    void DoNotify() override
    {
        if (auto* data = CmdUtils::DataOf<IPageLayoutPrefsCmdData>(this))
            Prefs::NotifyTargetWorkspace(
                kSetPageLayoutPrefsCmdBoss, IPageLayoutPrefs::kIID, *data->GetTarget(), this);
    }

    VokString CreateName() override { return VokString("Set Page Layout Prefs"); }

private:
    // Spreads that hold other than the pages they should keep those pages as island spreads
    // when asked; then the document's pages are redistributed, the items of pages that change
    // sides following their margins. Errors of either command stay
    // in the global error code for the caller.
    static void Redistribute(const UIDRef& target, bool16 keepIrregular)
    {
        IDataBase* db = target.GetDataBase();
        InterfacePtr<ISpreadList> spreads(db, db ? db->GetRootUID() : kInvalidUID);
        InterfacePtr<IPageStructureUtils> utils = QueryUtils<IPageStructureUtils>();
        if (!spreads || !utils || spreads->CountSpreads() == 0)
            return;
        if (keepIrregular) {
            const UIDList irregular = IrregularSpreads(*spreads, *utils, db);
            if (!irregular.IsEmpty())
                RunCommand(kSetIslandSpreadCmdBoss, [&](ICommand& cmd) {
                    if (auto* island = CmdUtils::DataOf<IBoolData>(&cmd))
                        island->Set(kTrue);
                    cmd.SetItemList(irregular);
                });
        }
        // Items of pages that change sides keep their distance from the margins.
        ScopedPagePlacements placements(db, 0);
        InterfacePtr<ICommand> reshuffle(
            utils->CreateReshuffleCommand(UIDRef(db, db->GetRootUID()), kInvalidUIDRef, kInvalidUIDRef));
        if (reshuffle && CmdUtils::ProcessCommand(reshuffle.get()) == kNoError
            && ErrorUtils::VokGetGlobalErrorCode() == kNoError)
            placements.Apply();
    }

    // A spread is irregular when its page count differs from the expected one; the last spread
    // only when it holds more. Island spreads are left as they are.
    static UIDList IrregularSpreads(
        const ISpreadList& spreads, const IPageStructureUtils& utils, IDataBase* db)
    {
        UIDList irregular(db);
        const int32 count = spreads.CountSpreads();
        for (int32 i = 0; i < count; ++i) {
            const UIDRef ref(db, spreads.GetSpreadUIDAt(i));
            InterfacePtr<IIslandSpreadData> island(ref, IIslandSpreadData::kIID);
            InterfacePtr<ISpread> spread(ref, ISpread::kIID);
            if ((island && island->Get()) || !spread)
                continue;
            const int32 pages = spread->CountPages();
            const int32 expected = utils.GetExpectedPageCount(ref);
            if (i < count - 1 ? pages != expected : pages > expected)
                irregular.Append(ref.GetUID());
        }
        return irregular;
    }
};

REGISTER_PERSIST_IMPLEMENTATION(DocPageLayoutPrefs, kDocPageLayoutPrefsImpl);
REGISTER_PERSIST_IMPLEMENTATION(SessionPageLayoutPrefs, kSessionPageLayoutPrefsImpl);
REGISTER_IMPLEMENTATION(PageLayoutPrefsCmdData, kPageLayoutPrefsCmdDataImpl);
REGISTER_IMPLEMENTATION(SetPageLayoutPrefsCmd, kSetPageLayoutPrefsCmdImpl);
