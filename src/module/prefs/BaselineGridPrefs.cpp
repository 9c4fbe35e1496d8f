// The baseline grid family: where the grid starts, its increment, what the start is measured
// from, the zoom below which it is hidden, and its colour. The shown flag lives on the
// workspace; the family keeps the copy that older documents stored. An object may carry
// baseline grid preferences of its own, and a change of the grid's geometry has the text
// aligned to it composed again.
//
// Stream of both variants, in order: the legacy shown flag (bool16), the increment, the start
// and the view threshold (reals), the colour index (int32), the colour (a UID reference), what
// the start is measured from (int16, read back with its sign).

#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/document/IWorkspaceNode.h"
#include "host/text/AttributeChecker.h"
#include "host/text/IDocumentTextRecompose.h"
#include "host/text/IGridAlignmentAttr.h"
#include "host/text/ITextContainer.h"
#include "host/text/ITextModel.h"
#include "module/interfaces/IBaselineGridPrefs.h"
#include "module/interfaces/cmddata/IBaselineGridPrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/prefs/PrefsFamily.h"

namespace {

constexpr VokReal kDefaultIncrement = 12.0;
constexpr VokReal kDefaultStart = 36.0;
constexpr VokReal kDefaultViewThreshold = 0.75;
constexpr int32 kDefaultColorIndex = 0;
// What a fresh command data object holds until its caller sets it.
constexpr VokReal kFreshDataIncrement = 144.0;
constexpr VokReal kFreshDataViewThreshold = 4.0;

VokReal DefaultIncrement()
{
    return Prefs::IsMetricLocale() ? Prefs::Millimetres(5) : kDefaultIncrement;
}
VokReal DefaultStart()
{
    return Prefs::IsMetricLocale() ? Prefs::Millimetres(10) : kDefaultStart;
}

/// Text that aligns its lines, or its first line, to the baseline grid.
class AlignedToGrid final : public AttributeChecker {
public:
    bool16 Test(const IVokUnknown* textObject) const override
    {
        InterfacePtr<IGridAlignmentAttr> alignment(textObject);
        return alignment && (alignment->GetAlignment() != 0 || alignment->GetAlignFlag());
    }
};

} // namespace

class CBaselineGridPrefs : public Prefs::CPrefs<IBaselineGridPrefs, kCBaselineGridPrefsImpl> {
public:
    explicit CBaselineGridPrefs(Boss* boss)
        : CPrefs(boss)
    {
        SetDefaults();
    }

    void SetShown(bool16 shown) override { SetWorkspaceFlag(IID_IBASELINEGRIDSHOWN, shown); }
    bool16 GetShown() const override { return GetWorkspaceFlag(IID_IBASELINEGRIDSHOWN); }
    void SetIncrement(const VokReal& increment) override { StoreGiven(fIncrement, increment); }
    VokReal GetIncrement() const override { return fIncrement; }
    void SetStart(const VokReal& start) override { StoreGiven(fStart, start); }
    VokReal GetStart() const override { return fStart; }
    void SetRelativeTo(const int32& relativeTo) override { Store(fRelativeTo, relativeTo); }
    int32 GetRelativeTo() const override { return fRelativeTo; }
    void SetViewThreshold(const VokReal& threshold) override { StoreGiven(fViewThreshold, threshold, false); }
    VokReal GetViewThreshold() const override { return fViewThreshold; }
    void SetColor(const UID& color) override { StoreColor(fColor, color); }
    UIDRef GetColor() const override { return ColorRef(fColor, kDefaultColorIndex); }
    bool16 GetLegacyShown() const override { return fLegacyShown; }
    int32 GetColorIndex() const override { return fColor.index; }

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        s->XferBool16(fLegacyShown);
        s->XferReal(fIncrement);
        s->XferReal(fStart);
        s->XferReal(fViewThreshold);
        s->XferInt32(fColor.index);
        Prefs::XferColor(s, fColor.swatch, Prefs::ColorEncoding::kReference);
        int16 relativeTo = int16(fRelativeTo);
        s->XferInt16(relativeTo);
        fRelativeTo = relativeTo;
        NoteStreamed(s);
    }

protected:
    void SetDefaults()
    {
        fIncrement = DefaultIncrement();
        fStart = DefaultStart();
        fViewThreshold = kDefaultViewThreshold;
        InitColor(fColor, kDefaultColorIndex);
        fRelativeTo = IBaselineGridPrefs::kTopOfPage;
        fLegacyShown = kFalse;
    }

    VokReal fIncrement = kDefaultIncrement;
    VokReal fStart = kDefaultStart;
    VokReal fViewThreshold = kDefaultViewThreshold;
    mutable Prefs::Color fColor;
    int32 fRelativeTo = IBaselineGridPrefs::kTopOfPage;
    bool16 fLegacyShown = kFalse;
};

class SessionBaselineGridPrefs final : public CBaselineGridPrefs {
public:
    explicit SessionBaselineGridPrefs(Boss* boss)
        : CBaselineGridPrefs(boss)
    {
        if (!fReadFromStream)
            SetDefaults();
    }
};

/// Takes the application's values and legacy flag; the colour index keeps its default.
class DocBaselineGridPrefs final : public CBaselineGridPrefs {
public:
    explicit DocBaselineGridPrefs(Boss* boss)
        : CBaselineGridPrefs(boss)
    {
        if (fReadFromStream)
            return;
        InterfacePtr<IBaselineGridPrefs> app = Prefs::ApplicationPrefs<IBaselineGridPrefs>();
        if (!app) {
            SetDefaults();
            return;
        }
        fLegacyShown = app->GetLegacyShown();
        fIncrement = app->GetIncrement();
        fStart = app->GetStart();
        fViewThreshold = app->GetViewThreshold();
        fRelativeTo = app->GetRelativeTo();
        MapColor(fColor, app->GetColor(), kDefaultColorIndex);
    }
};

class BaselineGridPrefsCmdData final : public CVokUnknown<IBaselineGridPrefsCmdData> {
public:
    explicit BaselineGridPrefsCmdData(Boss* boss)
        : CVokUnknown<IBaselineGridPrefsCmdData>(boss)
    {
    }

    void Set(const UIDRef& target, bool16 shown, const VokReal& increment, const VokReal& start,
        const VokReal& viewThreshold, const UID& color) override
    {
        fTarget = target;
        fShown = shown;
        fIncrement = increment;
        fStart = start;
        fViewThreshold = viewThreshold;
        fColor = color;
    }
    UIDRef GetDocumentRootRef() const override
    {
        IDataBase* db = fTarget.GetDataBase();
        return db && Prefs::IsValidTarget(fTarget) ? UIDRef(db, db->GetRootUID()) : UIDRef{};
    }
    UIDRef GetTarget() const override { return fTarget; }
    bool16 GetShown() const override { return fShown; }
    VokReal GetIncrement() const override { return fIncrement; }
    VokReal GetStart() const override { return fStart; }
    VokReal GetViewThreshold() const override { return fViewThreshold; }
    UID GetColor() const override { return fColor; }
    void SetRelativeTo(int32 relativeTo) override { fRelativeTo = relativeTo; }
    int32 GetRelativeTo() const override { return fRelativeTo; }

private:
    UIDRef fTarget;
    bool16 fShown = kTrue;
    VokReal fIncrement = kFreshDataIncrement;
    VokReal fStart = kDefaultStart;
    VokReal fViewThreshold = kFreshDataViewThreshold;
    int32 fRelativeTo = IBaselineGridPrefs::kTopOfPage;
    UID fColor = kInvalidUID;
};

class SetBaselineGridPrefsCmd final : public Command {
public:
    explicit SetBaselineGridPrefsCmd(Boss* boss)
        : Command(boss)
    {
    }

    void SetUpTarget() override
    {
        auto* data = CmdUtils::DataOf<IBaselineGridPrefsCmdData>(this);
        if (!data)
            return;
        Prefs::TargetObject(*this, data->GetDocumentRootRef());
        InterfacePtr<IBaselineGridPrefs> prefs = TargetPrefs(*data);
        if (!prefs)
            return;
        if (Prefs::Keeps(data->GetIncrement(), prefs->GetIncrement())
            && Prefs::Keeps(data->GetStart(), prefs->GetStart())
            && data->GetRelativeTo() == prefs->GetRelativeTo()
            && Prefs::Keeps(data->GetViewThreshold(), prefs->GetViewThreshold())
            && Prefs::Keeps(data->GetColor(), prefs->GetColor().GetUID()))
            SetUndoability(UndoMode::kNoStep);
    }

    void Execute() override
    {
        auto* data = CmdUtils::DataOf<IBaselineGridPrefsCmdData>(this);
        InterfacePtr<IBaselineGridPrefs> prefs
            = data ? TargetPrefs(*data) : InterfacePtr<IBaselineGridPrefs>();
        if (!prefs)
            return;
        fOldIncrement = prefs->GetIncrement();
        fOldStart = prefs->GetStart();
        fOldRelativeTo = prefs->GetRelativeTo();

        if (!Prefs::IsUnchanged(data->GetShown()))
            prefs->SetShown(data->GetShown());
        if (!Prefs::Keeps(data->GetIncrement(), fOldIncrement)) {
            fGeometryChanged = kTrue;
            prefs->SetIncrement(data->GetIncrement());
        }
        if (data->GetRelativeTo() != fOldRelativeTo) {
            fGeometryChanged = kTrue;
            prefs->SetRelativeTo(data->GetRelativeTo());
        }
        if (!Prefs::Keeps(data->GetStart(), fOldStart)) {
            fGeometryChanged = kTrue;
            prefs->SetStart(data->GetStart());
        }
        prefs->SetViewThreshold(data->GetViewThreshold());
        prefs->SetColor(data->GetColor());
    }

    void DoNotify() override
    {
        auto* data = CmdUtils::DataOf<IBaselineGridPrefsCmdData>(this);
        if (!data)
            return;
        const UIDRef target = data->GetTarget();
        const UIDRef root = data->GetDocumentRootRef();
        if (Prefs::IsValidTarget(target) && !(target == root)) {
            RecomposeObject(target);
            return;
        }
        InterfacePtr<IDocumentNode> document
            = Prefs::IsValidTarget(root) ? InterfacePtr<IDocumentNode>(root) : InterfacePtr<IDocumentNode>();
        Prefs::NotifyPreferencesSubject(
            kSetBaselineGridPrefsCmdBoss, IBaselineGridPrefs::kIID, document.get(), this);
        if (!fGeometryChanged || !document)
            return;
        if (InterfacePtr<IDocumentTextRecompose> text(document, IDocumentTextRecompose::kIID); text)
            text->RecomposeMatching(AlignedToGrid(), kInvalidUID);
    }

    VokString CreateName() override { return VokString("Set Baseline Grid Prefs"); }

private:
    InterfacePtr<IBaselineGridPrefs> TargetPrefs(const IBaselineGridPrefsCmdData& data) const
    {
        return Prefs::TargetPrefs<IBaselineGridPrefs>(
            Prefs::TargetRule::kObjectPreferencesLookup, data.GetTarget(), *this);
    }

    /// An object with a grid of its own composes all of its text again.
    static void RecomposeObject(const UIDRef& object)
    {
        InterfacePtr<ITextContainer> container(object);
        InterfacePtr<ITextModel> text(container ? container->QueryTextModel() : nullptr);
        if (text)
            container->Recompose(0, text->GetLength() - 1);
    }

    VokReal fOldIncrement = kFreshDataIncrement;
    VokReal fOldStart = kDefaultStart;
    int32 fOldRelativeTo = IBaselineGridPrefs::kTopOfPage;
    bool16 fGeometryChanged = kFalse;
};

REGISTER_PERSIST_IMPLEMENTATION(DocBaselineGridPrefs, kDocBaselineGridPrefsImpl);
REGISTER_PERSIST_IMPLEMENTATION(SessionBaselineGridPrefs, kSessionBaselineGridPrefsImpl);
REGISTER_IMPLEMENTATION(BaselineGridPrefsCmdData, kBaselineGridPrefsCmdDataImpl);
REGISTER_IMPLEMENTATION(SetBaselineGridPrefsCmd, kSetBaselineGridPrefsCmdImpl);
