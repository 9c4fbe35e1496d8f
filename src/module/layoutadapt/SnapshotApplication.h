#pragma once
// Laying a page's items out from its layout snapshots when the page takes a new size: the
// snapshots nearest to the new size, by the page's blending mode, are blended with weights
// and each item is moved and resized to the blend of its recorded places.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"
#include "module/interfaces/ILayoutSnapshotData.h"

#include <vector>

/// Applies the page's snapshots for its new rectangle (inner coordinates). When snapshots are
/// applied, snapshotPageRect (and secondCopy, when given) gets the page rectangle that the
/// blend corresponds to, in spread coordinates, and cropRect, when given, the crop item's
/// bounds afterwards; nothing is written otherwise. A new rectangle without width or height
/// applies nothing. Answers the error of the first command that failed, else kNoError.
ErrorCode ApplySnapshots(const UIDRef& page, const ILayoutSnapshotData* data, const VokRect& newPageRect,
    VokRect* snapshotPageRect, VokRect* secondCopy, VokRect* cropRect);

/// Moves and resizes each item of a that b and c also hold to the weighted blend of its three
/// records. normalisedToSpread maps the normalised page space into spread coordinates.
ErrorCode ApplySnapshotTransforms(IDataBase* db, const VokMatrix& normalisedToSpread, UID cropItem,
    const std::vector<SnapshotItem>& a, VokReal wa, const std::vector<SnapshotItem>& b, VokReal wb,
    const std::vector<SnapshotItem>& c, VokReal wc);

/// The weighted blend of three matrices, through their scales, skew, rotation angle and
/// translation.
void BlendMatrices(VokMatrix& out, VokReal wa, const VokMatrix& a, VokReal wb, const VokMatrix& b, VokReal wc,
    const VokMatrix& c);
