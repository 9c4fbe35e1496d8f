#pragma once
// What the zoom command of a layout view is to do (ILayoutWindowUtils::CreateZoomCommand).

#include "host/base/Geometry.h"
#include "host/om/IVokUnknown.h"

class IViewCommandData;

class IZoomViewCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x10c82};

    struct Zoom {
        VokReal scale = 0;
        int32 fitMode = 0;
        bool16 centre = kFalse;
        VokPoint point{};
        bool16 invalidate = kFalse;
    };
    /// The view is not counted: it must outlive the command.
    virtual void Set(const IViewCommandData* view, const Zoom& zoom) = 0;
    virtual const IViewCommandData* GetView() const = 0;
    virtual const Zoom& GetZoom() const = 0;
};
