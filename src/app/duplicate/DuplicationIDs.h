#pragma once
// IDs of the application's classes that duplicating spreads and pages relies on: the values
// that spreads carry over to their copies, and the documents' working mode.

#include "host/base/IDs.h"

inline constexpr ImplementationID kSpreadAttributeDataImpl{0x20d80};
inline constexpr ImplementationID kSpreadAttributeUtilsImpl{0x20d81};
inline constexpr ImplementationID kDocumentModeDataImpl{0x20d82};

/// A spread's three host values (ISpreadAttributeData).
inline constexpr VokIID IID_ISPREADATTRIBUTEDATA{0x10d80};
