#pragma once
// The layout rules that the dispatcher runs for a page's policy, and the steps they share.
// Rectangles are in spread coordinates. adjust says whether the page's master overlay moves
// with its items (false for a page resized because its master page was). Each rule answers
// the error of the first command that failed, leaving what it did before in place.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/InterfacePtr.h"

#include <optional>
#include <vector>

/// Moves the items by the shift of the page's centre.
ErrorCode ApplyRecenterRule(
    const UIDRef& page, const UIDList& items, const VokRect& oldRect, const VokRect& newRect, bool16 adjust);

/// How the scale rule maps the reference rectangle onto the new page rectangle.
enum ScaleMode : int32 {
    /// By the smaller of the two ratios, the reference's centre going to the new centre.
    kScaleUniform = 0,
    /// Corner onto corner: width and height scale independently.
    kScaleStretch = 2,
};
/// Scales the items (the page's crop item among them in a command of its own) from reference
/// onto newRect. A reference or new rectangle without width or height scales nothing.
ErrorCode ApplyScaleRule(const UIDRef& page, UIDList items, const VokRect& reference, const VokRect& newRect,
    int32 mode, bool16 adjust);

/// Moves and resizes each item by its layout constraints along each axis.
ErrorCode ApplyObjectBasedRule(
    const UIDRef& page, const UIDList& items, const VokRect& oldRect, const VokRect& newRect, bool16 adjust);

/// Shares the page's change of size along direction ((0, 1) or (1, 0)) out among its guides
/// (ordered from the start edge). matrix is the page's inner-to-spread matrix before the
/// change. runs gets each guide's relative place in oldRect; a page that follows a master
/// page passes no guides and the runs of the master page's own run.
ErrorCode ApplyGuideBasedRule(const UIDRef& page, const UIDList& items, const VokMatrix& matrix,
    const VokRect& oldRect, const VokRect& newRect, const VokPoint& direction, const UIDList& guides,
    std::vector<VokReal>& runs, bool16 adjust);

/// Appends the place of each guide's centre in rect along direction (0 at the start edge, 1 at
/// the end edge) to runs, in list order.
void RecordGuideRuns(
    const UIDList& guides, const VokRect& rect, const VokPoint& direction, std::vector<VokReal>& runs);

namespace RuleSteps {
/// A locked item stays as it is under a rule: the command's refusal for locked items alone
/// counts as done, and its error is cleared. Other results pass unchanged.
ErrorCode KeepLockedItems(ErrorCode result);
/// Translates the items by delta in spread coordinates.
ErrorCode Translate(const UIDList& items, const VokPoint& delta);
/// Adds change to the item's size in spread coordinates, measured on bounds of kind code,
/// the point anchor of its bounds ((0, 0) left-top, (1, 1) right-bottom) staying in place. A
/// size that would fall below zero becomes zero; a change that is not finite is skipped.
ErrorCode Resize(const UIDRef& item, const VokPoint& change, uint32 code, const VokPoint& anchor);

/// A frame whose content keeps its place against the frame's centroid.
struct ContentAnchor {
    UIDRef content;
    /// The frame's centroid before the change, in the content's inner coordinates.
    VokPoint centroid;
};
/// The anchor of a frame that holds content it does not place by itself; nothing for other
/// items.
std::optional<ContentAnchor> ProbeContent(const UIDRef& item);
/// Moves the content so that its anchored point lies on the frame's centroid again. With
/// skipTiny a move below the tolerance makes no command.
ErrorCode FollowContent(const ContentAnchor& anchor, bool skipTiny);

/// The page's inner-to-spread matrix.
VokMatrix PageToSpread(const UIDRef& page);
/// The page's master info when a master governs it and adjust asks for the overlay to move.
InterfacePtr<IPageMasterInfo> OverlayToAdjust(const UIDRef& page, bool16 adjust);
/// The rectangle of the page's master page, through overlay × pageToSpread.
VokRect MasterPageRect(const UIDRef& page, const IPageMasterInfo& info, const VokMatrix& pageToSpread);
/// Moves the overlay by delta, a shift in spread coordinates. A shift that is not finite is
/// skipped.
void TranslateOverlay(IPageMasterInfo& info, const VokMatrix& pageToSpread, const VokPoint& delta);

/// The translation along one axis that keeps an item's relative place across the range in
/// which it can touch the page: position is its end edge less the page's old start edge,
/// extent its size, oldExtent and newExtent the page's, startShift the shift of its start edge.
VokReal ProportionalShift(
    VokReal position, VokReal extent, VokReal oldExtent, VokReal newExtent, VokReal startShift);
} // namespace RuleSteps
