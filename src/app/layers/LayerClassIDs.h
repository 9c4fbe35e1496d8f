#pragma once
// Boss classes and implementations of the application's document layers.

#include "host/base/IDs.h"

/// Adds a document layer (IStringValueData: its name) at the top of a document's layers
/// (ITargetRefData), and its content and guide layers to every spread and master spread.
/// Its item list then holds the new layer.
inline constexpr ClassID kNewDocumentLayerCmdBoss{0x10105};

inline constexpr ImplementationID kLayerListImpl{0x20108};
inline constexpr ImplementationID kAddSpreadLayersCmdImpl{0x20109};
inline constexpr ImplementationID kMoveGuideLayersCmdImpl{0x2010a};
inline constexpr ImplementationID kNewDocumentLayerCmdImpl{0x2010b};
