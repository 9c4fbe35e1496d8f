#pragma once
// How a frame places its content by itself, fitting it anew whenever the frame changes. The
// layout rules leave the content of such a frame to it. No item of this host carries it yet.

#include "host/om/IVokUnknown.h"

class IContentPlacementData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1450f};

    /// The way the content is fitted to the frame.
    virtual int32 GetPlacement() const = 0;
};
