// The guide-based rule: the page's ruler guides divide it into bands, and a change of the
// page's size along an axis is shared out equally among the guides. At each guide a share is
// inserted: what lies beyond it moves by the share, what straddles it stretches by it.

#include "host/db/IDataBase.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/SetPageSizeCmd.h"
#include "module/layoutadapt/AdjustmentRules.h"

#include <cmath>

namespace {

VokReal Dot(const VokPoint& v, const VokPoint& dir)
{
    return v.x * dir.x + v.y * dir.y;
}
/// v with its coordinate across the axis set to 0.
VokPoint AlongAxis(const VokPoint& dir, const VokPoint& v)
{
    return {dir.x * v.x, dir.y * v.y};
}
VokPoint Scaled(const VokPoint& v, VokReal f)
{
    return {v.x * f, v.y * f};
}
bool IsTiny(const VokPoint& v)
{
    return std::abs(v.x) < kRealTolerance && std::abs(v.y) < kRealTolerance;
}

/// The rectangle spanned by the guide's two end points.
VokRect GuideRect(const UIDRef& guide)
{
    InterfacePtr<IGuideItemData> data(guide);
    if (!data)
        return kZeroRect;
    const VokPoint a = data->GetFirstEndPoint(), b = data->GetSecondEndPoint();
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

VokRect PathBounds(const UIDRef& item)
{
    return QueryUtils<IItemBoundsUtils>()->GetItemBounds(
        item, Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
}

/// The items that still name an object of the database.
UIDList ValidItems(const UIDList& items)
{
    UIDList valid(items.GetDataBase());
    IDataBase* db = items.GetDataBase();
    for (UID uid : items)
        if (db && uid != kInvalidUID && db->GetClass(uid) != kInvalidClass)
            valid.Append(uid);
    return valid;
}

/// What the share inserted at a guide does to an item, from the item's extent along the axis
/// (near to far) and the guide's (start to end): an item that does not reach the guide stays,
/// one that lies wholly beyond it moves by the share, and one that reaches it stretches by the
/// share.
///
/// Where a growing page's item only touches the guide, stretching it would run it over the
/// guide into the item on the guide's other side, which stretches too: two frames that abut
/// at a guide would overlap by the share. So an item that only touches the guide lies on its
/// own side of it: when the guide moves with its share (it lies in the page's first half, and
/// the share goes in before it), an item that starts at the guide moves with it; when the guide
/// stays (the share goes in after it), an item that ends at the guide stays. When the page
/// shrinks, every item that reaches the guide gives up its share, and the guides go back to
/// their relative places afterwards.
enum class ShareEffect { kStays, kMoves, kStretches };
ShareEffect EffectOfShare(
    VokReal near, VokReal far, VokReal guideStart, VokReal guideEnd, bool guideMoves, bool shrinking)
{
    if (far < guideStart)
        return ShareEffect::kStays;
    if (!shrinking && guideMoves && near >= guideEnd)
        return ShareEffect::kMoves;
    if (!shrinking && !guideMoves && far <= guideStart)
        return ShareEffect::kStays;
    return near <= guideEnd ? ShareEffect::kStretches : ShareEffect::kMoves;
}

struct RememberedGuide {
    UIDRef guide;
    VokPoint centre;
};

/// The guides that lie on the master page m along the axis, with their centres now.
std::vector<RememberedGuide> GuidesOnMaster(const UIDList& guides, const VokRect& m, const VokPoint& dir)
{
    std::vector<RememberedGuide> out;
    for (int32 k = 0; k < guides.Length(); ++k) {
        const VokPoint centre = GuideRect(guides.GetRef(k)).Center();
        const VokReal pos = Dot(GetRelativePointInRect(m, centre), dir);
        if (pos >= 0 && pos <= 1)
            out.push_back({guides.GetRef(k), centre});
    }
    return out;
}

/// After a shrink each guide goes back to its place relative to the page.
ErrorCode ReturnGuidesToTheirPlaces(
    const UIDList& guides, const std::vector<VokReal>& runs, const VokRect& newRect, const VokPoint& dir)
{
    for (int32 k = 0; k < guides.Length() && std::size_t(k) < runs.size(); ++k) {
        const VokReal run = runs[std::size_t(k)];
        const VokPoint target = newRect.LeftTop() + VokPoint{run * newRect.Width(), run * newRect.Height()};
        const VokPoint delta = AlongAxis(dir, target - GuideRect(guides.GetRef(k)).Center());
        if (const ErrorCode error = RuleSteps::Translate(UIDList(guides.GetRef(k)), delta); error != kNoError)
            return error;
    }
    return kNoError;
}

/// The master page's overlay moves along the axis by the mean of its guides' moves.
void CarryOverlay(IPageMasterInfo& overlay, const UIDRef& page,
    const std::vector<RememberedGuide>& masterGuides, const VokPoint& dir)
{
    VokPoint sum;
    for (const RememberedGuide& g : masterGuides)
        sum = sum + (GuideRect(g.guide).Center() - g.centre);
    const VokPoint move
        = masterGuides.empty() ? VokPoint{} : Scaled(AlongAxis(dir, sum), 1 / VokReal(masterGuides.size()));
    RuleSteps::TranslateOverlay(overlay, RuleSteps::PageToSpread(page), move);
}

} // namespace

void RecordGuideRuns(
    const UIDList& guides, const VokRect& rect, const VokPoint& dir, std::vector<VokReal>& runs)
{
    for (int32 k = 0; k < guides.Length(); ++k)
        runs.push_back(Dot(GetRelativePointInRect(rect, GuideRect(guides.GetRef(k)).Center()), dir));
}

ErrorCode ApplyGuideBasedRule(const UIDRef& page, const UIDList& items, const VokMatrix& matrix,
    const VokRect& oldRect, const VokRect& newRect, const VokPoint& direction, const UIDList& guides,
    std::vector<VokReal>& runs, bool16 adjust)
{
    if (guides.IsEmpty() && runs.empty())
        return kNoError;
    const VokPoint& dir = direction;
    const VokPoint start = AlongAxis(dir, newRect.LeftTop() - oldRect.LeftTop());
    VokPoint end = AlongAxis(dir, newRect.RightBottom() - oldRect.RightBottom());
    const VokPoint growth{newRect.Width() - oldRect.Width(), newRect.Height() - oldRect.Height()};
    const bool shrinking = Dot(growth, dir) < 0;

    // Followers of a master page receive these places.
    RecordGuideRuns(guides, oldRect, dir, runs);

    const UIDList valid = ValidItems(items);
    std::vector<RuleSteps::ContentAnchor> anchors;
    for (int32 i = 0; i < valid.Length(); ++i)
        if (auto anchor = RuleSteps::ProbeContent(valid.GetRef(i)))
            anchors.push_back(*anchor);

    // The guides that lie on the master page carry its overlay along.
    InterfacePtr<IPageMasterInfo> overlay = RuleSteps::OverlayToAdjust(page, adjust);
    const std::vector<RememberedGuide> masterGuides = overlay
        ? GuidesOnMaster(guides, RuleSteps::MasterPageRect(page, *overlay, matrix), dir)
        : std::vector<RememberedGuide>{};

    if (!IsTiny(start)) {
        if (const ErrorCode error = RuleSteps::Translate(guides, start); error != kNoError)
            return error;
        if (const ErrorCode error = RuleSteps::Translate(items, start); error != kNoError)
            return error;
        end = end - start;
    }
    if (IsTiny(end))
        return kNoError;

    const VokReal n = VokReal(runs.size());
    const VokPoint step = Scaled(end, 1 / n);
    const VokPoint share = Scaled(growth, 1 / n);
    // Each share moves the guides after its own, so that a follower's k-th guide stands k
    // steps beyond its recorded place when its share is inserted.
    const VokReal oldExtent = Dot({oldRect.Width(), oldRect.Height()}, dir);
    const VokReal relativeStep = oldExtent == 0 ? 0 : Dot(step, dir) / oldExtent;
    int32 next = 0;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const VokReal r = runs[k];
        UIDList moving(items.GetDataBase()), stretching(items.GetDataBase());
        const bool guideMoves = r <= 0.5;
        auto sort = [&](UID item, ShareEffect effect) {
            if (effect != ShareEffect::kStays)
                (effect == ShareEffect::kStretches ? stretching : moving).Append(item);
        };
        if (next >= guides.Length()) {
            // No guide of its own (a follower of a master page): the item's place against
            // the master page's guide, both relative to the page before the change.
            for (int32 i = 0; i < valid.Length(); ++i) {
                VokRect b = PathBounds(valid.GetRef(i));
                b.MoveBy(-start);
                const VokReal far = Dot(GetRelativePointInRect(oldRect, b.RightBottom()), dir);
                const VokReal near = Dot(GetRelativePointInRect(oldRect, b.LeftTop()), dir);
                const VokReal at = r + VokReal(k) * relativeStep;
                sort(valid.At(i), EffectOfShare(near, far, at, at, guideMoves, shrinking));
            }
        } else {
            const VokRect g = GuideRect(guides.GetRef(next));
            for (int32 i = 0; i < valid.Length(); ++i) {
                const VokRect b = PathBounds(valid.GetRef(i));
                sort(valid.At(i),
                    EffectOfShare(Dot(b.LeftTop(), dir), Dot(b.RightBottom(), dir), Dot(g.LeftTop(), dir),
                        Dot(g.RightBottom(), dir), guideMoves, shrinking));
            }
            for (int32 later = next + 1; later < guides.Length(); ++later)
                moving.Append(guides.At(later));
            if (guideMoves)
                moving.Append(guides.At(next));
            ++next;
        }
        if (const ErrorCode error = RuleSteps::Translate(moving, step); error != kNoError)
            return error;
        for (int32 i = 0; i < stretching.Length(); ++i) {
            const VokRect b = PathBounds(stretching.GetRef(i));
            const VokPoint d{b.Width(), b.Height()};
            if (Dot(share + d, dir) > kRealTolerance && Dot(d, dir) > 0) {
                if (const ErrorCode error = RuleSteps::Resize(stretching.GetRef(i), AlongAxis(dir, share),
                        uint32(Geometry::BoundsKind::kPath), {0, 0});
                    error != kNoError)
                    return error;
            }
        }
    }

    if (shrinking)
        if (const ErrorCode error = ReturnGuidesToTheirPlaces(guides, runs, newRect, dir); error != kNoError)
            return error;

    for (const RuleSteps::ContentAnchor& anchor : anchors)
        if (const ErrorCode error = RuleSteps::FollowContent(anchor, true); error != kNoError)
            return error;

    if (overlay)
        CarryOverlay(*overlay, page, masterGuides, dir);
    return kNoError;
}
