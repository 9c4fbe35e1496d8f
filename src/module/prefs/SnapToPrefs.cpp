// The snap-to family: whether dragged items snap to guides and to the document grid, and
// within what distance. Saved with the document, never undone, and its command adds no undo
// step.
//
// Stream of both variants, in order: snap to guides (bool16), snap to grid (bool16), the snap
// zone (real).

#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "module/interfaces/ISnapToPrefs.h"
#include "module/interfaces/cmddata/ISnapToPrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/prefs/PrefsFamily.h"

namespace {
constexpr bool16 kDefaultSnapToGuides = kTrue;
constexpr bool16 kDefaultSnapToGrid = kFalse;
constexpr VokReal kDefaultSnapZone = 4.0;
/// The snap zone a fresh command data object holds until its caller sets one.
constexpr VokReal kFreshDataSnapZone = 6.0;
} // namespace

// With kNotUndone the setters mark the object dirty through PreDirtyUnmonitored. This belongs with
// the command's kNoStep mode: the two have to change together if the settings are ever to be
// undone.
class CSnapToPrefs : public Prefs::CPrefs<ISnapToPrefs, kCSnapToPrefsImpl, Prefs::Storage::kNotUndone> {
public:
    using CPrefs::CPrefs;

    // The last argument turns off the message of the dirty mark, so a direct call to a setter
    // relies on its caller to tell observers. The command does that in DoNotify.
    void SetSnapToGuides(bool16 snap) override { Store(fSnapToGuides, snap, false); }
    bool16 GetSnapToGuides() const override { return fSnapToGuides; }
    void SetSnapToGrid(bool16 snap) override { Store(fSnapToGrid, snap, false); }
    bool16 GetSnapToGrid() const override { return fSnapToGrid; }
    // An infinite or NaN zone is refused without an error, and one equal within the tolerance for
    // reals does not mark the object dirty.
    void SetSnapZone(const VokReal& zone) override { Store(fSnapZone, zone, false); }
    VokReal GetSnapZone() const override { return fSnapZone; }

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        // Reading and writing share this sequence, so a new field belongs after the zone and
        // changes the format of both variants.
        s->XferBool16(fSnapToGuides);
        s->XferBool16(fSnapToGrid);
        s->XferReal(fSnapZone);
        NoteStreamed(s);
    }

protected:
    // Writes the fields directly, so filling in defaults marks nothing dirty.
    void SetDefaults()
    {
        fSnapToGuides = kDefaultSnapToGuides;
        fSnapToGrid = kDefaultSnapToGrid;
        fSnapZone = kDefaultSnapZone;
    }

    bool16 fSnapToGuides = kDefaultSnapToGuides;
    bool16 fSnapToGrid = kDefaultSnapToGrid;
    VokReal fSnapZone = kDefaultSnapZone;
};

class SessionSnapToPrefs final : public CSnapToPrefs {
public:
    explicit SessionSnapToPrefs(Boss* boss)
        : CSnapToPrefs(boss)
    {
        if (!fReadFromStream)
            SetDefaults();
    }
};

class DocSnapToPrefs final : public CSnapToPrefs {
public:
    explicit DocSnapToPrefs(Boss* boss)
        : CSnapToPrefs(boss)
    {
        if (fReadFromStream)
            return;
        // A new document starts from the application's present settings and does not follow later
        // changes to them.
        InterfacePtr<ISnapToPrefs> app = Prefs::ApplicationPrefs<ISnapToPrefs>();
        if (!app) {
            SetDefaults();
            return;
        }
        fSnapToGuides = app->GetSnapToGuides();
        fSnapToGrid = app->GetSnapToGrid();
        fSnapZone = app->GetSnapZone();
    }
};

// Holds a complete set of values with no marker for an unchanged one, so a caller that alters one
// setting must fill in the present values of the others. Run as created, it would turn both snaps
// on with a zone of 6.0, whereas fresh preferences have the grid off and a zone of 4.0.
class SnapToPrefsCmdData final : public CVokUnknown<ISnapToPrefsCmdData> {
public:
    explicit SnapToPrefsCmdData(Boss* boss)
        : CVokUnknown<ISnapToPrefsCmdData>(boss)
    {
    }

    void Set(const UIDRef& target, bool16 snapToGuides, bool16 snapToGrid, const VokReal& snapZone) override
    {
        fTarget = target;
        fSnapToGuides = snapToGuides;
        fSnapToGrid = snapToGrid;
        fSnapZone = snapZone;
    }
    // Points into this object, so it is never null but lasts only as long as the data does.
    const UIDRef* GetTarget() const override { return &fTarget; }
    bool16 GetSnapToGuides() const override { return fSnapToGuides; }
    bool16 GetSnapToGrid() const override { return fSnapToGrid; }
    const VokReal* GetSnapZone() const override { return &fSnapZone; }

private:
    UIDRef fTarget;
    bool16 fSnapToGuides = kTrue;
    bool16 fSnapToGrid = kTrue;
    VokReal fSnapZone = kFreshDataSnapZone;
};

class SetSnapToPrefsCmd final : public Command {
public:
    explicit SetSnapToPrefsCmd(Boss* boss)
        : Command(boss)
    {
        // Set at construction, so it holds before the command is processed.
        SetUndoability(UndoMode::kNoStep);
    }

    void SetUpTarget() override
    {
        if (auto* data = CmdUtils::DataOf<ISnapToPrefsCmdData>(this))
            Prefs::TargetObject(*this, *data->GetTarget());
    }

    void Execute() override
    {
        auto* data = CmdUtils::DataOf<ISnapToPrefsCmdData>(this);
        if (!data)
            return;
        // A reference with a database but no valid UID changes the application's preferences,
        // because the lookup by database is left off.
        auto prefs = Prefs::TargetPrefs<ISnapToPrefs>(
            Prefs::TargetRule::kPreferencesLookup, *data->GetTarget(), *this);
        if (!prefs)
            return;
        // Each setter compares for itself, so values that are already in force cause no write.
        prefs->SetSnapToGuides(data->GetSnapToGuides());
        prefs->SetSnapToGrid(data->GetSnapToGrid());
        prefs->SetSnapZone(*data->GetSnapZone());
    }

    void DoNotify() override
    {
        // Chooses between session and document by the same UID test as Execute. It announces even
        // when the setters found nothing to change.
        if (auto* data = CmdUtils::DataOf<ISnapToPrefsCmdData>(this))
            Prefs::NotifyTargetWorkspace(
                kSetSnapToPrefsCmdBoss, ISnapToPrefs::kIID, *data->GetTarget(), this);
    }

    VokString CreateName() override { return VokString("Set Snap To Prefs"); }
};

// The document and session variants are registered as persistent because they are streamed; the
// data and the command live only in memory.
REGISTER_PERSIST_IMPLEMENTATION(DocSnapToPrefs, kDocSnapToPrefsImpl);
REGISTER_PERSIST_IMPLEMENTATION(SessionSnapToPrefs, kSessionSnapToPrefsImpl);
REGISTER_IMPLEMENTATION(SnapToPrefsCmdData, kSnapToPrefsCmdDataImpl);
REGISTER_IMPLEMENTATION(SetSnapToPrefsCmd, kSetSnapToPrefsCmdImpl);
