#pragma once
// Whether new documents get a master text frame.

#include "host/om/IVokUnknown.h"

class IAutoTextFramePrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x538};

    virtual void SetMasterTextFrame(bool16 masterTextFrame) = 0;
    virtual bool16 GetMasterTextFrame() const = 0;
};
