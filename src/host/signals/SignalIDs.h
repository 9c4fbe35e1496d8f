#pragma once
// The host's document signals and the signal-manager classes that send them.

#include "host/base/IDs.h"

inline constexpr ServiceID kDocumentCreatedSignal{0xe0b};
inline constexpr ServiceID kDocumentOpenedSignal{0xe0e};
inline constexpr ServiceID kDocSetupWillChangeSignal{0xe1b};
inline constexpr ServiceID kDocSetupDidChangeSignal{0xe1c};

/// Carries ISignalMgr and IDocSignalData.
inline constexpr ClassID kDocSetupSignalMgrBoss{0xe1d};
/// Carries ISignalMgr and IDocSignalData: the created and opened signals.
inline constexpr ClassID kDocSignalMgrBoss{0x10803};

/// The provider half of every responder boss.
inline constexpr ImplementationID kResponderServiceProviderImpl{0x10802};
