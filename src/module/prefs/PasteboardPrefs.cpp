// The pasteboard family: the pasteboard around a spread's pages and the colours of the
// pasteboard, the preview background and the bleed and slug outlines. A change of a
// document's pasteboard margins recomputes the bounds of its spreads.
//
// Stream of both variants, in order: the horizontal and vertical margins (reals), the
// pasteboard, bleed, slug and background colours (UID references; not the interface order),
// the flag (bool16).

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/data/IPointValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/geometry/IGeometry.h"
#include "host/masters/IDocMasterSpreads.h"
#include "module/commands/PasteboardBounds.h"
#include "module/interfaces/IPasteboardColorsData.h"
#include "module/interfaces/IPasteboardPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/prefs/PrefsFamily.h"

namespace {

constexpr VokReal kDefaultHorizontalMargin = -1.0;
constexpr VokReal kDefaultVerticalMargin = 72.0;
// Positions in the swatch list of the object's own level. Each one serves twice: it picks the
// colour of a fresh object, and it is the fallback when a stored swatch is not in the list or when
// a document's list is too short for the application's index.
constexpr int32 kPasteboardColorIndex = 36;
constexpr int32 kBackgroundColorIndex = 26;
constexpr int32 kBleedColorIndex = 30;
constexpr int32 kSlugColorIndex = 28;

} // namespace

// Holds the state of both variants: the session variant is this class as it stands, the document
// variant adds only a constructor. Colours are kept as UIDs of swatches in the level's own list,
// so a UID from another database means nothing here; colours cross levels by index.
class CPasteboardPrefs : public Prefs::CPrefs<IPasteboardPrefs, kCPasteboardPrefsImpl> {
public:
    // The swatch list has to exist by now, since the initialisers look the colours up through this
    // object. Without a list each colour starts as kInvalidUID, and the pasteboard, bleed and slug
    // getters then look their default index up again on each read.
    explicit CPasteboardPrefs(Boss* boss)
        : CPrefs(boss)
        , fPasteboard(Prefs::SwatchAt(this, kPasteboardColorIndex))
        , fBleed(Prefs::SwatchAt(this, kBleedColorIndex))
        , fSlug(Prefs::SwatchAt(this, kSlugColorIndex))
        , fBackground(Prefs::SwatchAt(this, kBackgroundColorIndex))
    {
    }

    void SetPasteboardMargins(const VokReal& horizontal, const VokReal& vertical) override
    {
        // Margins that fail the check are dropped without an error, so a caller that must report
        // them has to test them first, as the command below does.
        if (IsPasteboardMargins(horizontal, vertical))
            Store(fMargins, VokPoint{horizontal, vertical});
    }
    void GetPasteboardMargins(VokReal* horizontal, VokReal* vertical) const override
    {
        // Either pointer may be null when the caller wants only one margin.
        if (horizontal)
            *horizontal = fMargins.x;
        if (vertical)
            *vertical = fMargins.y;
    }
    // A UID that is invalid, already stored or not in this level's swatch list changes nothing and
    // gives no error. The other colour setters follow the same rule.
    void SetPasteboardColor(const UID& color) override { StoreSwatch(fPasteboard, color); }
    UIDRef GetPasteboardColor() const override
    {
        // ColorRef looks only at the swatch, so the index in this temporary colour is a filler.
        // The default index is passed beside it.
        return ColorRef(Prefs::Color{Prefs::kNoColorIndex, fPasteboard}, kPasteboardColorIndex);
    }
    void SetBackgroundColor(const UID& color) override { StoreSwatch(fBackground, color); }
    /// An old document may have no background colour at all.
    UIDRef GetBackgroundColor() const override
    {
        // Calls Listed instead of ColorRef, because ColorRef would turn kInvalidUID into swatch
        // 26. Here kInvalidUID is returned as it is, so callers must expect a reference without a
        // UID; only a swatch that is set but not listed is replaced by number 26.
        return {::GetDataBase(this), Listed(fBackground, kBackgroundColorIndex)};
    }
    void SetPasteboardFlag(bool16 flag) override { Store(fFlag, flag); }
    bool16 GetPasteboardFlag() const override { return fFlag; }
    void SetBleedColor(const UID& color) override { StoreSwatch(fBleed, color); }
    UIDRef GetBleedColor() const override
    {
        return ColorRef(Prefs::Color{Prefs::kNoColorIndex, fBleed}, kBleedColorIndex);
    }
    void SetSlugColor(const UID& color) override { StoreSwatch(fSlug, color); }
    UIDRef GetSlugColor() const override
    {
        return ColorRef(Prefs::Color{Prefs::kNoColorIndex, fSlug}, kSlugColorIndex);
    }

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        s->XferReal(fMargins.x);
        s->XferReal(fMargins.y);
        // The same calls read and write, so this order is the file format. Swapping fBleed and
        // fSlug, for example, would exchange the two colours of each document already saved.
        for (UID* color : {&fPasteboard, &fBleed, &fSlug, &fBackground})
            s->XferReference(*color);
        s->XferBool16(fFlag);
        // A file gives only the margins that the setter keeps.
        if (s->IsReading() && !IsPasteboardMargins(fMargins.x, fMargins.y))
            s->Fail();
        NoteStreamed(s);
    }

protected:
    /// x the horizontal margin, y the vertical one.
    VokPoint fMargins{kDefaultHorizontalMargin, kDefaultVerticalMargin};
    UID fPasteboard;
    UID fBleed;
    UID fSlug;
    UID fBackground;
    bool16 fFlag = kFalse;
};

using SessionPasteboardPrefs = CPasteboardPrefs;

/// Takes the application's margins and flag, and its colours by their swatch index.
class DocPasteboardPrefs final : public CPasteboardPrefs {
public:
    explicit DocPasteboardPrefs(Boss* boss)
        : CPasteboardPrefs(boss)
    {
        if (fReadFromStream)
            return;
        InterfacePtr<IPasteboardPrefs> app = Prefs::ApplicationPrefs<IPasteboardPrefs>();
        // Without application preferences the margins, swatches and flag from the base constructor
        // stay in force.
        if (!app)
            return;
        // Written straight into the fields, past the setter's check and its dirty mark.
        app->GetPasteboardMargins(&fMargins.x, &fMargins.y);
        // UIDs of the application's list cannot be used in the document, so the position is
        // carried over. If the application's colour is at index 50 and the document has 60
        // swatches, swatch 50 is taken; with 40 swatches, index 36 is used instead.
        fPasteboard = Prefs::MappedSwatch(this, app->GetPasteboardColor(), kPasteboardColorIndex);
        fBackground = Prefs::MappedSwatch(this, app->GetBackgroundColor(), kBackgroundColorIndex);
        fBleed = Prefs::MappedSwatch(this, app->GetBleedColor(), kBleedColorIndex);
        fSlug = Prefs::MappedSwatch(this, app->GetSlugColor(), kSlugColorIndex);
        SetPasteboardFlag(app->GetPasteboardFlag());
    }
};

// Carries colours to the command as list indexes, which Execute resolves in the list of whichever
// preferences it changes. A colour left at kUnchanged is skipped there, but the flag has no such
// value: it is stored on each run, so a caller that wants to keep it must copy the current one in.
class PasteboardColorsData final : public CVokUnknown<IPasteboardColorsData> {
public:
    explicit PasteboardColorsData(Boss* boss)
        : CVokUnknown<IPasteboardColorsData>(boss)
    {
    }

    void SetColors(int32 pasteboard, int32 background, int32 bleed, int32 slug) override
    {
        // An argument of kUnchanged keeps what an earlier call put here. After SetColors(36, 26,
        // 30, 28), a call with 12 and three times kUnchanged leaves 12, 26, 30, 28.
        for (auto [into, index] : {std::pair{&fPasteboard, pasteboard}, std::pair{&fBackground, background},
                 std::pair{&fBleed, bleed}, std::pair{&fSlug, slug}})
            if (index != kUnchanged)
                *into = index;
    }
    // Unlike SetColors, the single setters store kUnchanged too, which takes back an index set
    // earlier.
    void SetPasteboardColor(int32 index) override { fPasteboard = index; }
    void SetBackgroundColor(int32 index) override { fBackground = index; }
    void SetBleedColor(int32 index) override { fBleed = index; }
    void SetSlugColor(int32 index) override { fSlug = index; }
    int32 GetPasteboardColor() const override { return fPasteboard; }
    int32 GetBackgroundColor() const override { return fBackground; }
    int32 GetBleedColor() const override { return fBleed; }
    int32 GetSlugColor() const override { return fSlug; }
    void SetPasteboardFlag(bool16 flag) override { fFlag = flag; }
    bool16 GetPasteboardFlag() const override { return fFlag; }

private:
    int32 fPasteboard = kUnchanged;
    int32 fBackground = kUnchanged;
    int32 fBleed = kUnchanged;
    int32 fSlug = kUnchanged;
    bool16 fFlag = kFalse;
};

// Reads three data interfaces: the target reference, the margins and the colours with the flag.
// The target is looked up afresh in each phase, so its data must stay the same from set-up to
// notification.
class SetPasteboardPrefsCmd final : public Command {
public:
    explicit SetPasteboardPrefsCmd(Boss* boss)
        : Command(boss)
    {
    }

    void SetUpTarget() override
    {
        const UIDRef target = Target();
        if (Prefs::IsValidTarget(target))
            Prefs::TargetDataBase(*this, target);
        else
            SetTarget({});
    }

    void Execute() override
    {
        auto* colors = CmdUtils::DataOf<IPasteboardColorsData>(this);
        auto* margins = CmdUtils::DataOf<IPointValueData>(this);
        const UIDRef target = Target();
        auto prefs = Prefs::TargetPrefs<IPasteboardPrefs>(
            Prefs::TargetRule::kPreferencesLookup, target, *this, true);
        // The margins are needed even when only a colour changes, and they are always applied, so
        // such a caller passes the present ones.
        if (!prefs || !colors || !margins)
            return;

        // Margins that the preferences would not keep are refused, not dropped.
        if (!IsPasteboardMargins(margins->Get().x, margins->Get().y)) {
            // Raised before the first setter runs, so a refused command leaves the colours and the
            // flag untouched as well.
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        // Must be read before the setter overwrites them. The comparison at the end uses them to
        // spare a command that changes only colours the walk over the spreads.
        VokPoint before;
        prefs->GetPasteboardMargins(&before.x, &before.y);
        prefs->SetPasteboardMargins(margins->Get().x, margins->Get().y);

        // An index outside the list resolves to kInvalidUID, which the setter ignores, so a bad
        // index leaves the colour as it was.
        auto apply = [&](int32 index, void (IPasteboardPrefs::*set)(const UID&)) {
            if (index != IPasteboardColorsData::kUnchanged)
                (prefs.get()->*set)(Prefs::SwatchForIndex(prefs.get(), index));
        };
        apply(colors->GetPasteboardColor(), &IPasteboardPrefs::SetPasteboardColor);
        apply(colors->GetBackgroundColor(), &IPasteboardPrefs::SetBackgroundColor);
        prefs->SetPasteboardFlag(colors->GetPasteboardFlag());
        apply(colors->GetBleedColor(), &IPasteboardPrefs::SetBleedColor);
        apply(colors->GetSlugColor(), &IPasteboardPrefs::SetSlugColor);

        // The application's preferences carry no spreads.
        if (!(before == margins->Get()) && Prefs::IsValidTarget(target))
            RecomputeSpreadBounds(target.GetDataBase());
    }

    void DoNotify() override
    {
        const UIDRef target = Target();
        // A null document makes the announcement go to the application's preferences.
        InterfacePtr<IDocumentNode> document
            = Prefs::IsValidTarget(target) ? Prefs::TargetDocument(target) : InterfacePtr<IDocumentNode>();
        Prefs::NotifyPreferencesSubject(
            kSetPasteboardPrefsCmdBoss, IPasteboardPrefs::kIID, document.get(), this);
    }

    VokString CreateName() override { return VokString("Set Pasteboard Prefs"); }

private:
    UIDRef Target()
    {
        auto* target = CmdUtils::DataOf<ITargetRefData>(this);
        // An empty reference stands for the application's preferences.
        return target ? target->GetRef() : UIDRef{};
    }

    // Every spread and master spread of the document; a spread's preferred bounds are its
    // path bounds.
    static void RecomputeSpreadBounds(IDataBase* db)
    {
        // Has to run after the new margins are stored, because the settings read here shape the
        // bounds of each spread. Both lists, spreads and masters, sit on the root object.
        const UID root = db ? db->GetRootUID() : kInvalidUID;
        // The document's settings are read once for all the spreads.
        const PasteboardSettings settings = DocumentPasteboardSettings(db);
        if (InterfacePtr<ISpreadList> spreads(db, root); spreads)
            for (int32 i = 0; i < spreads->CountSpreads(); ++i)
                RecomputeBounds(db, spreads->GetSpreadUIDAt(i), settings);
        if (InterfacePtr<IDocMasterSpreads> masters(db, root); masters)
            for (int32 i = 0; i < masters->CountMasterSpreads(); ++i)
                RecomputeBounds(db, masters->GetMasterSpreadUIDAt(i), settings);
    }

    static void RecomputeBounds(IDataBase* db, UID spreadUID, const PasteboardSettings& settings)
    {
        InterfacePtr<IGeometry> geometry(db, spreadUID);
        InterfacePtr<ISpread> spread(geometry, ISpread::kIID);
        // An object that lacks either interface is passed over, and the loop goes on with the
        // next.
        if (geometry && spread)
            geometry->SetPathBoundingBox(CalcSpreadPasteboardBounds(spread.get(), nullptr, settings));
    }
};

// Both persistent variants stream through the base's ReadWrite, so a field added there changes the
// saved form of session and document alike.
REGISTER_PERSIST_IMPLEMENTATION(DocPasteboardPrefs, kDocPasteboardPrefsImpl);
REGISTER_PERSIST_IMPLEMENTATION(SessionPasteboardPrefs, kSessionPasteboardPrefsImpl);
REGISTER_IMPLEMENTATION(PasteboardColorsData, kPasteboardColorsDataImpl);
REGISTER_IMPLEMENTATION(SetPasteboardPrefsCmd, kSetPasteboardPrefsCmdImpl);
