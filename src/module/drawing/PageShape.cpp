// The shape of a page: its paper in the page's paper colour and its frame, with draw events
// around them, and a painted area that takes in the bleed, the slug and the page's shadow.

#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/drawing/CShape.h"
#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IDrawOptions.h"
#include "host/drawing/IScreenPort.h"
#include "host/drawing/IViewDrawUtils.h"
#include "host/drawing/IViewInvalidator.h"
#include "host/items/IHierarchy.h"
#include "host/items/IPaperColorData.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/InnerToOuter.h"
#include "host/layout/IInvalidationUtils.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/Boss.h"
#include "host/prefs/Preferences.h"
#include "host/swatches/ISwatchPaint.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/IViewPrefs.h"
#include "module/drawing/PageDrawDecisions.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ids/ShapeDrawIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <algorithm>
#include <limits>

namespace {

/// How the paper colour is applied.
enum class PaintMode : int32 {
    /// As the swatch gives it.
    kSwatch = 0,
    /// Simulating the paper: the swatch applied with the colour mode at 2.
    kSimulated = 1,
    /// The screen's paper preview: the colour mode at 1.
    kPreview = 2,
    /// Plain white paper.
    kWhite = 3,
};

/// The colour modes set around painting the paper in the simulated and preview modes.
constexpr int32 kSimulatedColorMode = 2;
constexpr int32 kPreviewColorMode = 1;
/// The shadow the spread draws beside each page, in device units.
constexpr VokReal kShadowAllowance = 3.0;
/// The painted area grows this much on every side after mapping, for rounding.
constexpr VokReal kPaintedAreaSlack = 1.0;
/// Binding 1: pages bound on the right, so the shadow side moves to the left.
constexpr int32 kRightToLeftBinding = 1;
/// Tells an option never set from one set to any value.
constexpr int32 kOptionUnset = std::numeric_limits<int32>::min();

bool IsSpreadInDocumentPreview(const IVokUnknown* page)
{
    InterfacePtr<IViewDrawUtils> utils = QueryUtils<IViewDrawUtils>();
    InterfacePtr<IDocumentDrawState> state(utils ? utils->QueryDocumentState(::GetDataBase(page)) : nullptr);
    InterfacePtr<IHierarchy> node(page, IHierarchy::kIID);
    return state && node && state->TestSpread(node->GetRootUID(), kTrue);
}

/// Sets the paper colour mode for the time the paper is painted, and restores it.
class ColorModeScope {
public:
    ColorModeScope(IDrawOptions* options, PaintMode mode)
        : fOptions(options)
        , fSaved(options->GetOption(kPaperColorModeOption, kOptionUnset))
    {
        if (mode == PaintMode::kSimulated)
            options->SetOption(kPaperColorModeOption, kSimulatedColorMode);
        else if (mode == PaintMode::kPreview)
            options->SetOption(kPaperColorModeOption, kPreviewColorMode);
    }
    ~ColorModeScope()
    {
        if (fSaved == kOptionUnset)
            fOptions->ClearOption(kPaperColorModeOption);
        else
            fOptions->SetOption(kPaperColorModeOption, fSaved);
    }
    ColorModeScope(const ColorModeScope&) = delete;
    ColorModeScope& operator=(const ColorModeScope&) = delete;

private:
    IDrawOptions* fOptions;
    int32 fSaved;
};

} // namespace

class PageShape final : public CShape {
public:
    explicit PageShape(Boss* boss)
        : CShape(boss)
    {
    }

    /// The page's own drawing decides when it is skipped: the pre-draw event goes out first.
    void ProcessDrawShape(GraphicsData* gd, int32 flags) override
    {
        if (!gd || !gd->port || ShapeDisabled(flags))
            return;
        DrawShape(gd, flags);
        DrawHierarchy(gd, flags);
    }
    VokRect GetPaintedBBox(const VokMatrix& m, const Transform::CoordinateSpace& space) override;
    void Inval(GraphicsData* gd, ClassID reason, int32 flags) override;

protected:
    void DrawShape(GraphicsData* gd, int32 flags) override;

private:
    void DrawPaperAndFrame(GraphicsData* gd, int32 flags);
};

void PageShape::DrawShape(GraphicsData* gd, int32 flags)
{
    IDrawManager* manager = gd->drawManager;
    auto taken
        = [&](ClassID event) { return manager && manager->BroadcastDrawEvent(event, this, gd, flags); };
    if (taken(kPagePreDrawEvent))
        return;
    if (manager && manager->SkipShape(this, gd, flags))
        return;
    if (taken(kBeforePageDrawEvent))
        return;
    if (!taken(kPageDrawEvent))
        DrawPaperAndFrame(gd, flags);
    taken(kAfterPageDrawEvent);
}

void PageShape::DrawPaperAndFrame(GraphicsData* gd, int32 flags)
{
    IGraphicsPort* port = gd->port;
    InterfacePtr<IDrawOptions> options(port, IDrawOptions::kIID);
    if (!options)
        return;
    bool fill = false;
    bool frame = false;
    bool hint = false;
    PaintMode mode = PaintMode::kSwatch;
    if (!IsPrinting(flags)) {
        InterfacePtr<IScreenPort> screen(port, IScreenPort::kIID);
        fill = frame = screen && options->GetOption(kHidePaperAndFrameOption, 0) == 0;
        if (options->GetOption(kPaperPreviewOption, 0) != 0) {
            InterfacePtr<IPreviewModePrefs> preview
                = QueryPreferences<IPreviewModePrefs>(PageDrawing::DocumentOf(this).get());
            const bool white = options->GetOption(kWhitePaperOption, 0) != 0
                || (IsSpreadInDocumentPreview(this) && preview
                    && preview->GetMode() == IPreviewModePrefs::kNormalPreview);
            mode = white ? PaintMode::kWhite : PaintMode::kPreview;
        } else if (options->GetOption(kPaperHintOption, 0) != 0) {
            mode = PaintMode::kSimulated;
            hint = true;
        }
    } else {
        fill = options->GetOption(kOutputPaperOption, 0) != 0;
        if (options->GetOption(kOutputPaperSimulationOption, 0) != 0
            && options->GetOption(kPaperColorModeOption, 0) == kSimulatedColorMode)
            mode = PaintMode::kSimulated;
    }
    if (!fill && !frame)
        return;

    InterfacePtr<IGeometry> geometry(this, IGeometry::kIID);
    const VokRect page = geometry ? geometry->GetPathBoundingBox() : kZeroRect;
    port->AddRectPath(page);
    if (fill) {
        InterfacePtr<IPaperColorData> paper(this, IPaperColorData::kIID);
        const UID swatch = paper ? paper->GetPaperColorUID() : kInvalidUID;
        port->SaveState();
        InterfacePtr<ISwatchPaint> paint;
        if (mode != PaintMode::kWhite && swatch != kInvalidUID)
            paint = InterfacePtr<ISwatchPaint>(::GetDataBase(this), swatch);
        if (paint) {
            ColorModeScope colorMode(options.get(), mode);
            paint->ApplyToPort(port, page);
        } else {
            port->SetGray(1.0);
        }
        if (hint)
            port->SetPaperPaintMode(kPaperPaintHinted);
        port->Fill();
        port->RestoreState();
    }
    if (frame) {
        port->SetGray(0.0);
        port->SetLineWidth(0.0);
        port->Stroke();
    } else {
        // Filling keeps the path; what is drawn next must not take the page along.
        port->NewPath();
    }
}

VokRect PageShape::GetPaintedBBox(const VokMatrix& m, const Transform::CoordinateSpace& space)
{
    VokRect r = CShape::GetPaintedBBox(VokMatrix{}, Transform::InnerCoordinates());
    const VokMatrix toSpace = InnerToOuterMatrix(space, this) * m;

    // The shadow's width in inner units.
    VokReal sx = 0;
    VokReal sy = 0;
    if (toSpace.IsInvertible()) {
        const VokMatrix back = toSpace.Inverse();
        const VokPoint d
            = back.Transform(VokPoint{kShadowAllowance, kShadowAllowance}) - back.Transform(VokPoint{0, 0});
        sx = d.x;
        sy = d.y;
    }

    VokRect bleed = kZeroRect;
    VokRect slug = kZeroRect;
    int32 binding = 0;
    if (InterfacePtr<IDocumentNode> document = PageDrawing::DocumentOf(this))
        if (InterfacePtr<IPageSetupPrefs> setup(document->GetWorkspaceRef()); setup) {
            bleed = setup->GetBleed();
            slug = setup->GetSlug();
            binding = setup->GetBinding();
        }
    // The left values hold the inside amounts, the right values the outside ones.
    r.top -= std::max(bleed.top, slug.top);
    r.bottom += std::max({bleed.bottom, slug.bottom, sy});
    const VokReal h = std::max({bleed.left, bleed.right, slug.left, slug.right});
    if (binding == kRightToLeftBinding) {
        r.right += h;
        r.left -= std::max(h, sx);
    } else {
        r.left -= h;
        r.right += std::max(h, sx);
    }
    VokRect painted = toSpace.Transform(r);
    painted.Inset(-kPaintedAreaSlack, -kPaintedAreaSlack);
    return painted;
}

void PageShape::Inval(GraphicsData* gd, ClassID reason, int32 flags)
{
    if (!gd || !gd->view)
        return;
    InterfacePtr<IInvalidationUtils> views = QueryUtils<IInvalidationUtils>();
    InterfacePtr<IPageMasterInfo> master(this, IPageMasterInfo::kIID);
    // While views show master items, a page that shows a master may change anywhere in the view.
    if (views && views->GetViewDisplayFlag() && master && master->IsMasterApplied()) {
        if (gd->viewInvalidator)
            gd->viewInvalidator->InvalidateRect(nullptr, kTrue);
        return;
    }
    CShape::Inval(gd, reason, flags);
}

REGISTER_IMPLEMENTATION(PageShape, kPageShapeImpl);
