#pragma once
// Classes and implementations of the application that carry the page module's model listeners
// and the workspace options those switch.

#include "host/base/IDs.h"

inline constexpr ClassID kPageSizeM2MListenerBoss{0x10e00};
inline constexpr ClassID kSpreadGeometryM2MListenerBoss{0x10e01};
inline constexpr ClassID kSpreadHierarchyM2MListenerBoss{0x10e02};
inline constexpr ClassID kLayoutViewComposerM2MListenerBoss{0x10e03};

inline constexpr ImplementationID kWorkspaceModeDataImpl{0x20e00};
inline constexpr ImplementationID kWorkspaceOptionDataImpl{0x20e01};
inline constexpr ImplementationID kOptionFlagImpl{0x20e02};
inline constexpr ImplementationID kSessionOptionFlagImpl{0x20e03};
inline constexpr ImplementationID kLayoutGridRefreshImpl{0x20e04};
inline constexpr ImplementationID kLayoutGridUtilsImpl{0x20e05};
