/*
 * Ties the section classes to the IDs they are registered under; the section list creates each
 * added section from kSectionBoss.
 */
#pragma once
// IDs of the application's sections.

#include "host/base/IDs.h"

inline constexpr ClassID kSectionBoss{0x4c01};

inline constexpr ImplementationID kSectionInfoImpl{0x20410};
inline constexpr ImplementationID kSectionCollectionImpl{0x20411};
inline constexpr ImplementationID kPageNumberingPrefsImpl{0x20412};

inline constexpr ImplementationID kSectionCmdDataImpl{0x20315};
inline constexpr ImplementationID kChangeSectionCmdImpl{0x20316};
