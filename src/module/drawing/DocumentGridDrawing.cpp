// The grids pass of the page draw handler: the document grid within the part of the spread being
// redrawn, thinned out so that its lines stay six device pixels apart, the page frames over it,
// and the baseline grid of every page, kept out of listed frames.

#include "host/document/IDocumentNode.h"
#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IDrawOptions.h"
#include "host/drawing/IDrawSurface.h"
#include "host/drawing/IGraphicsState.h"
#include "host/drawing/IGridExclusionList.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/InnerToOuter.h"
#include "host/om/Boss.h"
#include "host/prefs/Preferences.h"
#include "host/swatches/ISwatchUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/drawing/PageDrawDecisions.h"
#include "module/interfaces/IBaselineGridPrefs.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IGridPrefs.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/ISpread.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>

namespace PageDrawing {

namespace {

/// Grid lines are never drawn closer than this many device pixels (six, less the tolerance).
constexpr VokReal kMinLineDistance = 6.0 - kRealTolerance;
/// Beyond this many steps from the ruler origin, steps are no longer whole numbers apart: an
/// origin so far away leaves no lines that could be placed, and a walk would never advance.
constexpr VokReal kMaxLineIndex = VokReal(uint64_t{1} << std::numeric_limits<VokReal>::digits);
/// Minor lines are the major colour moved this far towards white.
constexpr VokReal kMinorColorFactor = 0.5;
/// The baseline grid starts from the margins rather than the page edge.
constexpr int32 kBaselineRelativeToMargin = 1;
/// More baselines than this on one page make no grid anyone could use: the largest page holds
/// about 15,600 at the smallest increment a script may set. A stored increment finer than that
/// draws no baselines on the page, rather than walking on for ever.
constexpr VokReal kMaxBaselinesPerPage = 65536;

VokRect ItemBounds(const UIDRef& item, const Transform::CoordinateSpace& space)
{
    InterfacePtr<IItemBoundsUtils> utils = QueryUtils<IItemBoundsUtils>();
    return utils ? utils->GetItemBounds(item, space, Geometry::BoundsKind::kPath) : kZeroRect;
}

/// The spacing and subdivisions of one direction of the grid after thinning out at scale; no
/// value when that direction draws no lines.
struct GridStep {
    VokReal step = 0;
    int32 subdivisions = 1;
};

std::optional<GridStep> ThinOut(VokReal spacing, int32 subdivisions, VokReal scale)
{
    if (!(spacing > 0) || !std::isfinite(spacing) || subdivisions < 1 || !(scale > 0)
        || !std::isfinite(scale))
        return std::nullopt;
    while (spacing * scale < kMinLineDistance)
        spacing *= 2;
    while (subdivisions > 1 && spacing * scale / subdivisions < kMinLineDistance) {
        if (subdivisions % 2 == 0)
            subdivisions /= 2;
        else
            spacing *= 2;
    }
    return GridStep{spacing / subdivisions, subdivisions};
}

/// Draws the lines at origin + k * step that lie from low to high (within the tolerance): those
/// at or before the origin first, walking away from it, then those after it. Every
/// subdivisions-th line from the origin is a major line. The walk starts at the first line inside
/// the range, so that a far-away origin costs nothing.
template <class DrawLine>
void DrawGridRun(VokReal origin, VokReal low, VokReal high, const GridStep& g, const RGBColor& major,
    const RGBColor& minor, IGraphicsPort* port, DrawLine&& drawLine)
{
    const VokReal first = std::ceil((low - kEdgeTolerance - origin) / g.step);
    const VokReal last = std::floor((high + kEdgeTolerance - origin) / g.step);
    if (!(std::abs(first) < kMaxLineIndex) || !(std::abs(last) < kMaxLineIndex) || first > last)
        return;
    std::optional<bool> majorSet;
    auto line = [&](VokReal k) {
        const bool isMajor = g.subdivisions == 1 || std::fmod(k, VokReal(g.subdivisions)) == 0;
        if (majorSet != isMajor) {
            SetColor(port, isMajor ? major : minor);
            majorSet = isMajor;
        }
        drawLine(origin + k * g.step);
    };
    for (VokReal k = std::min(0.0, last); k >= first; --k)
        line(k);
    for (VokReal k = std::max(1.0, first); k <= last; ++k)
        line(k);
}

void DrawDocumentGrid(
    IGraphicsPort* port, const VokRect& pasteboardArea, const DrawEventData* data, const ISpread* spread)
{
    GraphicsData* gd = data->gd;
    std::optional<VokReal> lineWidth;
    if (gd->graphicsState)
        lineWidth = gd->graphicsState->GetLineWidth();
    port->SetLineWidth(0.0);

    InterfacePtr<IGridPrefs> grid = QueryPreferences<IGridPrefs>(DocumentOf(spread).get());
    const VokMatrix toDrawn = InnerToPasteboardMatrix(data->drawnObject);
    if (grid && toDrawn.IsInvertible()) {
        port->SaveState();
        port->NewPath();
        const VokReal scale = gd->contentToWindow.a;
        const std::optional<GridStep> across
            = ThinOut(grid->GetHorizontalSpacing(), grid->GetHorizontalSubdivisions(), scale);
        const std::optional<GridStep> down
            = ThinOut(grid->GetVerticalSpacing(), grid->GetVerticalSubdivisions(), scale);

        const RGBColor major = SwatchRGB(grid->GetColor());
        InterfacePtr<ISwatchUtils> utils = QueryUtils<ISwatchUtils>();
        const RGBColor minor = utils ? utils->GetPaleRGB(major, kMinorColorFactor) : major;
        SetColor(port, major);

        // Lines are laid out in the coordinates the port is in: those of the drawn object.
        const VokMatrix fromPasteboard = toDrawn.Inverse();
        const VokPoint origin = fromPasteboard.Transform(spread->GetRulerOrigin());
        const VokRect area = fromPasteboard.Transform(pasteboardArea);
        if (across)
            DrawGridRun(origin.x, area.left, area.right, *across, major, minor, port, [&](VokReal x) {
                port->MoveTo(x, area.top);
                port->LineTo(x, area.bottom);
                port->Stroke();
            });
        if (down)
            DrawGridRun(origin.y, area.top, area.bottom, *down, major, minor, port, [&](VokReal y) {
                port->MoveTo(area.left, y);
                port->LineTo(area.right, y);
                port->Stroke();
            });
        port->RestoreState();
    }
    if (lineWidth)
        port->SetLineWidth(*lineWidth);
}

/// Whether m maps every box onto a box: no rotation or skew.
bool KeepsBoxes(const VokMatrix& m)
{
    return (std::abs(m.b) < kRealTolerance && std::abs(m.c) < kRealTolerance)
        || (std::abs(m.a) < kRealTolerance && std::abs(m.d) < kRealTolerance);
}

void DrawBaselineGrid(IGraphicsPort* port, const ISpread* spread)
{
    InterfacePtr<IBaselineGridPrefs> baseline
        = QueryPreferences<IBaselineGridPrefs>(DocumentOf(spread).get());
    if (!baseline)
        return;
    port->SaveState();
    ClipOutListedFrames(port, spread, IID_IBASELINEGRIDEXCLUSIONS);
    ClipOutListedFrames(port, spread, IID_IFRAMEGRIDEXCLUSIONS);
    port->NewPath();
    const VokReal increment = baseline->GetIncrement();
    const VokReal start = baseline->GetStart();
    const int32 relativeTo = baseline->GetRelativeTo();
    port->SetLineWidth(0.0);
    SetColor(port, SwatchRGB(baseline->GetColor()));

    const bool drawsLines = increment > 0 && std::isfinite(increment) && std::isfinite(start);
    for (int32 i = 0; drawsLines && i < spread->CountPages(); ++i) {
        InterfacePtr<IGeometry> page(spread->QueryPageAt(i));
        InterfacePtr<ITransform> transform(page.get(), ITransform::kIID);
        if (!page || !transform)
            continue;
        const VokMatrix m = transform->GetInnerToParentMatrix();
        VokRect r = ItemBounds(::GetUIDRef(page.get()), Transform::InnerCoordinates());
        if (relativeTo == kBaselineRelativeToMargin)
            if (InterfacePtr<IMargins> margins(page.get(), IMargins::kIID); margins) {
                VokRect inset;
                margins->GetMarginRectForSide(&inset, kTrue);
                r = MarginBox(r, inset);
            }
        const bool clipped = !KeepsBoxes(m);
        if (clipped) {
            // A rotated page keeps its lines to its own outline.
            port->SaveState();
            const VokPoint corners[]
                = {m.Transform(VokPoint{r.left, r.top}), m.Transform(VokPoint{r.right, r.top}),
                    m.Transform(VokPoint{r.right, r.bottom}), m.Transform(VokPoint{r.left, r.bottom})};
            port->NewPath();
            port->MoveTo(corners[0].x, corners[0].y);
            for (std::size_t c = 1; c < std::size(corners); ++c)
                port->LineTo(corners[c].x, corners[c].y);
            port->ClosePath();
            port->ClipEvenOdd();
            port->NewPath();
        }
        r = m.Transform(r);
        InterfacePtr<IColumns> columns(page.get(), IColumns::kIID);
        const bool down = columns && columns->GetColumnDirection(kTrue) == kColumnsDown;
        // Lines down the page run leftwards from the right edge, lines across downwards from the
        // top; each is placed from the first, so that a fine increment cannot stall the walk.
        const VokReal first = down ? r.right - start : r.top + start;
        const VokReal room = down ? first - (r.left - kEdgeTolerance) : (r.bottom + kEdgeTolerance) - first;
        const VokReal count = room >= 0 ? std::floor(room / increment) + 1 : 0;
        for (VokReal k = 0; count <= kMaxBaselinesPerPage && k < count; ++k) {
            if (down) {
                const VokReal x = first - k * increment;
                port->MoveTo(x, r.top);
                port->LineTo(x, r.bottom);
            } else {
                const VokReal y = first + k * increment;
                port->MoveTo(r.left, y);
                port->LineTo(r.right, y);
            }
            port->Stroke();
        }
        if (clipped)
            port->RestoreState();
    }
    port->RestoreState();
}

/// The part of the spread that is being redrawn, in pasteboard coordinates; empty when the
/// update region lies outside the spread.
std::optional<VokRect> RedrawnArea(const DrawEventData* data, const ISpread* spread)
{
    const VokRect spreadBounds = ItemBounds(::GetUIDRef(spread), Transform::PasteboardCoordinates());
    if ((data->flags & kDrawOutputFlag) != 0 || !data->gd->drawSurface)
        return spreadBounds;
    const Platform::RegionPtr region = data->gd->drawSurface->CopyUpdateRegion();
    if (!region)
        return spreadBounds;
    Platform::PixelRect box;
    Platform::GetRegionBox(*region, box);
    const VokRect window{VokReal(box.left), VokReal(box.top), VokReal(box.right), VokReal(box.bottom)};
    return Intersection(spreadBounds, data->gd->windowToContent.Transform(window));
}

} // namespace

void DrawGridsPass(IGraphicsPort* port, const DrawEventData* data, ClassID event)
{
    InterfacePtr<ISpread> spread = QueryDrawnSpread(event, data->drawnObject);
    if (!spread)
        return;
    bool documentGrid = ShouldDrawDocumentGrid(event, port, data);
    bool baselineGrid = ShouldDrawBaselineGrid(event, port, data);
    if ((data->flags & kDrawOutputFlag) != 0) {
        InterfacePtr<IDrawOptions> options(port, IDrawOptions::kIID);
        documentGrid = false;
        baselineGrid = baselineGrid && options && options->GetOption(kOutputBaselineGridOption, 0) != 0;
    }
    if (!documentGrid && !baselineGrid)
        return;

    if (const std::optional<VokRect> area = RedrawnArea(data, spread.get()); area && !area->IsEmpty()) {
        if (documentGrid)
            DrawDocumentGrid(port, *area, data, spread.get());
        if (baselineGrid)
            DrawBaselineGrid(port, spread.get());
    }

    if (!documentGrid)
        return;
    // The page frames stay black hairlines on top of the grid.
    for (int32 i = 0; i < spread->CountPages(); ++i) {
        InterfacePtr<IGeometry> page(spread->QueryPageAt(i));
        InterfacePtr<ITransform> transform(page.get(), ITransform::kIID);
        if (!page || !transform)
            continue;
        const VokRect bounds = ItemBounds(::GetUIDRef(page.get()), Transform::InnerCoordinates());
        port->SaveState();
        port->ConcatMatrix(transform->GetInnerToParentMatrix());
        port->AddRectPath(bounds);
        port->SetGray(0.0);
        port->SetLineWidth(0.0);
        port->Stroke();
        port->RestoreState();
    }
}

} // namespace PageDrawing
