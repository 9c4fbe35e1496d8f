#pragma once
// The four margins of a page or master page, stored as those of a right-hand page. Getters
// given followMaster answer, for a page that does not override its master, with the margins
// of its master page along the master chain. A width beyond kMaxPageSide, or below zero (a
// rounding error beyond either end aside), is stored as 0.
//
// Stored as: the margins as a rectangle (four reals: left, top, right, bottom), then
// overridesMaster as a bool16.

#include "host/base/Geometry.h"
#include "host/om/IVokUnknown.h"
#include "module/interfaces/MaxPageSide.h"

/// A side given as this value (within the tolerance) keeps its stored width.
inline constexpr VokReal kMarginUnchanged = -1.0;

/// The box within the margins (widths as a rectangle: left, top, right, bottom) of bounds.
inline VokRect MarginBox(const VokRect& bounds, const VokRect& margins)
{
    return {bounds.left + margins.left, bounds.top + margins.top, bounds.right - margins.right,
        bounds.bottom - margins.bottom};
}

class IMargins : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x513};

    /// Marks the object changed on every call. kMarginUnchanged keeps a side.
    virtual void SetMarginValues(
        const VokReal left, const VokReal top, const VokReal right, const VokReal bottom)
        = 0;
    /// The stored widths, as for a right-hand page; nullptr outputs are skipped.
    virtual void GetMarginValues(
        VokReal* left, VokReal* top, VokReal* right, VokReal* bottom, bool16 followMaster) const = 0;
    /// The widths as a rectangle (left, top, right, bottom), left and right exchanged on a
    /// left-hand page. Nothing for nullptr.
    virtual void GetMarginRectForSide(VokRect* out, bool16 followMaster) const = 0;
    virtual bool16 GetOverridesMaster() const = 0;
    virtual void SetOverridesMaster(bool16 overrides) = 0;
};
