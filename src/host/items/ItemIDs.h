#pragma once
// Implementation IDs of the host's item classes, and the marks their setters pass on.

#include "host/base/IDs.h"

inline constexpr ImplementationID kHierarchyNodeImpl{0x10101};
inline constexpr ImplementationID kGeometryRectangularImpl{0x10102};
inline constexpr ImplementationID kPageItemTransformImpl{0x10103};
inline constexpr ImplementationID kPersistSubjectImpl{0x10104};
inline constexpr ImplementationID kContextValueDataImpl{0x10106};

/// The mark with which the document's current-spread record is pre-dirtied.
inline constexpr ImplementationID kUIDRefDataMarkImpl{0x117};
