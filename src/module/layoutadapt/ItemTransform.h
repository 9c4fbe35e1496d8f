#pragma once
// Moving page items through the host's transform-items command, as the layout rules and the
// snapshot application do.

#include "host/db/UIDRef.h"
#include "host/items/geometry/TransformCmds.h"

/// The origin the re-center and scale rules and the snapshot application transform about.
Transform::TransformOrigin DefaultTransformOrigin();
/// Fills out with an origin relative to the item's bounds of kind code (0 stroke, 1 path):
/// point (0, 0) is their left-top corner, (1, 1) their right-bottom one. Answers out.
Transform::TransformOrigin& MakeTransformOrigin(
    Transform::TransformOrigin& out, const uint32& code, const VokPoint& point);
/// MakeTransformOrigin with the point (0, 0): the left-top corner of the bounds of kind code.
Transform::TransformOrigin& MakeTransformOriginAtZero(Transform::TransformOrigin& out, const uint32& code);

/// The record that adds widthChange and heightChange to an item's size, measured in space.
ItemResizeRecord MakeItemResizeRecord(
    VokReal widthChange, VokReal heightChange, const Transform::CoordinateSpace& space);

/// Transforms the items by record in space about origin. An empty list, or a matrix that is
/// not finite (the figures of a page without width or height), makes no command; the host's
/// answer that the items were all locked counts as success.
ErrorCode ApplyItemTransform(UIDList& items, const Transform::CoordinateSpace& space,
    const Transform::TransformOrigin& origin, const ItemTransformRecord& record, uint32& option);
