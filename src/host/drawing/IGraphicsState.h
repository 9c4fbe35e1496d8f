#pragma once
// The graphics state of a port, for those who only read it.

#include "host/drawing/IGraphicsPort.h"

class IGraphicsState : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1604};

    /// User to device.
    virtual VokMatrix GetMatrix() const = 0;
    virtual VokReal GetLineWidth() const = 0;
};
