#pragma once
// IDs of the spread's and page's own implementations, and of the data interfaces they carry.

#include "host/base/IDs.h"

// Implementations.
inline constexpr ImplementationID kSpreadImpl{0x502};
inline constexpr ImplementationID kCSpreadNodeImpl{0x503};
inline constexpr ImplementationID kSpreadGeometryImpl{0x565};
inline constexpr ImplementationID kCurrentSpreadUIDRefDataImpl{0x56c};
inline constexpr ImplementationID kSpreadTransformImpl{0x56e};
inline constexpr ImplementationID kSpreadItemContextImpl{0x598};
inline constexpr ImplementationID kSpreadSubjectImpl{0x5a2};
inline constexpr ImplementationID kSpreadVisitorHelperImpl{0x5be};
inline constexpr ImplementationID kPageVisitorHelperImpl{0x5bf};
inline constexpr ImplementationID kPageTransformImpl{0x5cc};
inline constexpr ImplementationID kPageGeometryImpl{0x5dd};
inline constexpr ImplementationID kPageColorUIDRefDataImpl{0x5ff};

// Interfaces.
/// IPersistUIDData on the document: its current spread.
inline constexpr VokIID IID_ICURRENTSPREAD{0x528};
/// IPersistUIDData on a page and on the colour-label command: the page's colour label.
inline constexpr VokIID IID_IPAGECOLORLABEL{0x555};
/// The interface a spread hands to item operations as its context.
inline constexpr VokIID IID_ISPREADITEMCONTEXT{0x50b};
