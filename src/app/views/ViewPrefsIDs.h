#pragma once
// Implementation IDs of the view preferences, their commands and the context's toggles.

#include "host/base/IDs.h"

inline constexpr ImplementationID kLayoutViewPrefsImpl{0x20b10};
inline constexpr ImplementationID kViewPrefsCmdDataImpl{0x20b11};
inline constexpr ImplementationID kSetViewPrefsCmdImpl{0x20b12};
inline constexpr ImplementationID kPreviewModePrefsImpl{0x20b13};
inline constexpr ImplementationID kPreviewModeCmdDataImpl{0x20b14};
inline constexpr ImplementationID kSetPreviewModeCmdImpl{0x20b15};
inline constexpr ImplementationID kIntentTwoSetupDataImpl{0x20b16};
inline constexpr ImplementationID kIntentTwoSetupCmdDataImpl{0x20b17};
inline constexpr ImplementationID kIntentTwoSetupCmdImpl{0x20b18};
inline constexpr ImplementationID kContextToggleStateImpl{0x20b19};
