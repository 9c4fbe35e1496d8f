#pragma once
// Moving page items through the host's transform-items command, as the layout rules and the
// snapshot application do.

#include "host/db/UIDRef.h"
#include "host/items/TransformCmds.h"

/// The origin the re-center and scale rules and the snapshot application transform about.
Transform::TransformOrigin DefaultTransformOrigin();

/// Transforms the items by record in space about origin. An empty list makes no command; the
/// host's answer that the items were all locked counts as success.
ErrorCode ApplyItemTransform(UIDList& items, const Transform::CoordinateSpace& space,
    const Transform::TransformOrigin& origin, const ItemTransformRecord& record, uint32& option);
