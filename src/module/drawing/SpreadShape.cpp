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
    IGraphicsPort* port = gd->port;
    IDataBase* db = ::GetDataBase(this);
    InterfacePtr<IDocumentNode> document = PageDrawing::DocumentOf(this);

    InterfacePtr<IItemBoundsUtils> boundsUtils = QueryUtils<IItemBoundsUtils>();
    const VokRect spreadBounds = boundsUtils ? boundsUtils->GetItemBounds(::GetUIDRef(this),
                                     Transform::InnerCoordinates(), Geometry::BoundsKind::kStroke)
                                             : kZeroRect;

    VokRect bleed = kZeroRect;
    VokRect slug = kZeroRect;
    if (document)
        if (InterfacePtr<IPageSetupPrefs> setup(document->GetWorkspaceRef()); setup) {
            bleed = setup->GetBleed();
            slug = setup->GetSlug();
        }
    const bool hasBleed = !(bleed == kZeroRect);
    const bool hasSlug = !(slug == kZeroRect);

    const bool output = IsPrinting(flags);
    IDrawOptions* options = gd->drawOptions;
    const bool outlinesOnOutput
        = output && options && options->GetOption(kOutputShownLayersOnlyOption, 0) != 0;

    port->SaveState();
    InterfacePtr<IViewScreenMode> view(gd->view, IViewScreenMode::kIID);
    const int32 screenMode = view ? view->GetScreenMode() : kScreenModeNormal;
    const bool preview
        = (screenMode != kScreenModeNormal || (uint32(flags) & kDrawPreviewFlag) != 0) && !output;
    const bool normalScreen = screenMode == kScreenModeNormal && !preview && !output;
    if (normalScreen) {
        port->NewPath();
        port->AddRectPath(spreadBounds);
    }

    std::vector<SpreadPageRecord> records;
    UID paperSwatch = kInvalidUID;
    InterfacePtr<IHierarchy> pages(spread->QueryPageContainer());
    InterfacePtr<IPageList> pageList(db, db->GetRootUID());
    InterfacePtr<ISpreadUtils> spreadUtils = QueryUtils<ISpreadUtils>();
    for (int32 i = 0; pages && i < pages->GetChildCount(); ++i) {
        const UID page = pages->GetChildUID(i);
        if (i == 0)
            if (InterfacePtr<IPaperColorData> paper(db, page); paper)
                paperSwatch = paper->GetPaperColorUID();
        InterfacePtr<IGeometry> geometry(db, page);
        InterfacePtr<ITransform> transform(db, page);
        if (!geometry || !transform)
            continue;
        SpreadPageRecord record{transform->GetInnerToParentMatrix(), PreferredBounds(geometry.get()), {}, {}};
        const int32 side = pageList ? pageList->GetPageSide(page) : kUnsidedPage;
        record.bleedBox = record.slugBox = record.pageBox;
        if (spreadUtils && hasBleed)
            spreadUtils->GetOutsetRect(
                record.bleedBox, record.pageBox, side, bleed.top, bleed.left, bleed.bottom, bleed.right);
        if (spreadUtils && hasSlug)
            spreadUtils->GetOutsetRect(
                record.slugBox, record.pageBox, side, slug.top, slug.left, slug.bottom, slug.right);
        records.push_back(record);
    }

    for (const SpreadPageRecord& record : records) {
        port->SaveState();
        port->ConcatMatrix(record.innerToParent);
        port->AddRectPath(record.pageBox);
        port->RestoreState();
    }

    if (!output) {
        port->SetLineWidth(0.0);
        if (screenMode != kScreenModeNormal) {
            port->SaveState();
            InterfacePtr<IPasteboardPrefs> pasteboard = QueryPreferences<IPasteboardPrefs>(document.get());
            SetColor(port,
                pasteboard ? PageDrawing::SwatchRGB(pasteboard->GetBackgroundColor()) : RGBColor{1, 1, 1});
            port->FillEvenOdd();
            port->RestoreState();
        }
        port->SetRGBColor(0, 0, 0);
        port->Stroke();
        port->NewPath();

        const bool bleedMode = screenMode == kScreenModeBleed && hasBleed;
        const bool slugMode = !bleedMode && screenMode == kScreenModeSlug && hasSlug;
        InterfacePtr<ISwatchPaint> paper(db, paperSwatch);
        if ((bleedMode || slugMode) && paper) {
            port->SaveState();
            paper->ApplyToPort(port, kZeroRect);
            for (const SpreadPageRecord& record : records) {
                port->SaveState();
                port->ConcatMatrix(record.innerToParent);
                port->AddRectPath(bleedMode ? record.bleedBox : record.slugBox);
                port->Fill();
                port->NewPath();
                port->RestoreState();
            }
            port->RestoreState();
        }
    } else {
        // Nothing strokes the page rectangles on output; left on the path they would be framed
        // with the first outline or filled with the first page's paper.
        port->NewPath();
    }

    InterfacePtr<IGuidePrefs> guides = QueryPreferences<IGuidePrefs>(document.get());
    const bool inBack = guides && guides->GetInBack();
    const bool shown = guides && guides->GetShown();

    if (normalScreen && gd->graphicsState && options && options->GetPageShadowsEnabled()) {
        for (const SpreadPageRecord& record : records) {
            port->SaveState();
            port->ConcatMatrix(record.innerToParent);
            const VokReal scale = std::sqrt(std::abs(gd->graphicsState->GetMatrix().Determinant()));
            if (scale > 0) {
                // Four device units wide; the page's paper, drawn later, covers its inner half.
                const VokReal w = kPageShadowWidth / scale;
                const VokRect& p = record.pageBox;
                port->MoveTo(p.left + w / 2, p.bottom);
                port->LineTo(p.right, p.bottom);
                port->LineTo(p.right, p.top + w / 2);
                port->SetLineWidth(w);
                port->SetLineEndStyle(LineEndStyle::kButt);
                port->Stroke();
            }
            port->RestoreState();
        }
    }

    InterfacePtr<IPathCombiner> combiner(
        static_cast<IPathCombiner*>(CreateObject(kPathCombinerBoss, IPathCombiner::kIID)));
    InterfacePtr<IItemPaths> scratch(
        static_cast<IItemPaths*>(CreateObject(kScratchPathsBoss, IItemPaths::kIID)));

    // Unites one box of every page in the set; false when the outline cannot be had. With
    // keepWinding a mirrored page's box runs the other way round, so that every box winds alike on
    // the device; otherwise every box runs left-top, left-bottom, right-bottom, right-top.
    auto outlineOf = [&](int32 set, bool keepWinding, auto boxOf, ItemPathList& out) {
        if (!scratch)
            return false;
        for (const SpreadPageRecord& record : records) {
            scratch->Clear();
            const bool reversed = keepWinding ? record.innerToParent.Determinant() < 0 : true;
            scratch->SetPaths({BoxPath(boxOf(record), record.innerToParent, reversed)});
            if (combiner)
                combiner->AddPaths(scratch->GetPaths(), set);
        }
        if (records.size() == 1) {
            out = scratch->GetPaths();
            return true;
        }
        return combiner && combiner->Combine(out, kPathCombineUnion, set, kCombineTolerance) == kNoError;
    };

    auto contentStep = [&] {
        if (output) {
            DrawHierarchy(gd, flags);
            return;
        }
        if (screenMode == kScreenModeNormal) {
            port->ClipToRect(spreadBounds);
            DrawHierarchy(gd, flags);
            return;
        }
        ItemPathList clip;
        const bool ok = outlineOf(
            kClipSet, true,
            [&](const SpreadPageRecord& r) {
                if (screenMode == kScreenModeBleed && hasBleed)
                    return r.bleedBox;
                if (screenMode == kScreenModeSlug && hasSlug)
                    return r.slugBox;
                return r.pageBox;
            },
            clip);
        if (ok) {
            EmitPathsToPort(clip, {}, false, port);
            port->Clip();
        }
        DrawHierarchy(gd, flags);
    };

    if (!inBack) {
        port->SaveState();
        contentStep();
        port->RestoreState();
    }

    const bool noFrame = options && options->GetOption(kHidePaperAndFrameOption, 0) != 0;
    if (shown) {
        if ((!output && screenMode == kScreenModeNormal) || outlinesOnOutput) {
            port->SaveState();
            port->SetLineWidth(0.0);
            if ((hasBleed || hasSlug) && !noFrame) {
                auto drawOutline = [&](auto boxOf, const RGBColor& color) {
                    port->SaveState();
                    ItemPathList outline;
                    if (outlineOf(kOutlineSet, false, boxOf, outline))
                        EmitPathsToPort(outline, color, true, port);
                    port->RestoreState();
                };
                if (hasBleed)
                    drawOutline([](const SpreadPageRecord& r) { return r.bleedBox; },
                        GetBleedOutlineRGB(document.get()));
                if (hasBleed && hasSlug && combiner)
                    combiner->ClearSet(kOutlineSet);
                if (hasSlug)
                    drawOutline([](const SpreadPageRecord& r) { return r.slugBox; },
                        GetSlugOutlineRGB(document.get()));
            }
            port->RestoreState();
        }
        if (inBack) {
            contentStep();
        } else if (!output && !noFrame && !records.empty()) {
            port->SaveState();
            port->SetGray(0.0);
            port->SetLineWidth(0.0);
            for (const SpreadPageRecord& record : records) {
                port->SaveState();
                port->ConcatMatrix(record.innerToParent);
                port->AddRectPath(record.pageBox);
                port->Stroke();
                port->RestoreState();
            }
            port->RestoreState();
        }
    } else if (inBack) {
        contentStep();
    }
    port->RestoreState();
}

REGISTER_IMPLEMENTATION(SpreadShape, kSpreadShapeImpl);
