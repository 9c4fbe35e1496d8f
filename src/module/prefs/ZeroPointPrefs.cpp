// The zero point family: the rulers' origin and its lock. Saved with the document, never
// undone, and its commands add no undo step.
//
// Stream of both variants, in order: x (real), y (real), locked (bool16).

#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "module/interfaces/IZeroPointPrefs.h"
#include "module/interfaces/cmddata/IZeroPointPrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/prefs/PrefsFamily.h"

// Keeps the zero point and its lock for the application and for each document, and changes them
// through two commands. CZeroPointPrefs holds the values and the stream for both variants, whose
// constructors differ only in the starting values they choose. A command takes its target and
// values from ZeroPointPrefsCmdData, which must therefore be filled in before the command runs.
// The shared Execute finds the settings for that target and passes them to Apply, where each
// command calls its one setter; DoNotify then announces the change for the same target.
class CZeroPointPrefs
    : public Prefs::CPrefs<IZeroPointPrefs, kCZeroPointPrefsImpl, Prefs::Storage::kNotUndone> {
public:
    using CPrefs::CPrefs;

    void SetZeroPoint(const VokPoint& point) override { Store(fZeroPoint, point, false); }
    VokPoint GetZeroPoint() const override { return fZeroPoint; }
    void SetZeroPointLocked(bool16 locked) override { Store(fLocked, locked, false); }
    bool16 GetZeroPointLocked() const override { return fLocked; }

    // Neither variant adds a field or a ReadWrite of its own, so a field added here changes the
    // stream of the application's and the documents' settings together.
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        s->XferPoint(fZeroPoint);
        s->XferBool16(fLocked);
        NoteStreamed(s);
    }

protected:
    VokPoint fZeroPoint;
    bool16 fLocked = kFalse;
};

// The application's variant, whose start values are fixed: origin zero and unlocked. It is also
// what a new document's settings copy from.
class SessionZeroPointPrefs final : public CZeroPointPrefs {
public:
    explicit SessionZeroPointPrefs(Boss* boss)
        : CZeroPointPrefs(boss)
    {
        // Values that came from a stream must survive construction; without this test the lines
        // below would reset them.
        if (fReadFromStream)
            return;
        fZeroPoint = {};
        fLocked = kFalse;
    }
};

// The document's variant. It copies the application's values once, so later changes to the
// application's zero point do not reach documents that already have settings.
class DocZeroPointPrefs final : public CZeroPointPrefs {
public:
    explicit DocZeroPointPrefs(Boss* boss)
        : CZeroPointPrefs(boss)
    {
        if (fReadFromStream)
            return;
        // With the application at (10, 20) and locked, new settings start at (10, 20) and locked.
        // If the application's settings cannot be had, the fields keep the initial values from the
        // base class.
        if (InterfacePtr<IZeroPointPrefs> app = Prefs::ApplicationPrefs<IZeroPointPrefs>(); app) {
            fLocked = app->GetZeroPointLocked();
            fZeroPoint = app->GetZeroPoint();
        }
    }
};

class ZeroPointPrefsCmdData final : public CVokUnknown<IZeroPointPrefsCmdData> {
public:
    explicit ZeroPointPrefsCmdData(Boss* boss)
        : CVokUnknown<IZeroPointPrefsCmdData>(boss)
    {
    }

    // Target, point and lock are set together, though each command uses only one of the two
    // values; the other is ignored.
    void Set(const UIDRef& target, const VokPoint& point, bool16 locked) override
    {
        fTarget = target;
        fZeroPoint = point;
        fLocked = locked;
    }
    // Points into this object, so it is never null but must not be kept longer than the command
    // data lives.
    const UIDRef* GetTarget() const override { return &fTarget; }
    VokPoint GetZeroPoint() const override { return fZeroPoint; }
    bool16 GetZeroPointLocked() const override { return fLocked; }

private:
    UIDRef fTarget;
    VokPoint fZeroPoint;
    bool16 fLocked = kFalse;
};

/// What the move and lock commands share; they differ in their target and their one setter.
class ZeroPointCmd : public Command {
public:
    // The subclass passes the change that DoNotify will announce, which lets both commands share
    // one notification routine.
    ZeroPointCmd(Boss* boss, ClassID change)
        : Command(boss)
        , fChange(change)
    {
        SetUndoability(UndoMode::kNoStep);
    }

    void Execute() override
    {
        auto* data = CmdUtils::DataOf<IZeroPointPrefsCmdData>(this);
        if (!data)
            return;
        // Apply runs only once both data and settings are found, which is why it can take
        // references. Otherwise the command ends without touching anything.
        if (auto prefs = Prefs::TargetPrefs<IZeroPointPrefs>(
                Prefs::TargetRule::kWorkspaceSession, *data->GetTarget(), *this))
            Apply(*prefs, *data);
    }

    void DoNotify() override
    {
        if (auto* data = CmdUtils::DataOf<IZeroPointPrefsCmdData>(this))
            Prefs::NotifyTargetWorkspace(fChange, IZeroPointPrefs::kIID, *data->GetTarget(), this);
    }

protected:
    virtual void Apply(IZeroPointPrefs& prefs, const IZeroPointPrefsCmdData& data) = 0;

private:
    ClassID fChange;
};

class SetZeroPointPrefCmd final : public ZeroPointCmd {
public:
    // The command's own boss ID doubles as the ID of the change that it announces.
    explicit SetZeroPointPrefCmd(Boss* boss)
        : ZeroPointCmd(boss, kSetZeroPointPrefCmdBoss)
    {
    }
    void SetUpTarget() override
    {
        if (auto* data = CmdUtils::DataOf<IZeroPointPrefsCmdData>(this))
            Prefs::TargetObject(*this, *data->GetTarget());
    }
    VokString CreateName() override { return VokString("Move Zero Point"); }

private:
    void Apply(IZeroPointPrefs& prefs, const IZeroPointPrefsCmdData& data) override
    {
        prefs.SetZeroPoint(data.GetZeroPoint());
    }
};

class SetZeroPointLockPrefCmd final : public ZeroPointCmd {
public:
    explicit SetZeroPointLockPrefCmd(Boss* boss)
        : ZeroPointCmd(boss, kSetZeroPointLockPrefCmdBoss)
    {
    }
    // Takes the reference in the data as the target directly, where the move command goes through
    // Prefs::TargetObject.
    void SetUpTarget() override
    {
        if (auto* data = CmdUtils::DataOf<IZeroPointPrefsCmdData>(this))
            SetTarget(*data->GetTarget());
    }
    VokString CreateName() override { return VokString("Lock Zero Point"); }

private:
    void Apply(IZeroPointPrefs& prefs, const IZeroPointPrefsCmdData& data) override
    {
        // Only the lock is written; the point in the data is not read, so locking never moves the
        // origin.
        prefs.SetZeroPointLocked(data.GetZeroPointLocked());
    }
};

REGISTER_PERSIST_IMPLEMENTATION(DocZeroPointPrefs, kDocZeroPointPrefsImpl);
REGISTER_PERSIST_IMPLEMENTATION(SessionZeroPointPrefs, kSessionZeroPointPrefsImpl);
REGISTER_IMPLEMENTATION(ZeroPointPrefsCmdData, kZeroPointPrefsCmdDataImpl);
REGISTER_IMPLEMENTATION(SetZeroPointPrefCmd, kSetZeroPointPrefCmdImpl);
REGISTER_IMPLEMENTATION(SetZeroPointLockPrefCmd, kSetZeroPointLockPrefCmdImpl);
