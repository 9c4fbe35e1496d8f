// The shape of a spread: the pasteboard edge and page frames, preview backgrounds, page shadows,
// the layers with their pages and items (clipped to the spread, or in a preview to the pages or
// their bleed or slug), and the bleed and slug outlines behind or in front of the items as the
// guides lie. Draw events go out around the spread and around its content layers.

#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/drawing/CShape.h"
#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IDrawOptions.h"
#include "host/drawing/IDrawSurface.h"
#include "host/drawing/IGraphicsState.h"
#include "host/drawing/IItemPaths.h"
#include "host/drawing/IPathCombiner.h"
#include "host/drawing/PathOutline.h"
#include "host/drawing/ShapeIDs.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/IPaperColorData.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/InnerToOuter.h"
#include "host/om/Boss.h"
#include "host/om/IObjectModel.h"
#include "host/prefs/Preferences.h"
#include "host/session/ISession.h"
#include "host/swatches/ISwatchPaint.h"
#include "host/swatches/ISwatchUtils.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/IViewScreenMode.h"
#include "module/drawing/PageDrawDecisions.h"
#include "module/interfaces/IGuidePrefs.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/IPasteboardPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadUtils.h"
#include "module/interfaces/ids/ShapeDrawIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <cmath>
#include <vector>

namespace {

using PageDrawing::SetColor;

/// The shadow beside each page, in device units.
constexpr VokReal kPageShadowWidth = 4.0;
/// The painted area reaches this far beyond the spread's bounds.
constexpr VokReal kPaintedAreaGrowth = 5.0;
/// Page outlines are united within this tolerance (points).
constexpr VokReal kCombineTolerance = 3.0;
/// The swatch the outlines take when the document has no pasteboard preferences.
constexpr int32 kFallbackOutlineSwatchIndex = 30;
/// Adornments drawn behind the spread's own drawing, and in front of it.
constexpr int32 kAdornmentsBehind = 1;
constexpr int32 kAdornmentsInFront = 0x100;
/// The combiner's sets: the clip of the content, and the outlines.
constexpr int32 kClipSet = 0;
constexpr int32 kOutlineSet = 1;

/// What the drawing keeps of each page for one drawing.
struct SpreadPageRecord {
    VokMatrix innerToParent;
    VokRect pageBox;
    VokRect bleedBox;
    VokRect slugBox;
};

/// A closed path over the box, mapped by m. Corners run left-top, right-top, right-bottom,
/// left-bottom, or the other way round when reversed.
ItemPath BoxPath(const VokRect& box, const VokMatrix& m, bool reversed)
{
    ItemPath path = RectanglePath(box);
    if (reversed)
        path.points = {PathPoint::Line({box.left, box.top}), PathPoint::Line({box.left, box.bottom}),
            PathPoint::Line({box.right, box.bottom}), PathPoint::Line({box.right, box.top})};
    ItemPathList one{path};
    TransformPaths(one, m);
    return one.front();
}

/// Writes the paths into the port's path; with stroke, strokes them as hairlines in colour.
void EmitPathsToPort(const ItemPathList& paths, const RGBColor& color, bool stroke, IGraphicsPort* port)
{
    WritePathsToPort(paths, port);
    if (!stroke)
        return;
    port->SaveState();
    SetColor(port, color);
    port->SetLineWidth(0.0);
    port->Stroke();
    port->RestoreState();
}

RGBColor OutlineRGB(const IDocumentNode* document, UIDRef (IPasteboardPrefs::*color)() const)
{
    if (InterfacePtr<IPasteboardPrefs> prefs = QueryPreferences<IPasteboardPrefs>(document))
        return PageDrawing::SwatchRGB((prefs.get()->*color)());
    InterfacePtr<ISwatchUtils> utils = QueryUtils<ISwatchUtils>();
    if (!utils || !document)
        return {};
    return utils->GetSwatchRGB(
        UIDRef(::GetDataBase(document), utils->GetSwatchByIndex(kFallbackOutlineSwatchIndex, document)));
}

RGBColor GetBleedOutlineRGB(const IDocumentNode* document)
{
    return OutlineRGB(document, &IPasteboardPrefs::GetBleedColor);
}

RGBColor GetSlugOutlineRGB(const IDocumentNode* document)
{
    return OutlineRGB(document, &IPasteboardPrefs::GetSlugColor);
}

VokRect PreferredBounds(const IGeometry* geometry)
{
    switch (Geometry::ResolvePreferredBounds(Geometry::BoundsKind::kPath)) {
    case Geometry::BoundsKind::kPath:
        return geometry->GetPathBoundingBox();
    case Geometry::BoundsKind::kStroke:
        return geometry->GetStrokeBoundingBox();
    }
    return kZeroRect;
}

/// One drawing of a spread's body: what it reads once (the page set-up's bleed and slug, the
/// view's mode, the guide preferences, each page's boxes) and the steps that draw with it.
class SpreadBody {
public:
    SpreadBody(GraphicsData* gd, int32 flags, bool output, const ISpread& spread)
        : fPort(gd->port)
        , fGraphics(gd->graphicsState)
        , fOptions(gd->drawOptions)
        , fDataBase(::GetDataBase(&spread))
        , fDocument(PageDrawing::DocumentOf(&spread))
        , fOutput(output)
        , fCombiner(static_cast<IPathCombiner*>(CreateObject(kPathCombinerBoss, IPathCombiner::kIID)))
        , fScratch(static_cast<IItemPaths*>(CreateObject(kScratchPathsBoss, IItemPaths::kIID)))
    {
        if (InterfacePtr<IItemBoundsUtils> utils = QueryUtils<IItemBoundsUtils>())
            fSpreadBounds = utils->GetItemBounds(
                ::GetUIDRef(&spread), Transform::InnerCoordinates(), Geometry::BoundsKind::kStroke);
        if (fDocument)
            if (InterfacePtr<IPageSetupPrefs> setup(fDocument->GetWorkspaceRef()); setup) {
                fBleed = setup->GetBleed();
                fSlug = setup->GetSlug();
            }
        fHasBleed = !(fBleed == kZeroRect);
        fHasSlug = !(fSlug == kZeroRect);
        fOutlinesOnOutput = fOutput && fOptions && fOptions->GetOption(kOutputShownLayersOnlyOption, 0) != 0;
        fNoFrame = fOptions && fOptions->GetOption(kHidePaperAndFrameOption, 0) != 0;

        InterfacePtr<IViewScreenMode> view(gd->view, IViewScreenMode::kIID);
        fScreenMode = view ? view->GetScreenMode() : kScreenModeNormal;
        const bool preview
            = (fScreenMode != kScreenModeNormal || (uint32(flags) & kDrawPreviewFlag) != 0) && !fOutput;
        fNormalScreen = fScreenMode == kScreenModeNormal && !preview && !fOutput;

        InterfacePtr<IGuidePrefs> guides = QueryPreferences<IGuidePrefs>(fDocument.get());
        fGuidesInBack = guides && guides->GetInBack();
        fGuidesShown = guides && guides->GetShown();
        CollectPages(spread);
    }

    bool GuidesInBack() const { return fGuidesInBack; }
    bool GuidesShown() const { return fGuidesShown; }

    /// On screen, the pasteboard's edge and the page frames, the pasteboard's colour in a
    /// preview, and the pages' paper over their bleed or slug in those modes.
    void DrawPasteboardAndPages()
    {
        if (fNormalScreen) {
            fPort->NewPath();
            fPort->AddRectPath(fSpreadBounds);
        }
        for (const SpreadPageRecord& record : fRecords) {
            fPort->SaveState();
            fPort->ConcatMatrix(record.innerToParent);
            fPort->AddRectPath(record.pageBox);
            fPort->RestoreState();
        }
        if (fOutput) {
            // Nothing strokes the page rectangles on output; left on the path they would be
            // framed with the first outline or filled with the first page's paper.
            fPort->NewPath();
            return;
        }
        fPort->SetLineWidth(0.0);
        if (fScreenMode != kScreenModeNormal) {
            fPort->SaveState();
            InterfacePtr<IPasteboardPrefs> pasteboard = QueryPreferences<IPasteboardPrefs>(fDocument.get());
            SetColor(fPort,
                pasteboard ? PageDrawing::SwatchRGB(pasteboard->GetBackgroundColor()) : RGBColor{1, 1, 1});
            fPort->FillEvenOdd();
            fPort->RestoreState();
        }
        fPort->SetRGBColor(0, 0, 0);
        fPort->Stroke();
        fPort->NewPath();

        const bool bleedMode = fScreenMode == kScreenModeBleed && fHasBleed;
        const bool slugMode = !bleedMode && fScreenMode == kScreenModeSlug && fHasSlug;
        InterfacePtr<ISwatchPaint> paper(fDataBase, fPaperSwatch);
        if ((!bleedMode && !slugMode) || !paper)
            return;
        fPort->SaveState();
        paper->ApplyToPort(fPort, kZeroRect);
        for (const SpreadPageRecord& record : fRecords) {
            fPort->SaveState();
            fPort->ConcatMatrix(record.innerToParent);
            fPort->AddRectPath(bleedMode ? record.bleedBox : record.slugBox);
            fPort->Fill();
            fPort->NewPath();
            fPort->RestoreState();
        }
        fPort->RestoreState();
    }

    /// On a normal screen with shadows on, a shadow along the bottom and right of each page.
    void DrawPageShadows()
    {
        if (!fNormalScreen || !fGraphics || !fOptions || !fOptions->GetPageShadowsEnabled())
            return;
        for (const SpreadPageRecord& record : fRecords) {
            fPort->SaveState();
            fPort->ConcatMatrix(record.innerToParent);
            const VokReal scale = std::sqrt(std::abs(fGraphics->GetMatrix().Determinant()));
            if (scale > 0) {
                // Four device units wide; the page's paper, drawn later, covers its inner half.
                const VokReal w = kPageShadowWidth / scale;
                const VokRect& p = record.pageBox;
                fPort->MoveTo(p.left + w / 2, p.bottom);
                fPort->LineTo(p.right, p.bottom);
                fPort->LineTo(p.right, p.top + w / 2);
                fPort->SetLineWidth(w);
                fPort->SetLineEndStyle(LineEndStyle::kButt);
                fPort->Stroke();
            }
            fPort->RestoreState();
        }
    }

    /// Clips what the content draws: to the spread on screen, to the pages (or their bleed or
    /// slug) in a preview, not at all on output.
    void ClipContent()
    {
        if (fOutput)
            return;
        if (fScreenMode == kScreenModeNormal) {
            fPort->ClipToRect(fSpreadBounds);
            return;
        }
        ItemPathList clip;
        const bool ok = Outline(
            kClipSet, true,
            [&](const SpreadPageRecord& r) {
                if (fScreenMode == kScreenModeBleed && fHasBleed)
                    return r.bleedBox;
                if (fScreenMode == kScreenModeSlug && fHasSlug)
                    return r.slugBox;
                return r.pageBox;
            },
            clip);
        if (ok) {
            EmitPathsToPort(clip, {}, false, fPort);
            fPort->Clip();
        }
    }

    /// The outlines of the pages' bleed and slug, on a normal screen or on output that shows
    /// the shown layers only.
    void DrawBleedAndSlugOutlines()
    {
        if (!((!fOutput && fScreenMode == kScreenModeNormal) || fOutlinesOnOutput))
            return;
        fPort->SaveState();
        fPort->SetLineWidth(0.0);
        if ((fHasBleed || fHasSlug) && !fNoFrame) {
            auto drawOutline = [&](auto boxOf, const RGBColor& color) {
                fPort->SaveState();
                ItemPathList outline;
                if (Outline(kOutlineSet, false, boxOf, outline))
                    EmitPathsToPort(outline, color, true, fPort);
                fPort->RestoreState();
            };
            if (fHasBleed)
                drawOutline([](const SpreadPageRecord& r) { return r.bleedBox; },
                    GetBleedOutlineRGB(fDocument.get()));
            if (fHasBleed && fHasSlug && fCombiner)
                fCombiner->ClearSet(kOutlineSet);
            if (fHasSlug)
                drawOutline(
                    [](const SpreadPageRecord& r) { return r.slugBox; }, GetSlugOutlineRGB(fDocument.get()));
        }
        fPort->RestoreState();
    }

    /// On screen, the page frames over the items.
    void StrokePageFrames()
    {
        if (fOutput || fNoFrame || fRecords.empty())
            return;
        fPort->SaveState();
        fPort->SetGray(0.0);
        fPort->SetLineWidth(0.0);
        for (const SpreadPageRecord& record : fRecords) {
            fPort->SaveState();
            fPort->ConcatMatrix(record.innerToParent);
            fPort->AddRectPath(record.pageBox);
            fPort->Stroke();
            fPort->RestoreState();
        }
        fPort->RestoreState();
    }

private:
    /// Each page's place and boxes, and the paper of the first page.
    void CollectPages(const ISpread& spread)
    {
        InterfacePtr<IHierarchy> pages(spread.QueryPageContainer());
        InterfacePtr<IPageList> pageList(fDataBase, fDataBase->GetRootUID());
        InterfacePtr<ISpreadUtils> spreadUtils = QueryUtils<ISpreadUtils>();
        for (int32 i = 0; pages && i < pages->GetChildCount(); ++i) {
            const UID page = pages->GetChildUID(i);
            if (i == 0)
                if (InterfacePtr<IPaperColorData> paper(fDataBase, page); paper)
                    fPaperSwatch = paper->GetPaperColorUID();
            InterfacePtr<IGeometry> geometry(fDataBase, page);
            InterfacePtr<ITransform> transform(fDataBase, page);
            if (!geometry || !transform)
                continue;
            SpreadPageRecord record{
                transform->GetInnerToParentMatrix(), PreferredBounds(geometry.get()), {}, {}};
            const int32 side = pageList ? pageList->GetPageSide(page) : kUnsidedPage;
            record.bleedBox = record.slugBox = record.pageBox;
            if (spreadUtils && fHasBleed)
                spreadUtils->GetOutsetRect(record.bleedBox, record.pageBox, side, fBleed.top, fBleed.left,
                    fBleed.bottom, fBleed.right);
            if (spreadUtils && fHasSlug)
                spreadUtils->GetOutsetRect(
                    record.slugBox, record.pageBox, side, fSlug.top, fSlug.left, fSlug.bottom, fSlug.right);
            fRecords.push_back(record);
        }
    }

    // Unites one box of every page in the set; false when the outline cannot be had. With
    // keepWinding a mirrored page's box runs the other way round, so that every box winds alike on
    // the device; otherwise every box runs left-top, left-bottom, right-bottom, right-top.
    template <class BoxOf> bool Outline(int32 set, bool keepWinding, BoxOf boxOf, ItemPathList& out)
    {
        if (!fScratch)
            return false;
        for (const SpreadPageRecord& record : fRecords) {
            fScratch->Clear();
            const bool reversed = keepWinding ? record.innerToParent.Determinant() < 0 : true;
            fScratch->SetPaths({BoxPath(boxOf(record), record.innerToParent, reversed)});
            if (fCombiner)
                fCombiner->AddPaths(fScratch->GetPaths(), set);
        }
        if (fRecords.size() == 1) {
            out = fScratch->GetPaths();
            return true;
        }
        return fCombiner && fCombiner->Combine(out, kPathCombineUnion, set, kCombineTolerance) == kNoError;
    }

    IGraphicsPort* fPort;
    IGraphicsState* fGraphics;
    IDrawOptions* fOptions;
    IDataBase* fDataBase;
    InterfacePtr<IDocumentNode> fDocument;
    const bool fOutput;
    InterfacePtr<IPathCombiner> fCombiner;
    InterfacePtr<IItemPaths> fScratch;
    VokRect fSpreadBounds = kZeroRect;
    VokRect fBleed = kZeroRect;
    VokRect fSlug = kZeroRect;
    bool fHasBleed = false;
    bool fHasSlug = false;
    bool fOutlinesOnOutput = false;
    bool fNoFrame = false;
    int32 fScreenMode = kScreenModeNormal;
    bool fNormalScreen = false;
    bool fGuidesInBack = false;
    bool fGuidesShown = false;
    std::vector<SpreadPageRecord> fRecords;
    UID fPaperSwatch = kInvalidUID;
};

} // namespace

class SpreadShape final : public CShape {
public:
    explicit SpreadShape(Boss* boss)
        : CShape(boss)
    {
    }

    void ProcessDrawShape(GraphicsData* gd, int32 flags) override;
    void IterateShapeDrawOrder_(const VokMatrix* m, ICallback* callback, int32 flags) override;
    VokRect GetPaintedBBox(const VokMatrix& m, const Transform::CoordinateSpace& space) override;

protected:
    void DrawHierarchy(GraphicsData* gd, int32 flags) override;

private:
    bool16 Broadcast(ClassID event, GraphicsData* gd, int32 flags)
    {
        return gd->drawManager && gd->drawManager->BroadcastDrawEvent(event, this, gd, flags) ? kTrue
                                                                                              : kFalse;
    }
    void DrawSpreadBody(GraphicsData* gd, int32 flags);
};

void SpreadShape::ProcessDrawShape(GraphicsData* gd, int32 flags)
{
    if (!gd || !gd->port)
        return;
    if (gd->drawManager && gd->drawManager->SkipShape(this, gd, flags))
        return;
    if (Broadcast(kBeforeSpreadDrawEvent, gd, flags))
        return;
    if (!Broadcast(kSpreadDrawEvent, gd, flags)) {
        DrawPageItemAdornments(gd, flags, kAdornmentsBehind);
        DrawSpreadBody(gd, flags);
        DrawPageItemAdornments(gd, flags, kAdornmentsInFront);
    }
    Broadcast(kAfterSpreadDrawEvent, gd, flags);
}

void SpreadShape::IterateShapeDrawOrder_(const VokMatrix* m, ICallback* callback, int32 flags)
{
    InterfacePtr<IDrawOrderEvents> events(GetExecutionContextSession(), IDrawOrderEvents::kIID);
    auto taken = [&](ClassID event) {
        return events && events->BroadcastIterateEvent(event, this, callback, flags);
    };
    if (!taken(kBeforeSpreadIterateEvent) && !taken(kSpreadIterateEvent) && callback) {
        callback->ProcessShape(m, this, flags);
        IterateDrawOrderHierarchy(m, callback, flags);
    }
    taken(kAfterSpreadIterateEvent);
}

void SpreadShape::DrawHierarchy(GraphicsData* gd, int32 flags)
{
    InterfacePtr<IHierarchy> node(this, IHierarchy::kIID);
    if (!node)
        return;
    IGraphicsPort* port = gd->port;
    const int32 n = node->GetChildCount();
    bool beforeSent = false;
    bool afterSent = false;
    int32 contentLayersDrawn = 0;
    for (int32 i = 0; i < n; ++i) {
        const UID child = node->GetChildUID(i);
        InterfacePtr<IShape> shape(::GetDataBase(this), child);
        InterfacePtr<ISpreadLayerLink> link(::GetDataBase(this), child);
        const bool content = link && !link->IsGuideLayer();
        if (!beforeSent && i > 0 && content) {
            Broadcast(kBeforeContentLayersEvent, gd, flags);
            beforeSent = true;
        }
        if (shape) {
            port->SaveState();
            if (InterfacePtr<ITransform> transform(shape.get(), ITransform::kIID); transform)
                port->ConcatMatrix(transform->GetInnerToParentMatrix());
            shape->ProcessDrawShape(gd, flags);
            if (content)
                ++contentLayersDrawn;
            port->RestoreState();
        }
        if (!afterSent && (contentLayersDrawn == n / 2 || i == n - 1)) {
            Broadcast(kAfterContentLayersEvent, gd, flags);
            afterSent = true;
        }
        if (gd->drawSurface && gd->drawSurface->IsDrawAborted())
            break;
    }
    if (beforeSent && !afterSent)
        Broadcast(kAfterContentLayersEvent, gd, flags);
}

VokRect SpreadShape::GetPaintedBBox(const VokMatrix& m, const Transform::CoordinateSpace& space)
{
    InterfacePtr<IGeometry> geometry(this, IGeometry::kIID);
    VokRect r = geometry ? geometry->GetStrokeBoundingBox() : kZeroRect;
    r.Inset(-kPaintedAreaGrowth, -kPaintedAreaGrowth);
    return (InnerToOuterMatrix(space, this) * m).Transform(r);
}

void SpreadShape::DrawSpreadBody(GraphicsData* gd, int32 flags)
{
    InterfacePtr<ISpread> spread(this, ISpread::kIID);
    if (!spread)
        return;
    SpreadBody body(gd, flags, IsPrinting(flags), *spread);
    IGraphicsPort* port = gd->port;
    port->SaveState();
    body.DrawPasteboardAndPages();
    body.DrawPageShadows();
    auto content = [&] {
        body.ClipContent();
        DrawHierarchy(gd, flags);
    };
    // Guides in front: the items first, then the outlines and frames over them; guides in back:
    // the outlines, then the items over them.
    if (!body.GuidesInBack()) {
        port->SaveState();
        content();
        port->RestoreState();
    }
    if (body.GuidesShown()) {
        body.DrawBleedAndSlugOutlines();
        if (body.GuidesInBack())
            content();
        else
            body.StrokePageFrames();
    } else if (body.GuidesInBack()) {
        content();
    }
    port->RestoreState();
}

REGISTER_IMPLEMENTATION(SpreadShape, kSpreadShapeImpl);
