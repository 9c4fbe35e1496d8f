// The stored data of frames and ruler guides: lock flag and guide orientation.
#include "app/items/ItemClassIDs.h"
#include "host/db/IVokStream.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemLockData.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

namespace {

/// Stream: the flag as a bool16.
class ItemLockData final : public CVokUnknown<IItemLockData> {
public:
    explicit ItemLockData(Boss* boss)
        : CVokUnknown<IItemLockData>(boss)
    {
    }
    // A fresh object answers kFalse, since fLocked starts unlocked.
    bool16 IsLocked() const override { return fLocked; }
    void SetLocked(bool16 locked) override
    {
        // Any non-zero argument is folded to kTrue, so the comparison below sees two normalised
        // flags.
        const bool16 value = locked ? kTrue : kFalse;
        if (value == fLocked)
            return;
        // PreDirty comes before the assignment and is skipped when the flag would not change, so
        // locking a locked item does not mark it dirty.
        PreDirty();
        fLocked = value;
    }
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        // One routine serves reading and writing, so the value goes through a local that the
        // stream may overwrite. A failed transfer ends as unlocked.
        bool16 v = fLocked;
        s->XferBool16(v);
        fLocked = !s->Failed() && v ? kTrue : kFalse;
    }

private:
    bool16 fLocked = kFalse;
};

/// Stream: the orientation as a bool16, the owner's UID (a reference), whether the guide has a
/// colour of its own as a bool16, then that colour's red, green and blue as reals.
class GuideItemData final : public CVokUnknown<IGuideItemData> {
public:
    explicit GuideItemData(Boss* boss)
        : CVokUnknown<IGuideItemData>(boss)
    {
    }
    bool16 IsHorizontal() const override { return fHorizontal; }
    void SetHorizontal(bool16 horizontal) override
    {
        const bool16 value = horizontal ? kTrue : kFalse;
        if (value == fHorizontal)
            return;
        PreDirty();
        fHorizontal = value;
    }
    bool16 IsPageGuide() const override
    {
        // A spread is its own owning spread; a page is not.
        InterfacePtr<IHierarchy> owner(::GetDataBase(this), fOwner);
        // An owner that cannot be opened, such as the initial kInvalidUID, gives kFalse, the same
        // answer as a guide owned by a spread.
        return owner && owner->GetOwningSpreadUID() != fOwner ? kTrue : kFalse;
    }
    VokReal GetPosition() const override
    {
        // The stored orientation picks the coordinate. With bounds from (0, 72) to (612, 72), a
        // horizontal guide answers 72, the y; a vertical one answers its left, the x.
        const VokRect line = LineInSpread();
        return fHorizontal ? line.top : line.left;
    }
    VokPoint GetFirstEndPoint() const override { return LineInSpread().LeftTop(); }
    VokPoint GetSecondEndPoint() const override
    {
        const VokRect line = LineInSpread();
        // The first end is the top left corner in both cases, and the second shares its y or x, so
        // the two ends stay level or plumb even if the bounds have some thickness.
        return fHorizontal ? VokPoint{line.right, line.top} : VokPoint{line.left, line.bottom};
    }
    UID GetOwnerSpread() const override { return fOwner; }
    void SetOwnerSpread(UID owner) override
    {
        if (owner == fOwner)
            return;
        PreDirty();
        fOwner = owner;
    }
    bool16 GetColor(RGBColor& out) const override
    {
        // Without a colour of its own the guide leaves out untouched, so the caller must test the
        // result before using it.
        if (fHasColor)
            out = fColor;
        return fHasColor;
    }
    void SetColor(const RGBColor& color) override
    {
        // Equal colours alone are not enough to return early: the first SetColor must still set
        // fHasColor, even when the colour equals the one fColor started with.
        if (fHasColor && color == fColor)
            return;
        PreDirty();
        fHasColor = kTrue;
        fColor = color;
    }
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        // Working copies keep the members unchanged when the stream fails, unlike the lock flag
        // above, which falls back to kFalse.
        bool16 v = fHorizontal, hasColor = fHasColor;
        UID owner = fOwner;
        RGBColor color = fColor;
        s->XferBool16(v);
        s->XferReference(owner);
        s->XferBool16(hasColor);
        // The colour is transferred even when hasColor is false, so a record has the same fields
        // either way and the reader needs no branch.
        s->XferReal(color.red);
        s->XferReal(color.green);
        s->XferReal(color.blue);
        if (s->Failed())
            return;
        fHorizontal = v ? kTrue : kFalse;
        fOwner = owner;
        fHasColor = hasColor ? kTrue : kFalse;
        fColor = color;
    }

private:
    /// The guide's line: its geometry's bounds, in spread coordinates.
    VokRect LineInSpread() const
    {
        InterfacePtr<IGeometry> geometry(fBoss, IGeometry::kIID);
        InterfacePtr<ITransform> transform(fBoss, ITransform::kIID);
        // Without geometry the position and both end points come out as zero; without a transform
        // the bounds are taken through the default matrix.
        if (!geometry)
            return kZeroRect;
        return geometry->GetPathBoundingBox(transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{});
    }

    bool16 fHorizontal = kTrue;
    UID fOwner = kInvalidUID;
    bool16 fHasColor = kFalse;
    RGBColor fColor;
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(ItemLockData, kItemLockDataImpl);
HOST_PERSIST_IMPLEMENTATION(GuideItemData, kGuideItemDataImpl);
