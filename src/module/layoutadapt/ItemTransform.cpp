/*
 * Builds transform origins and resize records as plain values, and moves page items by running the
 * host's transform command on them. A caller makes an origin, fills a record and passes both to
 * ApplyItemTransform, which answers an error code and lets a list of locked items pass as done.
 */
#include "module/layoutadapt/ItemTransform.h"

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/om/InterfacePtr.h"

Transform::TransformOrigin DefaultTransformOrigin()
{
    Transform::TransformOrigin origin;
    origin.space = Transform::InnerCoordinates();
    origin.point = {0, 0};
    return origin;
}

Transform::TransformOrigin& MakeTransformOrigin(
    Transform::TransformOrigin& out, const uint32& code, const VokPoint& point)
{
    // Clears whatever an earlier use left in out, so that a reused origin carries over no field
    // that is not set below.
    out = {};
    out.kind = Transform::TransformOrigin::kRelativeToBounds;
    out.space = Transform::PasteboardCoordinates();
    out.location = code;
    out.point = point;
    return out;
}

Transform::TransformOrigin& MakeTransformOriginAtZero(Transform::TransformOrigin& out, const uint32& code)
{
    return MakeTransformOrigin(out, code, {0, 0});
}

ItemResizeRecord MakeItemResizeRecord(
    VokReal widthChange, VokReal heightChange, const Transform::CoordinateSpace& space)
{
    ItemResizeRecord record;
    record.kind = ItemResizeRecord::kAddToSize;
    record.width = widthChange;
    record.height = heightChange;
    record.space = space;
    return record;
}

ErrorCode ApplyItemTransform(UIDList& items, const Transform::CoordinateSpace& space,
    const Transform::TransformOrigin& origin, const ItemTransformRecord& record, uint32& option)
{
    if (items.IsEmpty() || !record.matrix.IsFinite())
        return kNoError;
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTransformItemsCmdBoss));
    if (!cmd)
        return kCommandNotCreatedError;
    cmd->SetItemList(items);
    if (InterfacePtr<ITransformCmdOptionsData> options(cmd); options)
        options->SetOptions(0, 0, Transform::SpreadCoordinates());
    InterfacePtr<ITransformMatrixData>(cmd)->SetTransform(space, origin, record, int32(option));
    const ErrorCode result = CmdUtils::ProcessCommand(cmd.get());
    if (result != kLockedItemsOnlyError)
        return result;
    // The refusal is also held as the global error, so answering kNoError alone would leave it
    // standing for whoever checks that next.
    ErrorUtils::VokSetGlobalErrorCode(kNoError);
    return kNoError;
}
