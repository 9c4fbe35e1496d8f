#pragma once
// The host's geometry bases. CGeometry gives the stroke bounds from the path bounds (items of
// this host have no stroke of their own); GeometryRectangular stores the path bounds.
//
// GeometryRectangular's stream layout, little-endian:
//   path bounds   VokRect as four reals (left, top, right, bottom), 8 bytes each: 32 bytes
// A failed stream keeps the rectangle it had; reading one that the setter would refuse fails.

#include "host/items/geometry/IGeometry.h"
#include "host/om/CVokUnknown.h"

class CGeometry : public CVokUnknown<IGeometry> {
public:
    explicit CGeometry(Boss* boss)
        : CVokUnknown<IGeometry>(boss)
    {
    }

    VokRect GetStrokeBoundingBox() const override { return GetPathBoundingBox(); }
    VokRect GetStrokeBoundingBox(const VokMatrix& m) const override { return GetPathBoundingBox(m); }
    ErrorCode SetStrokeBoundingBox(const VokMatrix& m, const VokRect& r) override
    {
        return SetPathBoundingBox(m, r);
    }
    ErrorCode SetStrokeBoundingBox(const VokRect& r) override { return SetPathBoundingBox(r); }
};

class GeometryRectangular : public CGeometry {
public:
    explicit GeometryRectangular(Boss* boss)
        : CGeometry(boss)
    {
    }
    ~GeometryRectangular() override = default;

    VokRect GetPathBoundingBox() const override { return fBounds; }
    VokRect GetPathBoundingBox(const VokMatrix& m) const override
    {
        return m.Transform(GetPathBoundingBox());
    }
    /// Stores the rectangle that m maps onto r; with a matrix that cannot be inverted,
    /// changes nothing and answers kGenericFailure.
    ErrorCode SetPathBoundingBox(const VokMatrix& m, const VokRect& r) override;
    /// Marks the object and stores r, unless r is what it holds; a rectangle that is not
    /// storable (VokRect::IsStorable) changes nothing and answers kGenericFailure.
    ErrorCode SetPathBoundingBox(const VokRect& r) override;

    void ReadWrite(IVokStream* s, ImplementationID id);

protected:
    /// The stored rectangle itself, whatever a derived class reports.
    const VokRect& StoredBounds() const { return fBounds; }
    /// Stores r without marking anything; the caller has marked the object.
    void StoreBounds(const VokRect& r) { fBounds = r; }

private:
    VokRect fBounds;
};
