// The column family: the default columns of new pages and the colour of column guides. The
// locked flag lives on the workspace; the family keeps the copy that older documents stored.
//
// Stream of the document and application variants, in order: the count (int32), the gutter
// (real), the direction (bool16, true for vertical), the colour index (int32), the colour (a UID
// reference), the legacy locked flag (bool16). The preset variant stores the colour as a plain
// int32.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/document/IWorkspaceNode.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/cmddata/IColumnPrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/prefs/PrefsFamily.h"

namespace {

// Keeps one family of settings in three stored variants and changes them through a command. The
// stored variants share the fields and stream order of CColumnPrefs; they differ in where a new
// object takes its values from and in how the colour is written. FwdColumnPrefs keeps no values
// and passes each call on. A caller fills the command data with Set; the command then compares it
// with the target's values, writes it through the setters and notifies, looking the target up anew
// in each of these steps.
constexpr int32 kDefaultCount = 1;
constexpr VokReal kDefaultGutter = 12.0;
constexpr int32 kDefaultColorIndex = 14;
constexpr int32 kMetricColorIndex = 18;

// The locale is asked at each call and nothing is cached, but an object stores the gutter it was
// built with, so a later change of locale does not alter that gutter.
VokReal DefaultGutter()
{
    return Prefs::IsMetricLocale() ? Prefs::Millimetres(5) : kDefaultGutter;
}
int32 DefaultColorIndex()
{
    return Prefs::IsMetricLocale() ? kMetricColorIndex : kDefaultColorIndex;
}
// Reduces a direction to the bool16 that is stored: kVertical gives kTrue, and every other value
// gives kFalse, which GetDirection reports as kHorizontal.
bool16 IsVertical(int32 direction)
{
    return direction == IColumnPrefs::kVertical ? kTrue : kFalse;
}

} // namespace

class CColumnPrefs : public Prefs::CPrefs<IColumnPrefs, kCColumnPrefsImpl> {
public:
    // Gives every field a value before a derived constructor runs; the count and the legacy flag
    // come from their field initialisers. Derived constructors then replace what differs for them.
    explicit CColumnPrefs(Boss* boss)
        : CPrefs(boss)
        , fGutter(DefaultGutter())
        , fVertical(Prefs::IsVerticalLocale() ? kTrue : kFalse)
    {
        InitColor(fColor, DefaultColorIndex());
    }

    void SetColumnCount(const int32& count) override { Store(fCount, count); }
    int32 GetColumnCount() const override { return fCount; }
    void SetGutter(const VokReal& gutter) override { Store(fGutter, gutter); }
    VokReal GetGutter() const override { return fGutter; }
    void SetDirection(int32 direction) override { Store(fVertical, IsVertical(direction)); }
    int32 GetDirection() const override { return fVertical ? kVertical : kHorizontal; }
    void SetColor(const UID& color) override { StoreColor(fColor, color); }
    // The default index is worked out from the locale at the time of the call; it is not the
    // stored fColor.index, which GetColorIndex returns.
    UIDRef GetColor() const override { return ColorRef(fColor, DefaultColorIndex()); }
    // Writes only the workspace flag. fLegacyGuidesLocked stays as it was, so the two may differ.
    void SetGuidesLocked(bool16 locked) override { SetWorkspaceFlag(IID_ICOLUMNGUIDESLOCKED, locked); }
    bool16 GetGuidesLocked() const override { return GetWorkspaceFlag(IID_ICOLUMNGUIDESLOCKED); }
    bool16 GetLegacyGuidesLocked() const override { return fLegacyGuidesLocked; }
    int32 GetColorIndex() const override { return fColor.index; }

    virtual void ReadWrite(IVokStream* s, ImplementationID) { Transfer(s, Prefs::ColorEncoding::kReference); }

protected:
    // One routine serves reading and writing, which keeps both in the same order. That order is
    // the stored format: moving or adding a transfer would make existing data read into the wrong
    // fields. The encoding affects the swatch alone.
    void Transfer(IVokStream* s, Prefs::ColorEncoding encoding)
    {
        s->XferInt32(fCount);
        // A page is made with this many columns: a stored count out of range is damage.
        if (s->IsReading() && (fCount < 1 || fCount > kMaxColumnCount))
            s->Fail();
        // Fail does not leave this routine, so the remaining transfers still run after a refused
        // count. On reading, 0 and kMaxColumnCount + 1 are refused, while 1 and kMaxColumnCount
        // pass; on writing the count is not checked.
        s->XferReal(fGutter);
        s->XferBool16(fVertical);
        s->XferInt32(fColor.index);
        Prefs::XferColor(s, fColor.swatch, encoding);
        s->XferBool16(fLegacyGuidesLocked);
        NoteStreamed(s);
    }

    int32 fCount = kDefaultCount;
    VokReal fGutter;
    bool16 fVertical;
    // Mutable so that GetColor, which is const, can hand it to ColorRef as a modifiable object.
    mutable Prefs::Color fColor;
    bool16 fLegacyGuidesLocked = kTrue;
};

class SessionColumnPrefs : public CColumnPrefs {
public:
    explicit SessionColumnPrefs(Boss* boss)
        : CColumnPrefs(boss)
    {
        // With fReadFromStream set, this constructor leaves the fields alone. Otherwise it sets
        // count, gutter and colour; the direction is the one the base constructor chose from the
        // locale.
        if (fReadFromStream)
            return;
        fCount = kDefaultCount;
        fGutter = DefaultGutter();
        InitColor(fColor, DefaultColorIndex());
    }
};

// Takes its defaults from SessionColumnPrefs through the inherited constructor and differs only in
// its stream.
class StyleSessionColumnPrefs final : public SessionColumnPrefs {
public:
    using SessionColumnPrefs::SessionColumnPrefs;
    void ReadWrite(IVokStream* s, ImplementationID) override
    {
        // Calls Transfer directly because the inherited ReadWrite would pass kReference. Data
        // written with one encoding has to be read with the same one.
        Transfer(s, Prefs::ColorEncoding::kPlainNumber);
    }
};

/// Takes the application's count, gutter, direction and legacy flag; the colour index keeps
/// its default.
class DocColumnPrefs final : public CColumnPrefs {
public:
    explicit DocColumnPrefs(Boss* boss)
        : CColumnPrefs(boss)
    {
        if (fReadFromStream)
            return;
        // Without an application object the defaults set by the base constructor stay in force.
        InterfacePtr<IColumnPrefs> app = Prefs::ApplicationPrefs<IColumnPrefs>();
        if (!app)
            return;
        fCount = app->GetColumnCount();
        fGutter = app->GetGutter();
        // GetDirection returns the direction constant, not the stored bool16, so it has to be
        // converted back here.
        fVertical = IsVertical(app->GetDirection());
        // Copies the application's stored legacy flag, not the workspace flag that GetGuidesLocked
        // would return.
        fLegacyGuidesLocked = app->GetLegacyGuidesLocked();
        MapColor(fColor, app->GetColor(), DefaultColorIndex());
    }
};

// Each method wraps the same call on another IColumnPrefs in a lambda and gives it to Forward. The
// setters capture their argument by reference, so the lambda must run before the setter returns. A
// new method of the interface needs its own forwarding here.
class FwdColumnPrefs final : public Prefs::FwdPrefs<IColumnPrefs> {
public:
    using FwdPrefs::FwdPrefs;

    void SetColumnCount(const int32& count) override
    {
        Forward([&](IColumnPrefs& p) { p.SetColumnCount(count); });
    }
    int32 GetColumnCount() const override
    {
        return Forward([](IColumnPrefs& p) { return p.GetColumnCount(); });
    }
    void SetGutter(const VokReal& gutter) override
    {
        Forward([&](IColumnPrefs& p) { p.SetGutter(gutter); });
    }
    VokReal GetGutter() const override
    {
        return Forward([](IColumnPrefs& p) { return p.GetGutter(); });
    }
    void SetDirection(int32 direction) override
    {
        Forward([&](IColumnPrefs& p) { p.SetDirection(direction); });
    }
    int32 GetDirection() const override
    {
        return Forward([](IColumnPrefs& p) { return p.GetDirection(); });
    }
    void SetColor(const UID& color) override
    {
        Forward([&](IColumnPrefs& p) { p.SetColor(color); });
    }
    UIDRef GetColor() const override
    {
        return Forward([](IColumnPrefs& p) { return p.GetColor(); });
    }
    void SetGuidesLocked(bool16 locked) override
    {
        Forward([&](IColumnPrefs& p) { p.SetGuidesLocked(locked); });
    }
    bool16 GetGuidesLocked() const override
    {
        return Forward([](IColumnPrefs& p) { return p.GetGuidesLocked(); });
    }
    bool16 GetLegacyGuidesLocked() const override
    {
        return Forward([](IColumnPrefs& p) { return p.GetLegacyGuidesLocked(); });
    }
    int32 GetColorIndex() const override
    {
        return Forward([](IColumnPrefs& p) { return p.GetColorIndex(); });
    }
};

class ColumnPrefsCmdData final : public CVokUnknown<IColumnPrefsCmdData> {
public:
    explicit ColumnPrefsCmdData(Boss* boss)
        : CVokUnknown<IColumnPrefsCmdData>(boss)
    {
    }

    void Set(const UIDRef& target, int32 columnCount, const VokReal& gutter, int32 direction,
        int32 colorIndex, bool16 guidesLocked) override
    {
        fTarget = target;
        fCount = columnCount;
        fGutter = gutter;
        fVertical = IsVertical(direction);
        fColorIndex = colorIndex;
        fGuidesLocked = guidesLocked;
    }
    // Points into this object, so it is never null but is valid only as long as the command data
    // lives.
    const UIDRef* GetTarget() const override { return &fTarget; }
    int32 GetColumnCount() const override { return fCount; }
    VokReal GetGutter() const override { return fGutter; }
    bool16 GetDirection() const override { return fVertical; }
    int32 GetColorIndex() const override { return fColorIndex; }
    bool16 GetGuidesLocked() const override { return fGuidesLocked; }

private:
    UIDRef fTarget;
    int32 fCount = kDefaultCount;
    VokReal fGutter = kDefaultGutter;
    bool16 fVertical = kFalse;
    // Until Set is called, the colour index and the locked flag hold marks for "not given", while
    // count, gutter and direction hold real values that the command would apply.
    int32 fColorIndex = Prefs::kNoColorIndex;
    bool16 fGuidesLocked = kBool16Unchanged;
};

/// Refuses a count below 1 with kGenericFailure: new pages size their column edges from it.
class SetColumnPrefsCmd final : public Command {
public:
    explicit SetColumnPrefsCmd(Boss* boss)
        : Command(boss)
    {
    }

    void SetUpTarget() override
    {
        auto* data = CmdUtils::DataOf<IColumnPrefsCmdData>(this);
        if (!data)
            return;
        Prefs::TargetDataBase(*this, *data->GetTarget());
        InterfacePtr<IColumnPrefs> prefs = TargetPrefs(*data);
        if (!prefs)
            return;
        // With kNoColorIndex the colour counts as the same. Otherwise the index is compared with
        // that of the swatch in use now, not with the stored colour index.
        const int32 index = data->GetColorIndex();
        const bool sameColor = index == Prefs::kNoColorIndex
            || index == Prefs::SwatchIndexOf(prefs.get(), prefs->GetColor().GetUID());
        // If nothing here differs, the command gets no undo step. With 3 columns stored, a command
        // for 3 and otherwise equal values gets kNoStep; one for 4 keeps the command's existing
        // undo mode. The data holds its direction as a bool16, so the stored one is converted
        // before comparing.
        if (data->GetColumnCount() == prefs->GetColumnCount()
            && Prefs::Same(data->GetGutter(), prefs->GetGutter())
            && data->GetDirection() == IsVertical(prefs->GetDirection()) && sameColor)
            SetUndoability(UndoMode::kNoStep);
    }

    void Execute() override
    {
        auto* data = CmdUtils::DataOf<IColumnPrefsCmdData>(this);
        InterfacePtr<IColumnPrefs> prefs = data ? TargetPrefs(*data) : InterfacePtr<IColumnPrefs>();
        if (!prefs)
            return;
        // Checked before the first setter, so a refused command changes no value at all.
        if (data->GetColumnCount() < 1) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        prefs->SetColumnCount(data->GetColumnCount());
        prefs->SetGutter(data->GetGutter());
        // Turns the bool16 of the data back into the constant that SetDirection compares with;
        // passing the bool16 itself would rely on the two having equal values.
        prefs->SetDirection(data->GetDirection() ? IColumnPrefs::kVertical : IColumnPrefs::kHorizontal);
        prefs->SetColor(Prefs::SwatchForIndex(prefs.get(), data->GetColorIndex()));
        // The flag is written only when it lies below kBool16Unchanged, so the default of the data
        // leaves the workspace as it is.
        if (data->GetGuidesLocked() < kBool16Unchanged)
            prefs->SetGuidesLocked(data->GetGuidesLocked());
    }

    void DoNotify() override
    {
        auto* data = CmdUtils::DataOf<IColumnPrefsCmdData>(this);
        if (InterfacePtr<IColumnPrefs> prefs = data ? TargetPrefs(*data) : InterfacePtr<IColumnPrefs>();
            prefs)
            Prefs::NotifyPrefsWorkspace(kSetColumnPrefsCmdBoss, IColumnPrefs::kIID, prefs.get(), this);
    }

    VokString CreateName() override { return VokString("Set Page Columns"); }

private:
    // Setup, execution and notification all find their object here. A different rule in one of
    // them could compare one object and change another.
    InterfacePtr<IColumnPrefs> TargetPrefs(const IColumnPrefsCmdData& data) const
    {
        return Prefs::TargetPrefs<IColumnPrefs>(
            Prefs::TargetRule::kWorkspaceObjectSession, *data.GetTarget(), *this);
    }
};

// The three variants that stream their values use the persistent registration; the forwarder, the
// command data and the command have no ReadWrite here and use the plain one.
REGISTER_PERSIST_IMPLEMENTATION(DocColumnPrefs, kDocColumnPrefsImpl);
REGISTER_PERSIST_IMPLEMENTATION(SessionColumnPrefs, kSessionColumnPrefsImpl);
REGISTER_IMPLEMENTATION(FwdColumnPrefs, kFwdColumnPrefsImpl);
REGISTER_PERSIST_IMPLEMENTATION(StyleSessionColumnPrefs, kStyleSessionColumnPrefsImpl);
REGISTER_IMPLEMENTATION(ColumnPrefsCmdData, kColumnPrefsCmdDataImpl);
REGISTER_IMPLEMENTATION(SetColumnPrefsCmd, kSetColumnPrefsCmdImpl);
