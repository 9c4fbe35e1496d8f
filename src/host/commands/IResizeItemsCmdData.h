#pragma once
// What kResizeItemsCmdBoss does to each of its items: the size record, the fixed point
// (the origin) and the space in which both are measured.

#include "host/items/geometry/ResizeRecords.h"
#include "host/om/IVokUnknown.h"

class IResizeItemsCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x2c17};

    /// options: kResizeOptionNone, or kResizeOptionClampAtZero and kResizeOptionLockedItemsToo
    /// ored together.
    virtual void SetResize(const Transform::CoordinateSpace& space, Geometry::BoundsKind kind,
        const Transform::TransformOrigin& origin, const ItemResizeRecord& record, int32 options)
        = 0;
    virtual const Transform::CoordinateSpace& GetSpace() const = 0;
    virtual Geometry::BoundsKind GetBoundsKind() const = 0;
    virtual const Transform::TransformOrigin& GetOrigin() const = 0;
    virtual const ItemResizeRecord& GetRecord() const = 0;
    virtual int32 GetOptions() const = 0;
};
