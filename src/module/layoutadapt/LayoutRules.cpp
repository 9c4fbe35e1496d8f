// The dispatcher that re-lays a page's items after the page changed size or place: the
// page's snapshots first, then the rule of its policy, then the same for the pages that
// follow a master page.

#include "module/layoutadapt/LayoutRules.h"

#include "host/cmd/CmdUtils.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/IBoundsCmdData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IPageGuideUtils.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/m2m/M2M.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/InterfacePtr.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/ILayoutSnapshotData.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/ListenerIDs.h"
#include "module/layoutadapt/AdjustmentRules.h"
#include "module/layoutadapt/SnapshotApplication.h"
#include "module/layoutadapt/SnapshotKeys.h"
#include "module/layoutadapt/listeners/PageContent.h"

#include <optional>

namespace {

using Policy = ILayoutObject::LayoutPolicy;

/// The two axes of the guide-based rule: first down the page, then across it.
constexpr VokPoint kDown{0, 1};
constexpr VokPoint kAcross{1, 0};

/// items without the entries of others.
UIDList Without(const UIDList& items, const UIDList& others)
{
    UIDList out(items.GetDataBase());
    for (UID uid : items)
        if (!others.Contains(uid))
            out.Append(uid);
    return out;
}

/// The rectangle the scale rule scales from: the crop item's, else the snapshot's page,
/// else the items' content, each uniformly; else the old page, stretched.
std::pair<VokRect, int32> ScaleReference(
    const VokRect& crop, const VokRect& snapshot, const VokRect& content, const VokRect& oldRect)
{
    for (const VokRect* r : {&crop, &snapshot, &content})
        if (!r->IsEmpty())
            return {*r, kScaleUniform};
    return {oldRect, kScaleStretch};
}

/// What one page's rule needs; guides are the page's own, or none for a follower.
struct RuleInput {
    UIDRef page;
    UIDList items;
    VokMatrix matrix;
    VokRect oldRect, newRect;
    VokRect crop, snapshot, content;
};

ErrorCode RunGuideRule(const RuleInput& in, const UIDList& guidesDown, const UIDList& guidesAcross,
    GuideRuns& runs, bool16 adjust)
{
    const UIDList rest = Without(Without(in.items, guidesDown), guidesAcross);
    const ErrorCode error = ApplyGuideBasedRule(
        in.page, rest, in.matrix, in.oldRect, in.newRect, kDown, guidesDown, runs.down, adjust);
    if (error != kNoError)
        return error;
    return ApplyGuideBasedRule(
        in.page, rest, in.matrix, in.oldRect, in.newRect, kAcross, guidesAcross, runs.across, adjust);
}

/// Runs the policy's rule on one page. The master page collects its guides; its followers
/// replay its runs.
ErrorCode RunRule(int32 policy, const RuleInput& in, bool followsMaster, GuideRuns& runs, bool16 adjust)
{
    switch (policy) {
    case ILayoutObject::kLayoutPolicyRecenter:
        return ApplyRecenterRule(in.page, in.items, in.oldRect, in.newRect, adjust);
    case ILayoutObject::kLayoutPolicyObjectBased:
        return ApplyObjectBasedRule(in.page, in.items, in.oldRect, in.newRect, adjust);
    case ILayoutObject::kLayoutPolicyScale: {
        const auto [reference, mode] = ScaleReference(in.crop, in.snapshot, in.content, in.oldRect);
        return ApplyScaleRule(in.page, in.items, reference, in.newRect, mode, adjust);
    }
    case ILayoutObject::kLayoutPolicyGuideBased: {
        UIDList down(in.page.GetDataBase()), across(in.page.GetDataBase());
        if (!followsMaster) {
            if (InterfacePtr<IPageGuideUtils> guides = QueryUtils<IPageGuideUtils>(); guides)
                guides->CollectPageGuides(in.page, in.oldRect, down, across);
        }
        return RunGuideRule(in, down, across, runs, adjust);
    }
    default:
        return kNoError;
    }
}

/// The items that lie on the page, by the page partition of its spread.
UIDList ItemsOnPage(const ISpread& spread, const UIDRef& page)
{
    const int32 k = spread.FindPageIndex(page.GetUID());
    if (k < 0)
        return UIDList(page.GetDataBase());
    return ItemsPerPage(spread, kFalse, spread.CountPages(), kTrue)[std::size_t(k)];
}

/// The page's own crop item and content, from the items on it, as the scale rule scales from
/// them: a page resized with its master page scales its items as it would on its own.
void TakeOwnScaleReferences(RuleInput& in)
{
    in.crop = in.content = kEmptyRect;
    if (in.items.IsEmpty())
        return;
    const VokPoint c = in.oldRect.Center();
    const VokRect u = ItemsBoundsUnion(in.items, VokRect{c.x, c.y, c.x, c.y}, VokMatrix{});
    const VokRect w = Intersection(Union(u, MirrorRectThroughPoint(u, c)), in.oldRect).value_or(kEmptyRect);
    in.content = GrowToNearestEdge(w, in.oldRect);
    if (const UIDRef crop = FindCropItem(in.items); crop.GetDataBase()) {
        InterfacePtr<IGeometry> geometry(crop);
        InterfacePtr<ITransform> transform(crop);
        if (geometry)
            in.crop
                = geometry->GetPathBoundingBox(transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{});
    }
}

/// Gives the page its new bounds; nothing when the host offers no command for it.
std::optional<ErrorCode> ResizePage(const UIDRef& page, const VokRect& bounds)
{
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTransformBoundsCmdBoss));
    if (!cmd)
        return std::nullopt;
    cmd->SetItemList(UIDList(page));
    CmdUtils::DataOf<IBoundsCmdData>(cmd.get())->Set(
        {bounds}, Transform::InnerCoordinates(), Geometry::BoundsKind::kPath);
    if (InterfacePtr<ITransformCmdOptionsData> options(cmd); options)
        options->SetOptions(0, 0, Transform::SpreadCoordinates());
    return CmdUtils::ProcessCommand(cmd.get());
}

/// Resizes a page that follows the master page and runs the master page's policy on it.
ErrorCode AdjustDependentPage(const UIDRef& page, const VokMatrix& masterToPage, int32 policy,
    const VokRect& newBounds, const RuleInput& master, GuideRuns& runs)
{
    IDataBase* db = page.GetDataBase();
    InterfacePtr<IHierarchy> node(page);
    InterfacePtr<ISpread> spread(db, node ? node->GetOwningSpreadUID() : kInvalidUID);
    InterfacePtr<IGeometry> geometry(page);
    InterfacePtr<ITransform> transform(page);
    if (!spread || !geometry || !transform)
        return kNoError;

    const VokMatrix m = transform->GetInnerToSpreadMatrix();
    RuleInput in;
    in.page = page;
    in.matrix = m;
    in.oldRect = m.Transform(PreferredPathBounds(geometry.get()));
    in.snapshot = master.snapshot;
    in.items = ItemsOnPage(*spread, page);
    TakeOwnScaleReferences(in);
    const VokRect pageBounds = masterToPage.Transform(newBounds);
    in.newRect = m.Transform(pageBounds);

    // The page hears that its master resized it and laid it out, so that its own change does
    // not lay it out again.
    M2M::Post(page, kM2MSelf, kResizedByMasterMessage);
    const std::optional<ErrorCode> resized = ResizePage(page, pageBounds);
    if (!resized)
        return kNoError;
    if (*resized != kNoError)
        return *resized;
    if (InterfacePtr<ILayoutSnapshotData> snapshots(page); snapshots) {
        if (const ErrorCode error
            = ApplySnapshots(page, snapshots.get(), pageBounds, &in.oldRect, nullptr, nullptr);
            error != kNoError)
            return error;
    }
    return RunRule(policy, in, true, runs, kFalse);
}

/// The deepest chain of master pages followed for a policy; a chain that loops ends there.
constexpr int32 kMaxMasterDepth = 32;

} // namespace

int32 EffectiveLayoutPolicy(const UIDRef& page, bool fromMaster, UIDRef* ruledBy)
{
    if (ruledBy)
        *ruledBy = page;
    InterfacePtr<ILayoutObject> layout(page);
    if (!layout)
        return ILayoutObject::kLayoutPolicyOff;
    int32 policy = layout->GetLayoutPolicy();
    if (fromMaster)
        return policy;
    IDataBase* db = page.GetDataBase();
    UIDRef at = page;
    for (int32 depth = 0; policy == ILayoutObject::kLayoutPolicyFollowMaster; ++depth) {
        InterfacePtr<IPageMasterInfo> info(at);
        InterfacePtr<ISpread> master(
            db, info && info->IsMasterApplied() ? info->GetMasterSpreadUID() : kInvalidUID);
        const UID masterPage
            = master ? master->GetPageUIDAt(info->GetMasterPageIndex(kInvalidUID)) : kInvalidUID;
        InterfacePtr<ILayoutObject> masterLayout(db, masterPage);
        if (!masterLayout || depth >= kMaxMasterDepth)
            return ILayoutObject::kLayoutPolicyOff;
        at = UIDRef(db, masterPage);
        policy = masterLayout->GetLayoutPolicy();
    }
    if (ruledBy)
        *ruledBy = at;
    return policy;
}

std::optional<GuideRuns> MasterGuideRuns(const UIDRef& page)
{
    UIDRef master;
    if (EffectiveLayoutPolicy(page, false, &master) != ILayoutObject::kLayoutPolicyGuideBased
        || master == page)
        return std::nullopt;
    InterfacePtr<IGeometry> geometry(master);
    InterfacePtr<ITransform> transform(master);
    InterfacePtr<IPageGuideUtils> guideUtils = QueryUtils<IPageGuideUtils>();
    if (!geometry || !transform || !guideUtils)
        return std::nullopt;
    const VokRect rect = transform->GetInnerToSpreadMatrix().Transform(PreferredPathBounds(geometry.get()));
    UIDList down(master.GetDataBase()), across(master.GetDataBase());
    guideUtils->CollectPageGuides(master, rect, down, across);
    GuideRuns runs;
    RecordGuideRuns(down, rect, kDown, runs.down);
    RecordGuideRuns(across, rect, kAcross, runs.across);
    return runs;
}

ErrorCode ApplyLayoutRule(const UIDRef& page, const UIDList& items, const UIDList& dependentPages,
    const std::vector<VokMatrix>& dependentMatrices, const VokRect& oldBounds, const VokMatrix& oldMatrix,
    const VokRect& newBounds, const VokMatrix& newMatrix, const VokRect& cropRect, const VokRect& contentRect,
    bool fromMaster, bool withMaster, const GuideRuns* masterGuides)
{
    InterfacePtr<ILayoutObject> layout(page);
    if (!layout)
        return kNoError;
    RuleInput in;
    in.page = page;
    in.items = items;
    if (!in.items.GetDataBase())
        in.items.SetDataBase(page.GetDataBase());
    in.matrix = oldMatrix;
    in.oldRect = oldMatrix.Transform(oldBounds);
    in.newRect = newMatrix.Transform(newBounds);
    in.crop = oldMatrix.Transform(cropRect);
    in.content = oldMatrix.Transform(contentRect);

    // A page that follows its master page takes its rule, unless the master page laid it out.
    const int32 policy = EffectiveLayoutPolicy(page, fromMaster);
    if (policy == ILayoutObject::kLayoutPolicyOff || policy == ILayoutObject::kLayoutPolicyFollowMaster)
        return kNoError;

    // Snapshots lay the items out for the size nearest to theirs; the rule bridges the rest.
    if (InterfacePtr<ILayoutSnapshotData> snapshots(page); snapshots) {
        if (const ErrorCode error
            = ApplySnapshots(page, snapshots.get(), newBounds, &in.oldRect, &in.snapshot, &in.crop);
            error != kNoError)
            return error;
    }

    // A page that takes a master page's guide-based rule follows the master page's guides.
    const bool replaysMaster
        = masterGuides && policy == ILayoutObject::kLayoutPolicyGuideBased && !fromMaster;
    GuideRuns runs = replaysMaster ? *masterGuides : GuideRuns{};
    if (const ErrorCode error
        = RunRule(policy, in, replaysMaster, runs, fromMaster || withMaster ? kFalse : kTrue);
        error != kNoError)
        return error;

    for (int32 i = 0; i < dependentPages.Length(); ++i) {
        const VokMatrix& masterToPage
            = std::size_t(i) < dependentMatrices.size() ? dependentMatrices[std::size_t(i)] : VokMatrix{};
        if (const ErrorCode error
            = AdjustDependentPage(dependentPages.GetRef(i), masterToPage, policy, newBounds, in, runs);
            error != kNoError)
            return error;
    }
    return kNoError;
}

VokPoint& LerpPoint(VokPoint& out, const VokPoint& a, const VokPoint& b, VokReal t)
{
    out = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    return out;
}
