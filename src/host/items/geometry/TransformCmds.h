#pragma once
// The host's item commands: transforming page items (pages and spreads too) and locking them.
//
// kTransformItemsCmdBoss transforms every object of its item list by the record that its
// ITransformMatrixData holds. Locked items stay where they are unless the mode is
// kTransformMovesLockedItems; when every listed item is locked and stays, the command fails
// with kLockedItemsOnlyError and changes nothing; when an item's new matrix cannot be stored, it
// fails with kUnstorableTransformError and changes nothing.
//
// kLockItemsCmdBoss sets the lock flag of every object of its item list that has one, from
// its IInt32ValueData: kUnlockItems or kLockItems.

#include "host/base/Geometry.h"
#include "host/base/IDs.h"
#include "host/items/geometry/ResizeRecords.h"
#include "host/items/geometry/Transform.h"
#include "host/om/IVokUnknown.h"

inline constexpr ClassID kTransformItemsCmdBoss{0x2c44};
inline constexpr ClassID kLockItemsCmdBoss{0x2c21};

/// Every listed item was locked, and locked items were to stay.
inline constexpr ErrorCode kLockedItemsOnlyError = 0x2c0a;
/// An item's new matrix could not be stored (VokMatrix::IsStorable): it would not be finite or
/// invertible, or would scale or move the item beyond the largest scale or coordinate.
inline constexpr ErrorCode kUnstorableTransformError = 0x2c0b;

/// The values of the lock command's IInt32ValueData.
inline constexpr int32 kUnlockItems = 0;
inline constexpr int32 kLockItems = 1;

/// The mode in which pages travel with their items: locked items move too.
inline constexpr int32 kTransformMovesLockedItems = 2;

namespace Transform {
/// kConcatenate applies the matrix in the record's coordinate space; kReplace sets the parts
/// of the item's matrix in that space that parts names, taking them from the matrix.
enum class TransformKind : int32 { kConcatenate = 0, kReplace = 1 };

/// The parts of a matrix, read as scale, then skew, then rotation, then translation.
enum MatrixParts : int32 {
    kScalePart = 1,
    kSkewPart = 2,
    kRotationPart = 4,
    kTranslationPart = 8,
    kAllParts = 15,
};
} // namespace Transform

struct ItemTransformRecord {
    Transform::TransformKind kind = Transform::TransformKind::kConcatenate;
    VokMatrix matrix{};
    /// Used by kReplace: MatrixParts ored together.
    int32 parts = 0;
};

/// The transform of a kTransformItemsCmdBoss.
class ITransformMatrixData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x2c28};

    /// The record is made in space, about origin (its point and offset, or the point of the
    /// item's bounds that it names); mode kTransformMovesLockedItems moves locked items too.
    virtual void SetTransform(const Transform::CoordinateSpace& space,
        const Transform::TransformOrigin& origin, const ItemTransformRecord& record, int32 mode)
        = 0;
    virtual const Transform::CoordinateSpace& GetSpace() const = 0;
    virtual const Transform::TransformOrigin& GetOrigin() const = 0;
    virtual const ItemTransformRecord& GetRecord() const = 0;
    virtual int32 GetMode() const = 0;
};

/// Further options that a transform command may offer; this host's does not: it has no
/// options beyond its matrix data.
class ITransformCmdOptionsData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x830};

    virtual void SetOptions(int32 contentOption, int32 boundsOption, const Transform::CoordinateSpace& space)
        = 0;
};
