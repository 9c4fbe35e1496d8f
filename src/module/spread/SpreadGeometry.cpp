// The bounds and transforms of spreads and pages.
#include "host/items/IHierarchy.h"
#include "host/items/geometry/CGeometry.h"
#include "host/items/geometry/ItemGeometry.h"
#include "host/items/geometry/PageItemTransform.h"
#include "host/om/InterfacePtr.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/PasteboardBounds.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/spread/SpreadBounds.h"

namespace {
// Does nothing when the spread or the host utility is missing, so callers can pass on whatever
// they found. pageChanged is kTrue when a page's rectangle changes and kFalse when the spread's
// own does.
void NoteGeometryChange(ISpread* spread, bool16 pageChanged)
{
    InterfacePtr<IModelChangeUtils> utils = QueryUtils<IModelChangeUtils>();
    if (spread && utils)
        utils->NoteGeometryChange(spread, pageChanged);
}
} // namespace

/// A spread's rectangle with its pasteboard: computed from the spread until something
/// stores explicit bounds; storing (0, 0, 0, 0) returns it to computed bounds.
class SpreadGeometry final : public GeometryRectangular {
public:
    explicit SpreadGeometry(Boss* boss)
        : GeometryRectangular(boss)
    {
    }

    VokRect GetPathBoundingBox() const override
    {
        // The all-zero rectangle serves as the mark for "nothing stored". The computed rectangle
        // is not stored here, so asking for the bounds never turns them into explicit ones.
        if (!StoredBounds().IsZero())
            return StoredBounds();
        InterfacePtr<ISpread> spread(fBoss, ISpread::kIID);
        return CalcSpreadPasteboardBounds(spread.get());
    }

    VokRect GetPathBoundingBox(const VokMatrix& m) const override
    {
        return m.Transform(GetPathBoundingBox());
    }

    // r is in the space that m maps to, while the stored rectangle is in inner space. Both the
    // test for no change and the resize start from the stored bounds, not from the computed ones
    // that GetPathBoundingBox may answer.
    ErrorCode SetPathBoundingBox(const VokMatrix& m, const VokRect& r) override
    {
        const VokRect cur = m.Transform(StoredBounds());
        if (cur == r)
            return kNoError;
        // The resize that maps the old bounds onto the new ones, done in the inner space.
        const VokRect next = StoredBounds().IsEmpty()
            ? r
            : PermuteLeftPast(ComputeResizeMatrix(cur, r), m).Transform(StoredBounds());
        // Tested before PreDirty, so a refused rectangle leaves the record unmarked and the old
        // bounds in place.
        if (!next.IsStorable())
            return kGenericFailure;
        // The record is marked while it still holds the old bounds, and the change is noted only
        // once the new ones are stored.
        PreDirty(kInvalidImpl, true);
        StoreBounds(next);
        Notify();
        return kNoError;
    }

    ErrorCode SetPathBoundingBox(const VokRect& r) override
    {
        if (r == StoredBounds())
            return kNoError;
        if (!r.IsStorable())
            return kGenericFailure;
        PreDirty(kInvalidImpl, true);
        StoreBounds(r);
        Notify();
        return kNoError;
    }

    ~SpreadGeometry() override = default;

    // Uses the same zero test as GetPathBoundingBox, so the two agree on whether the bounds are
    // computed.
    bool HoldsBounds() const { return !StoredBounds().IsZero(); }

private:
    void Notify() const
    {
        InterfacePtr<ISpread> spread(fBoss, ISpread::kIID);
        NoteGeometryChange(spread.get(), kFalse);
    }
};

bool HoldsOwnSpreadBounds(const IGeometry& geometry)
{
    // IGeometry has no such question to ask, so the concrete class is looked for. When the cast
    // gives null the geometry is of another class, and the answer is true.
    const auto* spread = dynamic_cast<const SpreadGeometry*>(&geometry);
    return !spread || spread->HoldsBounds();
}

/// A page's rectangle in its own inner coordinates; a change is noted with the page's
/// spread before it is stored.
class PageGeometry final : public GeometryRectangular {
public:
    explicit PageGeometry(Boss* boss)
        : GeometryRectangular(boss)
    {
    }

    ErrorCode SetPathBoundingBox(const VokMatrix& m, const VokRect& r) override
    {
        // An unchanged rectangle makes no note, and neither does a matrix that cannot be inverted.
        // The base class is called in each case, and its result is what the caller gets.
        if (m.IsInvertible() && !(m.Transform(StoredBounds()) == r))
            Notify();
        return GeometryRectangular::SetPathBoundingBox(m, r);
    }

    ErrorCode SetPathBoundingBox(const VokRect& r) override
    {
        if (!(r == StoredBounds()))
            Notify();
        return GeometryRectangular::SetPathBoundingBox(r);
    }

    ~PageGeometry() override = default;

private:
    // A page reaches its spread through its place in the hierarchy; without a hierarchy interface
    // no note is made, and the bounds are still set.
    void Notify() const
    {
        InterfacePtr<IHierarchy> node(fBoss, IHierarchy::kIID);
        if (!node)
            return;
        InterfacePtr<ISpread> spread(::GetDataBase(this), node->GetOwningSpreadUID());
        NoteGeometryChange(spread.get(), kTrue);
    }
};

/// Places the spread on the pasteboard: the host's transform, unchanged.
class SpreadTransform final : public PageItemTransform {
public:
    explicit SpreadTransform(Boss* boss)
        : PageItemTransform(boss)
    {
    }

    VokMatrix GetInnerToParentMatrix() const override { return PageItemTransform::GetInnerToParentMatrix(); }

protected:
    void TransformPreDirtyAllowDuplicateMessage(ImplementationID id, bool16 sendMessage) override
    {
        PageItemTransform::TransformPreDirtyAllowDuplicateMessage(id, sendMessage);
    }
    void TransformPreDirtyNoMessage(ImplementationID id) override
    {
        PageItemTransform::TransformPreDirtyNoMessage(id);
    }
};

/// Places the page in its spread: the host's transform.
class PageTransform final : public PageItemTransform {
public:
    explicit PageTransform(Boss* boss)
        : PageItemTransform(boss)
    {
    }
    ~PageTransform() override = default;
};

REGISTER_PERSIST_IMPLEMENTATION(SpreadGeometry, kSpreadGeometryImpl);
REGISTER_PERSIST_IMPLEMENTATION(PageGeometry, kPageGeometryImpl);
REGISTER_PERSIST_IMPLEMENTATION(SpreadTransform, kSpreadTransformImpl);
REGISTER_PERSIST_IMPLEMENTATION(PageTransform, kPageTransformImpl);
