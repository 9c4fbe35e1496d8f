#include "host/items/ItemMover.h"

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/om/Boss.h"
#include "host/utils/UtilsBoss.h"

#include <cmath>

ErrorCode MoveItemsBy(const UIDList& items, const VokPoint& delta)
{
    if (items.IsEmpty() || (std::abs(delta.x) < kRealTolerance && std::abs(delta.y) < kRealTolerance))
        return kNoError;
    return RunCommand(kTransformItemsCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(items);
        if (auto* matrix = CmdUtils::DataOf<ITransformMatrixData>(&cmd))
            matrix->SetTransform(Transform::SpreadCoordinates(),
                {0, Transform::InnerCoordinates(), 1, {}, {}, 1},
                {Transform::TransformKind::kConcatenate, VokMatrix::Translation(delta.x, delta.y), 0},
                kTransformMovesLockedItems);
    });
}

ItemMover::ItemMover(
    VokReal position, VokReal beforeDelta, VokReal afterDelta, WhichEdge edge, IHierarchy* pageContainer)
    : fPosition(position)
    , fBeforeDelta(beforeDelta)
    , fAfterDelta(afterDelta)
    , fEdge(edge)
    , fPageContainer(pageContainer ? GetUIDRef(pageContainer) : UIDRef())
{
}

bool16 ItemMover::Manipulate(IHierarchy* item)
{
    const UIDRef ref = GetUIDRef(item);
    if (fPageContainer.GetUID() != kInvalidUID && item->GetParentUID() == fPageContainer.GetUID())
        return kTrue;

    const VokRect bounds = QueryUtils<IItemBoundsUtils>()->GetItemBounds(
        ref, Transform::SpreadCoordinates(), Geometry::BoundsKind::kStroke);
    const VokReal edge = fEdge == kLeftEdge ? bounds.left
        : fEdge == kRightEdge               ? bounds.right
                                            : (bounds.left + bounds.right) / 2;
    const VokReal dx = edge < fPosition ? fBeforeDelta : fAfterDelta;
    if (std::abs(dx) < kRealTolerance)
        return kTrue;

    const ErrorCode result = MoveItemsBy(UIDList(ref.GetDataBase(), {ref.GetUID()}), {dx, 0});
    return result == kNoError ? kTrue : kFalse;
}
