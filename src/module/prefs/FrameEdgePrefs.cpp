// The frame edge family: whether the edges of frames are shown. Saved with the document,
// never undone, and its command adds no undo step.
//
// Stream of both variants: the shown flag (bool16).

#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "module/interfaces/IFrameEdgePrefs.h"
#include "module/interfaces/cmddata/IFrameEdgePrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/prefs/PrefsFamily.h"

// Stores one flag, with a variant for the session and one for a document, and changes it through a
// command. Both variants share the base class's storage and stream and differ only in the value a
// new object starts with: the session starts with the edges shown, and a document copies the
// application's flag. The command takes target and flag from its data object, which has to be
// filled before the command runs, then writes the flag and notifies.
class CFrameEdgePrefs
    : public Prefs::CPrefs<IFrameEdgePrefs, kCFrameEdgePrefsImpl, Prefs::Storage::kNotUndone> {
public:
    using CPrefs::CPrefs;

    void SetShowFrameEdges(bool16 show) override { Store(fShowFrameEdges, show, false); }
    bool16 GetShowFrameEdges() const override { return fShowFrameEdges; }

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        s->XferBool16(fShowFrameEdges);
        NoteStreamed(s);
    }

protected:
    // Both derived constructors replace this value in a new object, so kFalse remains after
    // construction only when fReadFromStream is set.
    bool16 fShowFrameEdges = kFalse;
};

class SessionFrameEdgePrefs final : public CFrameEdgePrefs {
public:
    explicit SessionFrameEdgePrefs(Boss* boss)
        : CFrameEdgePrefs(boss)
    {
        // A flag that belongs to the stream must not be overwritten by the default.
        if (!fReadFromStream)
            fShowFrameEdges = kTrue;
    }
};

class DocFrameEdgePrefs final : public CFrameEdgePrefs {
public:
    explicit DocFrameEdgePrefs(Boss* boss)
        : CFrameEdgePrefs(boss)
    {
        if (fReadFromStream)
            return;
        InterfacePtr<IFrameEdgePrefs> app = Prefs::ApplicationPrefs<IFrameEdgePrefs>();
        // An application flag of kFalse gives a new document kFalse; with no application object
        // the document starts with kTrue, as a new session does.
        fShowFrameEdges = app ? app->GetShowFrameEdges() : kTrue;
    }
};

class FrameEdgePrefsCmdData final : public CVokUnknown<IFrameEdgePrefsCmdData> {
public:
    explicit FrameEdgePrefsCmdData(Boss* boss)
        : CVokUnknown<IFrameEdgePrefsCmdData>(boss)
    {
    }

    void Set(const UIDRef& target, bool16 show) override
    {
        fTarget = target;
        fShow = show;
    }
    // The pointer refers to a member and is valid only while this data object lives.
    const UIDRef* GetTarget() const override { return &fTarget; }
    bool16 GetShowFrameEdges() const override { return fShow; }

private:
    UIDRef fTarget;
    bool16 fShow = kTrue;
};

class SetFrameEdgePrefsCmd final : public Command {
public:
    explicit SetFrameEdgePrefsCmd(Boss* boss)
        : Command(boss)
    {
        // Set once for every run, whatever the flag's old and new values are, so SetUpTarget has
        // nothing to compare.
        SetUndoability(UndoMode::kNoStep);
    }

    void SetUpTarget() override
    {
        if (auto* data = CmdUtils::DataOf<IFrameEdgePrefsCmdData>(this))
            Prefs::TargetObject(*this, *data->GetTarget());
    }

    void Execute() override
    {
        auto* data = CmdUtils::DataOf<IFrameEdgePrefsCmdData>(this);
        if (!data)
            return;
        // If the lookup finds no preferences for the target, nothing is written and no error is
        // set here.
        if (auto prefs = Prefs::TargetPrefs<IFrameEdgePrefs>(
                Prefs::TargetRule::kPreferencesLookup, *data->GetTarget(), *this))
            prefs->SetShowFrameEdges(data->GetShowFrameEdges());
    }

    void DoNotify() override
    {
        // Works from the target in the data, not from the preferences object, so it does not
        // depend on the lookup made in Execute.
        if (auto* data = CmdUtils::DataOf<IFrameEdgePrefsCmdData>(this))
            Prefs::NotifyTargetWorkspace(
                kSetFrameEdgePrefsCmdBoss, IFrameEdgePrefs::kIID, *data->GetTarget(), this);
    }

    VokString CreateName() override { return VokString("Set Frame Edge Prefs"); }
};

// Only the two variants that stream the flag are registered as persistent.
REGISTER_PERSIST_IMPLEMENTATION(DocFrameEdgePrefs, kDocFrameEdgePrefsImpl);
REGISTER_PERSIST_IMPLEMENTATION(SessionFrameEdgePrefs, kSessionFrameEdgePrefsImpl);
REGISTER_IMPLEMENTATION(FrameEdgePrefsCmdData, kFrameEdgePrefsCmdDataImpl);
REGISTER_IMPLEMENTATION(SetFrameEdgePrefsCmd, kSetFrameEdgePrefsCmdImpl);
