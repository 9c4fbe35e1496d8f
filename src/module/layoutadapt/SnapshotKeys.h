#pragma once
// The size key that layout snapshots are filed under, the base text size that scales it, and
// the crop item of a page.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"
#include "host/items/geometry/Transform.h"

class IDocumentNode;
class IGeometry;

/// The base text size when the document names none: points.
inline constexpr VokReal kDefaultBaseTextSize = 12.0;
/// The script label that marks a page's crop item.
inline constexpr const char* kCropItemLabel = "crop";

/// The unrounded key of a page of dimensions (width, height) in points: x grows with the page's
/// size against the base text size (0 to 2000π), y is 1000 for a square page, below for a tall
/// one and above for a wide one (0 to 2000).
VokPoint ComputeSnapshotKey(const VokPoint& dimensions, VokReal baseTextSize);
/// The dimensions, in units of 100 × the base text size, of a key divided by 1000.
VokPoint SnapshotKeyToDimensions(const VokPoint& key);
/// floor(v + 0.5) on both coordinates.
VokPoint RoundSnapshotKey(const VokPoint& key);
/// The base text size of the document; kDefaultBaseTextSize when it names none. document may
/// be nil.
void GetBaseTextSize(VokReal& out, const IDocumentNode* document);
/// The first item whose script label is "crop"; kInvalidUIDRef when none.
UIDRef FindCropItem(const UIDList& items);
/// An object's bounds of the kind that path bounds resolve to, in its inner coordinates; an
/// empty rectangle for any other kind.
VokRect PreferredPathBounds(const IGeometry* geometry);
/// The rounded key of a page of the document at its present size.
VokPoint PageSnapshotKey(const IGeometry* page, VokReal baseTextSize);
