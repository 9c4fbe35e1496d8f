#pragma once
// The records that resize operations take: where the fixed point lies (the origin) and how
// the size changes.

#include "host/items/geometry/Transform.h"

namespace Transform {
/// The fixed point of a resize.
struct TransformOrigin {
    enum Kind : int32 {
        /// point is a point of space.
        kPointInSpace = 0,
        /// point is relative to the item's bounds in the resize's space: (0, 0) the left-top
        /// corner, (1, 1) the right-bottom one.
        kRelativeToBounds = 2,
    };
    int32 kind = kPointInSpace;
    CoordinateSpace space{Space::kInner, {}};
    /// For kRelativeToBounds, the bounds kind (0 stroke, 1 path) that point refers to.
    uint32 location = 1;
    VokPoint point{};
    /// Added to the point, in the same space.
    VokPoint offset{};
    int64 reserved = 1;
};
} // namespace Transform

/// How a resize changes an item's size, measured in space.
struct ItemResizeRecord {
    enum Kind : int64 {
        /// width and height are the new size.
        kSetSize = 0,
        /// width and height are added to the present size.
        kAddToSize = 1,
    };
    int64 kind = kSetSize;
    /// 0: the width is given. No other value is defined.
    int32 widthMode = 0;
    VokReal width = 0;
    int32 heightMode = 0;
    VokReal height = 0;
    int32 reserved = 0;
    Transform::CoordinateSpace space{Transform::Space::kInner, {}};
};

/// A size that would fall below zero is refused.
inline constexpr int32 kResizeOptionNone = 0;
/// A size that would fall below zero becomes zero.
inline constexpr int32 kResizeOptionClampAtZero = 1;
/// Locked items are resized too; without it they keep their size. Ored with the above.
inline constexpr int32 kResizeOptionLockedItemsToo = 2;
