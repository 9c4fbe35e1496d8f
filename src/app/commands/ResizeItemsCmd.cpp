// Setting the bounds of items, and resizing them about an origin. Both change the items'
// bounds and leave their matrices as they are. Every item is checked before any changes, so
// a refused command changes nothing. Locked items keep their size, as they keep their place
// under the transform command, unless the command's data asks for them too; when every listed
// item is locked and stays, the command fails with kLockedItemsOnlyError and changes nothing.

#include "app/commands/CommandImplIDs.h"
#include "app/items/ItemSpaces.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/Command.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/IBoundsCmdData.h"
#include "host/commands/IResizeItemsCmdData.h"
#include "host/db/IDataBase.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemLockData.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/om/HostImplementations.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"

#include <cmath>
#include <vector>

namespace {

/// Whether the item can hold r, a rectangle of the space that m maps its inner coordinates to.
bool Storable(const VokRect& r, const VokMatrix& m)
{
    return r.IsStorable() && m.IsInvertible() && m.Inverse().Transform(r).IsStorable();
}

bool IsLocked(const UIDRef& item)
{
    InterfacePtr<IItemLockData> lock(item);
    return lock && lock->IsLocked();
}

/// Whether the plan leaves out every listed item because each is locked; the error is then set.
bool OnlyLockedItems(const UIDList& items, std::size_t planned)
{
    if (planned > 0 || items.IsEmpty())
        return false;
    ErrorUtils::VokSetGlobalErrorCode(kLockedItemsOnlyError);
    return true;
}

/// The new bounds of one item, as a rectangle of a space.
struct Change {
    InterfacePtr<IGeometry> geometry;
    VokMatrix innerToSpace;
    VokRect bounds;
};

/// Stores each planned rectangle; the plan was checked, so storing cannot fail.
void Apply(const std::vector<Change>& plan, Geometry::BoundsKind kind)
{
    for (const Change& c : plan) {
        if (Geometry::ResolvePreferredBounds(kind) == Geometry::BoundsKind::kPath)
            c.geometry->SetPathBoundingBox(c.innerToSpace, c.bounds);
        else
            c.geometry->SetStrokeBoundingBox(c.innerToSpace, c.bounds);
    }
}

/// The change on the document's subject, and for a spread or one of its pages the
/// geometry note that the spread's listeners wait for.
void AnnounceGeometry(const UIDList& items, ClassID change, ICommand* cmd)
{
    InterfacePtr<IModelChangeUtils> utils = QueryUtils<IModelChangeUtils>();
    IDataBase* db = items.GetDataBase();
    if (!utils || !db || items.IsEmpty())
        return;
    utils->AnnounceDatabaseChange(db, change, IGeometry::kIID, cmd, nullptr);
    for (UID uid : items) {
        if (InterfacePtr<ISpread> spread(db, uid); spread) {
            utils->NoteGeometryChange(spread.get(), kFalse);
            continue;
        }
        InterfacePtr<IHierarchy> node(db, uid);
        InterfacePtr<ISpread> owner(db, node ? node->GetOwningSpreadUID() : kInvalidUID);
        if (owner && owner->FindPageIndex(uid) >= 0)
            utils->NoteGeometryChange(owner.get(), kTrue);
    }
}

/// Gives each item the rectangle of IBoundsCmdData: the one for its index, or the only one.
/// Refused for a count of rectangles that is neither, an item without geometry, a space
/// that cannot be inverted for an item, or a rectangle that the item cannot store
/// (VokRect::IsStorable, in the item's own coordinates too) or that is inside out.
class TransformBoundsCmd final : public Command {
public:
    explicit TransformBoundsCmd(Boss* boss)
        : Command(boss)
    {
    }

    VokString CreateName() override { return VokString("Resize"); }

    void Execute() override
    {
        const IBoundsCmdData& data = Data<IBoundsCmdData>();
        const UIDList& items = GetItemList();
        const std::vector<VokRect>& bounds = data.GetBounds();
        if (items.IsEmpty())
            return;
        if (bounds.size() != 1 && bounds.size() != std::size_t(items.Length())) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        std::vector<Change> plan;
        const bool lockedToo = data.GetMode() == kTransformMovesLockedItems;
        for (int32 i = 0; i < items.Length(); ++i) {
            if (!lockedToo && IsLocked(items.GetRef(i)))
                continue;
            const VokRect& r = bounds.size() == 1 ? bounds.front() : bounds[std::size_t(i)];
            InterfacePtr<IGeometry> geometry(items.GetRef(i));
            const VokMatrix m = InnerToSpace(items.GetRef(i), data.GetSpace());
            if (!geometry || !Storable(r, m) || r.right < r.left || r.bottom < r.top) {
                ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
                return;
            }
            plan.push_back({std::move(geometry), m, r});
        }
        if (OnlyLockedItems(items, plan.size()))
            return;
        Apply(plan, data.GetBoundsKind());
    }

    void DoNotify() override { AnnounceGeometry(GetItemList(), kTransformBoundsCmdBoss, this); }
};

/// Resizes each item in the space of IResizeItemsCmdData: the record sets the size (kind 0)
/// or adds to it (kind 1); the origin is the point that stays where it is.
class ResizeItemsCmd final : public Command {
public:
    explicit ResizeItemsCmd(Boss* boss)
        : Command(boss)
    {
    }

    VokString CreateName() override { return VokString("Resize"); }

    void Execute() override
    {
        const IResizeItemsCmdData& data = Data<IResizeItemsCmdData>();
        const UIDList& items = GetItemList();
        std::vector<Change> plan;
        const bool lockedToo = (data.GetOptions() & kResizeOptionLockedItemsToo) != 0;
        for (int32 i = 0; i < items.Length(); ++i) {
            if (!lockedToo && IsLocked(items.GetRef(i)))
                continue;
            Change c;
            if (!Plan(data, items.GetRef(i), c)) {
                ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
                return;
            }
            plan.push_back(std::move(c));
        }
        if (OnlyLockedItems(items, plan.size()))
            return;
        Apply(plan, data.GetBoundsKind());
    }

    void DoNotify() override { AnnounceGeometry(GetItemList(), kResizeItemsCmdBoss, this); }

private:
    static bool Plan(const IResizeItemsCmdData& data, const UIDRef& item, Change& out)
    {
        const ItemResizeRecord& record = data.GetRecord();
        const Transform::CoordinateSpace& space = data.GetSpace();
        const Transform::TransformOrigin& origin = data.GetOrigin();
        // The sizes are measured in the command's space; a record of another is not defined.
        if (record.space.kind != space.kind || !(record.space.matrix == space.matrix))
            return false;
        if (record.widthMode != 0 || record.heightMode != 0
            || (record.kind != ItemResizeRecord::kSetSize && record.kind != ItemResizeRecord::kAddToSize)
            || !std::isfinite(record.width) || !std::isfinite(record.height))
            return false;

        out.geometry = InterfacePtr<IGeometry>(item);
        out.innerToSpace = InnerToSpace(item, space);
        if (!out.geometry || !out.innerToSpace.IsInvertible())
            return false;
        const bool path
            = Geometry::ResolvePreferredBounds(data.GetBoundsKind()) == Geometry::BoundsKind::kPath;
        const VokRect b = path ? out.geometry->GetPathBoundingBox(out.innerToSpace)
                               : out.geometry->GetStrokeBoundingBox(out.innerToSpace);

        VokReal w = record.kind == ItemResizeRecord::kSetSize ? record.width : b.Width() + record.width;
        VokReal h = record.kind == ItemResizeRecord::kSetSize ? record.height : b.Height() + record.height;
        if (w < 0 || h < 0) {
            if ((data.GetOptions() & kResizeOptionClampAtZero) == 0)
                return false;
            w = std::max(w, VokReal(0));
            h = std::max(h, VokReal(0));
        }

        // Where the fixed point lies, as a fraction of the bounds along each axis.
        VokPoint fraction;
        if (origin.kind == Transform::TransformOrigin::kRelativeToBounds) {
            fraction = origin.point;
            fraction.x += b.Width() > 0 ? origin.offset.x / b.Width() : 0;
            fraction.y += b.Height() > 0 ? origin.offset.y / b.Height() : 0;
        } else if (origin.kind == Transform::TransformOrigin::kPointInSpace) {
            const VokMatrix originToInner = InnerToSpace(item, origin.space);
            if (!originToInner.IsInvertible())
                return false;
            const VokMatrix toSpace = originToInner.Inverse() * out.innerToSpace;
            const VokPoint p = toSpace.Transform(
                VokPoint{origin.point.x + origin.offset.x, origin.point.y + origin.offset.y});
            fraction.x = b.Width() > 0 ? (p.x - b.left) / b.Width() : 0;
            fraction.y = b.Height() > 0 ? (p.y - b.top) / b.Height() : 0;
        } else {
            return false;
        }
        if (!std::isfinite(fraction.x) || !std::isfinite(fraction.y))
            return false;
        const VokPoint fixed{b.left + fraction.x * b.Width(), b.top + fraction.y * b.Height()};
        out.bounds.left = fixed.x - fraction.x * w;
        out.bounds.right = out.bounds.left + w;
        out.bounds.top = fixed.y - fraction.y * h;
        out.bounds.bottom = out.bounds.top + h;
        return Storable(out.bounds, out.innerToSpace);
    }
};

} // namespace

HOST_IMPLEMENTATION(TransformBoundsCmd, kTransformBoundsCmdImpl);
HOST_IMPLEMENTATION(ResizeItemsCmd, kResizeItemsCmdImpl);
