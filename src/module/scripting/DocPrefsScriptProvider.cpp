/*
 * Reads and sets document set-up preferences for scripts, on a document or on the application. A
 * request is bracketed by PreAccessProperties, which clears the gathering fields and copies the
 * bleed, and PostAccessProperties, which applies what was gathered; in between AccessProperty
 * hands a property to its handler. Page set-up handlers take a Setup of the present values, change
 * their own field and pass it to ProcessSetup, which runs one command or none. Within a request
 * for several properties, bleed sides and page widths and heights wait in the fields instead. The
 * remaining settings use commands of their own.
 */
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/locale/WLocaleSetting.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/prefs/IHostFlagPrefs.h"
#include "host/scripting/CScriptProvider.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/sections/ISectionInfo.h"
#include "host/swatches/ISwatchColors.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/IShuffleGateUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IAutoTextFramePrefs.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IPageLayoutPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ISpreadUtils.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/IAutoTextFramePrefsCmdData.h"
#include "module/interfaces/cmddata/IColumnPrefsCmdData.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/cmddata/IMarginPrefsCmdData.h"
#include "module/interfaces/cmddata/IPageLayoutPrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/PrefsScriptIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/scripting/FrontLayoutView.h"
#include "module/scripting/PrefsScriptSupport.h"
#include <algorithm>
#include <optional>

namespace {

using namespace PrefsScript;
using namespace PrefsScriptCode;

// Property codes that AccessProperty compares with the requested ID. They are what scripts
// address, so a changed code is a property that existing scripts no longer find.
constexpr ScriptID kBinding = FourCC("pbin");
constexpr ScriptID kAllowShuffle = FourCC("Shfl");
constexpr ScriptID kReshuffleSpreads = FourCC("PrSl");
constexpr ScriptID kColumnColor = FourCC("cclr");
constexpr ScriptID kColumnGuidesLocked = FourCC("clok");
constexpr ScriptID kMarginColor = FourCC("mclr");
constexpr ScriptID kOprb = FourCC("oprb");
constexpr ScriptID kSuol = FourCC("suol");

// These are enumeration values, not properties: the handlers of kBinding and kIntent answer them
// on a get and compare the script's choice with them on a set.
constexpr ScriptID kLeftToRight = FourCC("ltrb");
constexpr ScriptID kRightToLeft = FourCC("rtlb");
constexpr ScriptID kDefaultBinding = FourCC("Dflt");
constexpr ScriptID kOvelIntent = FourCC("intd");

/// What the page set-up command receives: the preferences as they are, with a set's own
/// field changed. The first page number and the intent stay unchanged unless given.
struct Setup {
    VokPageSize size;
    int32 pageCount;
    int32 pagesPerSpread;
    bool16 wide;
    // Either of the two IPageSetupPrefs binding values, or a value outside them, such as the -1
    // from AccessBinding, to ask for the locale's own binding.
    int32 binding;
    VokRect bleed;
    VokRect slug;
    bool16 uniformBleed;
    bool16 uniformSlug;
    // Horizontal scale first, vertical second.
    std::pair<VokReal, VokReal> pixelScale;
    // The marker means that the command is not asked to touch this value, and ChangesNothing skips
    // the comparison for it.
    int32 startPageNumber = IDocSetupCmdData::kUnchanged;
    int32 intent = IDocSetupCmdData::kUnchanged;
};

// The braces fill the fields by position, so their order must follow the struct. The two last
// fields are left out on purpose of the marker kUnchanged. The wide flag is derived from the size
// itself, not from the stored orientation, so a handler that replaces the size must derive the
// flag again.
Setup CurrentSetup(const IPageSetupPrefs& p)
{
    const VokPageSize size = p.GetPageSize();
    return {size, p.GetPageCount(), p.GetPagesPerSpread(), size.OutputIsWide() ? kTrue : kFalse,
        p.GetBinding(), p.GetBleed(), p.GetSlug(), p.GetUniformBleed(), p.GetUniformSlug(),
        {p.GetHorizontalPixelScale(), p.GetVerticalPixelScale()}};
}

/// The locales whose documents guard their page set-up.
bool IsGatedLocale()
{
    const uint8 variant = WLocaleSetting::GetLocale().variant;
    return variant == kVariantNone || variant == kVariantWithoutMediaSizes;
}

// Returns a reference into the box, so a caller can read or overwrite the side. Inside is the left
// edge and outside the right one. Whatever is not recognised falls through to the right edge, so
// the uniform flags must be sorted out before this is called.
VokReal& SideOf(VokRect& box, ScriptID property)
{
    if (property == kBleedTop || property == kSlugTop)
        return box.top;
    if (property == kBleedBottom || property == kSlugBottom)
        return box.bottom;
    if (property == kBleedInside || property == kSlugInside)
        return box.left;
    return box.right;
}

// Decides the unit in which a side is read and answered: top and bottom use the vertical unit,
// inside and outside the horizontal one.
bool IsVerticalSide(ScriptID property)
{
    return property == kBleedTop || property == kBleedBottom || property == kSlugTop
        || property == kSlugBottom;
}

/// The document set-up of a document or of the application: page size, count, numbering,
/// intent, binding, facing pages, bleed and slug, page shuffling, the master text frame,
/// and the column and margin guide settings.
class DocPrefsScriptProvider final : public Provider {
public:
    explicit DocPrefsScriptProvider(Boss* boss)
        : Provider(boss, PrefsScriptCode::kDocPrefsType, PrefsScriptCode::kDocPrefsProperty)
    {
    }
    ~DocPrefsScriptProvider() override = default;

    // The handler gets the whole request and decides itself between get and set. Handlers that
    // serve a group, such as the four bleed sides and their uniform flag, also receive the
    // property to tell the members apart.
    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        if (property == kPageSize)
            return AccessPageSize(request, target);
        if (property == kPageWidth || property == kPageHeight)
            return AccessDimension(property, request, target);
        if (property == kOrientation)
            return AccessOrientation(request, target);
        if (property == kPageCount)
            return AccessPageCount(request, target);
        if (property == kStartPageNumber)
            return AccessStartPageNumber(request, target);
        if (property == kFacingPages)
            return AccessFacingPages(request, target);
        if (property == kBinding)
            return AccessBinding(request, target);
        if (property == kIntent)
            return AccessIntent(request, target);
        if (property == kBleedTop || property == kBleedBottom || property == kBleedInside
            || property == kBleedOutside || property == kBleedUniform)
            return AccessBleed(property, request, target);
        if (property == kSlugTop || property == kSlugBottom || property == kSlugInside
            || property == kSlugOutside || property == kSlugUniform)
            return AccessSlug(property, request, target);
        if (property == kAllowShuffle || property == kReshuffleSpreads)
            return AccessPageLayout(property, request, target);
        if (property == kMasterTextFrame || property == kPrimaryTextFrame)
            return AccessMasterTextFrame(property, request, target);
        if (property == kColumnColor)
            return AccessColumnColor(request, target);
        if (property == kColumnDirection || property == kColumnGuidesLocked)
            return AccessColumnSetting(property, request, target);
        if (property == kMarginColor)
            return AccessMarginColor(request, target);
        if (property == kOprb)
            return AccessOprb(request, target);
        if (property == kSuol)
            return AccessSuol(request, target);
        // A property matched by none of the tests above is left to the base class.
        return PrefsScriptProvider::AccessProperty(property, request, target);
    }

    // Must run before the properties of a request are accessed. The gathering fields outlive a
    // request, so they are cleared first, even when the preferences are then found missing;
    // otherwise a size or bleed gathered earlier could be applied to another target.
    ErrorCode PreAccessProperties(IScriptRequestData* request, IScript* target) override
    {
        fBleedDirty = kFalse;
        fGatheredTop = kFalse;
        fGatheredSide.reset();
        fPendingSize.reset();
        InterfacePtr<IPageSetupPrefs> prefs = Prefs<IPageSetupPrefs>(request, target);
        if (!prefs)
            return kScriptMissingObjectError;
        // The bleed sets of a request for several properties write into this copy, so a side that
        // the script does not mention keeps the width it had at the start.
        fCachedUniformBleed = prefs->GetUniformBleed();
        fCachedBleed = prefs->GetBleed();
        return kNoError;
    }

    // Applies what the handlers left waiting. The set-up is read afresh here, so changes made by
    // commands that ran during the request are kept and only the gathered bleed is laid over them.
    // A waiting page size needs no line of its own, because ProcessSetup takes it in. A request
    // that gathered nothing ends at once.
    ErrorCode PostAccessProperties(IScriptRequestData* request, IScript* target) override
    {
        if (!fBleedDirty && !fPendingSize)
            return kNoError;
        InterfacePtr<IPageSetupPrefs> prefs = Prefs<IPageSetupPrefs>(request, target);
        if (!prefs)
            return kScriptMissingObjectError;
        Setup setup = CurrentSetup(*prefs);
        if (fBleedDirty) {
            setup.bleed = fCachedBleed;
            setup.uniformBleed = fCachedUniformBleed;
            // A uniform bleed takes the top given, else the first other side given, on every side.
            if (setup.uniformBleed && (fGatheredTop || fGatheredSide)) {
                // With inside 3 given first, then top 5, all four sides become 5; with inside 3
                // and then outside 4 and no top, they become 3. If the script sets only the
                // uniform flag, neither marker is set and the copied widths go to the command as
                // they were.
                const VokReal all = fGatheredTop ? fCachedBleed.top : *fGatheredSide;
                setup.bleed = VokRect{all, all, all, all};
            }
        }
        return ProcessSetup(*prefs, setup);
    }

private:
    /// Whether the command would leave the set-up as it is.
    static bool ChangesNothing(const IPageSetupPrefs& prefs, const Setup& s)
    {
        const Setup now = CurrentSetup(prefs);
        // Compares flags by truth and not by stored number, so 1 and 2 would count as the same.
        const auto same = [](bool16 a, bool16 b) { return !a == !b; };
        // A binding other than 0 and 1 is stored as the locale's.
        const int32 binding
            = uint32(s.binding) > uint32(IPageSetupPrefs::kRightToLeft) ? LocaleDefaultBinding() : s.binding;
        // The binding is compared after it is resolved: if the locale's binding is right to left
        // and the document already has that, a request for the default with -1 is no change.
        // Scales are compared with RealEqual rather than exactly. A new field in Setup must be
        // added here too, or a change of it alone would run no command.
        return s.size == now.size && s.pageCount == now.pageCount && s.pagesPerSpread == now.pagesPerSpread
            && same(s.wide, now.wide) && binding == now.binding && s.bleed == now.bleed && s.slug == now.slug
            && same(s.uniformBleed, now.uniformBleed) && same(s.uniformSlug, now.uniformSlug)
            && RealEqual(s.pixelScale.first, now.pixelScale.first)
            && RealEqual(s.pixelScale.second, now.pixelScale.second)
            && (s.startPageNumber == IDocSetupCmdData::kUnchanged
                || s.startPageNumber == prefs.GetStartPageNumber())
            && (s.intent == IDocSetupCmdData::kUnchanged || s.intent == prefs.GetIntent());
    }

    /// Runs the page set-up command. A page width or height set among several properties is
    /// taken into the first set-up that does not change the size itself (at the latest the
    /// one at the end of the set), so that the pages change size once. Values that are the
    /// present ones run no command and make no undo step.
    ErrorCode ProcessSetup(
        const IPageSetupPrefs& prefs, Setup s, const std::function<void(ICommand&)>& extra = {})
    {
        // A size equal to the present one shows that the calling handler did not change it, so the
        // waiting size can take its place. If the wide flag is also the present one, it follows
        // the new size; a flag that the handler changed is kept. For example, a waiting 150 by 300
        // becomes part of a page count set, which then changes size and count in one command.
        if (fPendingSize) {
            const Setup current = CurrentSetup(prefs);
            if (s.size == current.size) {
                s.size = *fPendingSize;
                if (s.wide == current.wide)
                    s.wide = fPendingSize->OutputIsWide() ? kTrue : kFalse;
            }
            // Cleared whether or not it was used, so a set-up that brings its own size replaces
            // the waiting one, and PostAccessProperties does not apply the same size again.
            fPendingSize.reset();
        }
        // No change, no command and no undo step.
        if (ChangesNothing(prefs, s))
            return kNoError;
        InterfacePtr<IDocumentNode> document = QueryOwningDocument(&prefs);
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetPageSetupPrefsCmdBoss));
        if (!cmd)
            return kCommandNotCreatedError;
        auto* data = CmdUtils::DataOf<IDocSetupCmdData>(cmd.get());
        if (!data)
            return kGenericFailure;
        // The owning document is the target; preferences without one pass null to CommandTarget,
        // which is the case of the application.
        data->Set(CommandTarget(document.get()), s.size, int16(s.pageCount), int16(s.pagesPerSpread), s.wide,
            s.binding, kFalse);
        data->SetSlug(s.slug);
        data->SetBleed(s.bleed);
        data->SetUniformBleed(s.uniformBleed);
        data->SetUniformSlug(s.uniformSlug);
        // The command applies the pixel scale it is given: the current one unless changed.
        data->SetPixelScale(s.pixelScale);
        data->SetStartPageNumber(s.startPageNumber);
        data->SetIntent(s.intent);
        // Runs after the common data is filled and just before the command, so the caller can fill
        // further data interfaces. It is not reached when nothing changes.
        if (extra)
            extra(*cmd);
        return CmdUtils::ProcessCommand(cmd.get());
    }

    /// In the gated locales a document's front view follows a change of its page shape: after
    /// a set of the page shape alone, or after any set of the orientation (always).
    static ErrorCode RefitAfter(
        ErrorCode result, const IScriptRequestData* request, const IPageSetupPrefs& prefs, bool always)
    {
        // Success includes a set that ran no command, so setting the present page size again still
        // refits the view. Among several properties a page size does not refit, while an
        // orientation does because its handler passes true for always.
        if (result == kNoError && IsGatedLocale() && (always || !IsMultiProperty(request))) {
            InterfacePtr<IDocumentNode> document = QueryOwningDocument(&prefs);
            RefitFrontLayoutView(document.get());
        }
        return result;
    }

    /// In the gated locales a document's page shape is set one property at a time only by
    /// documents that take part in the gated feature; answers the error that ends the set.
    static ErrorCode CheckPageShapeGuard(
        IScriptRequestData* request, const IPageSetupPrefs& prefs, ScriptID property)
    {
        // Other locales and sets of several properties pass without a look at the document.
        if (!IsGatedLocale() || IsMultiProperty(request))
            return kNoError;
        InterfacePtr<IDocumentNode> document = QueryOwningDocument(&prefs);
        // Application preferences belong to no document and pass as well.
        if (!document)
            return kNoError;
        InterfacePtr<IDocFeatureGateData> feature(document, IDocFeatureGateData::kIID);
        // A document without the feature data counts as one with the feature off, so the set is
        // refused as read-only.
        return feature && feature->IsEnabled() ? kNoError : ReportReadOnly(request, property);
    }

    // Page set-up properties.

    ErrorCode AccessPageSize(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IPageSetupPrefs> prefs = Prefs<IPageSetupPrefs>(request, target);
        InterfacePtr<ISpreadUtils> spreads = QueryUtils<ISpreadUtils>();
        if (!prefs || !spreads)
            return kScriptMissingObjectError;
        if (request->IsGetAccess()) {
            VokString name;
            spreads->GetPageSizeName(name, prefs->GetPageSize());
            name.Translate();
            ScriptData value;
            value.SetString(name);
            Answer(request, target, kPageSize, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kNoError;
        VokString name;
        ErrorCode ignored = kNoError;
        if (ErrorCode error = RequestValue(request, kPageSize, ignored).GetString(name); error != kNoError)
            return error;
        name.SetTranslatable(false);
        VokString custom = VokString::Key("Custom_2");
        custom.Translate();
        // The translated custom name stands for no particular size. Setting it succeeds and
        // changes nothing, so it must be caught before the lookup, where it would have to be found
        // as a named size.
        if (name.GetText() == custom.GetText())
            return kNoError;
        VokPageSize size;
        spreads->FindPageSizeByName(size, ::GetUIDRef(prefs.get()), name);
        // A size that is still empty after the lookup is taken as an unknown name, and the error
        // is reported against the parameter.
        if (size.OutputIsEmpty())
            return ReportParameter(request, kPageSize, kScriptBadParameterError);
        Setup setup = CurrentSetup(*prefs);
        setup.size = size;
        // The flag must follow the new size; the one from CurrentSetup belongs to the old one.
        setup.wide = size.OutputIsWide() ? kTrue : kFalse;
        return RefitAfter(ProcessSetup(*prefs, setup), request, *prefs, false);
    }

    ErrorCode AccessDimension(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IPageSetupPrefs> prefs = Prefs<IPageSetupPrefs>(request, target);
        if (!prefs)
            return kScriptMissingObjectError;
        const bool width = property == kPageWidth;
        const ScriptData::UnitType unit = width ? ScriptData::kHorizontalUnit : ScriptData::kVerticalUnit;
        const ScriptInfo::RequestContext& context = request->GetContext();
        // A set builds on the waiting size, so width and height given together do not undo each
        // other. From 100 by 200, a width of 150 leaves 150 by 200 waiting, and a height of 300
        // then makes it 150 by 300. A get answers the stored size, not the waiting one.
        const VokPageSize size
            = request->IsSetAccess() && fPendingSize ? *fPendingSize : prefs->GetPageSize();
        if (request->IsGetAccess()) {
            ScriptData value;
            value.SetUnit(width ? size.OutputWidth() : size.OutputHeight(), context, target, unit);
            Answer(request, target, property, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kNoError;
        if (ErrorCode error = CheckPageShapeGuard(request, *prefs, property); error != kNoError)
            return error;
        VokReal length = 0;
        ErrorCode ignored = kNoError;
        if (ErrorCode error = RequestValue(request, property, ignored).GetUnit(length, context, target, unit);
            error != kNoError)
            return error;
        InterfacePtr<IMarginPrefs> margins = Prefs<IMarginPrefs>(request, target);
        InterfacePtr<IPageStructureUtils> limits = QueryUtils<IPageStructureUtils>();
        if (!margins || !limits)
            return kScriptMissingObjectError;
        VokReal left = 0, top = 0, right = 0, bottom = 0;
        margins->GetMargins(&left, &top, &right, &bottom);
        // The lower limit includes the margins, so that the page keeps its minimum extent between
        // them. With left and right margins of 36 each and a minimum page width of 12, the width
        // is checked against 84. The upper limit does not depend on the margins.
        const bool fits = width
            ? ClampInto(length, left + right + limits->GetMinPageWidth(), limits->GetMaxPageWidth())
            : ClampInto(length, top + bottom + limits->GetMinPageHeight(), limits->GetMaxPageHeight());
        if (!fits)
            return kScriptBadValueError;
        // Only the one dimension is replaced; the other dimension and both scales come from the
        // size that the set builds on.
        const VokPageSize wanted = width
            ? VokPageSize(length, size.height, size.horizontalScale, size.verticalScale)
            : VokPageSize(size.width, length, size.horizontalScale, size.verticalScale);
        // No command runs yet. The size waits for the next ProcessSetup of the request, at the
        // latest the one in PostAccessProperties.
        if (IsMultiProperty(request)) {
            fPendingSize = wanted;
            return kNoError;
        }
        Setup setup = CurrentSetup(*prefs);
        setup.size = wanted;
        setup.wide = setup.size.OutputIsWide() ? kTrue : kFalse;
        return RefitAfter(ProcessSetup(*prefs, setup), request, *prefs, false);
    }

    ErrorCode AccessOrientation(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IPageSetupPrefs> prefs = Prefs<IPageSetupPrefs>(request, target);
        if (!prefs)
            return kScriptMissingObjectError;
        if (request->IsGetAccess()) {
            ScriptData value;
            // The get reads the stored orientation, whereas CurrentSetup derives its flag from the
            // page size.
            value.SetEnumeration(prefs->GetWideOrientation() ? kWide : kHigh);
            Answer(request, target, kOrientation, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kNoError;
        if (ErrorCode error = CheckPageShapeGuard(request, *prefs, kOrientation); error != kNoError)
            return error;
        ScriptID choice;
        ErrorCode ignored = kNoError;
        if (ErrorCode error = RequestValue(request, kOrientation, ignored).GetEnumeration(choice);
            error != kNoError)
            return error;
        Setup setup = CurrentSetup(*prefs);
        // Any choice other than kWide means high. The size is deliberately left at the present
        // one: ProcessSetup then sees only the flag change, and a waiting width or height is taken
        // in together with the orientation asked for.
        setup.wide = choice == kWide ? kTrue : kFalse;
        return RefitAfter(ProcessSetup(*prefs, setup), request, *prefs, true);
    }

    ErrorCode AccessPageCount(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IPageSetupPrefs> prefs = Prefs<IPageSetupPrefs>(request, target);
        if (!prefs)
            return kScriptMissingObjectError;
        if (request->IsGetAccess()) {
            ScriptData value;
            // Among several properties the count reads 1, as scripts that read it so expect.
            value.SetInt32(IsMultiProperty(request) ? 1 : prefs->GetPageCount());
            Answer(request, target, kPageCount, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kNoError;
        int32 count = 0;
        ErrorCode ignored = kNoError;
        if (ErrorCode error = RequestValue(request, kPageCount, ignored).GetInt32(count); error != kNoError)
            return error;
        InterfacePtr<IPageStructureUtils> limits = QueryUtils<IPageStructureUtils>();
        if (!limits)
            return kScriptMissingObjectError;
        // Both ends are allowed. A count outside them fails before a command is made, so the
        // document stays as it was.
        if (count < 1 || count > limits->GetPublicationPageLimit())
            return kScriptBadValueError;
        Setup setup = CurrentSetup(*prefs);
        setup.pageCount = count;
        InterfacePtr<IDocumentNode> document = QueryOwningDocument(prefs.get());
        // Application preferences and scripts up to kTov1ScriptVersion get an empty reference, for
        // which the callback below leaves the command's master data untouched.
        const UIDRef master = document && request->GetContext().GetVersion() > ScriptInfo::kTov1ScriptVersion
            ? LastPageMaster(::GetDataBase(document.get()))
            : UIDRef{};
        return ProcessSetup(*prefs, setup, [&](ICommand& cmd) {
            if (master.GetDataBase())
                if (auto* apply = CmdUtils::DataOf<IApplyMasterCmdData>(&cmd))
                    apply->Set(master, IApplyMasterCmdData::kApplyMasterOption);
        });
    }

    /// New pages take the master of the document's last page; no database without spreads.
    static UIDRef LastPageMaster(IDataBase* db)
    {
        // The spread list is read from the root object of the database.
        InterfacePtr<ISpreadList> spreads(db, db->GetRootUID());
        if (!spreads || spreads->CountSpreads() == 0)
            return {};
        // Last spread, then its last page: with spreads of 1, 2 and 2 pages this is index 2 in the
        // list and page index 1 in that spread.
        InterfacePtr<ISpread> last(db, spreads->GetSpreadUIDAt(spreads->CountSpreads() - 1));
        if (!last)
            return {};
        InterfacePtr<IPageMasterInfo> info(db, last->GetPageUIDAt(last->CountPages() - 1));
        // Two kinds of absence are told apart. The returns above have no database, so the caller
        // does not set a master at all; a last page without master information gives the database
        // with kInvalidUID, and the caller passes that on to the command.
        return UIDRef(db, info ? info->GetMasterSpreadUID() : kInvalidUID);
    }

    ErrorCode AccessStartPageNumber(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IPageSetupPrefs> prefs = Prefs<IPageSetupPrefs>(request, target);
        if (!prefs)
            return kScriptMissingObjectError;
        if (request->IsGetAccess()) {
            ScriptData value;
            value.SetInt32(prefs->GetStartPageNumber());
            Answer(request, target, kStartPageNumber, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kNoError;
        int32 number = 1;
        ErrorCode error = kNoError;
        const ScriptData value = RequestValue(request, kStartPageNumber, error);
        if (error == kNoError)
            error = value.GetInt32(number);
        if (error != kNoError)
            return error;
        // The limits are inclusive: 1 and kMaxSectionStartNumber are accepted, while 0 is reported
        // together with the number given and no command runs.
        if (number < 1 || number > kMaxSectionStartNumber)
            return ReportBadCount(request, kStartPageNumber, number);
        Setup setup = CurrentSetup(*prefs);
        setup.startPageNumber = number;
        return ProcessSetup(*prefs, setup);
    }

    ErrorCode AccessFacingPages(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IPageSetupPrefs> prefs = Prefs<IPageSetupPrefs>(request, target);
        if (!prefs)
            return kScriptMissingObjectError;
        if (request->IsGetAccess()) {
            ScriptData value;
            value.SetBoolean(
                prefs->GetPagesPerSpread() == IPageSetupPrefs::kFacingPagesPerSpread ? kTrue : kFalse);
            Answer(request, target, kFacingPages, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kNoError;
        // Scripts written before facing pages could be set keep them in these locales.
        if (IsGatedLocale() && request->GetContext().GetVersion() < ScriptInfo::kTov4ScriptVersion)
            return ReportReadOnly(request, kFacingPages);
        // The version check above also stops sets of several properties and sets on the
        // application, while this guard lets both through.
        if (ErrorCode error = CheckPageShapeGuard(request, *prefs, kFacingPages); error != kNoError)
            return error;
        bool16 facing = kTrue;
        ErrorCode error = kNoError;
        const ScriptData value = RequestValue(request, kFacingPages, error);
        if (error == kNoError)
            error = value.GetBoolean(facing);
        if (error != kNoError)
            return error;
        Setup setup = CurrentSetup(*prefs);
        // Facing pages are stored as a number of pages per spread. A get answers true for that one
        // number alone, so a document with any other number reads false, and setting false on it
        // brings the number to 1.
        setup.pagesPerSpread = facing ? IPageSetupPrefs::kFacingPagesPerSpread : 1;
        return ProcessSetup(*prefs, setup);
    }

    ErrorCode AccessBinding(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IPageSetupPrefs> prefs = Prefs<IPageSetupPrefs>(request, target);
        if (!prefs)
            return kScriptMissingObjectError;
        if (request->IsGetAccess()) {
            const int32 binding = prefs->GetBinding();
            ScriptData value;
            value.SetEnumeration(binding == IPageSetupPrefs::kLeftToRight ? kLeftToRight
                    : binding == IPageSetupPrefs::kRightToLeft            ? kRightToLeft
                                                                          : kDefaultBinding);
            Answer(request, target, kBinding, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kNoError;
        ScriptID choice;
        ErrorCode error = kNoError;
        const ScriptData value = RequestValue(request, kBinding, error);
        if (error == kNoError)
            error = value.GetEnumeration(choice);
        if (error != kNoError)
            return error;
        Setup setup = CurrentSetup(*prefs);
        // Any choice besides the two directions becomes -1, which ChangesNothing resolves to the
        // locale's binding before comparing. A get can therefore answer a direction after the
        // default was set.
        setup.binding = choice == kLeftToRight ? IPageSetupPrefs::kLeftToRight
            : choice == kRightToLeft           ? IPageSetupPrefs::kRightToLeft
                                               : -1;
        return ProcessSetup(*prefs, setup);
    }

    ErrorCode AccessIntent(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IPageSetupPrefs> prefs = Prefs<IPageSetupPrefs>(request, target);
        if (!prefs)
            return kScriptMissingObjectError;
        if (request->IsGetAccess()) {
            const int32 intent = prefs->GetIntent();
            ScriptData value;
            value.SetEnumeration(intent == IPageSetupPrefs::kWebIntent ? kWebIntent
                    : intent == IPageSetupPrefs::kOvelIntent           ? kOvelIntent
                                                                       : kPrintIntent);
            Answer(request, target, kIntent, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kNoError;
        ScriptID choice;
        ErrorCode ignored = kNoError;
        if (ErrorCode error = RequestValue(request, kIntent, ignored).GetEnumeration(choice);
            error != kNoError)
            return error;
        // The choice must be one of the three known intents. Unlike the binding, which falls back
        // to a default, an unknown value fails here before a command is made.
        int32 intent = 0;
        if (choice == kPrintIntent)
            intent = IPageSetupPrefs::kPrintIntent;
        else if (choice == kWebIntent)
            intent = IPageSetupPrefs::kWebIntent;
        else if (choice == kOvelIntent)
            intent = IPageSetupPrefs::kOvelIntent;
        else
            return kGenericFailure;
        // Read before the command runs, since afterwards the preferences may already give the new
        // intent.
        const int32 before = prefs->GetIntent();
        Setup setup = CurrentSetup(*prefs);
        // The present number is sent explicitly in place of kUnchanged. ChangesNothing finds it
        // equal, so setting the present intent still runs no command.
        setup.startPageNumber = prefs->GetStartPageNumber();
        setup.intent = intent;
        if (ErrorCode error = ProcessSetup(*prefs, setup); error != kNoError)
            return error;
        InterfacePtr<IDocumentNode> document = QueryOwningDocument(prefs.get());
        if (!document || intent == before || !IsMultiProperty(request))
            return kNoError;
        return RecolorIntentSwatch(*document, intent);
    }

    /// The black whose model the intent decides takes the new intent's model and black.
    static ErrorCode RecolorIntentSwatch(const IDocumentNode& document, int32 intent)
    {
        InterfacePtr<IWorkspaceSwatchData> swatches(document.GetWorkspaceRef(), IWorkspaceSwatchData::kIID);
        InterfacePtr<IColorEditUtils> edits = QueryUtils<IColorEditUtils>();
        // A document without this swatch is no error: the intent has already been set, and there
        // is just nothing to recolour.
        const UID black = swatches ? swatches->GetIntentSwatchUID() : kInvalidUID;
        if (black == kInvalidUID || !edits)
            return kNoError;
        // Both branches describe plain black: full black ink with no other ink in CMYK for print,
        // and three zeros in RGB for the other intents.
        const bool print = intent == IPageSetupPrefs::kPrintIntent;
        const int32 model = print ? SwatchColor::kCMYKModel : SwatchColor::kRGBModel;
        const std::vector<VokReal> components
            = print ? std::vector<VokReal>{0, 0, 0, 1.0} : std::vector<VokReal>{0, 0, 0};
        const UIDList list(::GetDataBase(&document), {black});
        // The swatch is locked: it is opened for the change and locked again.
        if (edits->SetSwatchAttributes(list, kFalse, kTrue, 0) != kNoError)
            return kNoError;
        // The model goes first because it decides how many components a colour has, four for CMYK
        // and three for RGB. If the model cannot be set, the components are left alone, as they
        // would not fit the old one.
        if (edits->SetColorModel(list, model) == kNoError)
            edits->SetColorComponents(list, components);
        // Reached even when the recolouring failed, so an opened swatch does not stay unlocked.
        // The caller gets the result of this step, not that of the colour change.
        return edits->SetSwatchAttributes(list, kFalse, kFalse, SwatchColor::kLockedReserved);
    }

    // Bleed and slug: a side takes no negative width; bleed sets of one request are gathered.

    ErrorCode AccessBleed(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IPageSetupPrefs> prefs = Prefs<IPageSetupPrefs>(request, target);
        if (!prefs)
            return kScriptMissingObjectError;
        Setup setup = CurrentSetup(*prefs);
        const bool uniform = property == kBleedUniform;
        if (request->IsGetAccess())
            return AnswerBox(request, target, property, setup.bleed, setup.uniformBleed);
        if (!request->IsSetAccess())
            return kNoError;
        // Starts from the present flag because ReadBox fills only the value that the property
        // names.
        bool16 flag = setup.uniformBleed;
        VokReal side = 0;
        if (ErrorCode error = ReadBox(request, target, property, side, flag); error != kNoError)
            return error;
        // Sides and flag can arrive in any order, and the meaning of a side depends on the flag.
        // Both are therefore only noted here, and PostAccessProperties combines them once the
        // whole request is known.
        if (IsMultiProperty(request)) {
            if (uniform)
                fCachedUniformBleed = flag;
            else {
                SideOf(fCachedBleed, property) = side;
                // Top is remembered by a marker, since its width can be read back from the cached
                // bleed. Of the other sides the first one given is kept by value, and later ones
                // do not replace it.
                if (property == kBleedTop)
                    fGatheredTop = kTrue;
                else if (!fGatheredSide)
                    fGatheredSide = side;
            }
            fBleedDirty = kTrue;
            return kNoError;
        }
        if (uniform)
            setup.uniformBleed = flag;
        else if (setup.uniformBleed)
            // A side of a uniform bleed sets every side, as the command takes the top one.
            setup.bleed = VokRect{side, side, side, side};
        else
            SideOf(setup.bleed, property) = side;
        return ProcessSetup(*prefs, setup);
    }

    ErrorCode AccessSlug(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IPageSetupPrefs> prefs = Prefs<IPageSetupPrefs>(request, target);
        if (!prefs)
            return kScriptMissingObjectError;
        Setup setup = CurrentSetup(*prefs);
        if (request->IsGetAccess())
            return AnswerBox(request, target, property, setup.slug, setup.uniformSlug);
        if (!request->IsSetAccess())
            return kNoError;
        VokReal side = 0;
        // The flag is read straight into the set-up. For a side the flag keeps its present value
        // and decides below how the width is spread.
        if (ErrorCode error = ReadBox(request, target, property, side, setup.uniformSlug); error != kNoError)
            return error;
        // Switching the uniform flag leaves the four widths as they are. A side of a uniform slug
        // sets all four, so a top of 6 gives 6 everywhere.
        if (property != kSlugUniform) {
            if (setup.uniformSlug)
                setup.slug = VokRect{side, side, side, side};
            else
                SideOf(setup.slug, property) = side;
        }
        // Slug sets are not gathered: each goes to ProcessSetup at once, even among several
        // properties, and the first may take a waiting page size with it. The bleed sent here is
        // the stored one; gathered bleed values still wait for the end of the request.
        return ProcessSetup(*prefs, setup);
    }

    // The box is taken by value because SideOf needs one it may write to. The uniform flags are
    // answered first, as SideOf would treat them as the outside edge.
    static ErrorCode AnswerBox(
        IScriptRequestData* request, IScript* target, ScriptID property, VokRect box, bool16 uniform)
    {
        ScriptData value;
        if (property == kBleedUniform || property == kSlugUniform)
            value.SetBoolean(uniform);
        else
            value.SetUnit(SideOf(box, property), request->GetContext(), target,
                IsVerticalSide(property) ? ScriptData::kVerticalUnit : ScriptData::kHorizontalUnit);
        Answer(request, target, property, value);
        return kNoError;
    }

    /// The side's new width, or for the uniform flags the new flag.
    static ErrorCode ReadBox(
        IScriptRequestData* request, IScript* target, ScriptID property, VokReal& side, bool16& uniform)
    {
        // Fills either side or uniform, depending on the property, so the caller must give both a
        // starting value.
        ErrorCode error = kNoError;
        const ScriptData value = RequestValue(request, property, error);
        if (error != kNoError)
            return error;
        if (property == kBleedUniform || property == kSlugUniform)
            return value.GetBoolean(uniform);
        if (ErrorCode e = value.GetUnit(side, request->GetContext(), target,
                IsVerticalSide(property) ? ScriptData::kVerticalUnit : ScriptData::kHorizontalUnit);
            e != kNoError)
            return e;
        // The test leaves room for a width that rounding put slightly below zero, which is why the
        // clamp below is needed. A refused width is reported with its own message and leaves the
        // preferences unchanged.
        if (!IsBleedSide(side)) {
            request->ReportError(kScriptBadValueError, property, BleedSideRefusal(side));
            return kScriptBadValueError;
        }
        // A rounding error below zero is zero.
        side = std::max(side, VokReal(0));
        return kNoError;
    }

    // Page layout, master text frame, column and margin settings.

    ErrorCode AccessPageLayout(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IPageLayoutPrefs> prefs = Prefs<IPageLayoutPrefs>(request, target);
        if (!prefs)
            return kScriptMissingObjectError;
        bool16 allow = prefs->GetAllowPageShuffle();
        bool16 reshuffle = prefs->GetReshuffleSpreads();
        // The command takes both flags together, so both are read and the reference picks the one
        // to change. Setting kAllowShuffle to false while reshuffling is on sends false and true.
        bool16& field = property == kAllowShuffle ? allow : reshuffle;
        return AccessBoolean(request, target, property, field, [&](bool16 flag) {
            // Compares by truth, so the present value runs no command. The flag is written into
            // the pair only after this test.
            if (!flag == !field)
                return kNoError;
            field = flag;
            const UIDRef owner = OwnerTarget(request, target);
            return RunPrefsCommand<IPageLayoutPrefsCmdData>(kSetPageLayoutPrefsCmdBoss,
                [&](IPageLayoutPrefsCmdData& data) { data.Set(owner, allow, reshuffle); });
        });
    }

    ErrorCode AccessMasterTextFrame(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IAutoTextFramePrefs> prefs = Prefs<IAutoTextFramePrefs>(request, target);
        if (!prefs)
            return kScriptMissingObjectError;
        // Both property names read and set the same preference. The callback makes no comparison
        // with the present value, unlike the one for page layout, and runs its command for an
        // equal flag too.
        return AccessBoolean(request, target, property, prefs->GetMasterTextFrame(), [&](bool16 flag) {
            const UIDRef owner = OwnerTarget(request, target);
            return RunPrefsCommand<IAutoTextFramePrefsCmdData>(kSetAutoTextFramePrefsCmdBoss,
                [&](IAutoTextFramePrefsCmdData& data) { data.Set(owner, flag); });
        });
    }

    static ErrorCode ProcessColumns(
        const IColumnPrefs& prefs, int32 direction, int32 colorIndex, bool16 locked)
    {
        // Column count and gutter cannot be set through this provider, yet the command expects
        // them, so they are sent back as they are. Direction, colour and lock are the caller's to
        // choose.
        return RunOwnerCommand<IColumnPrefsCmdData>(
            &prefs, kSetColumnPrefsCmdBoss, [&](IColumnPrefsCmdData& data, const UIDRef& owner) {
                data.Set(owner, prefs.GetColumnCount(), prefs.GetGutter(), direction, colorIndex, locked);
            });
    }

    ErrorCode AccessColumnColor(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IColumnPrefs> prefs = Prefs<IColumnPrefs>(request, target);
        if (!prefs)
            return kScriptMissingObjectError;
        if (request->IsGetAccess())
            return AnswerColor(request, target, kColumnColor, prefs->GetColor().GetUID(), -1);
        if (!request->IsSetAccess())
            return kNoError;
        InterfacePtr<IDocumentNode> document = QueryOwningDocument(prefs.get());
        // SetColor hands over the chosen colour as a UID, but the command takes a swatch index,
        // which is looked up for the owning document. The present direction goes along unchanged.
        return SetColor(request, target, kColumnColor, [&](UID color) {
            return ProcessColumns(
                *prefs, prefs->GetDirection(), SwatchIndex(color, document.get()), kBool16Unchanged);
        });
    }

    ErrorCode AccessColumnSetting(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IColumnPrefs> prefs = Prefs<IColumnPrefs>(request, target);
        if (!prefs)
            return kScriptMissingObjectError;
        const bool direction = property == kColumnDirection;
        if (request->IsGetAccess()) {
            ScriptData value;
            // A direction other than kVertical is answered as horizontal, and a set below treats
            // an unknown choice the same way.
            if (direction)
                value.SetEnumeration(
                    prefs->GetDirection() == IColumnPrefs::kVertical ? kVertical : kHorizontal);
            else
                value.SetBoolean(prefs->GetGuidesLocked());
            Answer(request, target, property, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kNoError;
        ErrorCode error = kNoError;
        const ScriptData value = RequestValue(request, property, error);
        if (error != kNoError)
            return error;
        if (direction) {
            ScriptID choice;
            if (ErrorCode e = value.GetEnumeration(choice); e != kNoError)
                return e;
            // A direction change re-sends the current colour; the lock stays.
            InterfacePtr<IDocumentNode> document = QueryOwningDocument(prefs.get());
            return ProcessColumns(*prefs,
                choice == kVertical ? IColumnPrefs::kVertical : IColumnPrefs::kHorizontal,
                SwatchIndex(prefs->GetColor().GetUID(), document.get()), kBool16Unchanged);
        }
        bool16 locked = kFalse;
        if (ErrorCode e = value.GetBoolean(locked); e != kNoError)
            return e;
        // Only the lock changes: the present direction is repeated, and -1 stands where the other
        // calls pass a swatch index.
        return ProcessColumns(*prefs, prefs->GetDirection(), -1, locked);
    }

    ErrorCode AccessMarginColor(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IMarginPrefs> prefs = Prefs<IMarginPrefs>(request, target);
        if (!prefs)
            return kScriptMissingObjectError;
        if (request->IsGetAccess())
            return AnswerColor(request, target, kMarginColor, prefs->GetColor().GetUID(), -1);
        if (!request->IsSetAccess())
            return kNoError;
        InterfacePtr<IDocumentNode> document = QueryOwningDocument(prefs.get());
        return SetColor(request, target, kMarginColor, [&](UID color) {
            // The colour already in use ends the set without a command. The column colour has no
            // such test in its callback.
            if (color == prefs->GetColor().GetUID())
                return kNoError;
            VokReal left = 0, top = 0, right = 0, bottom = 0;
            // The margin command takes the four margins together with the colour, so the present
            // ones are read and sent again to keep them.
            prefs->GetMargins(&left, &top, &right, &bottom);
            const int32 index = SwatchIndex(color, document.get());
            return RunPrefsCommand<IMarginPrefsCmdData>(
                kSetMarginPrefsCmdBoss, [&](IMarginPrefsCmdData& data) {
                    data.Set(CommandTarget(document.get()), left, top, right, bottom, index);
                });
        });
    }

    // Two host flags.

    ErrorCode AccessOprb(IScriptRequestData* request, IScript* target)
    {
        if (request->IsGetAccess()) {
            InterfacePtr<IOprbPrefs> prefs = Prefs<IOprbPrefs>(request, target);
            if (!prefs)
                return kScriptMissingObjectError;
            ScriptData value;
            // The preference holds a number: anything but 0 reads as true, while a set stores
            // exactly 1 or 0.
            value.SetBoolean(prefs->Get() != 0 ? kTrue : kFalse);
            Answer(request, target, kOprb, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kNoError;
        ErrorCode error = kNoError;
        const ScriptData value = RequestValue(request, kOprb, error);
        bool16 flag = kFalse;
        if (error == kNoError)
            error = value.GetBoolean(flag);
        if (error != kNoError)
            return error;
        InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
        // Without the utility the owner stays empty, and the command is then given a null target
        // object.
        InterfacePtr<IScript> owner
            = utils ? utils->QueryScriptOwner(target, request->GetContext()) : InterfacePtr<IScript>();
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetOprbPrefsCmdBoss));
        if (!cmd)
            return kCommandNotCreatedError;
        auto* data = CmdUtils::DataOf<IOprbPrefs>(cmd.get());
        auto* targetData = CmdUtils::DataOf<ITargetRefData>(cmd.get());
        // The value travels through the same interface that the preferences use, and the target
        // through a second one. Both must be present before either is filled, so a command without
        // its target is not run.
        if (!data || !targetData)
            return kGenericFailure;
        data->Set(flag ? 1 : 0);
        targetData->SetObject(owner.get());
        return CmdUtils::ProcessCommand(cmd.get());
    }

    ErrorCode AccessSuol(IScriptRequestData* request, IScript* target)
    {
        if (request->IsGetAccess()) {
            InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
            // The get goes by way of the target's workspace, not through the Prefs helper.
            // Preferences missing there give kGenericFailure, where AccessOprb gives
            // kScriptMissingObjectError.
            InterfacePtr<IVokUnknown> workspace
                = utils ? utils->QueryWorkspace(target, request->GetContext()) : InterfacePtr<IVokUnknown>();
            InterfacePtr<ISuolPrefs> prefs(workspace, ISuolPrefs::kIID);
            if (!prefs)
                return kGenericFailure;
            ScriptData value;
            value.SetBoolean(prefs->Get());
            Answer(request, target, kSuol, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kNoError;
        ErrorCode error = kNoError;
        const ScriptData value = RequestValue(request, kSuol, error);
        bool16 flag = kFalse;
        if (error == kNoError)
            error = value.GetBoolean(flag);
        if (error != kNoError)
            return error;
        // A set looks for the document through the target's database. Without a database there is
        // no document, and CommandTarget receives null, as it does in ProcessSetup for preferences
        // that no document owns.
        IDataBase* db = target->GetDataBase(request->GetContext());
        InterfacePtr<IDocumentNode> document(db ? QueryDocumentNode(db) : nullptr);
        return RunPrefsCommand<ISuolPrefsCmdData>(kSetSuolPrefsCmdBoss,
            [&](ISuolPrefsCmdData& data) { data.Set(CommandTarget(document.get()), flag); });
    }

    // The bleed as it will be after the request: copied from the preferences at its start, then
    // changed side by side. It is meaningful only between PreAccessProperties and
    // PostAccessProperties.
    VokRect fCachedBleed{};
    bool16 fCachedUniformBleed = kTrue;
    // Set by any gathered bleed value, the uniform flag included; without it the copy above is
    // never written back.
    bool16 fBleedDirty = kFalse;
    // Top outranks the other sides when a uniform bleed is made, whatever the order in which they
    // were given.
    bool16 fGatheredTop = kFalse;
    // The first side other than top that the request gave; empty when there was none, which
    // differs from a given width of 0.
    std::optional<VokReal> fGatheredSide;
    /// The page size that widths and heights set among several properties make.
    std::optional<VokPageSize> fPendingSize;
};

} // namespace

REGISTER_IMPLEMENTATION(DocPrefsScriptProvider, kDocPrefsScriptProviderImpl);
