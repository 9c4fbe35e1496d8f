// The page setup family: the set-up of a document as a whole. A document's page count and
// first page number are those of its pages; its other values are stored.
//
// Stream of both variants, in order: the page size (width, height and the two scales, reals),
// the horizontal and vertical pixel scales (reals), wide orientation (bool16), page count
// (int32), pages per spread (int32), spread option (bool16), binding (int32), binding option
// (bool16), bleed (left, top, right, bottom, reals), uniform bleed (bool16), slug (as bleed),
// uniform slug (bool16), first page number (int32), intent (int32).

#include "host/base/ErrorUtils.h"
#include "host/base/VokString.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/SequenceCmd.h"
#include "host/data/IBoolData.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/IPageItemRefresh.h"
#include "host/items/geometry/IGeometry.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IDuplicationState.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/Boss.h"
#include "host/om/IObjectModel.h"
#include "host/sections/ISectionCmdData.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "host/session/ISession.h"
#include "host/signals/IDocSignalData.h"
#include "host/signals/ISignalMgr.h"
#include "host/signals/SignalIDs.h"
#include "host/subject/IDocumentItemNotifier.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/PageLimitErrors.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/cmddata/IPageCmdData.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/cmddata/IShuffleCmdData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/prefs/PrefsFamily.h"
#include "module/spread/ScopedPagePlacements.h"

#include <cmath>
#include <optional>

namespace {

// Keeps the page setup of the application or a document and applies a new setup as one command.
// Preferences objects hold the values, checked by their setters and again on reading; a document's
// object reports the page count and first number from its live pages and sections. The command
// reads the old values, overlays those of its data object and refuses bad ones before anything
// changes. It then either stores all into a plain preferences object, or stores a part and runs
// page commands for the rest in a fixed order: binding, reshuffle, size, page count, first
// section. The old and new values, kept in the command, decide which of these steps run.
constexpr int32 kDefaultPagesPerSpread = IPageSetupPrefs::kFacingPagesPerSpread;
// Used by a new document object when there is no application object to copy from.
constexpr VokReal kFallbackPageWidth = 612;
constexpr VokReal kFallbackPageHeight = 792;
constexpr uint8 kRightToLeftFeatureSet = 3;
constexpr uint16 kLeftToRightLanguage = 14;

/// The binding of new preferences: right-to-left where columns run vertically, and under
/// feature set 3 except for language 14.
int32 DefaultBinding()
{
    const VokLocaleId locale = WLocaleSetting::GetLocale();
    // A vertical locale is right-to-left whatever its language. Otherwise feature set 3 with
    // language 14 gives left-to-right, feature set 3 with another language right-to-left, and
    // other feature sets left-to-right.
    const bool rightToLeft = Prefs::IsVerticalLocale()
        || (locale.featureSet == kRightToLeftFeatureSet && locale.language != kLeftToRightLanguage);
    return rightToLeft ? IPageSetupPrefs::kRightToLeft : IPageSetupPrefs::kLeftToRight;
}
} // namespace

// Stands outside the unnamed namespace so that code elsewhere can link to it; DefaultBinding
// itself is visible in this file alone.
int32 LocaleDefaultBinding()
{
    return DefaultBinding();
}

namespace {

VokRect DefaultBleed()
{
    // Metric locales start with 3 mm on each side, others with no bleed.
    const VokReal b = Prefs::IsMetricLocale() ? Prefs::Millimetres(3) : 0;
    return {b, b, b, b};
}

VokPageSize DefaultPageSize()
{
    VokString width = VokString::Key("PageSizeWidthDefault");
    VokString height = VokString::Key("PageSizeHeightDefault");
    // The strings hold lookup keys until they are translated, so Translate has to come before
    // GetAsDouble. The default size thus comes from the translation tables and not from a
    // constant.
    width.Translate();
    height.Translate();
    return {width.GetAsDouble(), height.GetAsDouble()};
}

} // namespace

// Base of the session and document variants. The fields are what gets streamed; the getters are
// virtual, and the document variant answers two of them from the document instead.
class CPageSetupPrefs : public Prefs::CPrefs<IPageSetupPrefs, kCPageSetupPrefsImpl> {
public:
    // The binding has no initialiser at its declaration, so it must be set here. Page size and
    // bleed depend on the locale and are also worked out here, even if a stream or a derived
    // constructor replaces them later.
    explicit CPageSetupPrefs(Boss* boss)
        : CPrefs(boss)
        , fPageSize(DefaultPageSize())
        , fBinding(DefaultBinding())
        , fBleed(DefaultBleed())
    {
    }

    void SetPageSize(const VokPageSize& size) override { Store(fPageSize, size); }
    VokPageSize GetPageSize() const override { return fPageSize; }
    void SetPixelScale(const std::pair<VokReal, VokReal>& scale) override
    {
        // The two scales are taken together or not at all: if one cannot be stored, the other is
        // dropped as well. A pair equal to the stored one returns early and does not mark the
        // preferences as changed.
        if (!Prefs::IsStorable(scale.first) || !Prefs::IsStorable(scale.second)
            || (Prefs::Same(scale.first, fHorizontalPixelScale)
                && Prefs::Same(scale.second, fVerticalPixelScale)))
            return;
        MarkDirty();
        fHorizontalPixelScale = scale.first;
        fVerticalPixelScale = scale.second;
    }
    VokReal GetHorizontalPixelScale() const override { return fHorizontalPixelScale; }
    VokReal GetVerticalPixelScale() const override { return fVerticalPixelScale; }
    void SetWideOrientation(bool16 wide) override { Store(fWideOrientation, wide); }
    bool16 GetWideOrientation() const override { return fWideOrientation; }
    void SetPageCount(const int32& count) override { Store(fPageCount, count); }
    int32 GetPageCount() const override { return fPageCount; }
    void SetStartPageNumber(const int32& number) override { Store(fStartPageNumber, number); }
    int32 GetStartPageNumber() const override { return fStartPageNumber; }
    void SetIntent(const int32& intent) override { Store(fIntent, intent); }
    int32 GetIntent() const override { return fIntent; }
    void SetPagesPerSpread(const int32& count) override
    {
        // A count of zero or less is ignored without an error. There is no upper check here; the
        // command tests the spread's page limit before it calls this.
        if (count > 0)
            Store(fPagesPerSpread, count);
    }
    int32 GetPagesPerSpread() const override { return fPagesPerSpread; }
    void SetSpreadOption(bool16 option) override { Store(fSpreadOption, option); }
    bool16 GetSpreadOption() const override { return fSpreadOption; }
    void SetBinding(const int32& binding) override
    {
        // A binding other than 0 and 1 asks for the locale's: the one new preferences start with.
        Store(fBinding, uint32(binding) > uint32(kRightToLeft) ? DefaultBinding() : binding);
    }
    int32 GetBinding() const override { return fBinding; }
    void SetBindingOption(bool16 option) override { Store(fBindingOption, option); }
    bool16 GetBindingOption() const override { return fBindingOption; }
    void SetBleed(const VokRect& bleed) override
    {
        // A box that fails the check is dropped silently and the old bleed stays. The command
        // therefore tests bleed and slug itself first, so that its caller sees an error.
        if (IsBleedBox(bleed))
            Store(fBleed, bleed);
    }
    VokRect GetBleed() const override { return fBleed; }
    void SetUniformBleed(bool16 uniform) override
    {
        // Marks the preferences as changed even if the flag already has this value; SetUniformSlug
        // does the same.
        MarkDirty();
        fUniformBleed = uniform;
    }
    bool16 GetUniformBleed() const override { return fUniformBleed; }
    void SetSlug(const VokRect& slug) override
    {
        if (IsBleedBox(slug))
            Store(fSlug, slug);
    }
    VokRect GetSlug() const override { return fSlug; }
    void SetUniformSlug(bool16 uniform) override
    {
        MarkDirty();
        fUniformSlug = uniform;
    }
    bool16 GetUniformSlug() const override { return fUniformSlug; }

    // Transfers the fields and not the getters' answers, so a document writes its stored page
    // count and first number even where its getters report live ones. The order is the format. The
    // check runs after the last value, because it needs them all, and only on reading.
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        s->XferPageSize(fPageSize);
        s->XferReal(fHorizontalPixelScale);
        s->XferReal(fVerticalPixelScale);
        s->XferBool16(fWideOrientation);
        s->XferInt32(fPageCount);
        s->XferInt32(fPagesPerSpread);
        s->XferBool16(fSpreadOption);
        s->XferInt32(fBinding);
        s->XferBool16(fBindingOption);
        s->XferRect(fBleed);
        s->XferBool16(fUniformBleed);
        s->XferRect(fSlug);
        s->XferBool16(fUniformSlug);
        s->XferInt32(fStartPageNumber);
        s->XferInt32(fIntent);
        // A file gives only the values that the set-up command keeps: bleed and slug, a page
        // size (or a named kind) within the page limits, pixel scales above 0 and pages per
        // spread within the spread's limit.
        if (s->IsReading() && !IsReadable())
            s->Fail();
        NoteStreamed(s);
    }

protected:
    // Tests the values just read. The scales are tested as not above 0, so a NaN is refused as
    // well as zero and negative scales.
    bool IsReadable() const
    {
        if (!IsBleedBox(fBleed) || !IsBleedBox(fSlug) || !(fHorizontalPixelScale > 0)
            || !(fVerticalPixelScale > 0) || fPagesPerSpread < 1)
            return false;
        InterfacePtr<IPageStructureUtils> limits = QueryUtils<IPageStructureUtils>();
        // Without the host's limits the checks above have to suffice; the file is then accepted.
        if (!limits)
            return true;
        // Both ends are included, widened by the tolerance, so a page exactly at the limit is not
        // refused for a rounding error.
        const auto within = [](VokReal v, VokReal least, VokReal most) {
            return v >= least - kRealTolerance && v <= most + kRealTolerance;
        };
        // Width and height are compared with the limits only for sizes of the real kind; a named
        // kind passes whatever its numbers are.
        return fPagesPerSpread <= limits->GetSpreadPageLimit()
            && (fPageSize.kind != PageSizeKind::kReal
                || (within(fPageSize.width, limits->GetMinPageWidth(), limits->GetMaxPageWidth())
                    && within(fPageSize.height, limits->GetMinPageHeight(), limits->GetMaxPageHeight())));
    }

    /// The values a new application object, or a document without one to copy, starts with.
    void AssignDefaults(const VokPageSize& size, int32 binding)
    {
        // Pixel scales, binding option, uniform flags and intent are not set here. They keep their
        // initialisers unless the calling constructor assigns them.
        fPageSize = size;
        fWideOrientation = kFalse;
        fPageCount = 1;
        fPagesPerSpread = kDefaultPagesPerSpread;
        fStartPageNumber = 1;
        fSpreadOption = kTrue;
        fBinding = binding;
        fBleed = DefaultBleed();
        fSlug = kZeroRect;
    }

    VokPageSize fPageSize;
    VokReal fHorizontalPixelScale = 1.0;
    VokReal fVerticalPixelScale = 1.0;
    bool16 fWideOrientation = kFalse;
    int32 fPageCount = 1;
    int32 fPagesPerSpread = kDefaultPagesPerSpread;
    bool16 fSpreadOption = kTrue;
    // Has no initialiser: the constructor must give it a value.
    int32 fBinding;
    bool16 fBindingOption = kFalse;
    VokRect fBleed;
    bool16 fUniformBleed = kTrue;
    VokRect fSlug;
    bool16 fUniformSlug = kFalse;
    // In a document this is the fallback for GetStartPageNumber when no page or section can
    // answer.
    int32 fStartPageNumber = 1;
    int32 fIntent = kPrintIntent;
};

class SessionPageSetupPrefs final : public CPageSetupPrefs {
public:
    explicit SessionPageSetupPrefs(Boss* boss)
        : CPageSetupPrefs(boss)
    {
        // For a streamed object, ReadWrite supplies the values.
        if (fReadFromStream)
            return;
        // The size and binding are worked out anew from the locale, the same way as in the base
        // constructor.
        AssignDefaults(DefaultPageSize(), DefaultBinding());
        fUniformBleed = kTrue;
        fUniformSlug = kFalse;
    }
};

/// Takes the application's set-up. Its page count and first page number are the document's:
/// those of its page list and of the section of its first page.
class DocPageSetupPrefs final : public CPageSetupPrefs {
public:
    explicit DocPageSetupPrefs(Boss* boss)
        : CPageSetupPrefs(boss)
    {
        if (fReadFromStream)
            return;
        InterfacePtr<IPageSetupPrefs> app = Prefs::ApplicationPrefs<IPageSetupPrefs>();
        // With nothing to copy, the document starts with the fallback size of 612 by 792, and its
        // binding follows the vertical-locale test alone, without the feature set rule of
        // DefaultBinding.
        if (!app) {
            AssignDefaults({kFallbackPageWidth, kFallbackPageHeight},
                Prefs::IsVerticalLocale() ? kRightToLeft : kLeftToRight);
            fIntent = kPrintIntent;
            return;
        }
        // Copied into the fields directly, since this class's own setters for page count and first
        // number do nothing. Pixel scales, binding option and the uniform flags are not copied:
        // they stay at 1.0, false, true for bleed and false for slug.
        fPageSize = app->GetPageSize();
        fWideOrientation = app->GetWideOrientation();
        fPageCount = app->GetPageCount();
        fPagesPerSpread = app->GetPagesPerSpread();
        fStartPageNumber = app->GetStartPageNumber();
        fIntent = app->GetIntent();
        fSpreadOption = app->GetSpreadOption();
        fBinding = app->GetBinding();
        fBleed = app->GetBleed();
        fSlug = app->GetSlug();
    }

    // Counts the pages that exist now. The stored count answers only when the database's root
    // object has no page list.
    int32 GetPageCount() const override
    {
        InterfacePtr<IPageList> pages = PageList();
        return pages ? pages->CountPages() : fPageCount;
    }

    // Finds the section that holds page 0 and returns its start number. With no page list, no
    // section collection, no pages or no such section, it falls back to the stored number. The
    // command relies on this live answer when it decides whether the first section needs a new
    // number.
    int32 GetStartPageNumber() const override
    {
        InterfacePtr<IPageList> pages = PageList();
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<ISectionCollection> sections(db, db ? db->GetRootUID() : kInvalidUID);
        if (!pages || !sections || pages->CountPages() == 0)
            return fStartPageNumber;
        const int32 index = pages->GetSectionIndexOfPage(pages->GetPageUIDAt(0), kFalse);
        InterfacePtr<ISectionInfo> first(index >= 0 ? sections->QuerySectionAt(index) : nullptr);
        return first ? first->GetStartNumber() : fStartPageNumber;
    }

    // The document's pages and sections are changed by commands.
    void SetPageCount(const int32&) override { }
    void SetStartPageNumber(const int32&) override { }

    // Pages that show their master re-read it before the spreads take a new size.
    void SetPagesPerSpread(const int32& count) override
    {
        // An unchanged count skips the walk over all pages. The refresh comes first, while
        // fPagesPerSpread still holds the old number; the base setter then stores the new one.
        if (count != fPagesPerSpread)
            RefreshMasterPages();
        CPageSetupPrefs::SetPagesPerSpread(count);
    }

private:
    // Walks all pages of all spreads and refreshes those with a master applied; the others are
    // passed over. Missing spreads, or a page without the needed interfaces, are skipped without
    // an error.
    void RefreshMasterPages() const
    {
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<ISpreadList> spreads(db, db ? db->GetRootUID() : kInvalidUID);
        // The pointer is tested in the loop condition, so a document without a spread list makes
        // no pass at all.
        for (int32 i = 0; spreads && i < spreads->CountSpreads(); ++i) {
            InterfacePtr<ISpread> spread(db, spreads->GetSpreadUIDAt(i));
            for (int32 p = 0; spread && p < spread->CountPages(); ++p) {
                InterfacePtr<IGeometry> page(spread->QueryPageAt(p));
                InterfacePtr<IPageMasterInfo> info(page.get(), IPageMasterInfo::kIID);
                if (!info || !info->IsMasterApplied())
                    continue;
                if (InterfacePtr<IPageItemRefresh> refresh(page.get(), IPageItemRefresh::kIID); refresh)
                    refresh->Refresh(info.get(), IPageMasterInfo::kIID, kTrue);
            }
        }
    }

    // The page list sits on the database's root object. Callers must test the result for null, as
    // GetPageCount and GetStartPageNumber do.
    InterfacePtr<IPageList> PageList() const
    {
        IDataBase* db = ::GetDataBase(this);
        return InterfacePtr<IPageList>(db, db ? db->GetRootUID() : kInvalidUID);
    }
};

// Stores nothing and does no checking of its own: setters and getters go to the object that
// Forward finds, whose rules apply. Through it, SetPageCount changes a session's stored count but
// has no effect when a document's preferences answer. A method added to the interface needs its
// forwarder here too.
class FwdPageSetupPrefs final : public Prefs::FwdPrefs<IPageSetupPrefs> {
public:
    using FwdPrefs::FwdPrefs;

    void SetPageSize(const VokPageSize& size) override
    {
        Forward([&](IPageSetupPrefs& p) { p.SetPageSize(size); });
    }
    VokPageSize GetPageSize() const override
    {
        return Forward([](IPageSetupPrefs& p) { return p.GetPageSize(); });
    }
    void SetPixelScale(const std::pair<VokReal, VokReal>& scale) override
    {
        Forward([&](IPageSetupPrefs& p) { p.SetPixelScale(scale); });
    }
    VokReal GetHorizontalPixelScale() const override
    {
        return Forward([](IPageSetupPrefs& p) { return p.GetHorizontalPixelScale(); });
    }
    VokReal GetVerticalPixelScale() const override
    {
        return Forward([](IPageSetupPrefs& p) { return p.GetVerticalPixelScale(); });
    }
    void SetWideOrientation(bool16 wide) override
    {
        Forward([&](IPageSetupPrefs& p) { p.SetWideOrientation(wide); });
    }
    bool16 GetWideOrientation() const override
    {
        return Forward([](IPageSetupPrefs& p) { return p.GetWideOrientation(); });
    }
    void SetPageCount(const int32& count) override
    {
        Forward([&](IPageSetupPrefs& p) { p.SetPageCount(count); });
    }
    int32 GetPageCount() const override
    {
        return Forward([](IPageSetupPrefs& p) { return p.GetPageCount(); });
    }
    void SetStartPageNumber(const int32& number) override
    {
        Forward([&](IPageSetupPrefs& p) { p.SetStartPageNumber(number); });
    }
    int32 GetStartPageNumber() const override
    {
        return Forward([](IPageSetupPrefs& p) { return p.GetStartPageNumber(); });
    }
    void SetIntent(const int32& intent) override
    {
        Forward([&](IPageSetupPrefs& p) { p.SetIntent(intent); });
    }
    int32 GetIntent() const override
    {
        return Forward([](IPageSetupPrefs& p) { return p.GetIntent(); });
    }
    void SetPagesPerSpread(const int32& count) override
    {
        Forward([&](IPageSetupPrefs& p) { p.SetPagesPerSpread(count); });
    }
    int32 GetPagesPerSpread() const override
    {
        return Forward([](IPageSetupPrefs& p) { return p.GetPagesPerSpread(); });
    }
    void SetSpreadOption(bool16 option) override
    {
        Forward([&](IPageSetupPrefs& p) { p.SetSpreadOption(option); });
    }
    bool16 GetSpreadOption() const override
    {
        return Forward([](IPageSetupPrefs& p) { return p.GetSpreadOption(); });
    }
    void SetBinding(const int32& binding) override
    {
        Forward([&](IPageSetupPrefs& p) { p.SetBinding(binding); });
    }
    int32 GetBinding() const override
    {
        return Forward([](IPageSetupPrefs& p) { return p.GetBinding(); });
    }
    void SetBindingOption(bool16 option) override
    {
        Forward([&](IPageSetupPrefs& p) { p.SetBindingOption(option); });
    }
    bool16 GetBindingOption() const override
    {
        return Forward([](IPageSetupPrefs& p) { return p.GetBindingOption(); });
    }
    void SetBleed(const VokRect& bleed) override
    {
        Forward([&](IPageSetupPrefs& p) { p.SetBleed(bleed); });
    }
    VokRect GetBleed() const override
    {
        return Forward([](IPageSetupPrefs& p) { return p.GetBleed(); });
    }
    void SetUniformBleed(bool16 uniform) override
    {
        Forward([&](IPageSetupPrefs& p) { p.SetUniformBleed(uniform); });
    }
    bool16 GetUniformBleed() const override
    {
        return Forward([](IPageSetupPrefs& p) { return p.GetUniformBleed(); });
    }
    void SetSlug(const VokRect& slug) override
    {
        Forward([&](IPageSetupPrefs& p) { p.SetSlug(slug); });
    }
    VokRect GetSlug() const override
    {
        return Forward([](IPageSetupPrefs& p) { return p.GetSlug(); });
    }
    void SetUniformSlug(bool16 uniform) override
    {
        Forward([&](IPageSetupPrefs& p) { p.SetUniformSlug(uniform); });
    }
    bool16 GetUniformSlug() const override
    {
        return Forward([](IPageSetupPrefs& p) { return p.GetUniformSlug(); });
    }
};

// Carries a setup request, both from the caller to the set-up command and from that command to its
// binding and size sub-commands. Nothing is checked here. The size and counts start at 0, which is
// no usable setup, so a caller has to fill them in.
class DocSetupCmdData final : public CVokUnknown<IDocSetupCmdData> {
public:
    explicit DocSetupCmdData(Boss* boss)
        : CVokUnknown<IDocSetupCmdData>(boss)
    {
    }

    // Covers the seven values of the basic setup. Bleed, slug, their uniform flags, pixel scales,
    // first page number and intent keep what they had and need their own setters.
    void Set(const UIDRef& target, const VokPageSize& size, int16 pageCount, int16 pagesPerSpread,
        bool16 wideOrientation, int32 binding, bool16 bindingOption) override
    {
        fTarget = target;
        fPageSize = size;
        fPageCount = pageCount;
        fPagesPerSpread = pagesPerSpread;
        fWideOrientation = wideOrientation;
        fBinding = binding;
        fBindingOption = bindingOption;
    }
    void SetTarget(const UIDRef& target) override { fTarget = target; }
    void SetPageSize(const VokPageSize& size) override { fPageSize = size; }
    void SetPageCount(int16 count) override { fPageCount = count; }
    void SetPagesPerSpread(int16 count) override { fPagesPerSpread = count; }
    void SetWideOrientation(bool16 wide) override { fWideOrientation = wide; }
    void SetBinding(int32 binding) override { fBinding = binding; }
    void SetBindingOption(bool16 option) override { fBindingOption = option; }
    void SetBleed(const VokRect& bleed) override { fBleed = bleed; }
    void SetUniformBleed(bool16 uniform) override { fUniformBleed = uniform; }
    void SetSlug(const VokRect& slug) override { fSlug = slug; }
    void SetUniformSlug(bool16 uniform) override { fUniformSlug = uniform; }
    void SetStartPageNumber(int32 number) override { fStartPageNumber = number; }
    void SetIntent(int32 intent) override { fIntent = intent; }
    // Returns the address of a member, as the getters for page size, bleed and slug do, so the
    // pointer is good only while this object lives and shows later changes.
    const UIDRef* GetTarget() const override { return &fTarget; }
    const VokPageSize* GetPageSize() const override { return &fPageSize; }
    int16 GetPageCount() const override { return fPageCount; }
    int16 GetPagesPerSpread() const override { return fPagesPerSpread; }
    bool16 GetWideOrientation() const override { return fWideOrientation; }
    int32 GetBinding() const override { return fBinding; }
    bool16 GetBindingOption() const override { return fBindingOption; }
    const VokRect* GetBleed() const override { return &fBleed; }
    bool16 GetUniformBleed() const override { return fUniformBleed; }
    const VokRect* GetSlug() const override { return &fSlug; }
    bool16 GetUniformSlug() const override { return fUniformSlug; }
    int32 GetStartPageNumber() const override { return fStartPageNumber; }
    int32 GetIntent() const override { return fIntent; }
    void SetPixelScale(const std::pair<VokReal, VokReal>& scale) override
    {
        fHorizontalPixelScale = scale.first;
        fVerticalPixelScale = scale.second;
    }
    VokReal GetHorizontalPixelScale() const override { return fHorizontalPixelScale; }
    VokReal GetVerticalPixelScale() const override { return fVerticalPixelScale; }

private:
    UIDRef fTarget;
    VokPageSize fPageSize{0, 0};
    // Absolute scales in a request to the set-up command, but ratios of new to old in the request
    // that ResizePages sends on. The neutral value is 1.0 in both uses.
    VokReal fHorizontalPixelScale = 1.0;
    VokReal fVerticalPixelScale = 1.0;
    int16 fPageCount = 0;
    int16 fPagesPerSpread = 0;
    bool16 fWideOrientation = kFalse;
    int32 fBinding = 0;
    bool16 fBindingOption = kFalse;
    VokRect fBleed = kZeroRect;
    // Uniform by default, so a caller that sets four different bleeds must also clear this flag,
    // or the top one is used for all sides.
    bool16 fUniformBleed = kTrue;
    VokRect fSlug = kZeroRect;
    bool16 fUniformSlug = kFalse;
    // This marker tells the set-up command to leave the number alone. Intent has the same marker;
    // the other values have none and are taken as given.
    int32 fStartPageNumber = kUnchanged;
    int32 fIntent = kUnchanged;
};

namespace {

/// A page setup as the command reads it from preferences and from its data.
struct PageSetupValues {
    int32 pagesPerSpread = 0;
    int32 binding = 0;
    int32 pageCount = 0;
    bool16 wideOrientation = kFalse;
    VokPageSize pageSize{0, 0};
    VokReal horizontalPixelScale = 1.0;
    VokReal verticalPixelScale = 1.0;
    bool16 bindingOption = kFalse;
    VokRect bleed;
    bool16 uniformBleed = kFalse;
    VokRect slug;
    bool16 uniformSlug = kFalse;
    int32 startPageNumber = 1;
    int32 intent = IPageSetupPrefs::kPrintIntent;
};

PageSetupValues ReadValues(const IPageSetupPrefs& p)
{
    // Goes through the virtual getters, so for a document the page count and first number are
    // those of its live pages. Designated initialisers must follow the order in which the fields
    // are declared.
    return {.pagesPerSpread = p.GetPagesPerSpread(),
        .binding = p.GetBinding(),
        .pageCount = p.GetPageCount(),
        .wideOrientation = p.GetWideOrientation(),
        .pageSize = p.GetPageSize(),
        .horizontalPixelScale = p.GetHorizontalPixelScale(),
        .verticalPixelScale = p.GetVerticalPixelScale(),
        .bindingOption = p.GetBindingOption(),
        .bleed = p.GetBleed(),
        .uniformBleed = p.GetUniformBleed(),
        .slug = p.GetSlug(),
        .uniformSlug = p.GetUniformSlug(),
        .startPageNumber = p.GetStartPageNumber(),
        .intent = p.GetIntent()};
}

/// Uniform distances all take the top one.
VokRect Distances(const VokRect& given, bool16 uniform)
{
    // With uniform set, a left of 1, top of 2, right of 3 and bottom of 4 become 2 on all sides;
    // otherwise the box passes through unchanged.
    return uniform ? VokRect{given.top, given.top, given.top, given.top} : given;
}

// Replaces all the values, so nothing of the old setup survives in a field the caller forgot to
// fill. The marker for an unchanged first number or intent is copied as it is and tested later,
// where the value would be stored.
void ApplyValues(const IDocSetupCmdData& data, PageSetupValues& v)
{
    v.pagesPerSpread = data.GetPagesPerSpread();
    v.pageCount = data.GetPageCount();
    v.binding = data.GetBinding();
    v.wideOrientation = data.GetWideOrientation();
    v.bindingOption = data.GetBindingOption();
    // The uniform flag has to be read before the distances, since it decides how the next line
    // treats them. The same goes for the slug.
    v.uniformBleed = data.GetUniformBleed();
    v.bleed = Distances(*data.GetBleed(), v.uniformBleed);
    v.uniformSlug = data.GetUniformSlug();
    v.slug = Distances(*data.GetSlug(), v.uniformSlug);
    v.startPageNumber = data.GetStartPageNumber();
    v.intent = data.GetIntent();
    // The wide flag must already be set by now, because it is compared with this size below. A
    // size of 612 by 792 with the wide flag set does not match and is rotated.
    v.pageSize = *data.GetPageSize();
    v.horizontalPixelScale = data.GetHorizontalPixelScale();
    v.verticalPixelScale = data.GetVerticalPixelScale();
    // The orientation wins over the size's own shape.
    if (bool(v.wideOrientation) != v.pageSize.OutputIsWide())
        v.pageSize = v.pageSize.Rotated();
}

} // namespace

/// Changes a page setup as a whole. The application's preferences take the values through
/// their setters. A document's preferences take here the values that live only in them; its
/// pages, binding, size and sections follow through the page commands.
class SetPageSetupPrefsCmd final : public SequenceCmd {
public:
    explicit SetPageSetupPrefsCmd(Boss* boss)
        : SequenceCmd(boss)
    {
    }

    void SetUpTarget() override
    {
        // Names the target's database as what the command changes.
        if (auto* data = CmdUtils::DataOf<IDocSetupCmdData>(this))
            Prefs::TargetDataBase(*this, *data->GetTarget());
    }

    // Works in three stages: find the preferences, build the old and new values, and refuse bad
    // ones. Only after that does it write, so a refusal leaves the target as it was.
    void Execute() override
    {
        auto* data = CmdUtils::DataOf<IDocSetupCmdData>(this);
        if (!data)
            return;
        // Also sets fTargetIsPrefsObject, which picks the branch at the end, so it has to run
        // before that test.
        InterfacePtr<IPageSetupPrefs> prefs = FindTargetPrefs(*data->GetTarget());
        if (!prefs)
            return;
        // The old values must be read before anything is stored. The document branch compares
        // against them to decide which page commands to run, and ResizePages divides by the old
        // scales.
        fOldValues = ReadValues(*prefs);
        fNewValues = fOldValues;
        ApplyValues(*data, fNewValues);
        // A bleed or slug that the preferences would not keep is refused, not dropped.
        if (!IsBleedBox(fNewValues.bleed) || !IsBleedBox(fNewValues.slug)) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        // The refusal has already set its error, so returning is enough.
        if (!WithinSpreadPageLimit(fNewValues.pagesPerSpread))
            return;
        if (fTargetIsPrefsObject)
            StoreIntoPrefsObject(*prefs);
        else
            StoreIntoDocument(*prefs, *data->GetTarget());
    }

    void DoNotify() override
    {
        auto* data = CmdUtils::DataOf<IDocSetupCmdData>(this);
        // Only a valid target has spreads to report; a change to the application's preferences
        // goes straight to the workspace notice.
        if (data && Prefs::IsValidTarget(*data->GetTarget()))
            NoteSpreads(data->GetTarget()->GetDataBase());
        if (data)
            Prefs::NotifyTargetWorkspace(
                kSetPageSetupPrefsCmdBoss, IPageSetupPrefs::kIID, *data->GetTarget(), this);
    }

    VokString CreateName() override { return VokString("Page Setup"); }

private:
    /// A spread holds at most the host's number of pages; more per spread are refused, as the
    /// page commands refuse them, before anything changes.
    static bool WithinSpreadPageLimit(int32 pagesPerSpread)
    {
        InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
        // Without the host's page utilities there is no limit to test against, and the count is
        // let through.
        if (!structure || pagesPerSpread <= structure->GetSpreadPageLimit())
            return true;
        // Passes the limit along with the error code and message key, so that the error can name
        // the number allowed.
        FailWithLimit(
            kCantExceedSpreadPageLimitError, "CantExceedSpreadPageLimit", structure->GetSpreadPageLimit());
        return false;
    }

    // Tries three places in turn: the workspace of the target document, the object named in the
    // command's own target data, and the application's preferences. Only the first counts as a
    // document. A valid target whose workspace has no such preferences falls through to the other
    // two and is then handled as a plain preferences object.
    InterfacePtr<IPageSetupPrefs> FindTargetPrefs(const UIDRef& target)
    {
        if (Prefs::IsValidTarget(target)) {
            InterfacePtr<IPageSetupPrefs> found(static_cast<IPageSetupPrefs*>(
                Prefs::QueryDocumentWorkspacePrefs(IPageSetupPrefs::kIID, target)));
            if (found) {
                fTargetIsPrefsObject = kFalse;
                return found;
            }
        }
        fTargetIsPrefsObject = kTrue;
        auto* object = CmdUtils::DataOf<ITargetRefData>(this);
        // An explicit object takes precedence over the application's preferences, which are used
        // when none is named.
        if (object && !object->GetRef().IsNull())
            return InterfacePtr<IPageSetupPrefs>(object->GetRef());
        return Prefs::ApplicationPrefs<IPageSetupPrefs>();
    }

    /// The values that both kinds of target store in their preferences.
    void StoreSharedValues(IPageSetupPrefs& p) const
    {
        const PageSetupValues& v = fNewValues;
        // For a document this is the overriding setter, which refreshes the pages that use a
        // master before the new number is stored.
        p.SetPagesPerSpread(v.pagesPerSpread);
        p.SetBindingOption(v.bindingOption);
        p.SetBleed(v.bleed);
        p.SetUniformBleed(v.uniformBleed);
        p.SetSlug(v.slug);
        p.SetUniformSlug(v.uniformSlug);
        // The marker must not reach the setter, which would store it as if it were an intent.
        if (v.intent != IDocSetupCmdData::kUnchanged)
            p.SetIntent(v.intent);
    }

    /// A preferences object keeps every value but the pixel scale, which is a document's.
    void StoreIntoPrefsObject(IPageSetupPrefs& p) const
    {
        const PageSetupValues& v = fNewValues;
        StoreSharedValues(p);
        // A binding outside the two known ones is replaced by the locale's in the setter, so what
        // is stored may differ from the request.
        p.SetBinding(v.binding);
        p.SetPageCount(v.pageCount);
        p.SetWideOrientation(v.wideOrientation);
        p.SetPageSize(v.pageSize);
        // Without this test the marker would be stored as the first page number.
        if (v.startPageNumber != IDocSetupCmdData::kUnchanged)
            p.SetStartPageNumber(v.startPageNumber);
    }

    /// The document branch: the values that live only in the preferences are stored here,
    /// the rest reaches the document through the page commands, inside one sequence that
    /// the set-up signals enclose. The first sub-command error ends it, and stays set.
    void StoreIntoDocument(IPageSetupPrefs& p, const UIDRef& target)
    {
        const PageSetupValues& o = fOldValues;
        const PageSetupValues& v = fNewValues;
        // The preferences can exist where no document node is found. The later steps test
        // document, db, pages and spreads for null, and with no document only the preferences are
        // written.
        InterfacePtr<IDocumentNode> document(
            target.GetDataBase() ? QueryDocumentNode(target.GetDataBase()) : nullptr);
        IDataBase* db = document ? ::GetDataBase(document.get()) : nullptr;
        InterfacePtr<ISpreadList> spreads(document.get(), ISpreadList::kIID);
        InterfacePtr<IPageList> pages(document.get(), IPageList::kIID);
        // A document with pages keeps at least one.
        if (pages && pages->CountPages() > 0 && v.pageCount < 1) {
            // Refused before the sequence begins, so no signal has gone out and nothing is stored.
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }

        // Wraps the sub-commands so that they form one sequence. A return on error destroys this
        // local object without reaching EndSequence.
        Sequence sequence = BeginSequence();
        // Pages that change sides with the pages per spread keep their items in place.
        std::optional<ScopedPagePlacements> placements;
        // Responders hear of the change while the document and its preferences still have the old
        // values.
        if (document)
            SendSignal(kDocSetupWillChangeSignal, ::GetUIDRef(document.get()));
        if (document && v.pagesPerSpread != o.pagesPerSpread && spreads && spreads->CountSpreads() > 0)
            placements.emplace(db, 0);

        // The values that live only in the document's preferences.
        StoreSharedValues(p);
        // StoreSharedValues leaves out the pixel scale, because a plain preferences object does
        // not take it.
        p.SetPixelScale({fNewValues.horizontalPixelScale, fNewValues.verticalPixelScale});
        if (!document || !db)
            return;

        // Page sizes are compared exactly and scales with a tolerance, so rounding noise in a
        // scale does not start a resize of all pages.
        const bool sizeChanged = v.pageSize != o.pageSize
            || !RealEqual(v.horizontalPixelScale, o.horizontalPixelScale)
            || !RealEqual(v.verticalPixelScale, o.verticalPixelScale);
        if (sizeChanged)
            if (InterfacePtr<IModelChangeUtils> utils = QueryUtils<IModelChangeUtils>())
                utils->NoteDocumentChange(document.get(), IModelChangeUtils::kAllPagesResized);

        // Both tests are needed: the marker means that no change was asked for, and a number equal
        // to the live one needs no command. With a first page numbered 1, a request for 5 counts
        // as a change, a request for 1 does not.
        const bool startChanged
            = v.startPageNumber != IDocSetupCmdData::kUnchanged && v.startPageNumber != o.startPageNumber;
        // What the page list holds is declared stale from the first page on, before the commands
        // below run and ask it about pages.
        if (pages
            && (v.pagesPerSpread != o.pagesPerSpread || v.binding != o.binding || v.pageCount != o.pageCount
                || startChanged))
            pages->InvalidatePagesFrom(0);

        const UIDRef documentRef = ::GetUIDRef(document.get());
        // The steps are judged by the global error code, which is why each of these commands is
        // followed by a test before the next may build on it.
        auto failed = [] { return ErrorUtils::VokGetGlobalErrorCode() != kNoError; };
        // Comes before the reshuffle, which lays the pages out anew for the changed binding.
        if (v.binding != o.binding) {
            ChangeBinding(documentRef);
            if (failed())
                return;
        }
        // A new binding needs a new layout even if the number of pages per spread stays the same.
        // At least one spread must exist, since ReshuffleSpreads asks for the first and the last.
        if ((v.pagesPerSpread != o.pagesPerSpread || v.binding != o.binding) && spreads
            && spreads->CountSpreads() > 0) {
            ReshuffleSpreads(*spreads, db);
            if (failed())
                return;
        }
        if (sizeChanged) {
            ResizePages(documentRef);
            if (failed())
                return;
        }

        // Compares with the page list as it stands now, after the reshuffle, not with the old
        // values. ChangePageCount counts on this test: with equal numbers it would ask for a page
        // past the end.
        if (pages && spreads && spreads->CountSpreads() > 0 && v.pageCount != pages->CountPages()) {
            ChangePageCount(*pages, *spreads, db, v.pageCount);
            if (failed())
                return;
        }

        // Runs after pages were added or removed, so the first page and its section are those of
        // the final document.
        if (startChanged && pages && pages->CountPages() > 0)
            RenumberFirstSection(*pages, db, v.startPageNumber);

        // Applied last, when the pages have their final sides, sizes and number; doing it earlier
        // would place items for a layout that still changes.
        if (placements) {
            placements->Apply();
            if (failed())
                return;
        }
        // Reached only when no tested step has failed, so after an error the first signal has no
        // counterpart. It goes out while the sequence is still open.
        SendSignal(kDocSetupDidChangeSignal, ::GetUIDRef(document.get()));
        sequence.EndSequence();
    }

    void ChangeBinding(const UIDRef& document) const
    {
        const PageSetupValues& v = fNewValues;
        RunCommand(kSetPageBindingCmdBoss, [&](ICommand& cmd) {
            // The casts lose nothing, because both counts came from the request as 16-bit values.
            // The whole setup is passed on with the new binding, and the binding option is fixed
            // to false.
            if (auto* d = CmdUtils::DataOf<IDocSetupCmdData>(&cmd))
                d->Set(document, v.pageSize, int16(v.pageCount), int16(v.pagesPerSpread), v.wideOrientation,
                    v.binding, kFalse);
        });
    }

    /// Lays the pages out again in spreads of the new number and binding: island spreads first
    /// become ordinary ones, unless the caller asked to keep them.
    void ReshuffleSpreads(const ISpreadList& spreads, IDataBase* db)
    {
        // The caller's wish is read from a flag on this command. If the flag is missing or false,
        // island spreads are made ordinary.
        auto* keepIslands = CmdUtils::DataOf<IBoolData>(this);
        if (!keepIslands || !keepIslands->Get()) {
            // The islands are gathered into a list first and converted by one command, so the
            // spread list is not changed while it is being walked.
            UIDList islands(db);
            for (int32 i = 0; i < spreads.CountSpreads(); ++i)
                if (InterfacePtr<IIslandSpreadData> island(db, spreads.GetSpreadUIDAt(i));
                    island && island->Get())
                    islands.Append(spreads.GetSpreadUIDAt(i));
            if (!islands.IsEmpty()) {
                RunCommand(kSetIslandSpreadCmdBoss, [&](ICommand& cmd) {
                    if (auto* d = CmdUtils::DataOf<IBoolData>(&cmd))
                        d->Set(kFalse);
                    cmd.SetItemList(islands);
                });
                // If the islands could not be converted, shuffling is skipped; the error stays set
                // and the caller stops at its own test.
                if (ErrorUtils::VokGetGlobalErrorCode() != kNoError)
                    return;
            }
        }
        // The range runs from the first spread to the last, so the whole document is laid out
        // again with the new number of pages per spread.
        RunCommand(kShufflePagesCmdBoss, [&](ICommand& cmd) {
            if (auto* d = CmdUtils::DataOf<IShuffleCmdData>(&cmd))
                d->Set(UIDRef(db, spreads.GetSpreadUIDAt(0)),
                    UIDRef(db, spreads.GetSpreadUIDAt(spreads.CountSpreads() - 1)),
                    fNewValues.pagesPerSpread);
        });
    }

    /// The pages of the old size take the new one, and the spreads the change of the pixel
    /// scale on top of their own scale: an unchanged pixel scale scales no spread.
    void ResizePages(const UIDRef& document) const
    {
        const PageSetupValues& v = fNewValues;
        const PageSetupValues& o = fOldValues;
        // Gives the factor from the old scale to the new one: from 1.0 to 2.0 is 2.0, from 2.0 to
        // 1.0 is 0.5. An old scale of 0 makes the quotient infinite or NaN, and that, like a zero
        // or negative result, becomes 1.0, which changes nothing.
        auto change = [](VokReal now, VokReal before) {
            return std::isfinite(now / before) && now / before > 0 ? now / before : 1.0;
        };
        RunCommand(kSetPageSizeCmdBoss, [&](ICommand& cmd) {
            auto* size = CmdUtils::DataOf<IDocSetupCmdData>(&cmd);
            if (!size)
                return;
            size->Set(document, v.pageSize, int16(v.pageCount), int16(v.pagesPerSpread), v.wideOrientation,
                v.binding, kFalse);
            // Set leaves bleed and slug at their defaults of zero, so they are passed separately.
            size->SetBleed(v.bleed);
            size->SetUniformBleed(v.uniformBleed);
            size->SetSlug(v.slug);
            size->SetUniformSlug(v.uniformSlug);
            // These are ratios and not the new scales. Passing an absolute 2.0 when the scale was
            // already 2.0 would double the spreads again.
            size->SetPixelScale({change(v.horizontalPixelScale, o.horizontalPixelScale),
                change(v.verticalPixelScale, o.verticalPixelScale)});
        });
    }

    /// Brings the document to the given number of pages: new pages fill the spreads from the
    /// end of the last one, as many per spread as the document takes; surplus pages go as
    /// whole spreads where they can, the rest one by one.
    void ChangePageCount(IPageList& pages, ISpreadList& spreads, IDataBase* db, int32 count)
    {
        // The caller makes sure that the count differs from this number, that there is a spread,
        // and that at least one page remains.
        const int32 old = pages.CountPages();
        if (count > old) {
            const UID lastSpread = spreads.GetSpreadUIDAt(spreads.CountSpreads() - 1);
            InterfacePtr<ISpread> spread(db, lastSpread);
            // New pages take the layout policy of the last existing page. If there is no such page
            // or it has no layout object, this value stays and no policy is passed on.
            int32 policy = ILayoutObject::kLayoutPolicyUnchanged;
            if (spread && spread->CountPages() > 0)
                if (InterfacePtr<ILayoutObject> layout(db, spread->GetPageUIDAt(spread->CountPages() - 1));
                    layout)
                    policy = int32(layout->GetLayoutPolicy());
            // The master for new pages comes from data on this command; without it, the new-page
            // command keeps its own default.
            auto* master = CmdUtils::DataOf<IApplyMasterCmdData>(this);
            RunCommand(kNewPageCmdBoss, [&](ICommand& cmd) {
                // Asks for just the missing pages: going from 3 to 5 passes 2. They are added from
                // the last spread on and take their size from a neighbouring page.
                if (auto* d = CmdUtils::DataOf<IPageCmdData>(&cmd))
                    d->Set(UIDRef(db, lastSpread), count - old, -1, nullptr, nullptr, kVokPageSizeNeighbor);
                // Fill mode: the pages run on into new spreads rather than crowding the last one.
                if (auto* fill = CmdUtils::DataOf<IBoolData>(&cmd))
                    fill->Set(kTrue);
                if (auto* d = CmdUtils::DataOf<IApplyMasterCmdData>(&cmd); d && master)
                    d->Set(master->GetMaster(), master->GetOption());
                if (auto* d = CmdUtils::DataOf<ISetLayoutPolicyCmdData>(&cmd);
                    d && policy != ILayoutObject::kLayoutPolicyUnchanged)
                    d->SetLayoutPolicy(policy);
            });
            return;
        }

        // Pages are counted from 0, so the page at index count is the first to go, and the one at
        // old - 1 is the last to go. Going from 8 pages to 4 removes indexes 4 to 7.
        InterfacePtr<IHierarchy> firstGone(db, pages.GetPageUIDAt(count));
        InterfacePtr<IHierarchy> lastKept(db, pages.GetPageUIDAt(old - 1));
        if (!firstGone || !lastKept)
            return;
        const int32 f = spreads.FindSpreadIndex(firstGone->GetOwningSpreadUID());
        const int32 l = spreads.FindSpreadIndex(lastKept->GetOwningSpreadUID());
        // If either page's spread is not in the list, or the two are in the wrong order, nothing
        // is deleted.
        if (f < 0 || l < f)
            return;
        UIDList spreadsToDelete(db);
        // Spreads after the one with the first surplus page hold nothing but surplus pages and go
        // as a whole. Take spreads of 1, 2, 2, 2 and 1 pages and a cut from 8 to 4: the first
        // surplus page is in spread 2 and the last in spread 4, so spreads 4 and 3 are listed.
        for (int32 i = l; i > f; --i)
            spreadsToDelete.Append(spreads.GetSpreadUIDAt(i));
        UIDList pagesToDelete(db);
        InterfacePtr<ISpread> firstSpread(db, spreads.GetSpreadUIDAt(f));
        // The position of the first surplus page in its spread decides what happens there. At 0
        // the spread goes too; above 0 only the pages from that position on go; at -1 the spread
        // is left alone. In the example above, page 4 is at position 1, so that one page is
        // deleted and its spread stays.
        const int32 k = firstSpread ? firstSpread->FindPageIndex(pages.GetPageUIDAt(count)) : -1;
        if (k == 0)
            spreadsToDelete.Append(spreads.GetSpreadUIDAt(f));
        else if (k > 0)
            for (int32 i = firstSpread->CountPages() - 1; i >= k; --i)
                pagesToDelete.Append(firstSpread->GetPageUIDAt(i));
        // Whole spreads go first. The single pages are deleted only if that raised no error, and
        // an empty list runs no command.
        if (!spreadsToDelete.IsEmpty())
            RunCommand(kDeleteSpreadCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(spreadsToDelete); });
        if (ErrorUtils::VokGetGlobalErrorCode() == kNoError && !pagesToDelete.IsEmpty())
            RunCommand(kDeletePageCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(pagesToDelete); });
    }

    /// Every spread and then every master spread of the document may look different now.
    static void NoteSpreads(IDataBase* db)
    {
        // The spread lists and the notifier all hang on the database's root object, so without a
        // database or a notifier there is nothing to tell.
        if (!db)
            return;
        InterfacePtr<IDocumentItemNotifier> notifier(db, db->GetRootUID());
        if (!notifier)
            return;
        // Reuses the identifier of the page geometry message, so listeners to that message hear
        // about the spreads.
        const M2MMessageID kSpreadLooksChangedMessage{kPageGeometryChangedMessage.Get()};
        if (InterfacePtr<ISpreadList> spreads(db, db->GetRootUID()); spreads)
            for (int32 i = 0; i < spreads->CountSpreads(); ++i)
                notifier->NoteItem(UIDRef(db, spreads->GetSpreadUIDAt(i)), kSpreadLooksChangedMessage);
        if (InterfacePtr<IDocMasterSpreads> masters(db, db->GetRootUID()); masters)
            for (int32 i = 0; i < masters->CountMasterSpreads(); ++i)
                notifier->NoteItem(UIDRef(db, masters->GetMasterSpreadUIDAt(i)), kSpreadLooksChangedMessage);
    }

    /// The section of the first page starts at the new number; its error is the caller's to
    /// ignore.
    static void RenumberFirstSection(IPageList& pages, IDataBase* db, int32 number)
    {
        const UID first = pages.GetPageUIDAt(0);
        const int32 index = pages.GetSectionIndexOfPage(first, kFalse);
        InterfacePtr<ISectionCollection> sections(db, db->GetRootUID());
        InterfacePtr<ISectionInfo> section(
            index >= 0 && sections ? sections->QuerySectionAt(index) : nullptr);
        // With no section for the first page there is nothing to renumber, and no error is raised.
        if (!section)
            return;
        const UIDRef ref = ::GetUIDRef(section.get());
        RunCommand(kChangeSectionCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(UIDList(ref));
            auto* data = CmdUtils::DataOf<ISectionCmdData>(&cmd);
            if (!data)
                return;
            // The section command takes a full set of values. The present name, marker, numbering
            // and flag are read and passed back so that they survive the change of the start
            // number.
            VokString name, marker;
            section->GetSectionName(name);
            section->GetSectionMarker(marker);
            data->Set(ref, first, number, name, marker, section->GetNumberingValue(), kFalse, 0);
            data->SetSectionFlag(section->GetSectionFlag());
        });
    }

    /// Tells the responders of a set-up signal, unless the caller asked for silence.
    void SendSignal(ServiceID signal, const UIDRef& document)
    {
        // Silence is the default: a signal goes out only if the command carries this value and it
        // is 0. Both a missing interface and any other number suppress it.
        auto* quiet = CmdUtils::DataOf<IInt32ValueData>(this);
        if (!quiet || quiet->Get() != 0)
            return;
        InterfacePtr<ISignalMgr> mgr(
            static_cast<ISignalMgr*>(CreateObject(kDocSetupSignalMgrBoss, ISignalMgr::kIID)));
        InterfacePtr<IDocSignalData> data(mgr.get(), IDocSignalData::kIID);
        if (!mgr || !data)
            return;
        // The manager is given its data, including this command and the document, before the
        // signal is set and responders are gathered.
        data->Set(this, QivFile(), document, 2);
        mgr->SetSignal(signal);
        mgr->CollectResponders();
        // The duplication scope is opened only if some responder will run, and it closes before
        // the signal ends.
        if (mgr->CountPendingResponders() > 0) {
            // What responders copy goes from the application's workspace into the document.
            const DuplicationScope copies(
                GetExecutionContextSession()->GetDefaultsDataBase(), document.GetDataBase());
            // The first responder that fails stops the others. Its result is not returned from
            // here, and EndSignal still runs.
            while (mgr->CountPendingResponders() > 0)
                if (mgr->CallNextResponder() != kNoError)
                    break;
        }
        mgr->EndSignal();
    }

    // Filled once in Execute and read by the helper methods from then on. The old values stay a
    // snapshot even after the document has changed, so comparisons with them remain valid through
    // all steps.
    PageSetupValues fOldValues;
    PageSetupValues fNewValues;
    // Set by FindTargetPrefs and meaningful only after it has run.
    bool16 fTargetIsPrefsObject = kFalse;
};

// The document and session variants stream themselves and are registered as persistent; the
// forwarder, the data and the command are not.
REGISTER_PERSIST_IMPLEMENTATION(DocPageSetupPrefs, kDocPageSetupPrefsImpl);
REGISTER_PERSIST_IMPLEMENTATION(SessionPageSetupPrefs, kSessionPageSetupPrefsImpl);
REGISTER_IMPLEMENTATION(FwdPageSetupPrefs, kFwdPageSetupPrefsImpl);
REGISTER_IMPLEMENTATION(DocSetupCmdData, kDocSetupCmdDataImpl);
REGISTER_IMPLEMENTATION(SetPageSetupPrefsCmd, kSetPageSetupPrefsCmdImpl);
