// The document grid family: the spacing and subdivisions of the grid across and down the
// page, and its colour. The shown and in-back flags live on the workspace; the family keeps
// the copies that older documents stored. Its command refuses values out of range.
//
// Stream of both variants, in order: the legacy shown flag (bool16), the colour index (int32),
// the legacy in-back flag (bool16), the horizontal spacing (real), the horizontal subdivisions
// (int32), the vertical spacing (real), the vertical subdivisions (int32), the colour (a UID
// reference).

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/document/IWorkspaceNode.h"
#include "module/interfaces/IGridPrefs.h"
#include "module/interfaces/cmddata/IGridPrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/prefs/PrefsFamily.h"

namespace {

// Stores spacing and subdivisions separately for the two directions, along with a colour, and
// changes them through a command that checks ranges. The session variant starts from the defaults
// for the locale; a new document copies the application's values, direction by direction. Calls
// that name no direction write both but read back the horizontal one. The command data is filled
// with Set and then, if needed, with setters for single directions; the command compares it with
// the target, checks all numbers, writes them and notifies.
constexpr VokReal kDefaultSpacing = 72.0;
constexpr int32 kDefaultSubdivisions = 8;
constexpr int32 kMetricSubdivisions = 10;
constexpr int32 kDefaultColorIndex = 26;

// The limits for subdivisions are reals too, so that one check, Acceptable, serves both kinds of
// number.
constexpr VokReal kSmallestSpacing = 0.01;
constexpr VokReal kLargestSpacing = 1000.0;
constexpr VokReal kFewestSubdivisions = 1.0;
constexpr VokReal kMostSubdivisions = 1000.0;

// Paired with DefaultSubdivisions: both ask the same locale question, so a new grid gets 20 mm
// with 10 subdivisions, or 72 with 8, and never a mixture.
VokReal DefaultSpacing()
{
    return Prefs::IsMetricLocale() ? Prefs::Millimetres(20) : kDefaultSpacing;
}
int32 DefaultSubdivisions()
{
    return Prefs::IsMetricLocale() ? kMetricSubdivisions : kDefaultSubdivisions;
}

/// The value is left as it is, or lies in the range within the tolerance.
bool Acceptable(VokReal v, VokReal lowest, VokReal highest)
{
    // The mark for "unchanged" is tested first because it need not lie in the range: for
    // subdivisions it is -1, below the lowest value of 1. The tolerance keeps a value that
    // rounding has moved just past a limit from being refused.
    return Prefs::IsUnchanged(v) || (v >= lowest - kRealTolerance && v <= highest + kRealTolerance);
}

} // namespace

class CGridPrefs : public Prefs::CPrefs<IGridPrefs, kCGridPrefsImpl> {
public:
    // Runs SetDefaults even when fReadFromStream is set; values read later through ReadWrite
    // replace these.
    explicit CGridPrefs(Boss* boss)
        : CPrefs(boss)
    {
        SetDefaults();
    }

    // The shown and in-back setters write to the workspace and never touch the legacy fields,
    // which change only by streaming or when an object is built.
    void SetShown(bool16 shown) override { SetWorkspaceFlag(IID_IDOCUMENTGRIDSHOWN, shown); }
    bool16 GetShown() const override { return GetWorkspaceFlag(IID_IDOCUMENTGRIDSHOWN); }
    void SetSpacing(const VokReal& spacing) override
    {
        StoreBoth(fHorizontalSpacing, fVerticalSpacing, spacing);
    }
    // Reports the horizontal value only. With 72 across and 36 down it returns 72, so code that
    // needs both must ask for each direction.
    VokReal GetSpacing() const override { return fHorizontalSpacing; }
    void SetSubdivisions(const int32& subdivisions) override
    {
        StoreBoth(fHorizontalSubdivisions, fVerticalSubdivisions, subdivisions);
    }
    int32 GetSubdivisions() const override { return fHorizontalSubdivisions; }
    void SetColor(const UID& color) override { StoreColor(fColor, color); }
    UIDRef GetColor() const override { return ColorRef(fColor, kDefaultColorIndex); }
    void SetInBack(bool16 inBack) override { SetWorkspaceFlag(IID_IDOCUMENTGRIDINBACK, inBack); }
    bool16 GetInBack() const override { return GetWorkspaceFlag(IID_IDOCUMENTGRIDINBACK); }
    void SetHorizontalSpacing(const VokReal& spacing) override
    {
        // Changes one direction and leaves the other alone. The range check is not made here but
        // in the command, before it calls this setter.
        StoreGiven(fHorizontalSpacing, spacing, false);
    }
    VokReal GetHorizontalSpacing() const override { return fHorizontalSpacing; }
    void SetHorizontalSubdivisions(const int32& subdivisions) override
    {
        StoreGiven(fHorizontalSubdivisions, subdivisions, false);
    }
    int32 GetHorizontalSubdivisions() const override { return fHorizontalSubdivisions; }
    void SetVerticalSpacing(const VokReal& spacing) override { StoreGiven(fVerticalSpacing, spacing, false); }
    VokReal GetVerticalSpacing() const override { return fVerticalSpacing; }
    void SetVerticalSubdivisions(const int32& subdivisions) override
    {
        StoreGiven(fVerticalSubdivisions, subdivisions, false);
    }
    int32 GetVerticalSubdivisions() const override { return fVerticalSubdivisions; }
    bool16 GetLegacyShown() const override { return fLegacyShown; }
    bool16 GetLegacyInBack() const override { return fLegacyInBack; }
    int32 GetColorIndex() const override { return fColor.index; }

    // Both variants inherit this one routine for reading and writing. The order of the calls is
    // the stored format; the colour index and the swatch are two parts of one colour but stand
    // apart in it, so they must not be brought together.
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        s->XferBool16(fLegacyShown);
        s->XferInt32(fColor.index);
        s->XferBool16(fLegacyInBack);
        s->XferReal(fHorizontalSpacing);
        s->XferInt32(fHorizontalSubdivisions);
        s->XferReal(fVerticalSpacing);
        s->XferInt32(fVerticalSubdivisions);
        Prefs::XferColor(s, fColor.swatch, Prefs::ColorEncoding::kReference);
        NoteStreamed(s);
    }

protected:
    // Shared by the base constructor and both variants, so the defaults are written down once. It
    // replaces the field initialisers below, which do not look at the locale: in a metric locale,
    // 8 subdivisions become 10.
    void SetDefaults()
    {
        fLegacyShown = kFalse;
        fHorizontalSpacing = fVerticalSpacing = DefaultSpacing();
        fHorizontalSubdivisions = fVerticalSubdivisions = DefaultSubdivisions();
        InitColor(fColor, kDefaultColorIndex);
        fLegacyInBack = kTrue;
    }

    bool16 fLegacyShown = kFalse;
    bool16 fLegacyInBack = kTrue;
    VokReal fHorizontalSpacing = kDefaultSpacing;
    int32 fHorizontalSubdivisions = kDefaultSubdivisions;
    VokReal fVerticalSpacing = kDefaultSpacing;
    int32 fVerticalSubdivisions = kDefaultSubdivisions;
    // Mutable because the const GetColor passes it to ColorRef as a modifiable object.
    mutable Prefs::Color fColor;

private:
    /// One mark for both directions; the value is stored when either differs.
    template <class T> void StoreBoth(T& horizontal, T& vertical, const T& value)
    {
        // Both directions must match before the call is skipped. With 72 across, 36 down and a
        // value of 72, the horizontal one already agrees but the vertical one does not, so both
        // are set to 72; with 72 in both, nothing is marked dirty.
        if (Prefs::IsUnchanged(value) || !Prefs::IsStorable(value)
            || (Prefs::Same(horizontal, value) && Prefs::Same(vertical, value)))
            return;
        // Comes after the checks, so a rejected or equal value leaves the object unmarked, and
        // before either field changes.
        MarkDirty(false);
        horizontal = vertical = value;
    }
};

class SessionGridPrefs final : public CGridPrefs {
public:
    explicit SessionGridPrefs(Boss* boss)
        : CGridPrefs(boss)
    {
        // Values that belong to the stream are left alone; a new session object gets the defaults
        // for the locale.
        if (!fReadFromStream)
            SetDefaults();
    }
};

/// Takes the application's values and legacy flags; the colour index keeps its default.
class DocGridPrefs final : public CGridPrefs {
public:
    explicit DocGridPrefs(Boss* boss)
        : CGridPrefs(boss)
    {
        // An object with stored values must not pick up the application's present ones.
        if (fReadFromStream)
            return;
        InterfacePtr<IGridPrefs> app = Prefs::ApplicationPrefs<IGridPrefs>();
        if (!app) {
            SetDefaults();
            return;
        }
        fLegacyShown = app->GetLegacyShown();
        // The directions are read one by one, since GetSpacing would return the horizontal value
        // for both and lose an uneven grid such as 72 by 36.
        fHorizontalSpacing = app->GetHorizontalSpacing();
        fVerticalSpacing = app->GetVerticalSpacing();
        fHorizontalSubdivisions = app->GetHorizontalSubdivisions();
        fVerticalSubdivisions = app->GetVerticalSubdivisions();
        fLegacyInBack = app->GetLegacyInBack();
        // The colour is not assigned like the numbers: MapColor receives the application's
        // reference together with the default index.
        MapColor(fColor, app->GetColor(), kDefaultColorIndex);
    }
};

class GridPrefsCmdData final : public CVokUnknown<IGridPrefsCmdData> {
public:
    explicit GridPrefsCmdData(Boss* boss)
        : CVokUnknown<IGridPrefsCmdData>(boss)
    {
    }

    // Writes both directions, so it has to come before the setters for a single one. Set with 72
    // followed by SetVerticalSpacing with 36 gives 72 by 36; in the reverse order the 36 is lost.
    // The in-back flag is not touched here and keeps its value until SetInBack is called.
    void Set(const UIDRef& target, bool16 shown, const VokReal& spacing, const int32& subdivisions,
        const int32& colorIndex) override
    {
        fTarget = target;
        fShown = shown;
        fHorizontalSpacing = fVerticalSpacing = spacing;
        fHorizontalSubdivisions = fVerticalSubdivisions = subdivisions;
        fColorIndex = colorIndex;
    }
    const UIDRef* GetTarget() const override { return &fTarget; }
    bool16 GetShown() const override { return fShown; }
    // Points to the same member as GetHorizontalSpacing. The getters that return pointers refer to
    // fields of this object, so a later setter shows through them, and they end with the object.
    const VokReal* GetSpacing() const override { return &fHorizontalSpacing; }
    const int32* GetSubdivisions() const override { return &fHorizontalSubdivisions; }
    int32 GetColorIndex() const override { return fColorIndex; }
    void SetInBack(bool16 inBack) override { fInBack = inBack; }
    bool16 GetInBack() const override { return fInBack; }
    void SetHorizontalSpacing(const VokReal& spacing) override { fHorizontalSpacing = spacing; }
    void SetVerticalSpacing(const VokReal& spacing) override { fVerticalSpacing = spacing; }
    const VokReal* GetHorizontalSpacing() const override { return &fHorizontalSpacing; }
    const VokReal* GetVerticalSpacing() const override { return &fVerticalSpacing; }
    void SetHorizontalSubdivisions(const int32& subdivisions) override
    {
        fHorizontalSubdivisions = subdivisions;
    }
    void SetVerticalSubdivisions(const int32& subdivisions) override { fVerticalSubdivisions = subdivisions; }
    const int32* GetHorizontalSubdivisions() const override { return &fHorizontalSubdivisions; }
    const int32* GetVerticalSubdivisions() const override { return &fVerticalSubdivisions; }

private:
    UIDRef fTarget;
    bool16 fShown = kTrue;
    // This mark makes SetUpTarget treat the colour as unaltered, so a caller can change the
    // numbers alone.
    int32 fColorIndex = Prefs::kNoColorIndex;
    bool16 fInBack = kTrue;
    VokReal fHorizontalSpacing = kDefaultSpacing;
    int32 fHorizontalSubdivisions = kDefaultSubdivisions;
    VokReal fVerticalSpacing = kDefaultSpacing;
    int32 fVerticalSubdivisions = kDefaultSubdivisions;
};

/// Refuses, with kGenericFailure, a spacing outside 0.01 to 1000 points and subdivisions
/// outside 1 to 1000: the grid is drawn line by line from them.
class SetGridPrefsCmd final : public Command {
public:
    explicit SetGridPrefsCmd(Boss* boss)
        : Command(boss)
    {
    }

    void SetUpTarget() override
    {
        auto* data = CmdUtils::DataOf<IGridPrefsCmdData>(this);
        if (!data)
            return;
        Prefs::TargetObject(*this, *data->GetTarget());
        InterfacePtr<IGridPrefs> prefs = TargetPrefs(*data);
        if (!prefs)
            return;
        // The index is compared with that of the swatch now in use; kNoColorIndex skips the
        // comparison.
        const int32 index = data->GetColorIndex();
        const bool sameColor = index == Prefs::kNoColorIndex
            || index == Prefs::SwatchIndexOf(prefs.get(), prefs->GetColor().GetUID());
        // Each test takes the given value first and the stored one second. All four numbers and
        // the colour must agree for kNoStep: with 72 by 72 stored, a command for 72 by 36 fails
        // the second test and keeps its existing undo mode. The shown and in-back flags, which
        // live on the workspace, take no part.
        if (Prefs::Keeps(*data->GetHorizontalSpacing(), prefs->GetHorizontalSpacing())
            && Prefs::Keeps(*data->GetVerticalSpacing(), prefs->GetVerticalSpacing())
            && Prefs::Keeps(*data->GetHorizontalSubdivisions(), prefs->GetHorizontalSubdivisions())
            && Prefs::Keeps(*data->GetVerticalSubdivisions(), prefs->GetVerticalSubdivisions()) && sameColor)
            SetUndoability(UndoMode::kNoStep);
    }

    void Execute() override
    {
        auto* data = CmdUtils::DataOf<IGridPrefsCmdData>(this);
        if (!data)
            return;
        // All numbers are checked before the target is looked up and before any setter runs, so
        // one bad value refuses the whole command and leaves the grid as it was.
        if (!InRange(*data)) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        InterfacePtr<IGridPrefs> prefs = TargetPrefs(*data);
        if (!prefs)
            return;
        // The two flags are tested here because SetShown and SetInBack pass their argument
        // straight to the workspace flag.
        if (!Prefs::IsUnchanged(data->GetShown()))
            prefs->SetShown(data->GetShown());
        // InRange lets the unchanged mark through, so these setters may receive it and hand it on
        // to StoreGiven.
        prefs->SetHorizontalSpacing(*data->GetHorizontalSpacing());
        prefs->SetHorizontalSubdivisions(*data->GetHorizontalSubdivisions());
        prefs->SetVerticalSpacing(*data->GetVerticalSpacing());
        prefs->SetVerticalSubdivisions(*data->GetVerticalSubdivisions());
        prefs->SetColor(Prefs::SwatchForIndex(prefs.get(), data->GetColorIndex()));
        if (!Prefs::IsUnchanged(data->GetInBack()))
            prefs->SetInBack(data->GetInBack());
    }

    void DoNotify() override
    {
        auto* data = CmdUtils::DataOf<IGridPrefsCmdData>(this);
        // Looks the preferences up again instead of keeping a pointer from Execute; if there are
        // none, no notification is sent.
        if (InterfacePtr<IGridPrefs> prefs = data ? TargetPrefs(*data) : InterfacePtr<IGridPrefs>(); prefs)
            Prefs::NotifyPrefsWorkspace(kSetGridPrefsCmdBoss, IGridPrefs::kIID, prefs.get(), this);
    }

    VokString CreateName() override { return VokString("Set Grid Prefs"); }

private:
    // The one place that fixes the lookup rule, so that setup, execution and notification agree on
    // the object.
    InterfacePtr<IGridPrefs> TargetPrefs(const IGridPrefsCmdData& data) const
    {
        return Prefs::TargetPrefs<IGridPrefs>(Prefs::TargetRule::kWorkspaceSession, *data.GetTarget(), *this);
    }

    // Spacings of 72 and 72 with subdivisions of 8 and 0 are refused because of the 0 alone; with
    // -1 in its place they pass, and the setters then receive the -1.
    static bool InRange(const IGridPrefsCmdData& data)
    {
        // Unchanged subdivisions (-1) are the unchanged real as well.
        return Acceptable(*data.GetHorizontalSpacing(), kSmallestSpacing, kLargestSpacing)
            && Acceptable(*data.GetVerticalSpacing(), kSmallestSpacing, kLargestSpacing)
            && Acceptable(VokReal(*data.GetHorizontalSubdivisions()), kFewestSubdivisions, kMostSubdivisions)
            && Acceptable(VokReal(*data.GetVerticalSubdivisions()), kFewestSubdivisions, kMostSubdivisions);
    }
};

// The document and session variants stream their values and are registered as persistent; the
// command and its data are not.
REGISTER_PERSIST_IMPLEMENTATION(DocGridPrefs, kDocGridPrefsImpl);
REGISTER_PERSIST_IMPLEMENTATION(SessionGridPrefs, kSessionGridPrefsImpl);
REGISTER_IMPLEMENTATION(GridPrefsCmdData, kGridPrefsCmdDataImpl);
REGISTER_IMPLEMENTATION(SetGridPrefsCmd, kSetGridPrefsCmdImpl);
