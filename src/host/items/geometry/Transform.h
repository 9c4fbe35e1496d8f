#pragma once
// Coordinate spaces and the kinds of bounds that geometry queries take.

#include "host/base/Geometry.h"

namespace Transform {
enum class Space : int32 { kPasteboard = 0, kParent = 1, kInner = 2, kSpread = 3 };

/// A space and a matrix applied after mapping into it; mostly the identity.
struct CoordinateSpace {
    Space kind = Space::kInner;
    VokMatrix matrix{};
};

inline CoordinateSpace PasteboardCoordinates()
{
    return {Space::kPasteboard, {}};
}
inline CoordinateSpace ParentCoordinates()
{
    return {Space::kParent, {}};
}
inline CoordinateSpace InnerCoordinates()
{
    return {Space::kInner, {}};
}
inline CoordinateSpace SpreadCoordinates()
{
    return {Space::kSpread, {}};
}
} // namespace Transform

namespace Geometry {
enum class BoundsKind : int32 { kStroke = 0, kPath = 1 };
/// The kind asked for: both kinds are kept by every item of this host.
inline BoundsKind ResolvePreferredBounds(BoundsKind asked)
{
    return asked;
}
} // namespace Geometry
