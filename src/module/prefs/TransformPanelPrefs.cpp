// The transform panel's display settings, for the whole application only. Saved with the
// application's defaults, never undone, and its command adds no undo step.
//
// Stream, in order: the coordinate-space kind (int32: 0 and 3 as they are, every other kind
// as 1; the matrix is not stored), display mode 0 (bool16), option1 to option4 (bool16 each).

#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "module/interfaces/ITransformPanelPrefs.h"
#include "module/interfaces/cmddata/ITransformPanelPrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/prefs/PrefsFamily.h"

#include <optional>

namespace {

using Transform::CoordinateSpace;
using Transform::Space;

// Fallback in two places: the settings start with it, and the command data returns it while no
// space has been given. The matrix part is left empty.
constexpr CoordinateSpace kDefaultSpace{Space::kPasteboard, {}};

/// The kinds that survive a stream: pasteboard and spread as they are, any other as parent.
Space StoredKind(int32 kind)
{
    // The cast goes straight from a raw integer, so the default branch must stay: it catches the
    // kinds that are not kept and also numbers that name no kind. For example, 2 comes back as
    // kParent, while 3 comes back unchanged.
    switch (Space(kind)) {
    case Space::kPasteboard:
    case Space::kSpread:
        return Space(kind);
    default:
        return Space::kParent;
    }
}

} // namespace

// Holds the live values that SetTransformPanelPrefsCmd writes through the setters. The option
// setters hand their field to Store; the coordinate space and the display mode need handling of
// their own, because one carries a matrix and the other is kept as a flag.
class SessionTransformPanelPrefs final : public Prefs::CPrefs<ITransformPanelPrefs,
                                             kSessionTransformPanelPrefsImpl, Prefs::Storage::kNotUndone> {
public:
    using CPrefs::CPrefs;

    void SetCoordinateSpace(const CoordinateSpace& space) override
    {
        // Only the kind is compared. A space of the kind already held returns here, before
        // MarkDirty, and the matrix held so far stays in place.
        if (space.kind == fSpace.kind)
            return;
        MarkDirty(false);
        fSpace = space;
    }
    CoordinateSpace GetCoordinateSpace() const override { return fSpace; }
    void SetDisplayMode(const int32& mode) override
    {
        // kDisplayModeUnchanged leaves the flag alone. Any other mode is reduced to "is it 0":
        // mode 0 stores kTrue and reads back as 0, mode 1 stores kFalse and reads back as 1. No
        // other number can be read back from GetDisplayMode.
        if (mode != kDisplayModeUnchanged)
            Store(fDisplayModeZero, bool16(mode == 0 ? kTrue : kFalse), false);
    }
    int32 GetDisplayMode() const override { return fDisplayModeZero ? 0 : 1; }
    void SetOption1(bool16 option) override { Store(fOption1, option, false); }
    bool16 GetOption1() const override { return fOption1; }
    void SetOption2(bool16 option) override { Store(fOption2, option, false); }
    bool16 GetOption2() const override { return fOption2; }
    void SetOption3(bool16 option) override { Store(fOption3, option, false); }
    bool16 GetOption3() const override { return fOption3; }
    void SetOption4(bool16 option) override { Store(fOption4, option, false); }
    bool16 GetOption4() const override { return fOption4; }

    // One routine serves both reading and writing, so the sequence of Xfer calls is the format
    // itself. Swapping two of them would load saved settings into the wrong options without any
    // error, since the flags all have the same type.
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        // Works on a local copy, so writing does not alter the space in memory: a space of kind 2
        // goes out as 1 but stays 2 in fSpace until the settings are read again. When reading, the
        // transfer overwrites this starting value.
        int32 kind = int32(StoredKind(int32(fSpace.kind)));
        s->XferInt32(kind);
        // The number is mapped again on the way in, because a stream may hold any integer. The
        // matrix is reset to empty, as the stream has none to offer.
        if (s->IsReading())
            fSpace = {StoredKind(kind), {}};
        s->XferBool16(fDisplayModeZero);
        s->XferBool16(fOption1);
        s->XferBool16(fOption2);
        s->XferBool16(fOption3);
        s->XferBool16(fOption4);
    }

private:
    CoordinateSpace fSpace = kDefaultSpace;
    // Whether the display mode is 0, not the mode itself; GetDisplayMode turns it back into 0 or
    // 1.
    bool16 fDisplayModeZero = kTrue;
    bool16 fOption1 = kTrue;
    bool16 fOption2 = kTrue;
    bool16 fOption3 = kFalse;
    bool16 fOption4 = kTrue;
};

// Carries the requested changes to the command. Each value is optional by itself, so "not given"
// stays distinct from "given as kFalse": setting option3 to kFalse makes IsOption3Set true,
// although GetOption3 returns the same kFalse as before. Callers fill in only what they want
// changed.
class TransformPanelPrefsCmdData final : public CVokUnknown<ITransformPanelPrefsCmdData> {
public:
    explicit TransformPanelPrefsCmdData(Boss* boss)
        : CVokUnknown<ITransformPanelPrefsCmdData>(boss)
    {
    }

    // The whole space is kept, matrix included; the reduction to a stored kind happens only in the
    // settings' ReadWrite.
    void SetCoordinateSpace(const CoordinateSpace& space) override { fSpace = space; }
    void SetDisplayMode(const int32& mode) override { fDisplayMode = mode; }
    void SetOption1(bool16 option) override { fOption1 = option; }
    void SetOption2(bool16 option) override { fOption2 = option; }
    void SetOption3(bool16 option) override { fOption3 = option; }
    void SetOption4(bool16 option) override { fOption4 = option; }
    CoordinateSpace GetCoordinateSpace() const override { return fSpace.value_or(kDefaultSpace); }
    // Falls back to 0, the mode the settings themselves start in. A caller that must know whether
    // 0 was requested has to ask IsDisplayModeSet.
    int32 GetDisplayMode() const override { return fDisplayMode.value_or(0); }
    bool16 GetOption1() const override { return fOption1.value_or(kTrue); }
    bool16 GetOption2() const override { return fOption2.value_or(kTrue); }
    // The one option whose fallback is kFalse, in line with the initial value of fOption3 in the
    // settings.
    bool16 GetOption3() const override { return fOption3.value_or(kFalse); }
    bool16 GetOption4() const override { return fOption4.value_or(kTrue); }
    bool16 IsCoordinateSpaceSet() const override { return fSpace.has_value(); }
    bool16 IsDisplayModeSet() const override { return fDisplayMode.has_value(); }
    bool16 IsOption1Set() const override { return fOption1.has_value(); }
    bool16 IsOption2Set() const override { return fOption2.has_value(); }
    bool16 IsOption3Set() const override { return fOption3.has_value(); }
    bool16 IsOption4Set() const override { return fOption4.has_value(); }

private:
    // An empty optional means that the command leaves this setting alone and sends no change for
    // it.
    std::optional<CoordinateSpace> fSpace;
    std::optional<int32> fDisplayMode;
    std::optional<bool16> fOption1;
    std::optional<bool16> fOption2;
    std::optional<bool16> fOption3;
    std::optional<bool16> fOption4;
};

/// Changes the application's settings, whatever the target, and announces each value it was
/// given as a change of its own.
class SetTransformPanelPrefsCmd final : public Command {
public:
    explicit SetTransformPanelPrefsCmd(Boss* boss)
        : Command(boss)
    {
        // The target is empty from the start, and Execute and DoNotify pass an empty reference
        // too, so no caller can steer this command to a document.
        SetTarget({});
        SetUndoability(UndoMode::kNoStep);
    }

    void Execute() override
    {
        auto* data = CmdUtils::DataOf<ITransformPanelPrefsCmdData>(this);
        auto prefs = Prefs::TargetPrefs<ITransformPanelPrefs>(Prefs::TargetRule::kSessionOnly, {}, *this);
        // Without command data or settings the command ends with nothing changed and sets no error
        // code itself.
        if (!data || !prefs)
            return;
        // Each value is applied only if it was given, so a command carrying just option2 leaves
        // the other five settings as they are.
        if (data->IsCoordinateSpaceSet())
            prefs->SetCoordinateSpace(data->GetCoordinateSpace());
        if (data->IsDisplayModeSet())
            prefs->SetDisplayMode(data->GetDisplayMode());
        if (data->IsOption1Set())
            prefs->SetOption1(data->GetOption1());
        if (data->IsOption2Set())
            prefs->SetOption2(data->GetOption2());
        if (data->IsOption4Set())
            prefs->SetOption4(data->GetOption4());
        if (data->IsOption3Set())
            prefs->SetOption3(data->GetOption3());
    }

    void DoNotify() override
    {
        auto* data = CmdUtils::DataOf<ITransformPanelPrefsCmdData>(this);
        if (!data)
            return;
        // Pairs each "was it given" answer with the change it is announced as. It looks at the
        // command data, not at the settings, so a value equal to the one already held is announced
        // as well. With option1 and option3 given, two notifications go out, option1 first. A new
        // setting needs a row here as well as a branch in Execute.
        const std::pair<bool16, ClassID> changes[] = {
            {data->IsCoordinateSpaceSet(), kTransformPanelCoordinateSpaceChange},
            {data->IsDisplayModeSet(), kTransformPanelDisplayModeChange},
            {data->IsOption1Set(), kTransformPanelOption1Change},
            {data->IsOption2Set(), kTransformPanelOption2Change},
            {data->IsOption3Set(), kTransformPanelOption3Change},
            {data->IsOption4Set(), kTransformPanelOption4Change},
        };
        for (auto [set, change] : changes)
            if (set)
                Prefs::NotifyTargetWorkspace(change, ITransformPanelPrefs::kIID, {}, this);
    }

    VokString CreateName() override { return VokString("Display Global"); }
};

// Registered with the persistent macro because this class has a ReadWrite; the command data and
// the command have none and use the plain one.
REGISTER_PERSIST_IMPLEMENTATION(SessionTransformPanelPrefs, kSessionTransformPanelPrefsImpl);
REGISTER_IMPLEMENTATION(TransformPanelPrefsCmdData, kTransformPanelPrefsCmdDataImpl);
REGISTER_IMPLEMENTATION(SetTransformPanelPrefsCmd, kSetTransformPanelPrefsCmdImpl);
