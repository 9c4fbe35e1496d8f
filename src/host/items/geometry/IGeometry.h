#pragma once
// The bounds of a page item, spread or page, in its own inner coordinates.

#include "host/base/Geometry.h"
#include "host/om/IVokUnknown.h"

class IGeometry : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x16c8};

    virtual VokRect GetStrokeBoundingBox() const = 0;
    virtual VokRect GetStrokeBoundingBox(const VokMatrix& m) const = 0;
    virtual ErrorCode SetStrokeBoundingBox(const VokMatrix& m, const VokRect& r) = 0;
    virtual ErrorCode SetStrokeBoundingBox(const VokRect& r) = 0;

    virtual VokRect GetPathBoundingBox() const = 0;
    /// The bounds mapped by m: the bounding rectangle of the mapped corners.
    virtual VokRect GetPathBoundingBox(const VokMatrix& m) const = 0;
    /// Sets the bounds so that, mapped by m, they become r.
    virtual ErrorCode SetPathBoundingBox(const VokMatrix& m, const VokRect& r) = 0;
    virtual ErrorCode SetPathBoundingBox(const VokRect& r) = 0;
};
