// Document presets as scripts see them: objects of the application's preset list, their
// collection and methods, and their properties, which change the preset through the
// preference commands aimed at the preset itself.

#include "host/data/IStringValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/scripting/CScript.h"
#include "host/scripting/CScriptProvider.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/sections/ISectionInfo.h"
#include "host/styles/IGenStyleLockInfo.h"
#include "host/styles/IStyleListCmdData.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IAutoTextFramePrefs.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpreadUtils.h"
#include "module/interfaces/cmddata/IAutoTextFramePrefsCmdData.h"
#include "module/interfaces/cmddata/IColumnPrefsCmdData.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/cmddata/IMarginPrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/PrefsScriptIDs.h"
#include "module/interfaces/ids/PresetIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/presets/PresetSupport.h"
#include "module/scripting/PrefsScriptSupport.h"

#include <cmath>

namespace {

using namespace PrefsScript;
using namespace PrefsScriptCode;

// The same code serves twice: as the property that AccessPresetName reads and sets, and as the
// parameter that names a preset when it is made or duplicated.
constexpr ScriptID kName = FourCC("pnam");

// The upper end of the range AccessMargin accepts before it looks at the page. A margin within it
// can still be refused when the page has no room for it.
constexpr VokReal kMaxMargin = 1000.0;

/// A preset as scripts see it; its parent is the application.
class DocStyleScript final : public CScript {
public:
    using CScript::CScript;
    ~DocStyleScript() override = default;

    ScriptID GetObjectTypeID() const override { return PresetScriptCode::kPresetType; }

    // The parent is looked up through the request's context on each call rather than kept. The
    // result is null when the scripting utilities or the top-level script are not there, so a
    // caller has to test it.
    IVokUnknown* QueryParentObject(VokIID iid, const ScriptInfo::RequestContext& context) const override
    {
        InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
        InterfacePtr<IScript> top = utils ? utils->QueryTopLevelScript(context) : InterfacePtr<IScript>();
        return top ? top->QueryInterface(iid) : nullptr;
    }
};

// An invalid UID gives an empty pointer instead of a lookup on a reference to nothing. The lookups
// by name and by index test the result and leave such a preset out of their answer.
InterfacePtr<IScript> PresetObject(const UIDRef& preset)
{
    return preset.GetUID() == kInvalidUID ? InterfacePtr<IScript>() : InterfacePtr<IScript>(preset);
}

/// The preset as the target of a preference command: the command data's own target is the
/// null reference and the command's ITargetRefData names the preset.
template <class Data, class Fill> ErrorCode RunAimed(ClassID cls, const UIDRef& preset, Fill&& fill)
{
    // The order matters: both data interfaces are fetched and tested before either is filled, so a
    // command that lacks one is never processed half set up. The error tells the two cases apart,
    // kCommandNotCreatedError for no command and kGenericFailure for missing data.
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    if (!cmd)
        return kCommandNotCreatedError;
    Data* data = CmdUtils::DataOf<Data>(cmd.get());
    ITargetRefData* aim = CmdUtils::DataOf<ITargetRefData>(cmd.get());
    if (!data || !aim)
        return kGenericFailure;
    // The callback receives the null reference as its second argument and hands it on as the
    // command data's own target. Passing the preset there instead would break the rule that
    // ITargetRefData alone names it.
    fill(*data, UIDRef());
    aim->Set(preset);
    return CmdUtils::ProcessCommand(cmd.get());
}

// Serves requests on presets. Methods and properties it knows are handled here and the rest go to
// the base class. Nothing is cached between calls: the application's list is queried afresh each
// time, and a preset is found in it by identity. The property accessors share one pattern: a get
// answers from the preset's own preference interface, while a set reads the value, checks it,
// returns early if nothing would change, and otherwise runs a command that carries the preset's
// other settings along.
class DocStyleScriptProvider final : public RepresentScriptProvider {
public:
    using RepresentScriptProvider::RepresentScriptProvider;
    ~DocStyleScriptProvider() override = default;

    ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target) override
    {
        // Both methods share one routine because they differ only in which preset is copied and
        // how a missing name is made up.
        if (method == ScriptMethod::kCreate || method == ScriptMethod::kDuplicate)
            return CreateOrDuplicatePreset(request, target, method);
        if (method == ScriptMethod::kDelete)
            return DeletePreset(request, target);
        return RepresentScriptProvider::HandleMethod(method, request, target);
    }

    ErrorCode AccessProperty(ScriptID p, IScriptRequestData* request, IScript* target) override
    {
        // A null accessor means the property is not one of the preset's own, and the base class
        // then decides what to do with it.
        const Accessor access = AccessorOf(p);
        if (!access)
            return RepresentScriptProvider::AccessProperty(p, request, target);
        // This test lets the accessors treat whatever is not a get as a set. Without it a request
        // of some other kind would fall into their set branch and try to read a value.
        if (!request->IsGetAccess() && !request->IsSetAccess())
            return NeitherGetNorSet(p);
        return (this->*access)(p, request, target);
    }

    // A name that matches nothing is not an error: the answer is then an empty list with kNoError.
    // Where presets share a name the list still holds one object at most, the one whose index
    // GetStyleIndexByName gives. Errors come back only when the name itself cannot be read.
    ErrorCode GetObjectByName(IScriptRequestData* request, IScript* parent) override
    {
        ScriptData nameValue;
        VokString name;
        if (ErrorCode e = request->GetRequestName(nameValue); e != kNoError)
            return e;
        if (ErrorCode e = nameValue.GetString(name); e != kNoError)
            return e;
        ScriptData::List found;
        if (InterfacePtr<IGenStlEdtListMgr> list = Presets::QueryApplicationList(); list) {
            const int32 index = list->GetStyleIndexByName(name);
            if (index != -1)
                if (InterfacePtr<IScript> preset = PresetObject(list->GetNthStyleRef(index)); preset) {
                    found.emplace_back();
                    found.back().SetObject(preset);
                }
        }
        // The list is added even when it is empty, so the caller gets a return value in either
        // case.
        ScriptData answer;
        answer.SetList(std::move(found));
        request->AddReturnValue(parent, request->GetRequestElement(), answer);
        return kNoError;
    }

    // Without an application list there are zero presets, which is consistent with AppendNthObject
    // adding nothing in that case.
    int32 GetNumObjects(const IScriptRequestData*, IScript*) override
    {
        InterfacePtr<IGenStlEdtListMgr> list = Presets::QueryApplicationList();
        return list ? list->GetNumStyles() : 0;
    }

    // A missing list or an invalid reference adds nothing and still returns kNoError, so a caller
    // cannot take the return code as proof that the output list grew.
    ErrorCode AppendNthObject(const IScriptRequestData*, IScript*, int32 n, ScriptList& out) override
    {
        if (InterfacePtr<IGenStlEdtListMgr> list = Presets::QueryApplicationList(); list)
            if (InterfacePtr<IScript> preset = PresetObject(list->GetNthStyleRef(n)); preset)
                out.push_back(std::move(preset));
        return kNoError;
    }

private:
    using Accessor = ErrorCode (DocStyleScriptProvider::*)(ScriptID, IScriptRequestData*, IScript*);

    /// The accessor of the preset's own property; nullptr for the base's.
    static Accessor AccessorOf(ScriptID p)
    {
        // Properties are grouped by the command that sets them. A code added to these groups also
        // belongs in the list CreateOrDuplicatePreset refuses; otherwise a script could give it
        // when making a preset and it would be ignored without an error.
        switch (p.value) {
        case kName.value:
            return &DocStyleScriptProvider::AccessPresetName;
        // Size, page count, orientation, intent, bleed and slug go together because one page setup
        // command carries them all.
        case kPageCount.value:
        case kStartPageNumber.value:
        case kFacingPages.value:
        case kOrientation.value:
        case kPageSize.value:
        case kPageWidth.value:
        case kPageHeight.value:
        case kIntent.value:
        case kBleedTop.value:
        case kBleedBottom.value:
        case kBleedInside.value:
        case kBleedOutside.value:
        case kBleedUniform.value:
        case kSlugTop.value:
        case kSlugBottom.value:
        case kSlugInside.value:
        case kSlugOutside.value:
        case kSlugUniform.value:
            return &DocStyleScriptProvider::AccessPageSetup;
        case kColumnCount.value:
        case kColumnGutter.value:
            return &DocStyleScriptProvider::AccessColumns;
        case kMarginTop.value:
        case kMarginBottom.value:
        case kMarginLeft.value:
        case kMarginRight.value:
            return &DocStyleScriptProvider::AccessMargin;
        // Both codes reach the same flag, so setting one changes what the other reads.
        case kMasterTextFrame.value:
        case kPrimaryTextFrame.value:
            return &DocStyleScriptProvider::AccessMasterTextFrame;
        default:
            return nullptr;
        }
    }

    // Gives the stored name, not the one shown in the list; a caller that needs the shown form
    // passes the result through Presets::ListedName. A target without the name interface gives an
    // empty string.
    static VokString NameOf(const IScript* target)
    {
        InterfacePtr<IStringValueData> name(target, IStringValueData::kIID);
        return name ? name->Get() : VokString();
    }

    /// The target's own place in the list, -1 when the list does not hold it. Names may be
    /// shared, so a preset is never looked up by its name.
    static int32 IndexOf(const IGenStlEdtListMgr& list, const IScript* target)
    {
        // Both the UID and the database are compared, since a UID identifies an object only within
        // its own database.
        const UIDRef preset = ::GetUIDRef(target);
        for (int32 i = 0; i < list.GetNumStyles(); ++i)
            if (const UIDRef at = list.GetNthStyleRef(i);
                at.GetUID() == preset.GetUID() && at.GetDataBase() == preset.GetDataBase())
                return i;
        return -1;
    }

    /// A preset is known by its name in the list: one of nothing but spaces would show as none.
    static ErrorCode RefuseBlankName(IScriptRequestData* request, const VokString& name)
    {
        // An empty name is refused as well, because the search finds nothing in it. The name is
        // tested but not trimmed: "  A" passes and keeps its two leading spaces, while a tab
        // followed by a space is refused.
        if (name.GetText().find_first_not_of(" \t\r\n") != std::string::npos)
            return kNoError;
        request->ReportError(kScriptBadValueError, kName, "give a name with a character other than a space");
        return kScriptBadValueError;
    }

    /// A new preset copies the first one, a duplicate its target; each takes the name given
    /// (names may be shared, as a rename allows), else a name no preset has.
    ErrorCode CreateOrDuplicatePreset(IScriptRequestData* request, IScript* target, ScriptID method)
    {
        // The checks all come before the copy, so a refused request leaves the list as it was. The
        // order is the list, then properties that do not apply, then the name, and last
        // CopyNthStyle.
        InterfacePtr<IGenStlEdtListMgr> list = Presets::QueryApplicationList();
        if (!list)
            return kScriptMissingObjectError;
        ScriptData given;
        // A new preset takes its name only; its settings are set on it once it is made.
        for (ScriptID code :
            {kPageSize, kPageWidth, kPageHeight, kOrientation, kFacingPages, kPageCount, kStartPageNumber,
                kIntent, kBleedUniform, kBleedTop, kBleedBottom, kBleedInside, kBleedOutside, kSlugUniform,
                kSlugTop, kSlugBottom, kSlugInside, kSlugOutside, kMarginTop, kMarginBottom, kMarginLeft,
                kMarginRight, kColumnCount, kColumnGutter, kMasterTextFrame, kPrimaryTextFrame})
            if (request->GetRequestValue(code, given) == kNoError && !given.IsEmpty()) {
                // The first code in the loop's order that carries a value is the one reported. If
                // a request gives both a page width and a column count, the error names the width.
                request->ReportError(kScriptInapplicablePropertyError, code,
                    "a new preset takes only its name: set the others on it once it is made");
                return kScriptInapplicablePropertyError;
            }
        // The variable was used as scratch space by the loop above, so it is emptied before the
        // name is read into it.
        given.Clear();
        VokString name;
        if (request->GetRequestValue(kName, given) == kNoError && !given.IsEmpty()) {
            // A name that is present but is not a string is an error; it does not fall back to a
            // generated name as a missing or empty value does.
            if (given.GetString(name) != kNoError)
                return ReportParameter(request, kName, kScriptBadParameterError);
            if (ErrorCode e = RefuseBlankName(request, name); e != kNoError)
                return e;
        } else
            // A copy is named after the name the list shows, not the default preset's key.
            name = list->GetUniqueStyleName(
                method == ScriptMethod::kDuplicate ? Presets::ListedName(NameOf(target)) : VokString());
        // Creating copies index 0, the first preset, so a new preset begins with whatever settings
        // that one has at the time. Duplicating starts from the target's own place, found by
        // identity because a name could lead to another preset.
        const int32 source = method == ScriptMethod::kDuplicate ? IndexOf(*list, target) : 0;
        if (ErrorCode error = list->CopyNthStyle(source, name); error != kNoError)
            return error;
        // The copy is the list's last preset; its name may be another's too.
        ScriptData value;
        value.SetObject(PresetObject(list->GetNthStyleRef(list->GetNumStyles() - 1)));
        request->AddReturnValue(target, method, value);
        return kNoError;
    }

    // The first preset cannot be deleted, and CreateOrDuplicatePreset relies on that: it copies
    // index 0 for each new preset, so the list must keep one there.
    ErrorCode DeletePreset(IScriptRequestData*, IScript* target)
    {
        InterfacePtr<IGenStlEdtListMgr> list = Presets::QueryApplicationList();
        if (!list)
            return kScriptMissingObjectError;
        const int32 index = IndexOf(*list, target);
        if (index == 0)
            return kScriptUndeletableObjectError;
        return list->DeleteNthStyle(index);
    }

    /// 1 for requests that are neither a get nor a set of the codes that insist on one.
    static ErrorCode NeitherGetNorSet(ScriptID p)
    {
        // The name, column and margin codes fail with kGenericFailure, while the others return
        // kNoError with no answer added. For example, kColumnCount gives the failure and kBleedTop
        // passes quietly.
        const bool strict = p == kName || p == kColumnCount || p == kColumnGutter || p == kMarginTop
            || p == kMarginBottom || p == kMarginLeft || p == kMarginRight;
        return strict ? kGenericFailure : kNoError;
    }

    ErrorCode AccessPresetName(ScriptID, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IStringValueData> name(target, IStringValueData::kIID);
        if (!name)
            return kGenericFailure;
        if (request->IsGetAccess()) {
            ScriptData value;
            // The two kinds of read can differ: when IsMultiProperty holds the stored name is
            // answered as it is, otherwise the form the list shows. The difference matters for the
            // default preset, whose stored name is a key.
            value.SetString(IsMultiProperty(request) ? name->Get() : Presets::ListedName(name->Get()));
            Answer(request, target, kName, value);
            return kNoError;
        }
        // The first failure wins: the string is read only if the value was obtained, and the
        // single test after it covers both steps.
        ErrorCode error = kNoError;
        const ScriptData value = RequestValue(request, kName, error);
        VokString newName;
        if (error == kNoError)
            error = value.GetString(newName);
        if (error != kNoError)
            return error;
        InterfacePtr<IGenStlEdtListMgr> list = Presets::QueryApplicationList();
        if (!list)
            return kGenericFailure;
        // The default preset's name is locked.
        if (InterfacePtr<IGenStyleLockInfo> locks(target, IGenStyleLockInfo::kIID);
            locks && locks->IsNameLocked())
            return ReportParameter(request, kName, kScriptReadOnlyPropertyError);
        // The lock is tested before the text, so a blank name given to a locked preset is reported
        // as read-only rather than as a bad value.
        if (ErrorCode e = RefuseBlankName(request, newName); e != kNoError)
            return e;
        // The rename comes first and must succeed, since the command that follows records the new
        // name as the workspace's default. In the other order, a refused rename would leave the
        // default naming a preset that does not have that name.
        if (ErrorCode e = list->SetNthStyleName(IndexOf(*list, target), newName); e != kNoError)
            return e;
        return RunCommand(kDocSetDefaultStyleNameCmdBoss, [&](ICommand& cmd) {
            if (auto* data = CmdUtils::DataOf<IStyleListCmdData>(&cmd)) {
                data->SetName(newName);
                data->SetTargetListRef(Presets::ApplicationWorkspace());
            }
        });
    }

    // Returns a reference into the box, so the same mapping serves reading a side and writing it.
    // Inside is kept as left and outside as right. Any code not tested here falls through to the
    // right side, so callers must pass one of the eight edge codes.
    static VokReal& SideOf(VokRect& box, ScriptID p)
    {
        if (p == kBleedTop || p == kSlugTop)
            return box.top;
        if (p == kBleedBottom || p == kSlugBottom)
            return box.bottom;
        if (p == kBleedInside || p == kSlugInside)
            return box.left;
        return box.right;
    }
    // Callers use this to choose between the bleed and the slug box, and they take false to mean
    // slug. It is therefore meaningful only for bleed and slug codes.
    static bool IsBleed(ScriptID p)
    {
        return p == kBleedTop || p == kBleedBottom || p == kBleedInside || p == kBleedOutside
            || p == kBleedUniform;
    }
    // The two uniform codes are left out on purpose of the set branch: they carry a flag, not a
    // length, and are handled before the edges.
    static bool IsEdge(ScriptID p)
    {
        return p == kBleedTop || p == kBleedBottom || p == kBleedInside || p == kBleedOutside || p == kSlugTop
            || p == kSlugBottom || p == kSlugInside || p == kSlugOutside;
    }
    // Decides both the unit a length is read and written in and, for margins, whether the page's
    // height or width limits it. Codes not listed count as horizontal, so a new vertical length
    // has to be added here.
    static bool IsVertical(ScriptID p)
    {
        return p == kPageHeight || p == kBleedTop || p == kBleedBottom || p == kSlugTop || p == kSlugBottom
            || p == kMarginTop || p == kMarginBottom;
    }
    static ScriptData::UnitType UnitOf(ScriptID p)
    {
        return IsVertical(p) ? ScriptData::kVerticalUnit : ScriptData::kHorizontalUnit;
    }

    // Answers one page setup value. The chain handles the codes with a meaning of their own first,
    // so that its last branch is left with just the eight bleed and slug sides SideOf can map. A
    // new page setup code needs its own branch, or it would be answered as the slug's right side.
    static ErrorCode GetPageSetup(
        ScriptID p, IScriptRequestData* request, IScript* target, const IPageSetupPrefs& s)
    {
        const ScriptInfo::RequestContext& context = request->GetContext();
        const VokPageSize size = s.GetPageSize();
        ScriptData value;
        // These are local copies because SideOf takes a box it may change, while the preferences
        // are read-only here.
        VokRect bleed = s.GetBleed(), slug = s.GetSlug();
        if (p == kPageCount)
            value.SetInt32(s.GetPageCount());
        else if (p == kStartPageNumber)
            value.SetInt32(s.GetStartPageNumber());
        else if (p == kFacingPages)
            value.SetBoolean(s.GetPagesPerSpread() == IPageSetupPrefs::kFacingPagesPerSpread);
        else if (p == kOrientation)
            value.SetEnumeration(s.GetWideOrientation() == 1 ? kWide : kHigh);
        else if (p == kPageSize) {
            // The name stays empty if the spread utilities are missing, and the get still succeeds
            // with that empty string.
            VokString name;
            if (InterfacePtr<ISpreadUtils> utils = QueryUtils<ISpreadUtils>(); utils)
                utils->GetPageSizeName(name, size);
            name.Translate();
            value.SetString(name);
        } else if (p == kPageWidth)
            value.SetUnit(size.width, context, target, ScriptData::kHorizontalUnit);
        else if (p == kPageHeight)
            value.SetUnit(size.height, context, target, ScriptData::kVerticalUnit);
        else if (p == kIntent)
            value.SetEnumeration(s.GetIntent() == 1 ? kWebIntent : kPrintIntent);
        else if (p == kBleedUniform)
            value.SetBoolean(s.GetUniformBleed());
        else if (p == kSlugUniform)
            value.SetBoolean(s.GetUniformSlug());
        else
            value.SetUnit(SideOf(IsBleed(p) ? bleed : slug, p), context, target, UnitOf(p));
        Answer(request, target, p, value);
        return kNoError;
    }

    // The page setup command takes the whole setup at once. A set therefore loads the current
    // values into locals, changes those the property governs, and sends them all; a value left out
    // of the locals would not survive the set of another property.
    ErrorCode AccessPageSetup(ScriptID p, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IPageSetupPrefs> setup(target, IPageSetupPrefs::kIID);
        if (!setup)
            return kGenericFailure;
        if (request->IsGetAccess())
            return GetPageSetup(p, request, target, *setup);
        const ScriptInfo::RequestContext& context = request->GetContext();
        ErrorCode readError = kNoError;
        const ScriptData value = RequestValue(request, p, readError);
        if (readError != kNoError)
            return readError;

        const VokPageSize current = setup->GetPageSize();
        VokPageSize size = current;
        int32 pageCount = setup->GetPageCount();
        int32 pagesPerSpread = setup->GetPagesPerSpread();
        // Orientation is tracked in two parts: the value, and whether the script gave it. Unless
        // it was given, the command gets the orientation that follows from the size, so a new
        // width or height can turn the page wide or high by itself.
        bool16 wide = current.OutputIsWide() ? kTrue : kFalse;
        bool16 wideGiven = kFalse;
        VokRect bleed = setup->GetBleed(), slug = setup->GetSlug();
        bool16 uniformBleed = setup->GetUniformBleed(), uniformSlug = setup->GetUniformSlug();
        // Start page and intent begin as the marker for no change instead of the preset's current
        // values. Only a set of that very property replaces the marker.
        int32 startPage = IDocSetupCmdData::kUnchanged;
        int32 intent = IDocSetupCmdData::kUnchanged;
        InterfacePtr<IPageStructureUtils> limits = QueryUtils<IPageStructureUtils>();

        if (p == kPageCount || p == kStartPageNumber) {
            int32 n = 0;
            if (ErrorCode e = value.GetInt32(n); e != kNoError)
                return e;
            if (p == kPageCount) {
                // Without the page structure utilities the limit falls to 1, so a single page is
                // then the one count accepted.
                const int32 most = limits ? limits->GetPublicationPageLimit() : 1;
                if (n < 1 || n > most)
                    return kScriptBadValueError;
                pageCount = n;
            } else {
                if (n < 1 || n > kMaxSectionStartNumber)
                    return ReportBadCount(request, p, n);
                startPage = n;
            }
        } else if (p == kFacingPages) {
            bool16 facing = kFalse;
            if (ErrorCode e = value.GetBoolean(facing); e != kNoError)
                return e;
            // Turning facing pages off means one page per spread, and the get reads it back by
            // comparing with the facing-pages count.
            pagesPerSpread = facing ? IPageSetupPrefs::kFacingPagesPerSpread : 1;
        } else if (p == kOrientation) {
            ScriptID code;
            if (ErrorCode e = value.GetEnumeration(code); e != kNoError)
                return e;
            // Any enumeration other than kWide is taken as high. The size is not swapped here: the
            // command receives the old size together with the flag, which is why the flag must be
            // marked as given.
            wide = code == kWide ? kTrue : kFalse;
            wideGiven = kTrue;
        } else if (p == kPageSize) {
            VokString name;
            if (ErrorCode e = value.GetString(name); e != kNoError)
                return e;
            // The translated custom name stands for no particular size, so setting it succeeds and
            // changes nothing. The script's text is marked as not translatable so that it is
            // compared and looked up exactly as given.
            VokString custom("Custom_2", true);
            custom.Translate();
            name.SetTranslatable(false);
            if (name.GetText() == custom.GetText())
                return kNoError;
            VokPageSize found;
            if (InterfacePtr<ISpreadUtils> utils = QueryUtils<ISpreadUtils>(); utils)
                utils->FindPageSizeByName(found, ::GetUIDRef(target), name);
            // The size is still empty when the utilities are missing or the lookup finds no match,
            // and both cases are reported as a bad parameter.
            if (found.OutputIsEmpty())
                return ReportParameter(request, p, kScriptBadParameterError);
            size = found;
            wide = found.OutputIsWide() ? kTrue : kFalse;
        } else if (p == kPageWidth || p == kPageHeight) {
            VokReal length = 0;
            if (ErrorCode e = value.GetUnit(length, context, target, UnitOf(p)); e != kNoError)
                return e;
            InterfacePtr<IMarginPrefs> margins(target, IMarginPrefs::kIID);
            if (!margins || !limits)
                return kGenericFailure;
            // The page may not shrink into its margins. With left and right margins of 36 each and
            // a minimum page width of 12, the least width is 36 + 36 + 12 = 84. AccessMargin
            // guards the same relation from the other side.
            VokReal l, t, r, b;
            margins->GetMargins(&l, &t, &r, &b);
            const bool across = p == kPageWidth;
            const VokReal least
                = across ? l + r + limits->GetMinPageWidth() : t + b + limits->GetMinPageHeight();
            const VokReal most = across ? limits->GetMaxPageWidth() : limits->GetMaxPageHeight();
            if (!ClampInto(length, least, most))
                return kScriptBadValueError;
            // Just the one dimension is replaced; the other and both scales come from the current
            // size.
            size = across
                ? VokPageSize(length, current.height, current.horizontalScale, current.verticalScale)
                : VokPageSize(current.width, length, current.horizontalScale, current.verticalScale);
            wide = size.OutputIsWide() ? kTrue : kFalse;
        } else if (p == kIntent) {
            ScriptID code;
            if (ErrorCode e = value.GetEnumeration(code); e != kNoError)
                return e;
            if (code != kPrintIntent && code != kWebIntent) {
                // A preset's intent is print or web only; the other names are a document's.
                request->ReportError(
                    kGenericFailure, p, "give \"print\" or \"web\", the intents a preset takes");
                return kGenericFailure;
            }
            intent = code == kWebIntent ? 1 : 0;
        } else if (p == kBleedUniform || p == kSlugUniform) {
            // Changing the flag does not touch the sides held here; they are sent to the command
            // as they stand, along with the new flag.
            bool16 flag = kFalse;
            if (ErrorCode e = value.GetBoolean(flag); e != kNoError)
                return e;
            (p == kBleedUniform ? uniformBleed : uniformSlug) = flag;
        } else if (IsEdge(p)) {
            VokReal amount = 0;
            if (ErrorCode e = value.GetUnit(amount, context, target, UnitOf(p)); e != kNoError)
                return e;
            // Slug sides are held to the same test as bleed sides, and the refusal text comes from
            // the same helper.
            if (!IsBleedSide(amount)) {
                request->ReportError(kScriptBadValueError, p, BleedSideRefusal(amount));
                return kScriptBadValueError;
            }
            VokRect& box = IsBleed(p) ? bleed : slug;
            SideOf(box, p) = amount;
            // While the edges are uniform, a value set on any side has to reach the top to take
            // effect. With a uniform bleed of 0, setting the outside to 9 makes right and top 9,
            // and the command then gives 9 to all four. Script versions before kTov3ScriptVersion
            // do not get the copy to the top.
            const bool uniform = IsBleed(p) ? uniformBleed : uniformSlug;
            // The command gives every side the top's amount while the edges are uniform.
            if (uniform && context.GetVersion() >= ScriptInfo::kTov3ScriptVersion)
                box.top = amount;
        }

        // Compares each value that would be sent with the preset's own, so setting a property to
        // what it already is runs no command. Orientation counts only if it was given, and the
        // marker for no change passes as unchanged. A value added to the command must be added
        // here too, or setting it alone would be dropped.
        const bool unchanged = size == current && pageCount == setup->GetPageCount()
            && pagesPerSpread == setup->GetPagesPerSpread()
            && (!wideGiven || wide == (current.OutputIsWide() ? kTrue : kFalse)) && bleed == setup->GetBleed()
            && slug == setup->GetSlug() && uniformBleed == setup->GetUniformBleed()
            && uniformSlug == setup->GetUniformSlug()
            && (startPage == IDocSetupCmdData::kUnchanged || startPage == setup->GetStartPageNumber())
            && (intent == IDocSetupCmdData::kUnchanged || intent == setup->GetIntent());
        if (unchanged)
            return kNoError;
        const VokPageSize sent = size;
        return RunAimed<IDocSetupCmdData>(
            kSetPageSetupPrefsCmdBoss, ::GetUIDRef(target), [&](IDocSetupCmdData& data, const UIDRef& aim) {
                // An explicit orientation wins; otherwise it is derived from the size being sent.
                // The binding is not changed by any property here and is passed through from the
                // preset.
                data.Set(aim, sent, int16(pageCount), int16(pagesPerSpread),
                    wideGiven ? wide : (sent.OutputIsWide() ? kTrue : kFalse), setup->GetBinding(), kFalse);
                data.SetBleed(bleed);
                data.SetUniformBleed(uniformBleed);
                data.SetSlug(slug);
                data.SetUniformSlug(uniformSlug);
                // A set keeps the preset's own resolution.
                data.SetPixelScale({setup->GetHorizontalPixelScale(), setup->GetVerticalPixelScale()});
                data.SetStartPageNumber(startPage);
                data.SetIntent(intent);
            });
    }

    // Count and gutter travel in one command, so both are loaded and one of them is replaced. The
    // direction and colour are read again when the command is filled, so that changing the count
    // does not reset them.
    ErrorCode AccessColumns(ScriptID p, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IColumnPrefs> columns(target, IColumnPrefs::kIID);
        if (!columns)
            return kGenericFailure;
        const ScriptInfo::RequestContext& context = request->GetContext();
        if (request->IsGetAccess()) {
            ScriptData value;
            if (p == kColumnCount)
                value.SetInt32(columns->GetColumnCount());
            else
                value.SetUnit(columns->GetGutter(), context, target, ScriptData::kHorizontalUnit);
            Answer(request, target, p, value);
            return kNoError;
        }
        ErrorCode error = kNoError;
        const ScriptData value = RequestValue(request, p, error);
        if (error != kNoError)
            return error;
        int32 count = columns->GetColumnCount();
        VokReal gutter = columns->GetGutter();
        if (p == kColumnCount) {
            if (ErrorCode e = value.GetInt32(count); e != kNoError)
                return e;
            // The count must be from 1 to kMaxColumnCount; 0 is reported as a bad count and not
            // treated as one column.
            if (count < 1 || count > kMaxColumnCount)
                return ReportBadCount(request, p, count);
        } else {
            if (ErrorCode e = value.GetUnit(gutter, context, target, ScriptData::kHorizontalUnit);
                e != kNoError)
                return e;
            if (!ClampInto(gutter, 0.0, kMaxColumnGutter))
                return ReportBadValue(request, p, gutter);
        }
        // The gutter is compared within a tolerance because a length converted from a script's
        // unit may differ from the stored one by a rounding error. Such a difference alone runs no
        // command.
        if (count == columns->GetColumnCount() && std::abs(gutter - columns->GetGutter()) <= kRealTolerance)
            return kNoError;
        // The colour goes by its place in the swatch list the preset's colours come from.
        IDataBase* db = ::GetDataBase(target);
        // The database's root is asked for its document interface. Without a database the pointer
        // is empty, and SwatchIndex is called with null.
        InterfacePtr<IDocumentNode> document
            = db ? InterfacePtr<IDocumentNode>(db, db->GetRootUID()) : InterfacePtr<IDocumentNode>();
        const int32 swatch = SwatchIndex(columns->GetColor().GetUID(), document.get());
        return RunAimed<IColumnPrefsCmdData>(
            kSetColumnPrefsCmdBoss, ::GetUIDRef(target), [&](IColumnPrefsCmdData& data, const UIDRef& aim) {
                data.Set(aim, count, gutter, columns->GetDirection(), swatch, kBool16Unchanged);
            });
    }

    // Reads or sets one margin. A new value must pass the fixed range first and then fit the page
    // together with the opposite margin; the other three margins are sent back unchanged.
    ErrorCode AccessMargin(ScriptID p, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IMarginPrefs> margins(target, IMarginPrefs::kIID);
        if (!margins)
            return kGenericFailure;
        VokRect m;
        margins->GetMargins(&m.left, &m.top, &m.right, &m.bottom);
        // This is a reference into the box, so the later assignment to it changes the very margins
        // that are sent. The local box is all it touches; the preset itself changes when the
        // command runs.
        VokReal& side = p == kMarginTop ? m.top
            : p == kMarginBottom        ? m.bottom
            : p == kMarginLeft          ? m.left
                                        : m.right;
        const ScriptInfo::RequestContext& context = request->GetContext();
        if (request->IsGetAccess()) {
            ScriptData value;
            value.SetUnit(side, context, target, UnitOf(p));
            Answer(request, target, p, value);
            return kNoError;
        }
        ErrorCode error = kNoError;
        const ScriptData value = RequestValue(request, p, error);
        VokReal amount = 0;
        if (error == kNoError)
            error = value.GetUnit(amount, context, target, UnitOf(p));
        if (error != kNoError)
            return error;
        if (!ClampInto(amount, 0.0, kMaxMargin))
            return kScriptBadValueError;
        InterfacePtr<IPageSetupPrefs> setup(target, IPageSetupPrefs::kIID);
        if (!setup)
            return kGenericFailure;
        const VokPageSize size = setup->GetPageSize();
        const bool vertical = IsVertical(p);
        // The margin on the facing side limits the new one. On a page 600 wide with a right margin
        // of 36, and taking the least inner space as 12, a left margin may be at most 600 - 36 -
        // 12 = 552, give or take the tolerance.
        const VokReal opposite = p == kMarginTop ? m.bottom
            : p == kMarginBottom                 ? m.top
            : p == kMarginLeft                   ? m.right
                                                 : m.left;
        if (opposite + amount + kMinSpaceInsideMargins
            > (vertical ? size.height : size.width) + kRealTolerance)
            return kScriptBadValueError;
        // No change, no step (the default preset would otherwise be stored for nothing).
        if (std::abs(side - amount) <= kRealTolerance)
            return kNoError;
        // The assignment waits until after the comparison above, which needs the old margin still
        // in place.
        side = amount;
        return RunAimed<IMarginPrefsCmdData>(
            kSetMarginPrefsCmdBoss, ::GetUIDRef(target), [&](IMarginPrefsCmdData& data, const UIDRef& aim) {
                data.Set(aim, m.left, m.top, m.right, m.bottom, -1);
            });
    }

    // A get and a set of either text frame code work on the one master text frame flag. A preset
    // without these preferences gives kScriptMissingObjectError, unlike the other accessors, which
    // return kGenericFailure when their interface is absent.
    ErrorCode AccessMasterTextFrame(ScriptID p, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IAutoTextFramePrefs> textFrame(target, IAutoTextFramePrefs::kIID);
        if (!textFrame)
            return kScriptMissingObjectError;
        if (request->IsGetAccess()) {
            ScriptData value;
            value.SetBoolean(textFrame->GetMasterTextFrame());
            Answer(request, target, p, value);
            return kNoError;
        }
        ErrorCode error = kNoError;
        const ScriptData value = RequestValue(request, p, error);
        bool16 flag = kFalse;
        if (error == kNoError)
            error = value.GetBoolean(flag);
        if (error != kNoError)
            return error;
        // Both flags are brought to kTrue or kFalse before they are compared, because a bool16 can
        // hold other nonzero values that also mean true. Compared directly, 2 and 1 would count as
        // a change.
        if ((flag ? kTrue : kFalse) == (textFrame->GetMasterTextFrame() ? kTrue : kFalse))
            return kNoError;
        return RunAimed<IAutoTextFramePrefsCmdData>(kSetAutoTextFramePrefsCmdBoss, ::GetUIDRef(target),
            [&](IAutoTextFramePrefsCmdData& data, const UIDRef& aim) { data.Set(aim, flag); });
    }
};

} // namespace

REGISTER_PERSIST_IMPLEMENTATION(DocStyleScript, kDocStyleScriptImpl);
REGISTER_IMPLEMENTATION(DocStyleScriptProvider, kDocStyleScriptProviderImpl);
