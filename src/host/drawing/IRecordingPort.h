#pragma once
// The record of a recording port: every call it received, in order, so that a test can see what
// a drawing decided.

#include "host/drawing/CGraphicsPort.h"

class IRecordingPort : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x160b};

    virtual const std::vector<PortCall>& GetCalls() const = 0;
    virtual void ClearCalls() = 0;
};
