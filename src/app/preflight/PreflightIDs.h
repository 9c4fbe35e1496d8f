#pragma once
// IDs of the preflight profiles.

#include "host/base/IDs.h"

/// A profile outside any document: a copy made to be given to a document.
inline constexpr ClassID kPreflightProfileBoss{0x10b03};

inline constexpr ImplementationID kPreflightProfileImpl{0x20b30};
inline constexpr ImplementationID kPreflightUtilsImpl{0x20b31};
inline constexpr ImplementationID kIntentProfileUtilsImpl{0x20b32};
