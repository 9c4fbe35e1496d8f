/*
 * Answers scripts that read or set a property of a page, given the property's code, the request
 * and the page's script object. AccessProperty finds a handler in the kHandlers table and calls
 * it; the handler tells a get from a set through the request, takes the interfaces it needs from
 * the page, its owner, its document or the host's utilities, and answers or applies the change.
 * Enumerated properties share AccessEnumerated, where a code's position in its array is the number
 * exchanged with the model. The functions here keep no state between calls.
 */
#include "host/cmd/CmdUtils.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/IBoundsCmdData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/IPageItemListUtils.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/IPageTransformUtils.h"
#include "host/layout/ILayoutAssignmentUtils.h"
#include "host/om/Boss.h"
#include "host/scripting/IScriptCoordinateUtils.h"
#include "host/scripting/IScriptManager.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/sections/IPageNumberingPrefs.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "host/session/ISession.h"
#include "host/swatches/ISwatchUtils.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/ILayoutSnapshotData.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpreadFacade.h"
#include "module/interfaces/cmddata/IEnableSnapshotBlendingCmdData.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/interfaces/ids/ScriptIDs.h"
#include "module/scripting/PageScriptAccess.h"
#include "module/scripting/ScriptRequestSupport.h"

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace {

using ScriptSupport::AccessTransform;
using ScriptSupport::Answer;
using ScriptSupport::AnswerReals;
using ScriptSupport::InSequence;
using ScriptSupport::QueryOwner;
using ScriptSupport::ReadReals;
using ScriptSupport::ReportBadValue;
using ScriptSupport::ReportParameter;
using ScriptSupport::ReportReadOnly;
using ScriptSupport::RequestValue;

namespace Code = PageScriptCode;

/// UID 1 is the colour label that follows the master.
constexpr UID kMasterColorLabelUID{1};

// The position is the policy number that GetLayoutPolicy returns and SetLayoutPolicy takes, so
// entries may not be reordered or dropped: a policy of 2 reads as 'LPOB', and a script that sends
// 'LPSc' sets 3.
constexpr std::array<ScriptID, 6> kLayoutPolicyCodes{
    FourCC("OFF "), FourCC("LPRc"), FourCC("LPOB"), FourCC("LPSc"), FourCC("LPGB"), FourCC("LPUM")};
// Positions are blending modes: mode 1 reads as 'SnNe', and 'SnFu' sets mode 3.
constexpr std::array<ScriptID, 4> kBlendingCodes{
    FourCC("SnIg"), FourCC("SnNe"), FourCC("SnLi"), FourCC("SnFu")};
// Indexed by the result of GetPageSide: 0 answers 'lfth', 2 answers 'rgth', and a result outside 0
// to 2 makes the read fail in AnswerCode.
constexpr std::array<ScriptID, 3> kPageSideCodes{FourCC("lfth"), FourCC("usex"), FourCC("rgth")};
// By NumberingStyle.
constexpr std::array<ScriptID, kNumberingStyleCount> kNumberingStyleCodes{FourCC("Marb"), FourCC("MRmu"),
    FourCC("MRml"), FourCC("MLru"), FourCC("MLrl"), FourCC("MKji"), FourCC("MDlz"), FourCC("MTlz")};

// Maps a code back to its position, the inverse of the lookup in AnswerCode; with kBlendingCodes,
// 'SnLi' gives 2. A code that is not in the table gives -1, which has to be tested before the
// result is used as a value.
template <std::size_t N> int32 IndexOfCode(const std::array<ScriptID, N>& codes, ScriptID code)
{
    for (std::size_t i = 0; i < N; ++i)
        if (codes[i] == code)
            return int32(i);
    return -1;
}

// Wraps the page in a one-item list, because the facade, command and resize calls below take lists
// even when one page is meant.
UIDList PageList(IScript* target)
{
    return UIDList(GetUIDRef(target));
}

ErrorCode ReadDocumentOffset(ScriptID property, IScriptRequestData* request, IScript* target)
{
    if (!request->IsGetAccess())
        return ReportReadOnly(request, property);
    InterfacePtr<IPageList> pages(QueryOwner(target, request));
    if (!pages)
        return kGenericFailure;
    const int32 i = pages->FindPageIndex(::GetUID(target));
    InterfacePtr<IScriptManager> manager = request->GetContext().QueryScriptManager();
    // Scripts of version kTov3ScriptVersion or later count from the manager's index base, or from
    // 0 without a manager; older ones count from 1. A page at index 4 is therefore 5 to an old
    // script and 4 to a newer one whose base is 0.
    const int32 base = request->GetContext().GetVersion() >= ScriptInfo::kTov3ScriptVersion
        ? (manager ? manager->GetIndexBase() : 0)
        : 1;
    ScriptData value;
    value.SetInt32(i + base);
    Answer(request, target, property, value);
    return kNoError;
}

/// A page's name cannot be set: the sections name it, and a set is passed over.
ErrorCode ReadPageName(ScriptID property, IScriptRequestData* request, IScript* target)
{
    if (!request->IsGetAccess())
        return kNoError;
    InterfacePtr<IScript> owner = QueryOwner(target, request);
    InterfacePtr<IPageList> pages(owner);
    if (!pages)
        return kGenericFailure;
    const UID page = ::GetUID(target);
    const FormatID version = request->GetContext().GetVersion();
    VokString name;
    // For these old scripts the workspace's numbering preference, not the page's section, selects
    // the flags for FormatPageName. A missing session or preference falls to the second form.
    if (version < ScriptInfo::kTov2ScriptVersion) {
        const ISession* session = GetExecutionContextSession();
        InterfacePtr<IPageNumberingPrefs> numbering(
            session ? session->GetWorkspaceRef() : UIDRef(), IPageNumberingPrefs::kIID);
        if (numbering && numbering->GetAbsoluteNumbering())
            pages->FormatPageName(page, name, kFalse, kTrue, 2, kTrue);
        else
            pages->FormatPageName(page, name, kTrue, kFalse, 1, kTrue);
    } else {
        bool16 prefix = kFalse;
        // This is a fallback, since a section found below overwrites it. Between
        // kTov2ScriptVersion and kTov4ScriptVersion it is true when the name is read alone and
        // false in a multi-property read; from kTov4ScriptVersion on it is false. A page without a
        // section still gets a name this way.
        if (version < ScriptInfo::kTov4ScriptVersion)
            prefix = request->GetContext().IsMultiPropertyAccess() ? kFalse : kTrue;
        InterfacePtr<ISectionCollection> sections(owner);
        const int32 index = pages->GetSectionIndexOfPage(page, kFalse);
        if (sections && index >= 0 && index < sections->CountSections())
            if (InterfacePtr<ISectionInfo> section{sections->QuerySectionAt(index)})
                prefix = section->GetSectionFlag();
        pages->FormatPageName(page, name, prefix, kFalse, 1, kTrue);
    }
    ScriptData value;
    value.SetString(name);
    Answer(request, target, property, value);
    return kNoError;
}

/// In units, top, left, bottom, right, from the spread's origin as scripts see it.
ErrorCode ReadPageBounds(ScriptID property, IScriptRequestData* request, IScript* target)
{
    InterfacePtr<IGeometry> geometry(target);
    InterfacePtr<IHierarchy> node(target);
    InterfacePtr<IItemBoundsUtils> utils = QueryUtils<IItemBoundsUtils>();
    if (!geometry || !request->IsGetAccess() || !node || !utils)
        return kGenericFailure;
    // Measures with kStroke, where AccessGeometricBounds uses kPath, so the two properties can
    // give different rectangles for one page.
    const VokRect r = utils->GetItemBounds(
        GetUIDRef(target), Transform::SpreadCoordinates(), Geometry::BoundsKind::kStroke);
    IDataBase* db = target->GetDataBase(request->GetContext());
    const UID spreadUID = node->GetOwningSpreadUID();
    InterfacePtr<IScript> spread
        = db && spreadUID != kInvalidUID ? InterfacePtr<IScript>(db, spreadUID) : InterfacePtr<IScript>();
    if (!spread)
        return kGenericFailure;
    VokPoint origin;
    // The spread's origin is fetched when the property is read alone; in a multi-property read
    // origin keeps the value it was constructed with.
    if (!request->GetContext().IsMultiPropertyAccess()) {
        InterfacePtr<IScriptCoordinateUtils> coordinates = QueryUtils<IScriptCoordinateUtils>();
        if (!coordinates)
            return kGenericFailure;
        if (ErrorCode error = coordinates->GetSpreadOrigin(spread.get(), request, origin); error != kNoError)
            return error;
    }
    // The order here is the order of the answer, and each side carries the unit type of its own
    // axis, since the two axes can have different units. With an origin of x 10, y 20, a top of 50
    // becomes 30 and a left of 40 becomes 30 before SetUnit takes them.
    const std::array<std::pair<VokReal, ScriptData::UnitType>, 4> sides{{
        {r.top - origin.y, ScriptData::kVerticalUnit},
        {r.left - origin.x, ScriptData::kHorizontalUnit},
        {r.bottom - origin.y, ScriptData::kVerticalUnit},
        {r.right - origin.x, ScriptData::kHorizontalUnit},
    }};
    ScriptData::List list(4);
    for (std::size_t i = 0; i < sides.size(); ++i)
        list[i].SetUnit(sides[i].first, request->GetContext(), target, sides[i].second);
    ScriptData value;
    value.SetList(std::move(list));
    Answer(request, target, property, value);
    return kNoError;
}

/// Plain points in spread coordinates, top, left, bottom, right. A set gives the page the
/// rectangle's size, within the page-size limits, about its spread's origin as a change of the
/// document's page size does: the spread places its pages, so the rectangle's place is not
/// taken, and the page's items are laid out for the new size only by the page's layout policy.
ErrorCode AccessGeometricBounds(ScriptID property, IScriptRequestData* request, IScript* target)
{
    InterfacePtr<IGeometry> geometry(target);
    InterfacePtr<IItemBoundsUtils> utils = QueryUtils<IItemBoundsUtils>();
    if (!geometry || !utils)
        return kGenericFailure;
    if (request->IsGetAccess()) {
        const VokRect r = utils->GetItemBounds(
            GetUIDRef(target), Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
        AnswerReals(request, target, property, std::array<VokReal, 4>{r.top, r.left, r.bottom, r.right});
        return kNoError;
    }
    if (!request->IsSetAccess())
        return kGenericFailure;
    ErrorCode error = kNoError;
    const ScriptData value = RequestValue(request, property, error);
    std::array<VokReal, 4> e{};
    if (error == kNoError)
        error = ReadReals(request, property, value, e, kScriptBadParameterError);
    if (error != kNoError)
        return error;
    // Reorders the script's top, left, bottom, right into the rectangle's left, top, right,
    // bottom. A value of {0, 0, 792, 612} gives a right of 612 and a bottom of 792, so the width
    // is 612 and the height 792.
    const VokRect rect{e[1], e[0], e[3], e[2]};
    InterfacePtr<IPageStructureUtils> limits = QueryUtils<IPageStructureUtils>();
    const VokReal width = rect.right - rect.left, height = rect.bottom - rect.top;
    // The limits are tested before anything changes, and a size equal to a limit is accepted.
    // Without the limits utility the value is refused as bad rather than applied unchecked.
    if (!limits || width < limits->GetMinPageWidth() || width > limits->GetMaxPageWidth()
        || height < limits->GetMinPageHeight() || height > limits->GetMaxPageHeight())
        return ReportBadValue(request, property, value);
    const VokRect now = utils->GetItemBounds(
        GetUIDRef(target), Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
    // Only sizes are compared, so a rectangle of the present size at another place succeeds
    // without a resize.
    if (!RealEqual(now.Width(), width) || !RealEqual(now.Height(), height)) {
        Transform::TransformOrigin origin;
        origin.kind = Transform::TransformOrigin::kPointInSpace;
        origin.space = Transform::SpreadCoordinates();
        origin.point = {0, 0};
        // The record asks for absolute width and height, not a factor, in the same spread
        // coordinates that the page was measured in above; the two must match for the comparison
        // with the present size to hold.
        ItemResizeRecord record;
        record.kind = ItemResizeRecord::kSetSize;
        record.width = width;
        record.height = height;
        record.space = Transform::SpreadCoordinates();
        return utils->ResizeItems(
            PageList(target), Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath, origin, record);
    }
    return kNoError;
}

/// 72 divided by the scale of the page's spread; a set scales the spread so that it reads
/// back the value given.
ErrorCode AccessResolution(ScriptID property, IScriptRequestData* request, IScript* target)
{
    InterfacePtr<IPageItemListUtils> lists = QueryUtils<IPageItemListUtils>();
    InterfacePtr<IPageTransformUtils> transforms = QueryUtils<IPageTransformUtils>();
    if (!lists || !transforms)
        return kGenericFailure;
    // Exchanges the page for its spread, because this property reads and changes the spread's
    // scale: pages that share a spread share one resolution, and setting it on one of them changes
    // it for the others.
    const UIDList targets = lists->FilterTargets(PageList(target), IPageItemListUtils::kSpreadsWithAnyPage);
    std::vector<std::pair<VokReal, VokReal>> scales;
    transforms->GetItemScales(targets, scales, Transform::PasteboardCoordinates());
    // The scale is a divisor in the get and in the set's factor, so zero and negative scales are
    // refused here. Written as !(x > 0), the test also catches NaN, which x <= 0 would let
    // through.
    if (scales.empty() || !(scales.front().first > 0))
        return kGenericFailure;
    const VokReal current = scales.front().first;
    if (request->IsGetAccess()) {
        ScriptData value;
        value.SetVokReal(72.0 / current);
        Answer(request, target, property, value);
        return kNoError;
    }
    if (!request->IsSetAccess())
        return kGenericFailure;
    ErrorCode error = kNoError;
    const ScriptData value = RequestValue(request, property, error);
    VokReal wanted = 0;
    if (error == kNoError)
        error = value.GetVokReal(wanted);
    // A bad value is reported together with the value itself, other errors by their code.
    if (error != kNoError)
        return error == kScriptBadValueError ? ReportBadValue(request, property, value)
                                             : ReportParameter(request, property, error);
    if (!(wanted > 0))
        return ReportBadValue(request, property, value);
    // The factor is relative to the present scale. At a scale of 0.5 the property reads 144;
    // setting 72 gives 72 / 72 / 0.5 = 2, which brings the scale to 1, and 72 / 1 reads back 72.
    // Without the division by current the factor would be 1 and the scale would stay at 0.5.
    const VokReal factor = 72.0 / wanted / current;
    Transform::TransformOrigin origin;
    origin.space = Transform::PasteboardCoordinates();
    return transforms->TransformItems(targets, Transform::PasteboardCoordinates(), origin, factor, factor);
}

// The label is a UID with two values that are not swatch colours: kInvalidUID for no label and
// kMasterColorLabelUID for the master's. Gets and sets treat these two as enumerations and leave
// other labels to ISwatchUtils.
ErrorCode AccessColorLabel(ScriptID property, IScriptRequestData* request, IScript* target)
{
    InterfacePtr<Facade::ISpreadFacade> facade = QueryUtils<Facade::ISpreadFacade>();
    InterfacePtr<ISwatchUtils> swatches = QueryUtils<ISwatchUtils>();
    if (!facade || !swatches)
        return kGenericFailure;
    if (request->IsGetAccess()) {
        const UID label = facade->GetPageColorLabel(GetUIDRef(target));
        if (label == kInvalidUID || label == kMasterColorLabelUID) {
            ScriptData value;
            value.SetEnumeration(label == kInvalidUID ? Code::kNoColorLabel : Code::kMasterColorLabel);
            Answer(request, target, property, value);
            return kNoError;
        }
        return swatches->AddColorReturnValue(request, target, property, label, -1);
    }
    if (!request->IsSetAccess())
        return kGenericFailure;
    return InSequence([&]() -> ErrorCode {
        ScriptData value;
        ScriptID code;
        UID label = kInvalidUID;
        // The request is tried first as one of three named codes. Failing that is not yet an
        // error: GetColorRequestValue then gets the same request, and its error is the one
        // returned. kNoneColorLabel is accepted beside kNoColorLabel, though a get answers with
        // kNoColorLabel for both.
        const bool named = request->GetRequestValue(property, value) == kNoError
            && value.GetEnumeration(code) == kNoError
            && (code == Code::kNoColorLabel || code == Code::kNoneColorLabel
                || code == Code::kMasterColorLabel);
        if (named)
            label = code == Code::kMasterColorLabel ? kMasterColorLabelUID : kInvalidUID;
        else if (ErrorCode error = swatches->GetColorRequestValue(request, target, property, label);
                 error != kNoError)
            return error;
        return facade->SetPageColorLabel(PageList(target), UIDRef(::GetDataBase(target), label));
    });
}

ErrorCode AccessOptionalPage(ScriptID property, IScriptRequestData* request, IScript* target)
{
    InterfacePtr<Facade::ISpreadFacade> facade = QueryUtils<Facade::ISpreadFacade>();
    if (!facade)
        return kGenericFailure;
    if (request->IsGetAccess()) {
        std::vector<bool16> flags;
        facade->GetOptionalPageFlags(PageList(target), flags);
        // The flags come back as a list for the one page asked about; an empty list has to fail
        // here, because front() on an empty vector is undefined.
        if (flags.empty())
            return kGenericFailure;
        ScriptData value;
        value.SetBoolean(flags.front());
        Answer(request, target, property, value);
        return kNoError;
    }
    if (!request->IsSetAccess())
        return kGenericFailure;
    ScriptData value;
    bool16 optional = kFalse;
    if (request->GetRequestValue(property, value) != kNoError || value.GetBoolean(optional) != kNoError)
        return kGenericFailure;
    return facade->SetOptionalPage(PageList(target), optional);
}

/// Answers the code that stands for index; a failure when it stands for none.
template <std::size_t N>
ErrorCode AnswerCode(IScriptRequestData* request, IScript* target, ScriptID property,
    const std::array<ScriptID, N>& codes, int32 index)
{
    // Both ends are tested while index is still signed; the cast to size_t below would turn -1
    // into a huge index.
    if (index < 0 || index >= int32(codes.size()))
        return kGenericFailure;
    ScriptData value;
    value.SetEnumeration(codes[std::size_t(index)]);
    Answer(request, target, property, value);
    return kNoError;
}

/// An enumerated property whose codes stand for the values 0, 1, ... in order. A get answers
/// the code of current(), a failure when it stands for none (-1 when the target has no value).
/// A set reads a code: keep, when given, leaves the value as it is, a code that is none of
/// them is a bad parameter, and the value of any other is handed to set.
template <std::size_t N>
ErrorCode AccessEnumerated(ScriptID property, IScriptRequestData* request, IScript* target,
    const std::array<ScriptID, N>& codes, const std::function<int32()>& current,
    const std::function<ErrorCode(int32)>& set, std::optional<ScriptID> keep = std::nullopt)
{
    if (request->IsGetAccess())
        return AnswerCode(request, target, property, codes, current());
    if (!request->IsSetAccess())
        return kGenericFailure;
    ScriptData value;
    ScriptID code;
    if (request->GetRequestValue(property, value) != kNoError || value.GetEnumeration(code) != kNoError)
        return ReportParameter(request, property, kScriptBadParameterError);
    // Tested before the table lookup, so the keep code succeeds whether or not codes holds it, and
    // set is not called.
    if (keep && code == *keep)
        return kNoError;
    const int32 index = IndexOfCode(codes, code);
    if (index < 0)
        return ReportParameter(request, property, kScriptBadParameterError);
    return set(index);
}

// Reads the policy from the page's own ILayoutObject but sets it through the facade. A page
// without that interface gives -1, which AnswerCode turns into a failure. The lambdas may capture
// by reference because AccessEnumerated calls them before it returns.
ErrorCode AccessLayoutPolicy(ScriptID property, IScriptRequestData* request, IScript* target)
{
    return AccessEnumerated(
        property, request, target, kLayoutPolicyCodes,
        [&] {
            InterfacePtr<ILayoutObject> layout(target);
            return layout ? layout->GetLayoutPolicy() : -1;
        },
        [&](int32 policy) -> ErrorCode {
            InterfacePtr<Facade::ISpreadFacade> facade = QueryUtils<Facade::ISpreadFacade>();
            return facade ? facade->SetLayoutPolicy(PageList(target), policy) : kGenericFailure;
        },
        Code::kKeepLayoutPolicy);
}

// Works like AccessLayoutPolicy with two differences: no keep code is given, so a code outside
// kBlendingCodes is refused, and the change is made by a command, which needs its page list and
// mode before it is processed.
ErrorCode AccessSnapshotBlending(ScriptID property, IScriptRequestData* request, IScript* target)
{
    return AccessEnumerated(
        property, request, target, kBlendingCodes,
        [&] {
            InterfacePtr<ILayoutSnapshotData> snapshots(target);
            return snapshots ? snapshots->GetBlendingMode() : -1;
        },
        [&](int32 mode) -> ErrorCode {
            InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kEnableSnapshotBlendingCmdBoss));
            if (!cmd)
                return kCommandNotCreatedError;
            cmd->SetItemList(PageList(target));
            if (auto* data = CmdUtils::DataOf<IEnableSnapshotBlendingCmdData>(cmd.get()))
                data->SetBlendingMode(mode);
            return CmdUtils::ProcessCommand(cmd.get());
        });
}

/// The style the page records; a page that records none has its document's default style.
ErrorCode AccessAppliedStyle(ScriptID property, IScriptRequestData* request, IScript* target)
{
    // Not tested at once, because a get needs it only for the document's default: a page that
    // records its own style is answered without it.
    InterfacePtr<ILayoutAssignmentUtils> utils = QueryUtils<ILayoutAssignmentUtils>();
    if (request->IsGetAccess()) {
        InterfacePtr<IPageLayoutAssignment> applied(target);
        if (!applied)
            return kGenericFailure;
        IDataBase* db = ::GetDataBase(target);
        UIDRef style(db, applied->GetAssignment());
        if (style.GetUID() == kInvalidUID) {
            InterfacePtr<IDocumentNode> document(db ? QueryDocumentNode(db) : nullptr);
            InterfacePtr<ILayoutAssignment> styles(utils ? utils->QueryAssignment(document.get()) : nullptr);
            style = styles ? styles->GetAssignmentRef() : UIDRef();
        }
        InterfacePtr<IScript> object;
        if (style.GetUID() != kInvalidUID)
            object = InterfacePtr<IScript>(style);
        // Reached with no object when neither the page nor its document yields a style; the get
        // then fails instead of answering with a null object.
        if (!object)
            return kGenericFailure;
        ScriptData value;
        value.SetObject(object);
        Answer(request, target, property, value);
        return kNoError;
    }
    if (!request->IsSetAccess())
        return kGenericFailure;
    ErrorCode error = kNoError;
    const ScriptData value = RequestValue(request, property, error);
    if (error != kNoError)
        return error;
    InterfacePtr<IScript> object;
    // The type is tested before ApplyAssignment, so an object of another kind, such as a page, is
    // refused with the same error as a value that is no object.
    if (value.GetObject(object) != kNoError || !object
        || !object->IsObjectType(kPageStyleScriptType, request->GetContext()))
        return ReportParameter(request, property, kScriptBadParameterError);
    return utils ? utils->ApplyAssignment(GetUIDRef(target), GetUIDRef(object.get())) : kGenericFailure;
}

ErrorCode ReadPageSide(ScriptID property, IScriptRequestData* request, IScript* target)
{
    if (!request->IsGetAccess())
        return kGenericFailure;
    InterfacePtr<IPageList> pages(QueryOwner(target, request));
    if (!pages)
        return kScriptMissingObjectError;
    // GetPageSide's result goes straight in as an index, and AnswerCode does the range test.
    return AnswerCode(request, target, property, kPageSideCodes, pages->GetPageSide(::GetUID(target)));
}

/// Prefix, style, whether the numbering continues, whether names carry the prefix, the
/// page's number in its section, and the section's marker.
ErrorCode ReadNumbering(ScriptID property, IScriptRequestData* request, IScript* target)
{
    if (!request->IsGetAccess())
        return kGenericFailure;
    InterfacePtr<IScript> owner = QueryOwner(target, request);
    InterfacePtr<IPageList> pages(owner);
    InterfacePtr<ISectionCollection> sections(owner);
    if (!pages || !sections)
        return kScriptInapplicablePropertyError;
    const UID page = ::GetUID(target);
    const int32 index = pages->GetSectionIndexOfPage(page, kFalse);
    InterfacePtr<ISectionInfo> section(index >= 0 ? sections->QuerySectionAt(index) : nullptr);
    // A page in no section has no numbering to describe, so the property is inapplicable, where
    // ReadSection would still answer.
    if (!section)
        return kScriptInapplicablePropertyError;
    const int32 style = int32(section->GetNumberingValue());
    // The style indexes kNumberingStyleCodes, whose length is kNumberingStyleCount, so the range
    // has to be tested first.
    if (style < 0 || style >= kNumberingStyleCount)
        return kGenericFailure;
    VokString prefix, marker;
    section->GetSectionPrefix(prefix);
    section->GetSectionMarker(marker);
    // Scripts find the entries by position, so their order is part of the property. For a page
    // whose section numbers it 3, list[4] holds 3, with no index base added.
    ScriptData::List list(6);
    list[0].SetString(prefix);
    list[1].SetEnumeration(kNumberingStyleCodes[std::size_t(style)]);
    list[2].SetBoolean(section->ContinuesNumbering());
    list[3].SetBoolean(section->GetSectionFlag());
    list[4].SetInt32(sections->GetPageNumber(page));
    list[5].SetString(marker);
    ScriptData value;
    value.SetList(std::move(list));
    Answer(request, target, property, value);
    return kNoError;
}

/// The page's section ('SnAd'), or the section whose prefix its name carries ('SnNl').
ErrorCode ReadSection(ScriptID property, IScriptRequestData* request, IScript* target)
{
    if (!request->IsGetAccess())
        return kGenericFailure;
    IDataBase* db = target->GetDataBase(request->GetContext());
    InterfacePtr<IDocumentNode> document(db ? QueryDocumentNode(db) : nullptr);
    InterfacePtr<IPageList> pages(document);
    InterfacePtr<ISectionCollection> sections(document);
    if (!pages || !sections)
        return kGenericFailure;
    // One handler serves two properties, and the code passed in selects which section lookup is
    // made.
    const int32 index
        = pages->GetSectionIndexOfPage(::GetUID(target), property == Code::kPrefixedSection ? kTrue : kFalse);
    ScriptData value;
    // Having no section is not an error here: for a negative index section stays null, and the
    // answer is still sent with kNoError.
    InterfacePtr<ISectionInfo> section(index >= 0 ? sections->QuerySectionAt(index) : nullptr);
    value.SetObject(InterfacePtr<IScript>(section, IScript::kIID));
    Answer(request, target, property, value);
    return kNoError;
}

using Handler = ErrorCode (*)(ScriptID, IScriptRequestData*, IScript*);

// A new property needs a pair here; IsPageProperty and AccessProperty both follow the table. Codes
// have to be distinct, because FindHandler takes the first match, while a handler may appear
// twice, as ReadSection does. A handler from elsewhere, such as AccessTransform, must have the
// Handler signature.
constexpr std::pair<ScriptID, Handler> kHandlers[] = {
    {Code::kDocumentOffset, ReadDocumentOffset},
    {Code::kPageName, ReadPageName},
    {Code::kPageBounds, ReadPageBounds},
    {Code::kGeometricBounds, AccessGeometricBounds},
    {Code::kTransform, AccessTransform},
    {Code::kResolution, AccessResolution},
    {Code::kColorLabel, AccessColorLabel},
    {Code::kOptionalPage, AccessOptionalPage},
    {Code::kLayoutPolicy, AccessLayoutPolicy},
    {Code::kSnapshotBlending, AccessSnapshotBlending},
    {Code::kAppliedStyle, AccessAppliedStyle},
    {Code::kPageSide, ReadPageSide},
    {Code::kNumbering, ReadNumbering},
    {Code::kSection, ReadSection},
    {Code::kPrefixedSection, ReadSection},
};

Handler FindHandler(ScriptID property)
{
    for (const auto& [code, handler] : kHandlers)
        if (code == property)
            return handler;
    return nullptr;
}

} // namespace

// Asks the same table as AccessProperty, so a code accepted here has a handler there.
bool PageScriptAccess::IsPageProperty(ScriptID property)
{
    return FindHandler(property) != nullptr;
}

// A code without a handler gives kScriptInapplicablePropertyError, so a caller with other places
// to look should ask IsPageProperty first.
ErrorCode PageScriptAccess::AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target)
{
    Handler handler = FindHandler(property);
    return handler ? handler(property, request, target) : kScriptInapplicablePropertyError;
}
