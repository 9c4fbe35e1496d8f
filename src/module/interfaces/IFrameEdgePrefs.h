#pragma once
// Whether the edges of frames are shown.

#include "host/om/IVokUnknown.h"

class IFrameEdgePrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x535};

    virtual void SetShowFrameEdges(bool16 show) = 0;
    virtual bool16 GetShowFrameEdges() const = 0;
};
