// The margin family: the default margins of new pages and the colour of margin guides.
//
// Stream of the document and application variants, in order: the margins (left, top, right,
// bottom, each a real), the colour index (int32), the colour (a UID reference), the shown
// flag (bool16). The preset variant stores the colour as a plain int32.

#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/MaxPageSide.h"
#include "module/interfaces/cmddata/IMarginPrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/prefs/PrefsFamily.h"

namespace {

// Keeps the default page margins, the margin guide colour and a flag, and changes them through a
// command. The defaults depend on whether the locale is metric. The session, style and document
// objects share one base class that checks margins both when they are set and when they are read,
// while a forwarding class stores nothing and passes its calls to another object of the same
// interface. The command takes its values from a data object, evens out the margins if asked,
// stores them through the setters and notifies the workspace.
constexpr VokReal kDefaultMargin = 36.0;
constexpr int32 kDefaultColorIndex = 5;
constexpr int32 kMetricColorIndex = 32;

// Metric locales start with 20 mm, others with 36, the same on all four sides.
VokReal DefaultMargin()
{
    return Prefs::IsMetricLocale() ? Prefs::Millimetres(20) : kDefaultMargin;
}
VokRect DefaultMargins()
{
    const VokReal m = DefaultMargin();
    return {m, m, m, m};
}
int32 DefaultColorIndex()
{
    return Prefs::IsMetricLocale() ? kMetricColorIndex : kDefaultColorIndex;
}

// A margin out of range becomes 0, not the nearest limit. Values that miss a limit by no more than
// the tolerance are kept unchanged, so rounding does not wipe out a margin at the very edge.
VokReal SaneMargin(VokReal v)
{
    return v < -kRealTolerance || v > kMaxPageSide + kRealTolerance ? 0 : v;
}

} // namespace

class CMarginPrefs : public Prefs::CPrefs<IMarginPrefs, kCMarginPrefsImpl> {
public:
    explicit CMarginPrefs(Boss* boss)
        : CPrefs(boss)
        , fMargins(DefaultMargins())
    {
        InitColor(fColor, DefaultColorIndex());
    }

    void SetMargins(
        const VokReal& left, const VokReal& top, const VokReal& right, const VokReal& bottom) override
    {
        // Sides are checked one by one: a left of 50 with a top of -5 is stored as 50 and 0, and
        // the bad side does not refuse the good one.
        Store(fMargins, VokRect{SaneMargin(left), SaneMargin(top), SaneMargin(right), SaneMargin(bottom)});
    }
    void GetMargins(VokReal* left, VokReal* top, VokReal* right, VokReal* bottom) const override
    {
        // A caller may pass null for the sides it does not want.
        for (auto [out, value] : {std::pair{left, fMargins.left}, std::pair{top, fMargins.top},
                 std::pair{right, fMargins.right}, std::pair{bottom, fMargins.bottom}})
            if (out)
                *out = value;
    }
    int32 GetColorIndex() const override { return fColor.index; }
    void SetColor(const UID& color) override { StoreColor(fColor, color); }
    UIDRef GetColor() const override { return ColorRef(fColor, DefaultColorIndex()); }
    void SetShown(bool16 shown) override { Store(fShown, shown); }
    bool16 GetShown() const override { return fShown; }

    virtual void ReadWrite(IVokStream* s, ImplementationID) { Transfer(s, Prefs::ColorEncoding::kReference); }

protected:
    // Shared by the variants, which differ only in how the colour is written. On reading, an
    // out-of-range margin fails the stream instead of being set to 0. The range test is written as
    // a negation so that a NaN, for which every comparison is false, fails too.
    void Transfer(IVokStream* s, Prefs::ColorEncoding encoding)
    {
        s->XferRect(fMargins);
        s->XferInt32(fColor.index);
        Prefs::XferColor(s, fColor.swatch, encoding);
        s->XferBool16(fShown);
        // A file gives only the widths that the setter keeps: 0 to kMaxPageSide.
        for (VokReal m : {fMargins.left, fMargins.top, fMargins.right, fMargins.bottom})
            if (s->IsReading() && !(m >= -kRealTolerance && m <= kMaxPageSide + kRealTolerance))
                s->Fail();
        NoteStreamed(s);
    }

    VokRect fMargins;
    mutable Prefs::Color fColor;
    bool16 fShown = kTrue;
};

class SessionMarginPrefs : public CMarginPrefs {
public:
    explicit SessionMarginPrefs(Boss* boss)
        : CMarginPrefs(boss)
    {
        // Values from a stream must not be replaced by the locale's defaults.
        if (fReadFromStream)
            return;
        fMargins = DefaultMargins();
        InitColor(fColor, DefaultColorIndex());
    }
};

// Has the same fields and defaults as its base, but its colour is a plain number in the stream.
// Reading it with the reference encoding would misread the colour and the flag after it.
class StyleSessionMarginPrefs final : public SessionMarginPrefs {
public:
    using SessionMarginPrefs::SessionMarginPrefs;
    void ReadWrite(IVokStream* s, ImplementationID) override
    {
        Transfer(s, Prefs::ColorEncoding::kPlainNumber);
    }
};

/// Takes the application's margins; the shown flag and colour index keep their defaults.
class DocMarginPrefs final : public CMarginPrefs {
public:
    explicit DocMarginPrefs(Boss* boss)
        : CMarginPrefs(boss)
    {
        if (fReadFromStream)
            return;
        InterfacePtr<IMarginPrefs> app = Prefs::ApplicationPrefs<IMarginPrefs>();
        if (!app)
            return;
        // Writes straight into the fields and so bypasses SetMargins.
        app->GetMargins(&fMargins.left, &fMargins.top, &fMargins.right, &fMargins.bottom);
        MapColor(fColor, app->GetColor(), DefaultColorIndex());
    }
};

// Holds no margins of its own and has no ReadWrite; Forward picks the object that answers.
class FwdMarginPrefs final : public Prefs::FwdPrefs<IMarginPrefs> {
public:
    using FwdPrefs::FwdPrefs;

    void SetMargins(
        const VokReal& left, const VokReal& top, const VokReal& right, const VokReal& bottom) override
    {
        Forward([&](IMarginPrefs& p) { p.SetMargins(left, top, right, bottom); });
    }
    void GetMargins(VokReal* left, VokReal* top, VokReal* right, VokReal* bottom) const override
    {
        Forward([&](IMarginPrefs& p) { p.GetMargins(left, top, right, bottom); });
    }
    int32 GetColorIndex() const override
    {
        return Forward([](IMarginPrefs& p) { return p.GetColorIndex(); });
    }
    void SetColor(const UID& color) override
    {
        Forward([&](IMarginPrefs& p) { p.SetColor(color); });
    }
    UIDRef GetColor() const override
    {
        return Forward([](IMarginPrefs& p) { return p.GetColor(); });
    }
    void SetShown(bool16 shown) override
    {
        Forward([&](IMarginPrefs& p) { p.SetShown(shown); });
    }
    bool16 GetShown() const override
    {
        return Forward([](IMarginPrefs& p) { return p.GetShown(); });
    }
};

class MarginPrefsCmdData final : public CVokUnknown<IMarginPrefsCmdData> {
public:
    explicit MarginPrefsCmdData(Boss* boss)
        : CVokUnknown<IMarginPrefsCmdData>(boss)
    {
    }

    // Does not touch the shown flag, which stays false unless the caller also uses SetShown.
    void Set(const UIDRef& target, const VokReal& left, const VokReal& top, const VokReal& right,
        const VokReal& bottom, const int32& colorIndex) override
    {
        fTarget = target;
        fMargins = {left, top, right, bottom};
        fColorIndex = colorIndex;
    }
    const UIDRef* GetTarget() const override { return &fTarget; }
    void GetMargins(VokReal* left, VokReal* top, VokReal* right, VokReal* bottom) const override
    {
        for (auto [out, value] : {std::pair{left, fMargins.left}, std::pair{top, fMargins.top},
                 std::pair{right, fMargins.right}, std::pair{bottom, fMargins.bottom}})
            if (out)
                *out = value;
    }
    const int32* GetColorIndex() const override { return &fColorIndex; }
    void SetShown(bool16 shown) override { fShown = shown; }
    bool16 GetShown() const override { return fShown; }

private:
    UIDRef fTarget;
    // These are the plain 36 on each side whatever the locale; callers replace them through Set.
    VokRect fMargins{kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin};
    int32 fColorIndex = Prefs::kNoColorIndex;
    bool16 fShown = kFalse;
};

class SetMarginPrefsCmd final : public Command {
public:
    explicit SetMarginPrefsCmd(Boss* boss)
        : Command(boss)
    {
    }

    void SetUpTarget() override
    {
        if (auto* data = CmdUtils::DataOf<IMarginPrefsCmdData>(this))
            Prefs::TargetDataBase(*this, *data->GetTarget());
    }

    void Execute() override
    {
        auto* data = CmdUtils::DataOf<IMarginPrefsCmdData>(this);
        if (!data)
            return;
        auto prefs = Prefs::TargetPrefs<IMarginPrefs>(
            Prefs::TargetRule::kWorkspaceObjectSession, *data->GetTarget(), *this);
        if (!prefs)
            return;
        VokRect m;
        data->GetMargins(&m.left, &m.top, &m.right, &m.bottom);
        // The flag asks for equal margins: every side takes the top one.
        const bool16 equal = data->GetShown();
        // Margins of 10, 20, 30 and 40 (left, top, right, bottom) become 20 on all sides. This
        // happens before SetMargins, so a top that is out of range makes all four 0.
        if (equal)
            m.left = m.right = m.bottom = m.top;
        prefs->SetMargins(m.left, m.top, m.right, m.bottom);
        // The request names its colour by index, while the preferences take a swatch UID, hence
        // the conversion against the preferences being changed.
        prefs->SetColor(Prefs::SwatchForIndex(prefs.get(), *data->GetColorIndex()));
        // The request for equal margins is what gets stored as the shown flag.
        prefs->SetShown(equal);
    }

    void DoNotify() override
    {
        if (auto* data = CmdUtils::DataOf<IMarginPrefsCmdData>(this))
            Prefs::NotifyTargetWorkspace(
                kSetMarginPrefsCmdBoss, IMarginPrefs::kIID, *data->GetTarget(), this);
    }

    VokString CreateName() override { return VokString("Set Page Margins"); }
};

// The three variants that stream themselves are registered as persistent; the forwarder, the data
// and the command are not.
REGISTER_PERSIST_IMPLEMENTATION(DocMarginPrefs, kDocMarginPrefsImpl);
REGISTER_PERSIST_IMPLEMENTATION(SessionMarginPrefs, kSessionMarginPrefsImpl);
REGISTER_IMPLEMENTATION(FwdMarginPrefs, kFwdMarginPrefsImpl);
REGISTER_PERSIST_IMPLEMENTATION(StyleSessionMarginPrefs, kStyleSessionMarginPrefsImpl);
REGISTER_IMPLEMENTATION(MarginPrefsCmdData, kMarginPrefsCmdDataImpl);
REGISTER_IMPLEMENTATION(SetMarginPrefsCmd, kSetMarginPrefsCmdImpl);
