#pragma once
// IDs of the duplicate-spread signal, its data and its responders.

#include "host/base/IDs.h"

/// The signal a duplicate command sends once it has copied a spread's items, and the service
/// its responders answer.
inline constexpr ServiceID kDuplicateSpreadSignalService{0x502};

/// The signal manager that duplicate commands create: ISignalMgr and IDuplicateSpreadSignalData.
inline constexpr ClassID kDuplicateSpreadSignalMgrBoss{0x549};

inline constexpr VokIID IID_IDUPLICATESPREADSIGNALDATA{0x53f};

inline constexpr ImplementationID kDuplicateSpreadSignalDataImpl{0x5b1};
inline constexpr ImplementationID kDuplicateSpreadSignalRespServiceImpl{0x5b2};
inline constexpr ImplementationID kDuplicateSpreadMarColResponderImpl{0x5b3};
inline constexpr ImplementationID kDuplicateSpreadScriptLabelResponderImpl{0x5b8};
inline constexpr ImplementationID kDuplicateSpreadResponderImpl{0x5b9};
inline constexpr ImplementationID kDuplicateSpreadColorLabelResponderImpl{0x5c2};
