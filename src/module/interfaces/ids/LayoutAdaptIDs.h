#pragma once
// IDs of layout adaptation.

#include "host/base/IDs.h"

inline constexpr ClassID kSetLayoutPolicyCmdBoss{0x582};

/// The protocol on which the application workspace hears that layout policies changed.
inline constexpr VokIID kLayoutPolicyWorkspaceProtocol{0x16412};

inline constexpr ImplementationID kLayoutObjectImpl{0x563};
inline constexpr ImplementationID kSetLayoutPolicyCmdImpl{0x22220};
inline constexpr ImplementationID kSetLayoutPolicyCmdDataImpl{0x22221};
