#pragma once
// IDs of the layout windows, the view state and the zoom command.

#include "host/base/IDs.h"

inline constexpr ImplementationID kLayoutWindowFinderImpl{0x20c82};
inline constexpr ImplementationID kLayoutViewStateImpl{0x20c83};
inline constexpr ImplementationID kDocViewStateUtilsImpl{0x20c84};
inline constexpr ImplementationID kZoomViewCmdImpl{0x20c85};
inline constexpr ImplementationID kZoomViewCmdDataImpl{0x20c86};
