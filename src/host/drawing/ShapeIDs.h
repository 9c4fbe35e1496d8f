#pragma once
// IDs of the shapes that draw a document's objects, of the draw-order walk over them, and of the
// service through which the host finds draw-event handlers.

#include "host/base/IDs.h"

// Boss classes.
/// Walks an object's shapes in the order they are drawn (IDrawOrderIterator).
inline constexpr ClassID kDrawOrderIteratorBoss{0x1611};
/// A scratch outline that drawing code fills and throws away (IItemPaths).
inline constexpr ClassID kScratchPathsBoss{0x2c38};

// Host implementations.
inline constexpr ImplementationID kDrawOrderIteratorImpl{0x10a01};
inline constexpr ImplementationID kDrawOrderEventsImpl{0x10a02};
inline constexpr ImplementationID kScratchPathsImpl{0x10a03};
inline constexpr ImplementationID kGeometryPathsImpl{0x10a04};
inline constexpr ImplementationID kViewScreenModeImpl{0x10a05};
inline constexpr ImplementationID kViewDrawUtilsImpl{0x10a06};
inline constexpr ImplementationID kDocumentDrawStateImpl{0x10a07};
inline constexpr ImplementationID kPaperColorDataImpl{0x10a09};
/// The exclusion list kept under IID_ICOLUMNGUIDEEXCLUSIONS and IID_IFRAMEGRIDEXCLUSIONS: stored
/// apart from the one of kGridExclusionListImpl, since an object stores each implementation once.
inline constexpr ImplementationID kColumnGuideExclusionListImpl{0x10a0a};
inline constexpr ImplementationID kFrameGridExclusionListImpl{0x10a0b};

/// The service whose providers carry an IDrwEvtHandler that every drawing of a document attaches.
inline constexpr ServiceID kPageShapeDrawService{0x1602};
