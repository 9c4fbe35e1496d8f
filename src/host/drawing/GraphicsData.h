#pragma once
// The context of one drawing. It holds no references: whoever starts the drawing keeps every
// object in it alive until the drawing ends. Any pointer but port may be nullptr.

#include "host/base/Geometry.h"

class IDrawManager;
class IDrawOptions;
class IDrawSurface;
class IGraphicsPort;
class IGraphicsState;
class IViewInvalidator;
class IVokUnknown;

struct GraphicsData {
    IGraphicsPort* port = nullptr;
    IGraphicsState* graphicsState = nullptr;
    IDrawManager* drawManager = nullptr;
    IDrawSurface* drawSurface = nullptr;
    /// The layout view drawn into; nullptr for print and export.
    IVokUnknown* view = nullptr;
    IViewInvalidator* viewInvalidator = nullptr;
    IDrawOptions* drawOptions = nullptr;
    /// Pasteboard to window coordinates; its x scale is the zoom.
    VokMatrix contentToWindow;
    VokMatrix windowToContent;
};

/// A context for drawing through port: its graphics state and drawing options, both on the
/// port's boss, and the matrices for zoom 1.
GraphicsData GraphicsDataForPort(IGraphicsPort* port);
