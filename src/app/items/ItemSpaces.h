#pragma once
// The matrix that maps an object's inner coordinates into a coordinate space.

#include "host/db/UIDRef.h"
#include "host/items/geometry/Transform.h"

/// Inner coordinates to the space's kind (kInner: none, kParent: the inner-to-parent matrix,
/// kSpread: into the object's spread, kPasteboard: onto the pasteboard), then the space's
/// matrix. An object without ITransform counts as placed by the identity.
VokMatrix InnerToSpace(const UIDRef& item, const Transform::CoordinateSpace& space);
