#pragma once
// The responders that finish documents the host has just created or opened.

#include "host/base/IDs.h"

inline constexpr ImplementationID kPageSetupNewDocResponderImpl{0x599};
inline constexpr ImplementationID kMarginsColumnsNewDocResponderImpl{0x59f};
inline constexpr ImplementationID kBindingLocOpenDocResponderImpl{0x5ba};
inline constexpr ImplementationID kOverlapNewDocResponderImpl{0x575};
inline constexpr ImplementationID kOverlapOpenDocResponderImpl{0x576};
inline constexpr ImplementationID kSpreadNewDocResponderImpl{0x57e};

/// The IDs under which a responder of the created signal records (ISignalMgr::SetIDState)
/// that it builds the new document's spreads itself.
inline constexpr int32 kSpreadBuilderStateIDs[] = {0x53c, 0x312, 0x53e, 0xa45};
