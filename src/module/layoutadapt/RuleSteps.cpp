// The steps that the layout rules share: translating and resizing items, keeping a frame's
// content in place, and carrying the page's master overlay along.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/IResizeItemsCmdData.h"
#include "host/db/IDataBase.h"
#include "host/items/IContentPlacementData.h"
#include "host/items/IFrameContentData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemKindUtils.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/ItemGeometry.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"
#include "module/layoutadapt/AdjustmentRules.h"
#include "module/layoutadapt/ItemTransform.h"

#include <cmath>

namespace RuleSteps {

ErrorCode KeepLockedItems(ErrorCode result)
{
    if (result != kLockedItemsOnlyError)
        return result;
    ErrorUtils::VokSetGlobalErrorCode(kNoError);
    return kNoError;
}

ErrorCode Translate(const UIDList& items, const VokPoint& delta)
{
    UIDList moving = items;
    uint32 option = 0;
    const ItemTransformRecord record{
        Transform::TransformKind::kConcatenate, VokMatrix::Translation(delta.x, delta.y), 0};
    return ApplyItemTransform(
        moving, Transform::SpreadCoordinates(), DefaultTransformOrigin(), record, option);
}

ErrorCode Resize(const UIDRef& item, const VokPoint& change, uint32 code, const VokPoint& anchor)
{
    if (!std::isfinite(change.x) || !std::isfinite(change.y))
        return kNoError;
    Transform::TransformOrigin origin;
    if (anchor == VokPoint{0, 0})
        MakeTransformOriginAtZero(origin, code);
    else
        MakeTransformOrigin(origin, code, anchor);
    const ItemResizeRecord record = MakeItemResizeRecord(change.x, change.y, Transform::SpreadCoordinates());
    const ErrorCode result = RunCommand(kResizeItemsCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(UIDList(item));
        if (InterfacePtr<ITransformCmdOptionsData> options(&cmd); options)
            options->SetOptions(0, 0, Transform::SpreadCoordinates());
        CmdUtils::DataOf<IResizeItemsCmdData>(&cmd)->SetResize(Transform::SpreadCoordinates(),
            Geometry::BoundsKind(code), origin, record, kResizeOptionClampAtZero);
    });
    return KeepLockedItems(result);
}

std::optional<ContentAnchor> ProbeContent(const UIDRef& item)
{
    InterfacePtr<IFrameContentData> frame(item);
    InterfacePtr<IContentPlacementData> placement(item);
    if (!frame || !frame->HasContent() || placement)
        return std::nullopt;
    // Text flows anew in its frame; only other content is kept in place.
    InterfacePtr<IItemKindUtils> kinds = QueryUtils<IItemKindUtils>();
    if (kinds
        && kinds->TestItemList(
            UIDList(item), IItemKindUtils::kTextFrameKind, IItemKindUtils::kAllItems, kFalse))
        return std::nullopt;
    InterfacePtr<IGeometry> geometry(item);
    VokReal weight = 0;
    const VokPoint centroid = PageItemCentroid(geometry.get(), weight);
    if (weight == 0)
        return std::nullopt;
    InterfacePtr<IHierarchy> node(item);
    const UIDRef content(item.GetDataBase(), node ? node->GetChildUID(0) : kInvalidUID);
    InterfacePtr<ITransform> contentTransform(content);
    if (!contentTransform)
        return std::nullopt;
    return ContentAnchor{content, contentTransform->GetParentToInnerMatrix().Transform(centroid)};
}

ErrorCode FollowContent(const ContentAnchor& anchor, bool skipTiny)
{
    InterfacePtr<IHierarchy> content(anchor.content);
    InterfacePtr<ITransform> contentTransform(anchor.content);
    if (!content || !contentTransform)
        return kNoError;
    InterfacePtr<IGeometry> frame(anchor.content.GetDataBase(), content->GetParentUID());
    VokReal weight = 0;
    const VokPoint centroid = PageItemCentroid(frame.get(), weight);
    const VokPoint delta = centroid - contentTransform->GetInnerToParentMatrix().Transform(anchor.centroid);
    if (skipTiny && std::abs(delta.x) < kRealTolerance && std::abs(delta.y) < kRealTolerance)
        return kNoError;
    UIDList items(anchor.content);
    uint32 option = 0;
    const ItemTransformRecord record{
        Transform::TransformKind::kConcatenate, VokMatrix::Translation(delta.x, delta.y), 0};
    return ApplyItemTransform(
        items, Transform::ParentCoordinates(), DefaultTransformOrigin(), record, option);
}

VokMatrix PageToSpread(const UIDRef& page)
{
    InterfacePtr<ITransform> transform(page);
    return transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{};
}

InterfacePtr<IPageMasterInfo> OverlayToAdjust(const UIDRef& page, bool16 adjust)
{
    InterfacePtr<IPageMasterInfo> info(page);
    if (!adjust || !info || !info->IsMasterApplied())
        return {};
    return info;
}

VokRect MasterPageRect(const UIDRef& page, const IPageMasterInfo& info, const VokMatrix& pageToSpread)
{
    IDataBase* db = page.GetDataBase();
    InterfacePtr<ISpread> master(db, info.GetMasterSpreadUID());
    const UID masterPage = master ? master->GetPageUIDAt(info.GetMasterPageIndex(kInvalidUID)) : kInvalidUID;
    InterfacePtr<IGeometry> geometry(db, masterPage);
    if (!geometry)
        return kZeroRect;
    return geometry->GetPathBoundingBox(info.GetMasterOverlayMatrix() * pageToSpread);
}

void TranslateOverlay(IPageMasterInfo& info, const VokMatrix& pageToSpread, const VokPoint& delta)
{
    // The shift as a vector of the page's inner coordinates.
    const VokMatrix toInner = pageToSpread.Inverse();
    const VokPoint inner = toInner.Transform(delta) - toInner.Transform(VokPoint{0, 0});
    if (!std::isfinite(inner.x) || !std::isfinite(inner.y))
        return;
    info.SetMasterOverlayMatrix(info.GetMasterOverlayMatrix() * VokMatrix::Translation(inner.x, inner.y));
}

VokReal ProportionalShift(
    VokReal position, VokReal extent, VokReal oldExtent, VokReal newExtent, VokReal startShift)
{
    if (extent + oldExtent == 0)
        return (newExtent - oldExtent) / 2 + startShift;
    return (extent + newExtent) * position / (extent + oldExtent) + startShift - position;
}

} // namespace RuleSteps
