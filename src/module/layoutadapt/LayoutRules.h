#pragma once
// Re-laying a page's items after the page changed size or place: the dispatcher that runs the
// page's layout rule, and what every rule shares.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"

#include <optional>
#include <vector>

/// The places of a page's ruler guides relative to the page (0 at its start edge, 1 at its
/// end), in the guide-based rule's order: down the page, then across it.
struct GuideRuns {
    std::vector<VokReal> down, across;
};

/// Runs the layout rule of page after its geometry changed from (oldBounds, oldMatrix) to
/// (newBounds, newMatrix): the page's snapshots first, then its policy's rule. items are the page
/// items that lay on the page before the change. For a master page, dependentPages (with one
/// master-to-page matrix each in dependentMatrices) are resized with it and get the same rule.
/// cropRect and contentRect are the page's crop item and content bounds before the change, in
/// inner coordinates (empty when there are none). fromMaster is true when the change reached the
/// page through its master, which then laid it out; withMaster when the page's master page
/// changed alike, so that the page still lies on it: in both cases the page's master overlay
/// stays. A page that follows its master page runs the master page's rule, unless fromMaster;
/// under the guide-based rule it follows the master page's guides, whose places before the
/// change masterGuides gives (MasterGuideRuns).
/// Answers the first error of a command that failed, else kNoError.
ErrorCode ApplyLayoutRule(const UIDRef& page, const UIDList& items, const UIDList& dependentPages,
    const std::vector<VokMatrix>& dependentMatrices, const VokRect& oldBounds, const VokMatrix& oldMatrix,
    const VokRect& newBounds, const VokMatrix& newMatrix, const VokRect& cropRect, const VokRect& contentRect,
    bool fromMaster, bool withMaster = false, const GuideRuns* masterGuides = nullptr);

/// The page's layout policy; for a page that follows its master page, the policy of that
/// master page (followed along a chain of such pages), or off without one. With fromMaster
/// the page's own value, for the change of its master page has laid it out. ruledBy, when
/// given, receives the page or master page whose policy that is.
int32 EffectiveLayoutPolicy(const UIDRef& page, bool fromMaster, UIDRef* ruledBy = nullptr);

/// For a page that follows a master page's guide-based rule, the places of that master page's
/// guides as they stand; nothing for any other page. Taken before the change, since the
/// master page's own rule moves its guides.
std::optional<GuideRuns> MasterGuideRuns(const UIDRef& page);

/// out = a + (b - a) * t on each coordinate; answers out.
VokPoint& LerpPoint(VokPoint& out, const VokPoint& a, const VokPoint& b, VokReal t);
