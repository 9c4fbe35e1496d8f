// The transform-items command with its matrix data, and the lock-items command.
#include "app/items/ItemSpaces.h"
#include "app/items/TransformCmdIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/Command.h"
#include "host/data/IInt32ValueData.h"
#include "host/db/IDataBase.h"
#include "host/items/IItemLockData.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Transform::MatrixParts;
using Transform::Space;

/// A matrix read as scale, then skew (of y along x), then rotation, then translation.
struct MatrixComponents {
    // The defaults describe the identity, so a part that is left alone neither scales, slants,
    // turns nor moves.
    VokReal sx = 1, sy = 1, skew = 0, angle = 0;
    VokPoint translation{};

    static MatrixComponents Of(const VokMatrix& m)
    {
        MatrixComponents c;
        // The first row is where the x axis goes; its length is the scale. It cannot be negative,
        // so a mirror shows up in sy: a=-1, d=1 with b and c zero reads as a half turn with sy =
        // -1.
        c.sx = std::hypot(m.a, m.b);
        // An x axis squashed to nothing has no direction, so the angle is taken as 0.
        c.angle = c.sx > 0 ? std::atan2(m.b, m.a) : 0.0;
        const VokReal cs = std::cos(c.angle), sn = std::sin(c.angle);
        // Turning the second row back by the angle leaves sy as its y part and sy * skew as its x
        // part. For a=0, b=2, c=-3, d=0 the angle is 90 degrees, and sy = 0 - (-3) * 1 = 3 with no
        // skew.
        c.sy = m.d * cs - m.c * sn;
        // Skew is kept relative to sy, so replacing the scale alone keeps the slant. With sy at 0
        // there is nothing to divide by.
        c.skew = c.sy != 0 ? (m.c * cs + m.d * sn) / c.sy : 0.0;
        c.translation = m.Translation();
        return c;
    }

    VokMatrix ToMatrix() const
    {
        const VokReal cs = std::cos(angle), sn = std::sin(angle);
        // Multiplying by sy undoes the division in Of, and the factor order must match it too:
        // scale and skew act first, then rotation and translation.
        const VokMatrix scaleAndSkew{sx, 0, sy * skew, sy, 0, 0};
        return scaleAndSkew * VokMatrix{cs, sn, -sn, cs, translation.x, translation.y};
    }
};

/// base with the parts that parts names taken from from.
VokMatrix ReplaceParts(const VokMatrix& base, const VokMatrix& from, int32 parts)
{
    // Both matrices are split so that one part can change without the rest: a base scaled by 2 and
    // turned by 30 degrees, given only a rotation of 90, comes out scaled by 2 and turned by 90.
    MatrixComponents out = MatrixComponents::Of(base);
    const MatrixComponents in = MatrixComponents::Of(from);
    if (parts & Transform::kScalePart) {
        // The scales are taken as a pair with their signs, so a mirror held in sy travels with the
        // scale.
        out.sx = in.sx;
        out.sy = in.sy;
    }
    if (parts & Transform::kSkewPart)
        out.skew = in.skew;
    if (parts & Transform::kRotationPart)
        out.angle = in.angle;
    if (parts & Transform::kTranslationPart)
        out.translation = in.translation;
    return out.ToMatrix();
}

/// Where the transform's fixed point lies, in the record's space: w maps the item's inner
/// coordinates there. Nothing for an origin that names no point.
std::optional<VokPoint> OriginInSpace(
    const UIDRef& item, const Transform::TransformOrigin& origin, const VokMatrix& w)
{
    using Origin = Transform::TransformOrigin;
    const VokPoint given{origin.point.x + origin.offset.x, origin.point.y + origin.offset.y};
    if (origin.kind == Origin::kPointInSpace) {
        // The point is given in the origin's own space, which may differ from the record's, so it
        // goes back to inner coordinates and then forward through w.
        const VokMatrix originToItem = InnerToSpace(item, origin.space);
        if (!originToItem.IsInvertible())
            return std::nullopt;
        return (originToItem.Inverse() * w).Transform(given);
    }
    if (origin.kind == Origin::kRelativeToBounds) {
        InterfacePtr<IGeometry> geometry(item);
        if (!geometry)
            return std::nullopt;
        // Only kStroke picks the stroke bounds; any other location value is measured on the path.
        const VokRect b = origin.location == uint32(Geometry::BoundsKind::kStroke)
            ? geometry->GetStrokeBoundingBox(w)
            : geometry->GetPathBoundingBox(w);
        // Here point is a fraction of the box and offset a distance: with left 10, width 200,
        // point.x 0.5 and no offset, x is 10 + 0.5 * 200 = 110.
        return VokPoint{b.left + origin.point.x * b.Width() + origin.offset.x,
            b.top + origin.point.y * b.Height() + origin.offset.y};
    }
    return std::nullopt;
}

/// The item's new inner-to-parent matrix. Work happens in the record's space: w maps the
/// item's inner coordinates there, and the answer p' keeps p' * (parent to space) = w'.
std::optional<VokMatrix> TransformedInnerToParent(
    const UIDRef& ref, const ITransform& item, const ITransformMatrixData& data)
{
    const VokMatrix w = InnerToSpace(ref, data.GetSpace());
    // Both the drift correction and the final line divide by w, so a flattened item has no answer.
    if (!w.IsInvertible())
        return std::nullopt;
    const std::optional<VokPoint> origin = OriginInSpace(ref, data.GetOrigin(), w);
    if (!origin)
        return std::nullopt;
    const VokPoint o = *origin;
    const ItemTransformRecord& record = data.GetRecord();

    VokMatrix moved;
    if (record.kind == Transform::TransformKind::kConcatenate) {
        // Moves the origin to zero, applies the record and moves it back. Doubling x about 10
        // sends 15 to 5, then 10, then 20, while 10 itself stays put.
        const VokMatrix about
            = VokMatrix::Translation(-o.x, -o.y) * record.matrix * VokMatrix::Translation(o.x, o.y);
        // Placed after w, the change works along the axes of the record's space, not along the
        // item's own.
        moved = w * about;
    } else {
        moved = ReplaceParts(w, record.matrix, record.parts);
        // Unless the translation is given, the origin stays where it was.
        if (!(record.parts & Transform::kTranslationPart)) {
            // Finds the inner point that lay at the origin before the change; the distance it has
            // drifted since is then added back as a translation.
            const VokPoint inner = w.Inverse().Transform(o);
            const VokPoint drift = o - moved.Transform(inner);
            moved = moved * VokMatrix::Translation(drift.x, drift.y);
        }
    }
    // With w = p * S, where S maps parent to space, the inverse of S is the inverse of w times p.
    // This is how w' gets back to the parent without S being worked out.
    return moved * w.Inverse() * item.GetInnerToParentMatrix();
}

// The command's parameters, read by TransformItemsCmd when it executes, so SetTransform has to
// come first. They are held in memory only.
class TransformMatrixData final : public CVokUnknown<ITransformMatrixData> {
public:
    explicit TransformMatrixData(Boss* boss)
        : CVokUnknown<ITransformMatrixData>(boss)
    {
    }
    void SetTransform(const Transform::CoordinateSpace& space, const Transform::TransformOrigin& origin,
        const ItemTransformRecord& record, int32 mode) override
    {
        fSpace = space;
        fOrigin = origin;
        fRecord = record;
        fMode = mode;
    }
    const Transform::CoordinateSpace& GetSpace() const override { return fSpace; }
    const Transform::TransformOrigin& GetOrigin() const override { return fOrigin; }
    const ItemTransformRecord& GetRecord() const override { return fRecord; }
    int32 GetMode() const override { return fMode; }

private:
    Transform::CoordinateSpace fSpace{Space::kSpread, {}};
    Transform::TransformOrigin fOrigin;
    ItemTransformRecord fRecord;
    int32 fMode = 0;
};

bool IsLocked(const UIDRef& item)
{
    InterfacePtr<IItemLockData> lock(item);
    // An item without lock data counts as unlocked and can be transformed.
    return lock && lock->IsLocked();
}

// Works in three passes: choose the items that may move, compute their matrices, then store them.
class TransformItemsCmd final : public Command {
public:
    explicit TransformItemsCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        const UIDList& items = GetItemList();
        const ITransformMatrixData& data = Data<ITransformMatrixData>();
        const bool movesLocked = data.GetMode() == kTransformMovesLockedItems;

        // Locked items drop out silently as long as another can move: one locked out of three
        // leaves two moving and no error.
        UIDList moving(items.GetDataBase());
        for (int32 i = 0; i < items.Length(); ++i)
            if (movesLocked || !IsLocked(items.GetRef(i)))
                moving.Append(items.At(i));
        // Only a list whose items were all held back is an error; an empty list simply does
        // nothing.
        if (moving.IsEmpty() && !items.IsEmpty()) {
            ErrorUtils::VokSetGlobalErrorCode(kLockedItemsOnlyError);
            return;
        }

        // Every new matrix is worked out before one is stored: one that no item can hold
        // fails the whole command, rather than leaving that item where it was.
        std::vector<std::pair<InterfacePtr<ITransform>, VokMatrix>> moves;
        // Matrices are computed from the state before any item moves, so when both a parent and
        // its child are listed, their order does not affect the result.
        for (int32 i = 0; i < moving.Length(); ++i) {
            InterfacePtr<ITransform> transform(moving.GetRef(i));
            // An item without a transform is skipped without an error.
            if (!transform)
                continue;
            const auto matrix = TransformedInnerToParent(moving.GetRef(i), *transform, data);
            // A missing matrix, from a flattened item or an origin that names no point, is
            // reported with the same error as one that cannot be stored.
            if (!matrix || !matrix->IsStorable()) {
                ErrorUtils::VokSetGlobalErrorCode(kUnstorableTransformError);
                return;
            }
            // The pair keeps the interface pointer, so the storing pass need not look the item up
            // again.
            moves.emplace_back(std::move(transform), *matrix);
        }
        for (auto& [transform, matrix] : moves)
            transform->SetInnerToParentMatrix(matrix);
    }
};

class LockItemsCmd final : public Command {
public:
    explicit LockItemsCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        // Any value other than kUnlockItems locks, so unlocking has to be asked for explicitly.
        const bool16 locked = Data<IInt32ValueData>().Get() == kUnlockItems ? kFalse : kTrue;
        const UIDList& items = GetItemList();
        for (int32 i = 0; i < items.Length(); ++i) {
            InterfacePtr<IItemLockData> lock(items.GetRef(i));
            // Items without lock data are skipped, and SetLocked itself ignores those already in
            // the wanted state.
            if (lock)
                lock->SetLocked(locked);
        }
    }
};

} // namespace

HOST_IMPLEMENTATION(TransformMatrixData, kTransformMatrixDataImpl);
HOST_IMPLEMENTATION(TransformItemsCmd, kTransformItemsCmdImpl);
HOST_IMPLEMENTATION(LockItemsCmd, kLockItemsCmdImpl);
