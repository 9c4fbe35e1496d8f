#pragma once
// The matrix that places an object in its parent.

#include "host/base/Geometry.h"
#include "host/om/IVokUnknown.h"

class ITransform : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x2c07};

    virtual VokMatrix GetInnerToParentMatrix() const = 0;
    virtual VokMatrix GetParentToInnerMatrix() const = 0;
    /// Inner coordinates to those of the spread that holds the object.
    virtual VokMatrix GetInnerToSpreadMatrix() const = 0;
    virtual VokMatrix GetInnerToPasteboardMatrix() const = 0;
    /// How much the inner-to-parent matrix stretches the inner x and y axes: the lengths of
    /// the unit vectors it maps them to.
    virtual VokReal GetItemScaleX() const = 0;
    virtual VokReal GetItemScaleY() const = 0;
    virtual void SetInnerToParentMatrix(const VokMatrix& m) = 0;
    /// Concatenates m after the present inner-to-parent matrix.
    virtual void TransformInnerToParent(const VokMatrix& m) = 0;
};
