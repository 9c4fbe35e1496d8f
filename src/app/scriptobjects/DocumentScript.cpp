/*
 * Answers what scripts ask of the application's open documents. A request enters at HandleMethod,
 * which serves making and opening on the application first and sends the rest on only when the
 * target is a document with a database. For a new document, NewDocumentReader merges the session
 * preferences with the request's values; these go to CreateDocument, or adjust a preset's settings
 * while a command runs, and ReportRefusal turns a failure into an error on one name. OpenDocuments
 * is the shared list: making and opening without a preset hand it the database, and later calls
 * work with plain pointers to it. Results go back through Answer.
 */
#include "app/document/CreateDocument.h"
#include "app/resources/PresetClassIDs.h"
#include "app/resources/ScriptClassIDs.h"
#include "app/scriptobjects/OpenDocuments.h"
#include "app/scriptobjects/ScriptObjectIDs.h"
#include "app/scriptobjects/ScriptRequests.h"
#include "app/session/AppServices.h"
#include "app/views/FileDrawing.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/db/IDataBase.h"
#include "host/om/HostImplementations.h"
#include "host/prefs/Preferences.h"
#include "host/scripting/CScript.h"
#include "host/scripting/CScriptProvider.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/sections/IPageNumberingPrefs.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "host/services/IServiceLookup.h"
#include "host/session/ISession.h"
#include "host/styles/IDefaultPresetNameData.h"
#include "host/styles/IGenStlEdtListMgr.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IAutoTextFramePrefs.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/IPageSizes.h"
#include "module/interfaces/ids/PageSizeIDs.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>

namespace {

namespace Code = AppScriptCode;

/// A document as scripts see it; its parent is the application.
class DocumentScript final : public CScript {
public:
    using CScript::CScript;

    // The provider compares this type before it treats a target's database as a document's, so the
    // two must agree.
    ScriptID GetObjectTypeID() const override { return ScriptObjectType::kDocument; }
    // The top-level script is looked up at each call, so no pointer to the application is stored
    // here. Without the utilities or a top-level script the answer is nullptr. The local pointer
    // lets go of its own reference at the end, while the one taken by QueryInterface goes to the
    // caller.
    IVokUnknown* QueryParentObject(VokIID iid, const ScriptInfo::RequestContext& context) const override
    {
        InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
        InterfacePtr<IScript> app = utils ? utils->QueryTopLevelScript(context) : InterfacePtr<IScript>();
        return app ? app->QueryInterface(iid) : nullptr;
    }
};

using AppScript::Fail;
using AppScript::ReadPath;

// A document's script object sits on the root UID of its database. A null database gives an empty
// pointer, which callers hand on as it is.
InterfacePtr<IScript> DocumentObject(IDataBase* db)
{
    return db ? InterfacePtr<IScript>(db, db->GetRootUID()) : InterfacePtr<IScript>();
}

/// The preset page size of that name, in the lists of the locale now in force.
std::optional<VokPageSize> FindPageSize(const std::string& name)
{
    // Lists are searched in the order the service gives them and the first equal name wins, so a
    // size of the same name in a later list is not reached. The comparison is exact: a difference
    // in case or spacing is no match.
    for (const InterfacePtr<IPageSizes>& list : QueryServiceProviders<IPageSizes>(kPageSizeListsService)) {
        for (int32 i = 0, count = list->CountPageSizes(); i < count; ++i) {
            VokString entry;
            list->GetPageSizeName(i, entry);
            if (entry.GetText() == name) {
                VokPageSize size;
                list->GetPageSizeAt(size, i);
                return size;
            }
        }
    }
    return std::nullopt;
}

/// The options of a new document: the application's preferences, then what the request gives.
class NewDocumentReader {
public:
    // Each group of preferences is fetched on its own. One that is missing leaves its fields as
    // NewDocOptionValues sets them, and the other groups are still read.
    explicit NewDocumentReader(IScriptRequestData* request)
        : fRequest(request)
    {
        if (InterfacePtr<IPageSetupPrefs> setup = QuerySessionPreferences<IPageSetupPrefs>()) {
            fValues.pageSize = setup->GetPageSize();
            fValues.wideOrientation = setup->GetWideOrientation();
            fValues.pageCount = setup->GetPageCount();
            fValues.pagesPerSpread = setup->GetPagesPerSpread();
            fValues.startPageNumber = setup->GetStartPageNumber();
            fValues.binding = setup->GetBinding();
            fValues.intent = setup->GetIntent();
            fValues.bleed = setup->GetBleed();
            fValues.uniformBleed = setup->GetUniformBleed();
            fValues.slug = setup->GetSlug();
            fValues.uniformSlug = setup->GetUniformSlug();
        }
        if (InterfacePtr<IMarginPrefs> margins = QuerySessionPreferences<IMarginPrefs>())
            margins->GetMargins(
                &fValues.margins.left, &fValues.margins.top, &fValues.margins.right, &fValues.margins.bottom);
        if (InterfacePtr<IAutoTextFramePrefs> frame = QuerySessionPreferences<IAutoTextFramePrefs>())
            fValues.masterTextFrame = frame->GetMasterTextFrame();
        if (InterfacePtr<IColumnPrefs> columns = QuerySessionPreferences<IColumnPrefs>()) {
            fValues.columnCount = columns->GetColumnCount();
            fValues.columnGutter = columns->GetGutter();
            fValues.columnDirection = columns->GetDirection();
        }
    }

    /// kNoError, or the code of the first value that is wrong, reported.
    ErrorCode Read()
    {
        // The preset's name is checked first, so an unknown preset is reported ahead of any other
        // wrong value. The remaining names are then read into the preferences' values even when a
        // preset is given: AddFromPreset does not use that result, but a value of the wrong type
        // ends the request here, before a command exists.
        if (ErrorCode e = Preset(); e != kNoError)
            return e;
        return ReadNames(fValues);
    }

    /// The preset the request names, when it names one.
    const std::optional<VokString>& PresetName() const { return fPreset; }

    /// Gives v what the request's names other than the preset say; the code of the first
    /// value that is wrong, reported.
    ErrorCode ReadNames(NewDocOptionValues& v)
    {
        // The order matters, because later names refine earlier ones. A named size sets both
        // dimensions, a width or height then replaces its own side, and an orientation comes last.
        // A request with a named size and a width of 300 thus keeps the named height and takes 300
        // as the width.
        if (ErrorCode e = PageSize(v); e != kNoError)
            return e;
        if (ErrorCode e = Length(Code::kPageWidth, v.pageSize.width, ScriptData::kHorizontalUnit);
            e != kNoError)
            return e;
        if (ErrorCode e = Length(Code::kPageHeight, v.pageSize.height, ScriptData::kVerticalUnit);
            e != kNoError)
            return e;
        // A width or height given without an orientation is taken as it stands, as a
        // document's set-up takes it; a named size takes the orientation of the settings.
        if (Given(Code::kPageWidth) || Given(Code::kPageHeight))
            v.wideOrientation = v.pageSize.OutputIsWide() ? kTrue : kFalse;
        // An orientation that is given has the last word over the one just derived from the width
        // and height. Any value but landscape counts as not wide.
        if (ErrorCode e
            = Enum(Code::kOrientation, [&](ScriptID c) { v.wideOrientation = c == Code::kLandscape; });
            e != kNoError)
            return e;
        // Facing pages are stored as a number of pages per spread: true gives 2 and false gives 1,
        // whatever the preferences or the preset held.
        if (ErrorCode e = Flag(Code::kFacingPages, [&](bool16 f) { v.pagesPerSpread = f ? 2 : 1; });
            e != kNoError)
            return e;
        // Left to right becomes 0 and right to left 1; any other value of the enumeration becomes
        // -1.
        if (ErrorCode e = Enum(Code::kBinding,
                [&](ScriptID c) {
                    v.binding = c == Code::kLeftToRight ? 0 : c == Code::kRightToLeft ? 1 : -1;
                });
            e != kNoError)
            return e;
        // Only the type is checked here. A count outside the limits is refused when the document
        // is made, and ReportRefusal then names it.
        if (ErrorCode e = Whole(Code::kPageCount, v.pageCount); e != kNoError)
            return e;
        if (ErrorCode e = Whole(Code::kStartPageNumber, v.startPageNumber); e != kNoError)
            return e;
        // The test looks at v after the request's value has gone in, so it covers a number that
        // came from the settings as well. 0 is refused, and both 1 and the maximum pass.
        if (v.startPageNumber < 1 || v.startPageNumber > kMaxSectionStartNumber)
            return Fail(fRequest, kScriptBadValueError, Code::kStartPageNumber,
                "a start page number lies in 1 to " + std::to_string(kMaxSectionStartNumber));
        if (ErrorCode e = Enum(Code::kIntent,
                [&](ScriptID c) {
                    v.intent = c == Code::kIntentWeb ? 1 : c == Code::kIntentDigital ? 2 : 0;
                });
            e != kNoError)
            return e;
        // The codes go in as top, bottom, inside, outside. Edges pairs them with the sides by
        // position, so a changed order would put a value on the wrong side without any error.
        if (ErrorCode e = Edges(Code::kBleedUniform,
                {Code::kBleedTop, Code::kBleedBottom, Code::kBleedInside, Code::kBleedOutside}, v.bleed,
                v.uniformBleed);
            e != kNoError)
            return e;
        if (ErrorCode e = Edges(Code::kSlugUniform,
                {Code::kSlugTop, Code::kSlugBottom, Code::kSlugInside, Code::kSlugOutside}, v.slug,
                v.uniformSlug);
            e != kNoError)
            return e;
        // Each entry ties a code to the address of its field in v and to the direction it is
        // measured in. The loop leaves at the first value that cannot be read, by which time
        // earlier sides have been stored; the caller drops the values on an error.
        for (auto [code, side, unit] :
            {std::tuple{Code::kMarginTop, &v.margins.top, ScriptData::kVerticalUnit},
                std::tuple{Code::kMarginBottom, &v.margins.bottom, ScriptData::kVerticalUnit},
                std::tuple{Code::kMarginLeft, &v.margins.left, ScriptData::kHorizontalUnit},
                std::tuple{Code::kMarginRight, &v.margins.right, ScriptData::kHorizontalUnit}})
            if (ErrorCode e = Length(code, *side, unit); e != kNoError)
                return e;
        if (ErrorCode e = Whole(Code::kColumnCount, v.columnCount); e != kNoError)
            return e;
        if (ErrorCode e = Length(Code::kColumnGutter, v.columnGutter, ScriptData::kHorizontalUnit);
            e != kNoError)
            return e;
        if (ErrorCode e = Enum(Code::kColumnDirection,
                [&](ScriptID c) { v.columnDirection = c == Code::kVertical ? 1 : 0; });
            e != kNoError)
            return e;
        // One flag under two names; the later name wins when both are given.
        for (ScriptID code : {FourCC("MsTx"), FourCC("PrTx")})
            if (ErrorCode e = Flag(code, [&](bool16 f) { v.masterTextFrame = f; }); e != kNoError)
                return e;
        // This comes last, so a wrong value under a name that is taken is reported before a name
        // that is not.
        return NotTaken();
    }

    // The preferences overlaid with the request's names. A preset's own settings are not in here,
    // which is why AddFromPreset keeps a separate copy of what the command used.
    const NewDocOptionValues& Values() const { return fValues; }

    /// Whether the request gives the page's height (by a size, a height or an orientation)
    /// and neither the top nor the bottom margin: the page, not the margins, is then too low.
    bool GivesHeightNotVerticalMargins()
    {
        return (Given(Code::kPageHeight) || Given(Code::kPageSize) || Given(Code::kOrientation))
            && !Given(Code::kMarginTop) && !Given(Code::kMarginBottom);
    }

private:
    // Every call passes the same fValue as the place for the value, so a returned pointer is to be
    // used before the next call. Code that needs an earlier answer keeps a bool instead, as Edges
    // does with flagGiven. A null result means that the request lacks the name.
    const ScriptData* Given(ScriptID code) { return AppScript::Given(fRequest, code, fValue); }

    /// The names of the preference objects that a new document does not take from the
    /// request: they are set on the document once it is made.
    ErrorCode NotTaken()
    {
        // Passing over these names in silence would let a script believe that they had taken
        // effect. The first one found in this order is the one reported.
        for (ScriptID code : {FourCC("pnam"), FourCC("Shfl"), FourCC("PrSl"), FourCC("cclr"), FourCC("clok"),
                 FourCC("mclr"), FourCC("oprb"), FourCC("suol"), FourCC("cpos"), FourCC("hccl")})
            if (Given(code))
                return Fail(fRequest, kScriptInapplicablePropertyError, code,
                    "a new document does not take it: set it on the document once it is made");
        return kNoError;
    }
    // For values that cannot be read as the type wanted: the error goes on the name, with no
    // further text.
    ErrorCode Wrong(ScriptID code, ErrorCode error) { return Fail(fRequest, error, code, {}); }

    /// A preset named by the request gives every setting it holds, in place of the
    /// application's preferences; the command that makes documents from presets reads it.
    ErrorCode Preset()
    {
        const ScriptData* given = Given(Code::kPreset);
        if (!given)
            return kNoError;
        VokString name;
        if (given->GetString(name) != kNoError)
            return Wrong(Code::kPreset, kScriptBadParameterError);
        // The workspace of the current session holds the list of presets. An index below 0 means
        // that the name is not in it, and a missing list is reported in the same words.
        InterfacePtr<IGenStlEdtListMgr> list(GetExecutionContextSession()->GetWorkspaceRef());
        if (!list || list->GetStyleIndexByName(name) < 0)
            return Fail(fRequest, kScriptBadValueError, Code::kPreset,
                "no preset is called \"" + name.GetText() + "\"");
        // From here on PresetName is set, and that alone sends Add down the preset path.
        fPreset = name;
        return kNoError;
    }

    ErrorCode PageSize(NewDocOptionValues& v)
    {
        const ScriptData* given = Given(Code::kPageSize);
        if (!given)
            return kNoError;
        VokString name;
        if (given->GetString(name) != kNoError)
            return Wrong(Code::kPageSize, kScriptBadParameterError);
        // The custom size's name keeps the size, as a set of it on a document does.
        VokString custom = VokString::Key("Custom_2");
        // The key has to be translated before the comparison, since the script gives the name as
        // text and not as a key. On a match v.pageSize stays untouched and no list is searched, so
        // no error arises if the lists lack the name.
        custom.Translate();
        if (name.GetText() == custom.GetText())
            return kNoError;
        std::optional<VokPageSize> size = FindPageSize(name.GetText());
        if (!size)
            return Fail(fRequest, kScriptBadParameterError, Code::kPageSize,
                "no page size is called \"" + name.GetText() + "\"");
        // Only the size is replaced. v.wideOrientation keeps what the settings gave unless the
        // width, height or orientation read after this changes it.
        v.pageSize = *size;
        return kNoError;
    }
    // A name that is not given leaves out as it was, and so the preference or preset value stands.
    // The unit argument tells GetUnit whether the length runs across or down the page, so a new
    // caller must choose it to suit the side.
    ErrorCode Length(ScriptID code, VokReal& out, ScriptData::UnitType unit)
    {
        const ScriptData* given = Given(code);
        if (!given)
            return kNoError;
        const ScriptInfo::RequestContext& context = fRequest->GetContext();
        const ErrorCode e = given->GetUnit(out, context, nullptr, unit);
        return e == kNoError ? kNoError : Wrong(code, e);
    }
    ErrorCode Whole(ScriptID code, int32& out)
    {
        const ScriptData* given = Given(code);
        if (!given)
            return kNoError;
        const ErrorCode e = given->GetInt32(out);
        return e == kNoError ? kNoError : Wrong(code, e);
    }
    // The value goes through a callback because settings store a flag in different ways: facing
    // pages turn it into 2 or 1, while the text frame keeps it. The callback runs only when the
    // name is given and reads as a boolean, so it needs no check of its own.
    template <class Take> ErrorCode Flag(ScriptID code, Take take)
    {
        const ScriptData* given = Given(code);
        bool16 flag = kFalse;
        if (!given)
            return kNoError;
        if (ErrorCode e = given->GetBoolean(flag); e != kNoError)
            return Wrong(code, e);
        take(flag);
        return kNoError;
    }
    // Works as Flag does, for enumerations. The callback gets whatever code was read, so each
    // caller's mapping needs a result for codes it does not list, such as portrait for anything
    // but landscape.
    template <class Take> ErrorCode Enum(ScriptID code, Take take)
    {
        const ScriptData* given = Given(code);
        ScriptID value;
        if (!given)
            return kNoError;
        if (ErrorCode e = given->GetEnumeration(value); e != kNoError)
            return Wrong(code, e);
        take(value);
        return kNoError;
    }
    /// Bleed or slug: top, bottom, inside and outside; inside is the rectangle's left. Sides
    /// given without the uniform flag are taken as given: the flag is then off.
    ErrorCode Edges(
        ScriptID uniformCode, std::initializer_list<ScriptID> codes, VokRect& edges, bool16& uniform)
    {
        // Kept as a bool now, because the calls below reuse the shared value.
        const bool flagGiven = Given(uniformCode) != nullptr;
        if (ErrorCode e = Flag(uniformCode, [&](bool16 f) { uniform = f; }); e != kNoError)
            return e;
        const ScriptID* c = codes.begin();
        // Same order as the codes: top, bottom, left, right. The first two are measured vertically
        // and the others horizontally, which is what the test i < 2 relies on. The list of codes
        // must hold at least four, as c[0] to c[3] are read.
        VokReal* sides[] = {&edges.top, &edges.bottom, &edges.left, &edges.right};
        bool sideGiven = false;
        for (int i = 0; i < 4; ++i) {
            sideGiven = sideGiven || Given(c[i]) != nullptr;
            if (ErrorCode e
                = Length(c[i], *sides[i], i < 2 ? ScriptData::kVerticalUnit : ScriptData::kHorizontalUnit);
                e != kNoError)
                return e;
        }
        // With a uniform flag of true in the preferences and a request giving only a top of 3, the
        // flag turns off here: the top becomes 3 and the other sides keep their values. Had the
        // request also given the flag as true, all four sides would become 3.
        if (sideGiven && !flagGiven)
            uniform = kFalse;
        // A uniform box takes the top given, else the first other side given, on every side.
        if (uniform && sideGiven) {
            // Starts with the top and looks further only when the top was not given. With the flag
            // true, a bottom of 5 and an inside of 7, the search stops at the bottom and all four
            // sides become 5. When no side is given this block is skipped, and the edges stay as
            // the settings had them.
            VokReal all = *sides[0];
            if (!Given(c[0]))
                for (int i = 1; i < 4; ++i)
                    if (Given(c[i])) {
                        all = *sides[i];
                        break;
                    }
            edges = VokRect{all, all, all, all};
        }
        return kNoError;
    }

    // Not owned: the request must outlive the reader, which goes back to it at every lookup.
    IScriptRequestData* fRequest;
    // Scratch space shared by all lookups; it holds no state that outlasts one of them.
    ScriptData fValue;
    NewDocOptionValues fValues;
    // Empty when the request names no preset. It is set only once the name has been found in the
    // list.
    std::optional<VokString> fPreset;
};

/// Reports why the create-document command refused the options, blaming the name of the
/// setting as a document blames the same value set on it.
ErrorCode ReportRefusal(IScriptRequestData* request, const NewDocOptionValues& v, bool heightGiven)
{
    // CreateDocument tells no more than that it made nothing, so the reason is worked out again
    // here from the same values. v must therefore be the options that were really used, not the
    // preferences when a preset was applied.
    std::optional<NewDocSetting> refused = RefusedNewDocSetting(v);
    // Margins of 0 or more that leave the page no height blame the height when only it was given,
    // as a document blames a page height set below its margins.
    const auto length = [](VokReal side) { return std::isfinite(side) && side >= 0; };
    // Say a script gives a height of 60 while margins of 36 at the top and 36 at the bottom come
    // from the settings. Together they need 72, and if the refusal names a margin, the script
    // would be told of a value it never gave; the height is named instead. A negative or
    // non-finite margin is wrong by itself and keeps the blame.
    if (heightGiven && (refused == NewDocSetting::kMarginTop || refused == NewDocSetting::kMarginBottom)
        && length(v.margins.top) && length(v.margins.bottom))
        refused = NewDocSetting::kPageHeight;
    // No single setting is at fault by the check, yet no document was made, so the error goes on
    // the method itself.
    if (!refused)
        return Fail(request, kScriptBadValueError, ScriptMethod::kCreate,
            "the page set-up, margins or columns are outside their limits");
    InterfacePtr<IScriptErrorReportUtils> report = QueryUtils<IScriptErrorReportUtils>();
    // Reports the rejected value along with its name. The type of the argument picks the branch at
    // compile time: counts and page numbers go in as integers, the gutter as a real. Without the
    // report utilities the plain error is given.
    const auto number = [&](ScriptID code, auto value) {
        ScriptData rejected;
        if constexpr (std::is_integral_v<decltype(value)>)
            rejected.SetInt32(value);
        else
            rejected.SetVokReal(value);
        return report ? report->ReportBadValue(request, code, rejected)
                      : Fail(request, kScriptBadValueError, code);
    };
    // Names the first side that fails, in the order top, bottom, inside, outside. Bleed and slug
    // pass through the same test, so one limit holds for both. If each side passes, the error
    // falls on the first code, the top.
    const auto side = [&](const VokRect& r, std::array<ScriptID, 4> codes) {
        // top, bottom, inside (left), outside (right)
        const VokReal sides[] = {r.top, r.bottom, r.left, r.right};
        for (int i = 0; i < 4; ++i)
            if (!IsBleedSide(sides[i]))
                return Fail(request, kScriptBadValueError, codes[i], BleedSideRefusal(sides[i]));
        return Fail(request, kScriptBadValueError, codes[0]);
    };
    // Taken after the blame may have moved to the page height. It only picks the text for a
    // margin: top and bottom have the further rule about the height they leave.
    const bool vertical = *refused == NewDocSetting::kMarginTop || *refused == NewDocSetting::kMarginBottom;
    switch (*refused) {
    case NewDocSetting::kPageWidth:
        return Fail(request, kScriptBadValueError, Code::kPageWidth,
            "at least the left and right margins and the smallest page wide, at most the largest page");
    case NewDocSetting::kPageHeight:
        return Fail(request, kScriptBadValueError, Code::kPageHeight,
            "at least the top and bottom margins and the smallest page high, at most the largest page");
    case NewDocSetting::kPageCount:
        return number(Code::kPageCount, v.pageCount);
    case NewDocSetting::kStartPageNumber:
        return number(Code::kStartPageNumber, v.startPageNumber);
    case NewDocSetting::kPagesPerSpread:
        return Fail(request, kScriptBadValueError, Code::kFacingPages);
    case NewDocSetting::kIntent:
        return Fail(request, kScriptBadValueError, Code::kIntent);
    case NewDocSetting::kPixelScale:
        return Fail(request, kScriptBadValueError, ScriptMethod::kCreate, "the pixel scale is not above 0");
    case NewDocSetting::kMarginTop:
    case NewDocSetting::kMarginBottom:
    case NewDocSetting::kMarginLeft:
    case NewDocSetting::kMarginRight: {
        const ScriptID code = *refused == NewDocSetting::kMarginTop ? Code::kMarginTop
            : *refused == NewDocSetting::kMarginBottom              ? Code::kMarginBottom
            : *refused == NewDocSetting::kMarginLeft                ? Code::kMarginLeft
                                                                    : Code::kMarginRight;
        return Fail(request, kScriptBadValueError, code,
            vertical ? "a margin of 0 or more; top and bottom leave at least 1 pt of the page's height"
                     : "a margin of 0 or more");
    }
    case NewDocSetting::kColumnCount:
        return number(Code::kColumnCount, v.columnCount);
    case NewDocSetting::kColumnGutter:
        return number(Code::kColumnGutter, v.columnGutter);
    case NewDocSetting::kColumnDirection:
        return Fail(request, kScriptBadValueError, Code::kColumnDirection);
    case NewDocSetting::kBleed:
        return side(v.bleed, {Code::kBleedTop, Code::kBleedBottom, Code::kBleedInside, Code::kBleedOutside});
    case NewDocSetting::kSlug:
        return side(v.slug, {Code::kSlugTop, Code::kSlugBottom, Code::kSlugInside, Code::kSlugOutside});
    }
    // Each case above returns, so this is reached only by a setting that has no case, and the
    // script still gets an error.
    return Fail(request, kScriptBadValueError, ScriptMethod::kCreate);
}

/// The application's documents: making, opening, saving, closing and drawing them, and the
/// page ranges of their pages.
class DocumentScriptProvider final : public RepresentScriptProvider {
public:
    using RepresentScriptProvider::RepresentScriptProvider;

    // Documents are found only directly under the application; under any other parent, or none,
    // the count is 0.
    int32 GetNumObjects(const IScriptRequestData*, IScript* parent) override
    {
        return parent && parent->GetObjectTypeID() == ScriptObjectType::kApplication ? OpenDocuments::Count()
                                                                                     : 0;
    }

    // Takes the object from the same list that GetNumObjects counts, so the two must keep the same
    // rule about the parent. A wrong parent is an error here, where the count merely gives 0.
    ErrorCode AppendNthObject(const IScriptRequestData*, IScript* parent, int32 n, ScriptList& out) override
    {
        if (!parent || parent->GetObjectTypeID() != ScriptObjectType::kApplication)
            return kScriptMissingObjectError;
        out.push_back(DocumentObject(OpenDocuments::At(n)));
        return kNoError;
    }

    ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target) override
    {
        // Making and opening are handled before the database is asked for, since their target is
        // the application and not a document. Moved below the check, they would fall through to
        // the base class.
        if (method == ScriptMethod::kCreate)
            return Add(request, target);
        if (method == Code::kOpen)
            return Open(request, target);
        IDataBase* db = target->GetDataBase(request->GetContext());
        if (!db || target->GetObjectTypeID() != ScriptObjectType::kDocument)
            return RepresentScriptProvider::HandleMethod(method, request, target);
        if (method == Code::kSave)
            return Save(request, method, db);
        // The database is not used again on this path once Close has been called. A false result
        // is reported as a target that is gone.
        if (method == Code::kClose)
            return OpenDocuments::Close(db) ? kNoError : Fail(request, kScriptTargetDeletedError, method, {});
        if (method == Code::kDraw)
            return Draw(request, method, db);
        if (method == Code::kPagesIn)
            return PagesIn(request, target, method, db);
        if (method == Code::kPageRange)
            return PageRange(request, target, method, db);
        return RepresentScriptProvider::HandleMethod(method, request, target);
    }

private:
    // The result is filed under both the target and the method, so each caller passes the pair it
    // was called with.
    static void Answer(IScriptRequestData* request, IScript* target, ScriptID method, const ScriptData& value)
    {
        request->AddReturnValue(target, method, value);
    }

    ErrorCode Add(IScriptRequestData* request, IScript* app)
    {
        NewDocumentReader reader(request);
        if (ErrorCode e = reader.Read(); e != kNoError)
            return e;
        if (reader.PresetName())
            return AddFromPreset(request, app, reader);
        // Success is judged by the pointer alone. The global error code is cleared either way, so
        // that a code set while making the document does not spoil a later command; the reason for
        // a failure comes from ReportRefusal.
        std::unique_ptr<IDataBase> db = CreateDocument(reader.Values());
        ErrorUtils::VokClearGlobalErrorCode();
        if (!db)
            return ReportRefusal(request, reader.Values(), reader.GivesHeightNotVerticalMargins());
        ScriptData value;
        // Add takes over the database, and db is empty after the move. The object must be built
        // from the pointer that Add returns.
        value.SetObject(DocumentObject(OpenDocuments::Add(std::move(db))));
        Answer(request, app, ScriptMethod::kCreate, value);
        return kNoError;
    }

    /// The document the preset command makes, with the request's other names in place of
    /// the preset's settings; the command keeps it open.
    ErrorCode AddFromPreset(IScriptRequestData* request, IScript* app, NewDocumentReader& reader)
    {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDocNewDocUsingStyleCmdBoss));
        auto* name = CmdUtils::DataOf<IDefaultPresetNameData>(cmd.get());
        if (!cmd || !name)
            return Fail(request, kCommandNotCreatedError, ScriptMethod::kCreate,
                "this program cannot make documents from presets");
        // The command finds its preset by this name, so it has to be set before the command is
        // processed.
        name->Set(*reader.PresetName());
        ErrorCode error = kNoError;
        // Receives a copy of the options with the request's names applied to the preset's
        // settings. A refusal has to be explained from these, as reader.Values() starts from the
        // preferences and may be perfectly valid.
        NewDocOptionValues made;
        {
            // The adjustment lives only in this block, so it covers this one command and not
            // documents made later. Its callback holds reader and made by reference, and both
            // outlive the block. The names are applied over the preset's values here, so a given
            // page count replaces the preset's and the settings not named keep the preset's.
            NewDocOptionsAdjustment overrides([&](NewDocOptionValues& v) {
                reader.ReadNames(v);
                made = v;
            });
            error = CmdUtils::ProcessCommand(cmd.get());
        }
        // A command can return no error and still have set the global code, so both are looked at.
        // The global code is cleared only after it has been copied.
        if (error == kNoError)
            error = ErrorUtils::VokGetGlobalErrorCode();
        ErrorUtils::VokClearGlobalErrorCode();
        const UIDList& document = cmd->GetItemList();
        // An empty item list counts as a failure even without an error code, because there is then
        // no database to answer with.
        if (error != kNoError || document.IsEmpty())
            return ReportRefusal(request, made, reader.GivesHeightNotVerticalMargins());
        ScriptData value;
        // The document is not added to OpenDocuments here, unlike in Add: the command already
        // keeps it open, and this code has no ownership to hand over.
        value.SetObject(DocumentObject(document.GetDataBase()));
        Answer(request, app, ScriptMethod::kCreate, value);
        return kNoError;
    }

    ErrorCode Open(IScriptRequestData* request, IScript* app)
    {
        std::string path;
        if (ErrorCode e = ReadPath(request, Code::kOpen, path); e != kNoError)
            return e;
        // The service is supplied by the program and may be absent. A program without it reports
        // that, where otherwise a null pointer would be used.
        const IDocumentFiles* files = AppServices::DocumentFiles();
        if (!files)
            return Fail(request, kGenericFailure, Code::kOpen, "this program cannot open document files");
        DocumentFileResult result;
        std::unique_ptr<IDataBase> db = OpenDocument(*files, path, result);
        if (!db)
            return Fail(request, kGenericFailure, Code::kOpen, result.error);
        // The database joins the list only once it has opened, so a failed open leaves the list as
        // it was. The path is recorded afterwards, since it is filed under the pointer that Add
        // returns.
        IDataBase* opened = OpenDocuments::Add(std::move(db));
        OpenDocuments::SetPath(opened, path);
        ScriptData value;
        value.SetObject(DocumentObject(opened));
        Answer(request, app, Code::kOpen, value);
        return kNoError;
    }

    ErrorCode Save(IScriptRequestData* request, ScriptID method, IDataBase* db)
    {
        std::string path;
        if (ErrorCode e = ReadPath(request, method, path); e != kNoError)
            return e;
        const IDocumentFiles* files = AppServices::DocumentFiles();
        if (!files)
            return Fail(request, kGenericFailure, method, "this program cannot write document files");
        if (DocumentFileResult result = files->Save(*db, path); !result)
            return Fail(request, kGenericFailure, method, result.error);
        // Both steps wait for the file to be written. After a failed save the document still
        // counts as modified and keeps its earlier path, so the script can try again.
        db->SetModified(false);
        OpenDocuments::SetPath(db, path);
        return kNoError;
    }

    ErrorCode Draw(IScriptRequestData* request, ScriptID method, IDataBase* db)
    {
        std::string path;
        if (ErrorCode e = ReadPath(request, method, path); e != kNoError)
            return e;
        const IFileDrawing* drawing = AppServices::FileDrawing();
        if (!drawing)
            return Fail(request, kGenericFailure, method, "this program cannot draw files");
        // The drawing service answers with the text of the error, and an empty text means success.
        // Neither the modified state nor the recorded path changes here, so drawing does not count
        // as saving.
        if (std::string error = drawing->DrawDocument(db, path); !error.empty())
            return Fail(request, kGenericFailure, method, error);
        return kNoError;
    }

    /// The pages that a range such as "1-3,6" names, in the order it names them.
    ErrorCode PagesIn(IScriptRequestData* request, IScript* target, ScriptID method, IDataBase* db)
    {
        // The range is the value given without a name. A missing value and one that is not text
        // get the same message.
        ScriptData value;
        VokString text;
        if (request->GetRequestValue(ScriptMethod::kDirectParameter, value) != kNoError
            || value.GetString(text) != kNoError)
            return Fail(
                request, kScriptBadParameterError, method, "give the range as a string such as \"1-3,6\"");
        InterfacePtr<IPageList> pages(db, db->GetRootUID());
        if (!pages)
            return kScriptMissingObjectError;
        UIDList found(db);
        // Ambiguous names and empty names get their own advice; any other status but success is
        // reported as naming no pages. The text of the range is quoted in each message.
        if (const int32 status = pages->ParsePageRange(text, &found, kPageNameStyleDefault);
            status != kPageRangeOK) {
            const std::string quoted = "\"" + text.GetText() + "\"";
            if (status == kPageRangeAmbiguous)
                return Fail(request, kScriptBadValueError, method,
                    quoted
                        + " holds a name that several pages share (write such a page as its section's "
                          "prefix, a colon and its name, or as \"+\" and its position)");
            if (status == kPageRangeSyntaxError)
                return Fail(
                    request, kScriptBadValueError, method, quoted + " has an empty name before a comma");
            return Fail(request, kScriptBadValueError, method, quoted + " names no pages of the document");
        }
        ScriptData::List list;
        // Follows the order of found, so a script that gives "6,1-3" can rely on the order the
        // parser stored.
        for (int32 i = 0; i < found.Length(); ++i) {
            list.emplace_back();
            list.back().SetObject(InterfacePtr<IScript>(db, found[i]));
        }
        ScriptData answer;
        answer.SetList(std::move(list));
        Answer(request, target, method, answer);
        return kNoError;
    }

    /// The text of a list of pages, such as "1-3,6", that pages_in reads back as those pages.
    ErrorCode PageRange(IScriptRequestData* request, IScript* target, ScriptID method, IDataBase* db)
    {
        ScriptData value;
        ScriptData::List given;
        if (request->GetRequestValue(ScriptMethod::kDirectParameter, value) != kNoError
            || value.GetList(given) != kNoError)
            return Fail(request, kScriptBadParameterError, method, "give a list of pages");
        InterfacePtr<IPageList> pages(db, db->GetRootUID());
        if (!pages)
            return kScriptMissingObjectError;
        UIDList list(db);
        // One unsuitable item refuses the whole list, and nothing is formatted. The database is
        // compared because only the UID is kept below: a page with UID 200 in another document
        // would otherwise stand for whatever has UID 200 in this one. An index below 0 means that
        // the page is not in the document's page list.
        for (const ScriptData& item : given) {
            InterfacePtr<IScript> page;
            if (item.GetObject(page) != kNoError || !page
                || page->GetObjectTypeID() != ScriptObjectType::kPage || ::GetDataBase(page.get()) != db
                || pages->FindPageIndex(::GetUID(page.get())) < 0)
                return Fail(request, kScriptBadParameterError, method, "give pages of this document");
            list.Append(::GetUID(page.get()));
        }
        // The names pages_in reads: positions where the application numbers pages absolutely,
        // else the section names in their styles with the prefixes the sections ask for.
        InterfacePtr<IPageNumberingPrefs> numbering = QuerySessionPreferences<IPageNumberingPrefs>();
        // Without the preferences the section names are used. The flag sets three arguments below
        // together: the two switches are always opposites, and the form must match them.
        const bool absolute = numbering && numbering->GetAbsoluteNumbering();
        VokString text;
        pages->FormatPageRange(list, text, absolute ? kFalse : kTrue, absolute ? kTrue : kFalse,
            int32(absolute ? PageNameForm::kAbsolute : PageNameForm::kSection), kTrue, kTrue);
        ScriptData answer;
        answer.SetString(text);
        Answer(request, target, method, answer);
        return kNoError;
    }
};

} // namespace

// The document object is reached through a root UID in a database, while the provider keeps no
// data of its own, and the two are registered by different macros.
HOST_PERSIST_IMPLEMENTATION(DocumentScript, kDocumentScriptImpl);
HOST_IMPLEMENTATION(DocumentScriptProvider, kDocumentScriptProviderImpl);
