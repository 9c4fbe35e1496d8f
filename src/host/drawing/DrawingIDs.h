#pragma once
// Class, implementation and event IDs of the host's drawing machinery, and the draw flags.

#include "host/base/IDs.h"

// Boss classes.
/// Unites outlines; answers IPathCombiner when a path library is linked in.
inline constexpr ClassID kPathCombinerBoss{0x1c9};
inline constexpr ClassID kDrawManagerBoss{0x1610};
/// A window's drawing surface: update region, abort flag, invalidations.
inline constexpr ClassID kDrawSurfaceBoss{0x1612};
/// Ports that keep every call for inspection: one as for print or export, one as a screen.
inline constexpr ClassID kRecordingPortBoss{0x1613};
inline constexpr ClassID kRecordingScreenPortBoss{0x1614};
/// Writes item outlines into a port's path (IPathOutlineWriter).
inline constexpr ClassID kPathOutlineWriterBoss{0x7a01};

// Implementations.
inline constexpr ImplementationID kPortGraphicsStateImpl{0x10601};
inline constexpr ImplementationID kDrawOptionsImpl{0x10602};
inline constexpr ImplementationID kScreenPortImpl{0x10603};
inline constexpr ImplementationID kRecordingPortImpl{0x10604};
inline constexpr ImplementationID kDrawManagerImpl{0x10605};
inline constexpr ImplementationID kDrawEventDispatcherImpl{0x10606};
inline constexpr ImplementationID kDrawSurfaceImpl{0x10607};
inline constexpr ImplementationID kViewInvalidatorImpl{0x10608};
inline constexpr ImplementationID kGridExclusionListImpl{0x10609};
inline constexpr ImplementationID kRecordingPortRecordImpl{0x1060a};
inline constexpr ImplementationID kPathOutlineWriterImpl{0x1060d};

// Draw events: class IDs, raised around the parts of a drawing.
inline constexpr ClassID kBeforeSpreadDrawEvent{0x2904};
inline constexpr ClassID kSpreadDrawEvent{0x2905};
inline constexpr ClassID kAfterSpreadDrawEvent{0x2906};
/// The drawn object is a spread layer; what a handler draws lands behind the page items.
inline constexpr ClassID kSpreadLayerDrawEvent{0x290c};
inline constexpr ClassID kBeforePageDrawEvent{0x290d};
inline constexpr ClassID kPageDrawEvent{0x290e};
inline constexpr ClassID kAfterPageDrawEvent{0x290f};
inline constexpr ClassID kPagePreDrawEvent{0x291d};
inline constexpr ClassID kBeforeContentLayersEvent{0x2943};
inline constexpr ClassID kAfterContentLayersEvent{0x2944};
// Draw-order iteration events.
inline constexpr ClassID kBeforeSpreadIterateEvent{0x2928};
inline constexpr ClassID kSpreadIterateEvent{0x2929};
inline constexpr ClassID kAfterSpreadIterateEvent{0x292a};

// Draw flags, passed with every drawing call and draw event.
/// Drawing for print or export rather than the screen.
inline constexpr uint32 kDrawOutputFlag = 0x200;
/// Screen drawing in a preview state.
inline constexpr uint32 kDrawPreviewFlag = 0x1000;
