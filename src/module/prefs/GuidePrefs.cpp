// The guide family: whether ruler guides lie behind the page items, the zoom below which they
// are hidden and their colour. The shown and locked flags live on the workspace; the family
// keeps the copies that older documents stored. Putting a document's guides behind or in
// front of its items also moves its guide layers.
//
// Stream of both variants, in order: in back (bool16), the legacy shown flag (bool16), the
// legacy locked flag (bool16), the view threshold (real), the colour index (int32), the colour
// (a UID reference).

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/data/IBoolData.h"
#include "host/data/ITargetRefData.h"
#include "host/document/IDocumentNode.h"
#include "host/document/IWorkspaceNode.h"
#include "host/layers/LayerIDs.h"
#include "module/interfaces/IGuidePrefs.h"
#include "module/interfaces/cmddata/IGuidePrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/prefs/PrefsFamily.h"

namespace {
// Keeps the guide settings of a session or document and changes them through an undoable command.
// The command's data object carries the wanted values; the command finds the preferences they are
// meant for, moves the guide layers if the in-back flag changes, then stores the values through
// the setters and announces the change. In-back, threshold and colour live in fields that are
// streamed, while the shown and locked setters pass straight through to workspace flags. A new
// document object copies the application's values, and an object that is read from a stream skips
// that step.
constexpr bool16 kDefaultInBack = kFalse;
constexpr VokReal kDefaultViewThreshold = 0.05;
constexpr int32 kDefaultColorIndex = 6;
} // namespace

class CGuidePrefs : public Prefs::CPrefs<IGuidePrefs, kCGuidePrefsImpl> {
public:
    explicit CGuidePrefs(Boss* boss)
        : CPrefs(boss)
    {
        // GetColor and the derived constructors hand on this same default index, so a change of
        // default has to go through the constant.
        InitColor(fColor, kDefaultColorIndex);
    }

    void SetInBack(bool16 inBack) override { StoreGiven(fInBack, inBack); }
    bool16 GetInBack() const override { return fInBack; }
    void SetShown(bool16 shown) override { SetWorkspaceFlag(IID_IGUIDESSHOWN, shown); }
    bool16 GetShown() const override { return GetWorkspaceFlag(IID_IGUIDESSHOWN); }
    void SetLocked(bool16 locked) override { SetWorkspaceFlag(IID_IGUIDESLOCKED, locked); }
    bool16 GetLocked() const override { return GetWorkspaceFlag(IID_IGUIDESLOCKED); }
    void SetViewThreshold(const VokReal& threshold) override { StoreGiven(fViewThreshold, threshold, false); }
    VokReal GetViewThreshold() const override { return fViewThreshold; }
    void SetColor(const UID& color) override { StoreColor(fColor, color); }
    UIDRef GetColor() const override { return ColorRef(fColor, kDefaultColorIndex); }
    // Reads the streamed copy, not the workspace flag behind GetShown. SetShown never writes this
    // field, so the two can differ.
    bool16 GetLegacyShown() const override { return fLegacyShown; }
    bool16 GetLegacyLocked() const override { return fLegacyLocked; }
    int32 GetColorIndex() const override { return fColor.index; }

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        // The values carry no tags, so their order and widths are the format. A value added
        // between two others would shift all that follow when an existing document is read.
        s->XferBool16(fInBack);
        s->XferBool16(fLegacyShown);
        s->XferBool16(fLegacyLocked);
        s->XferReal(fViewThreshold);
        s->XferInt32(fColor.index);
        Prefs::XferColor(s, fColor.swatch, Prefs::ColorEncoding::kReference);
        NoteStreamed(s);
    }

protected:
    bool16 fInBack = kDefaultInBack;
    bool16 fLegacyShown = kTrue;
    bool16 fLegacyLocked = kFalse;
    VokReal fViewThreshold = kDefaultViewThreshold;
    // Mutable lets the const GetColor hand the colour to ColorRef as an object that may be
    // changed.
    mutable Prefs::Color fColor;
};

class SessionGuidePrefs final : public CGuidePrefs {
public:
    explicit SessionGuidePrefs(Boss* boss)
        : CGuidePrefs(boss)
    {
        // An object that comes from a stream gets its values from ReadWrite, so nothing is seeded
        // here.
        if (fReadFromStream)
            return;
        fInBack = kDefaultInBack;
        fViewThreshold = kDefaultViewThreshold;
        InitColor(fColor, kDefaultColorIndex);
    }
};

/// Takes the application's in-back flag, view threshold and legacy flags; the colour index
/// keeps its default.
class DocGuidePrefs final : public CGuidePrefs {
public:
    explicit DocGuidePrefs(Boss* boss)
        : CGuidePrefs(boss)
    {
        if (fReadFromStream)
            return;
        InterfacePtr<IGuidePrefs> app = Prefs::ApplicationPrefs<IGuidePrefs>();
        // Without an application object the defaults set by the base constructor stay in force.
        if (!app)
            return;
        // The fields are assigned directly, not through the setters, and the legacy flags are
        // copied as stored values: the workspace's shown and locked flags are not touched.
        fInBack = app->GetInBack();
        fLegacyShown = app->GetLegacyShown();
        fLegacyLocked = app->GetLegacyLocked();
        fViewThreshold = app->GetViewThreshold();
        // A UID names an object only within its own database, so the application's swatch is
        // mapped instead of copied.
        MapColor(fColor, app->GetColor(), kDefaultColorIndex);
    }
};

// Carries one complete request: Set replaces all six values together. Until then the target is
// empty, the colour is kInvalidUID and the rest are the family's defaults.
class GuidePrefsCmdData final : public CVokUnknown<IGuidePrefsCmdData> {
public:
    explicit GuidePrefsCmdData(Boss* boss)
        : CVokUnknown<IGuidePrefsCmdData>(boss)
    {
    }

    void Set(const UIDRef& target, bool16 inBack, bool16 shown, bool16 locked, const VokReal& viewThreshold,
        const UID& color) override
    {
        fTarget = target;
        fInBack = inBack;
        fShown = shown;
        fLocked = locked;
        fViewThreshold = viewThreshold;
        fColor = color;
    }
    // Points into this object, so the result must not outlive the command data. GetViewThreshold
    // does the same.
    const UIDRef* GetTarget() const override { return &fTarget; }
    bool16 GetInBack() const override { return fInBack; }
    bool16 GetShown() const override { return fShown; }
    bool16 GetLocked() const override { return fLocked; }
    const VokReal* GetViewThreshold() const override { return &fViewThreshold; }
    UID GetColor() const override { return fColor; }

private:
    UIDRef fTarget;
    bool16 fInBack = kDefaultInBack;
    bool16 fShown = kTrue;
    bool16 fLocked = kFalse;
    VokReal fViewThreshold = kDefaultViewThreshold;
    UID fColor = kInvalidUID;
};

// SetUpTarget, Execute and DoNotify each look up the data and the preferences again; no pointer is
// kept between them.
class SetGuidePrefsCmd final : public Command {
public:
    explicit SetGuidePrefsCmd(Boss* boss)
        : Command(boss)
    {
    }

    void SetUpTarget() override
    {
        auto* data = CmdUtils::DataOf<IGuidePrefsCmdData>(this);
        if (!data)
            return;
        Prefs::TargetObject(*this, *data->GetTarget());
        InterfacePtr<IGuidePrefs> prefs = TargetPrefs(*data);
        if (!prefs)
            return;
        // No undo step is left when in-back, threshold and colour all stay as they are. Shown and
        // locked are not compared: a request that keeps the three but turns shown from true to
        // false still runs, without a step.
        if (Prefs::Keeps(data->GetInBack(), prefs->GetInBack())
            && Prefs::Keeps(*data->GetViewThreshold(), prefs->GetViewThreshold())
            && Prefs::Keeps(data->GetColor(), prefs->GetColor().GetUID()))
            SetUndoability(UndoMode::kNoStep);
    }

    void Execute() override
    {
        auto* data = CmdUtils::DataOf<IGuidePrefsCmdData>(this);
        InterfacePtr<IGuidePrefs> prefs = data ? TargetPrefs(*data) : InterfacePtr<IGuidePrefs>();
        if (!prefs)
            return;
        const bool16 inBack = data->GetInBack();
        // The layers move before any value is stored. If the move fails, Execute returns with the
        // preferences untouched, so flag and layers still agree. A target without a document, such
        // as the application, has no layers to move and goes straight to the setters.
        if (!Prefs::Keeps(inBack, prefs->GetInBack()))
            if (InterfacePtr<IDocumentNode> document = TargetDocument(*data);
                document && MoveGuideLayers(*document, inBack) != kNoError)
                return;
        prefs->SetInBack(inBack);
        prefs->SetShown(data->GetShown());
        prefs->SetLocked(data->GetLocked());
        prefs->SetViewThreshold(*data->GetViewThreshold());
        prefs->SetColor(data->GetColor());
    }

    void DoNotify() override
    {
        auto* data = CmdUtils::DataOf<IGuidePrefsCmdData>(this);
        if (InterfacePtr<IGuidePrefs> prefs = data ? TargetPrefs(*data) : InterfacePtr<IGuidePrefs>(); prefs)
            Prefs::NotifyPrefsWorkspace(kSetGuidePrefsCmdBoss, IGuidePrefs::kIID, prefs.get(), this);
    }

    VokString CreateName() override { return VokString("Set Guide Prefs"); }

private:
    InterfacePtr<IGuidePrefs> TargetPrefs(const IGuidePrefsCmdData& data) const
    {
        return Prefs::TargetPrefs<IGuidePrefs>(
            Prefs::TargetRule::kWorkspaceSession, *data.GetTarget(), *this);
    }

    static InterfacePtr<IDocumentNode> TargetDocument(const IGuidePrefsCmdData& data)
    {
        const UIDRef& target = *data.GetTarget();
        // An invalid target gives a null document, which Execute takes to mean that there are no
        // layers to move.
        return Prefs::IsValidTarget(target) ? Prefs::TargetDocument(target) : InterfacePtr<IDocumentNode>();
    }

    /// The document's guide layers go behind its content layers, or in front of them. A host
    /// that cannot do it refuses the change: guides drawn on the one side while their layers
    /// stay on the other would disagree.
    static ErrorCode MoveGuideLayers(const IDocumentNode& document, bool16 inBack)
    {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kMoveGuideLayersCmdBoss));
        auto* target = CmdUtils::DataOf<ITargetRefData>(cmd.get());
        auto* flag = CmdUtils::DataOf<IBoolData>(cmd.get());
        // Both data interfaces are needed to describe the move. If either is missing, the error is
        // set globally and also returned, which makes Execute stop before it stores anything.
        if (!target || !flag) {
            ErrorUtils::VokSetGlobalErrorCode(kCommandNotCreatedError);
            return kCommandNotCreatedError;
        }
        target->SetObject(&document);
        flag->Set(inBack);
        return CmdUtils::ProcessCommand(cmd.get());
    }
};

// The two preference classes that stream themselves are registered as persistent; the command and
// its data are not.
REGISTER_PERSIST_IMPLEMENTATION(DocGuidePrefs, kDocGuidePrefsImpl);
REGISTER_PERSIST_IMPLEMENTATION(SessionGuidePrefs, kSessionGuidePrefsImpl);
REGISTER_IMPLEMENTATION(GuidePrefsCmdData, kGuidePrefsCmdDataImpl);
REGISTER_IMPLEMENTATION(SetGuidePrefsCmd, kSetGuidePrefsCmdImpl);
