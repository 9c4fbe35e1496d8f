#pragma once
// The matrix from an object's inner coordinates to a coordinate space.

#include "host/items/geometry/Transform.h"
#include "host/om/IVokUnknown.h"

/// Inner to the space's kind (by the object's ITransform; the identity for kInner or without
/// one), then the space's own matrix.
VokMatrix InnerToOuterMatrix(const Transform::CoordinateSpace& space, const IVokUnknown* object);
VokMatrix InnerToPasteboardMatrix(const IVokUnknown* object);
