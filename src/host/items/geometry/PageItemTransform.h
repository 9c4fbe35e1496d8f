#pragma once
// The host's transform of a page item, page or spread: the matrix that maps its inner
// coordinates into its parent's. Parents without a transform (layers) add nothing; the walk
// to the spread stops at the object that is its own owning spread.
//
// Stream layout, little-endian:
//   inner-to-parent   VokMatrix as six reals (a, b, c, d, tx, ty), 8 bytes each: 48 bytes
// A failed stream keeps the matrix it had; reading one that the setter would refuse fails.

#include "host/items/geometry/ITransform.h"
#include "host/om/CVokUnknown.h"

#include <cmath>

class PageItemTransform : public CVokUnknown<ITransform> {
public:
    explicit PageItemTransform(Boss* boss)
        : CVokUnknown<ITransform>(boss)
    {
    }
    ~PageItemTransform() override = default;

    VokMatrix GetInnerToParentMatrix() const override { return fInnerToParent; }
    VokMatrix GetParentToInnerMatrix() const override { return GetInnerToParentMatrix().Inverse(); }
    /// The identity for a spread itself.
    VokMatrix GetInnerToSpreadMatrix() const override;
    VokMatrix GetInnerToPasteboardMatrix() const override;
    VokReal GetItemScaleX() const override { return std::hypot(fInnerToParent.a, fInnerToParent.b); }
    VokReal GetItemScaleY() const override { return std::hypot(fInnerToParent.c, fInnerToParent.d); }
    /// Marks the object and stores m, unless m is what it holds. A matrix that is not
    /// storable (VokMatrix::IsStorable: finite, invertible, within the largest scale and coordinate)
    /// changes nothing.
    void SetInnerToParentMatrix(const VokMatrix& m) override;
    void TransformInnerToParent(const VokMatrix& m) override { SetInnerToParentMatrix(fInnerToParent * m); }

    void ReadWrite(IVokStream* s, ImplementationID id);

protected:
    /// Called before a change of the matrix that announces itself, even when the same
    /// object announced a change before in this transaction.
    virtual void TransformPreDirtyAllowDuplicateMessage(ImplementationID id, bool16 sendMessage);
    /// Called before a change that says nothing: undo records it, listeners do not hear it.
    virtual void TransformPreDirtyNoMessage(ImplementationID id);

private:
    VokMatrix fInnerToParent;
};
