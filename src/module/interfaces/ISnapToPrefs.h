#pragma once
// Whether dragged items snap to guides and to the document grid, and within what distance
// in points.

#include "host/om/IVokUnknown.h"

class ISnapToPrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x522};

    virtual void SetSnapToGuides(bool16 snap) = 0;
    virtual bool16 GetSnapToGuides() const = 0;
    virtual void SetSnapToGrid(bool16 snap) = 0;
    virtual bool16 GetSnapToGrid() const = 0;
    virtual void SetSnapZone(const VokReal& zone) = 0;
    virtual VokReal GetSnapZone() const = 0;
};
