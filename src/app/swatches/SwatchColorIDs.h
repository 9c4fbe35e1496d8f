#pragma once
// Implementation IDs of the colours behind swatches and the colour edits.

#include "host/base/IDs.h"
#include "host/db/IDataBase.h"

inline constexpr ImplementationID kSwatchColorDataImpl{0x20b20};
inline constexpr ImplementationID kWorkspaceSwatchDataImpl{0x20b21};
inline constexpr ImplementationID kColorEditUtilsImpl{0x20b22};
inline constexpr ImplementationID kSwatchListUtilsImpl{0x20b23};

/// The list index of the intent swatch (black) and of the paper swatch (white) among the
/// default swatches.
inline constexpr int32 kIntentSwatchIndex = 0;
inline constexpr int32 kPaperSwatchIndex = 1;

/// Gives a default swatch, made at that list index, its colour: the CMYK of its RGB, a process
/// colour; the intent swatch is locked.
void InitDefaultSwatchColor(IDataBase* db, UID swatch, int32 index);
