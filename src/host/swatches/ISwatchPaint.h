#pragma once
// One swatch: a named colour.

#include "host/base/Geometry.h"
#include "host/base/VokString.h"
#include "host/om/IVokUnknown.h"

class IGraphicsPort;

/// Red, green and blue from 0 to 1.
struct RGBColor {
    VokReal red = 0;
    VokReal green = 0;
    VokReal blue = 0;

    bool operator==(const RGBColor&) const = default;
};

class ISwatchPaint : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x14c};

    virtual const VokString& GetName() const = 0;
    virtual RGBColor GetRGB() const = 0;
    virtual void Set(const VokString& name, const RGBColor& color) = 0;
    /// Makes the swatch the port's colour for what is painted over area next.
    virtual void ApplyToPort(IGraphicsPort* port, const VokRect& area) const = 0;
};
