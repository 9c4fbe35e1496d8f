// The path combiner on the polygon clipping library: outlines are followed within the tolerance,
// taken to whole units of kUnitsPerPoint, united, and brought back.

#include "app/resources/BossTables.h"
#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IPathCombiner.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"

#include <algorithm>
#include <clipper.hpp>
#include <cmath>
#include <map>

namespace {

constexpr ImplementationID kClipperPathCombinerImpl{0x1060c};

/// The grid the library works on: 1/65536 point.
constexpr VokReal kUnitsPerPoint = 65536.0;
/// The largest coordinate taken, in points; further out the grid would overflow.
constexpr VokReal kMaxCoordinate = 1e9;
/// Used when a caller gives no positive tolerance.
constexpr VokReal kFinestTolerance = 0.01;
/// A curve is never cut into more straight pieces than this.
constexpr int32 kMaxCurvePieces = 1000;

bool ToGrid(const VokPoint& p, ClipperLib::Path& out)
{
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::abs(p.x) > kMaxCoordinate
        || std::abs(p.y) > kMaxCoordinate)
        return false;
    out.emplace_back(ClipperLib::cInt(std::llround(p.x * kUnitsPerPoint)),
        ClipperLib::cInt(std::llround(p.y * kUnitsPerPoint)));
    return true;
}

VokReal Length(const VokPoint& v)
{
    return std::hypot(v.x, v.y);
}

// The curve from a through c1 and c2 to b, as straight pieces no farther than tolerance from it;
// a itself is not added.
bool AddCurve(const VokPoint& a, const VokPoint& c1, const VokPoint& c2, const VokPoint& b, VokReal tolerance,
    ClipperLib::Path& out)
{
    const VokPoint d1 = a - c1 - c1 + c2;
    const VokPoint d2 = c1 - c2 - c2 + b;
    const VokReal bend = std::max(Length(d1), Length(d2));
    if (!std::isfinite(bend))
        return false;
    const auto pieces
        = int32(std::clamp(std::ceil(std::sqrt(0.75 * bend / tolerance)), 1.0, VokReal(kMaxCurvePieces)));
    for (int32 i = 1; i <= pieces; ++i) {
        const VokReal t = VokReal(i) / pieces;
        const VokReal u = 1 - t;
        const VokPoint p{u * u * u * a.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * b.x,
            u * u * u * a.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * b.y};
        if (!ToGrid(p, out))
            return false;
    }
    return true;
}

bool Flatten(const ItemPath& path, VokReal tolerance, ClipperLib::Path& out)
{
    const auto n = int32(path.points.size());
    if (n == 0)
        return true;
    if (!ToGrid(path.points[0].anchor, out))
        return false;
    // Every path is taken as closed, so the last segment returns to the first point.
    for (int32 k = 1; k <= n; ++k) {
        const PathPoint& from = path.points[std::size_t(k - 1)];
        const PathPoint& to = path.points[std::size_t(k % n)];
        const bool straight = from.type == PathPointType::kLine && to.type == PathPointType::kLine;
        if (straight) {
            if (k < n && !ToGrid(to.anchor, out))
                return false;
            continue;
        }
        const VokPoint c1 = from.type == PathPointType::kLine ? from.anchor : from.right;
        const VokPoint c2 = to.type == PathPointType::kLine ? to.anchor : to.left;
        if (!AddCurve(from.anchor, c1, c2, to.anchor, tolerance, out))
            return false;
        if (k == n)
            out.pop_back(); // the first point again
    }
    return true;
}

ItemPath FromGrid(const ClipperLib::Path& polygon)
{
    ItemPath path;
    path.closed = true;
    path.points.reserve(polygon.size());
    for (const ClipperLib::IntPoint& p : polygon)
        path.points.push_back(
            PathPoint::Line({VokReal(p.X) / kUnitsPerPoint, VokReal(p.Y) / kUnitsPerPoint}));
    return path;
}

class ClipperPathCombiner final : public CVokUnknown<IPathCombiner> {
public:
    explicit ClipperPathCombiner(Boss* boss)
        : CVokUnknown<IPathCombiner>(boss)
    {
    }

    void AddPaths(const ItemPathList& paths, int32 set) override
    {
        auto& list = fSets[set];
        list.insert(list.end(), paths.begin(), paths.end());
    }

    int32 CountPaths(int32 set) const override
    {
        auto it = fSets.find(set);
        return it == fSets.end() ? 0 : int32(it->second.size());
    }

    void ClearSet(int32 set) override { fSets.erase(set); }

    ErrorCode Combine(ItemPathList& result, int32 operation, int32 set, VokReal tolerance) const override
    {
        if (operation != kPathCombineUnion)
            return kPathCombineUnsupportedError;
        if (!(tolerance > 0) || !std::isfinite(tolerance))
            tolerance = kFinestTolerance;

        ClipperLib::Paths polygons;
        if (auto it = fSets.find(set); it != fSets.end())
            for (const ItemPath& path : it->second) {
                ClipperLib::Path polygon;
                if (!Flatten(path, tolerance, polygon))
                    return kGenericFailure;
                if (polygon.size() < 3)
                    continue;
                // Each path counts with its own area, whichever way it winds: a mirrored page
                // must not cancel out the page it overlaps.
                if (!ClipperLib::Orientation(polygon))
                    ClipperLib::ReversePath(polygon);
                polygons.push_back(std::move(polygon));
            }

        ClipperLib::Paths united;
        if (polygons.empty()) {
            result.clear();
            return kNoError;
        }
        try {
            ClipperLib::Clipper clipper;
            clipper.AddPaths(polygons, ClipperLib::ptSubject, true);
            if (!clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero))
                return kGenericFailure;
        } catch (const ClipperLib::clipperException&) {
            return kGenericFailure;
        }

        result.clear();
        for (const ClipperLib::Path& polygon : united)
            result.push_back(FromGrid(polygon));
        return kNoError;
    }

private:
    std::map<int32, ItemPathList> fSets;
};

} // namespace

HOST_IMPLEMENTATION(ClipperPathCombiner, kClipperPathCombinerImpl);

QUIRE_BOSS_TABLE("45-clipper",
    {
        {kPathCombinerBoss, kInvalidClass,
            {
                {IPathCombiner::kIID, kClipperPathCombinerImpl},
            }},
    });
