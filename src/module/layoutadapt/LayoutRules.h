#pragma once
// Re-laying a page's items after the page changed size or place: the dispatcher that runs the
// page's layout rule, and what every rule shares.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"

#include <vector>

/// Runs the layout rule of page after its geometry changed from (oldBounds, oldMatrix) to
/// (newBounds, newMatrix): the page's snapshots first, then its policy's rule. items are the page
/// items that lay on the page before the change. For a master page, dependentPages (with one
/// master-to-page matrix each in dependentMatrices) are resized with it and get the same rule.
/// cropRect and contentRect are the page's crop item and content bounds before the change, in
/// inner coordinates (empty when there are none). fromMaster is true when the change reached the
/// page through its master, which then laid it out; withMaster when the page's master page
/// changed alike, so that the page still lies on it: in both cases the page's master overlay
/// stays. A page that follows its master page runs the master page's rule, unless fromMaster.
/// Answers the first error of a command that failed, else kNoError.
ErrorCode ApplyLayoutRule(const UIDRef& page, const UIDList& items, const UIDList& dependentPages,
    const std::vector<VokMatrix>& dependentMatrices, const VokRect& oldBounds, const VokMatrix& oldMatrix,
    const VokRect& newBounds, const VokMatrix& newMatrix, const VokRect& cropRect, const VokRect& contentRect,
    bool fromMaster, bool withMaster = false);

/// The page's layout policy; for a page that follows its master page, the policy of that
/// master page (followed along a chain of such pages), or off without one. With fromMaster
/// the page's own value, for the change of its master page has laid it out.
int32 EffectiveLayoutPolicy(const UIDRef& page, bool fromMaster);

/// out = a + (b - a) * t on each coordinate; answers out.
VokPoint& LerpPoint(VokPoint& out, const VokPoint& a, const VokPoint& b, VokReal t);
