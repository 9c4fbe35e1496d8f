// The shapes of spread layers, frames and ruler guides. Frames are drawn as plain grey boxes:
// what they hold is not drawn.

#include "app/masters/MasterPages.h"
#include "app/views/ItemShapeIDs.h"
#include "host/data/IBoolData.h"
#include "host/document/IDocumentNode.h"
#include "host/drawing/CShape.h"
#include "host/drawing/DrawingIDs.h"
#include "host/items/IDocumentLayer.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemHiddenData.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/SpreadScriptCmds.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "host/swatches/ISwatchPaint.h"
#include "host/views/IViewScroller.h"
#include "module/interfaces/IFrameEdgePrefs.h"
#include "module/interfaces/IGuidePrefs.h"
#include "module/interfaces/ISpread.h"

#include <cmath>

namespace {

/// The grey a frame is filled with, and the grey of its edge.
constexpr VokReal kFrameFillGray = 0.88;
constexpr VokReal kFrameEdgeGray = 0.45;

/// The document preferences of the item's database.
template <class Prefs> InterfacePtr<Prefs> DocumentPrefs(const IVokUnknown* item)
{
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(::GetDataBase(item)));
    return QueryPreferences<Prefs>(document.get());
}

/// The zoom of the drawing: its view's, or else the scale from content to window.
VokReal DrawnScale(const GraphicsData* gd)
{
    InterfacePtr<IViewScroller> view(gd->view, IViewScroller::kIID);
    const VokReal scale = view ? view->GetViewScale(IViewScroller::kHorizontalScale) : 0.0;
    return std::abs(scale) < kRealTolerance ? gd->contentToWindow.a : scale;
}

/// A layer draws the master items of its document layer on the pages that show a master, then
/// its own items, then tells the draw-event handlers: what they draw on a layer lands in front of
/// the layer's items and behind those of the layers above.
class SpreadLayerShape final : public CShape {
public:
    explicit SpreadLayerShape(Boss* boss)
        : CShape(boss)
    {
    }

    void ProcessDrawShape(GraphicsData* gd, int32 flags) override
    {
        if (!gd || !gd->port || (gd->drawManager && gd->drawManager->SkipShape(this, gd, flags)))
            return;
        DrawMasterItems(gd, flags);
        DrawHierarchy(gd, flags);
        if (gd->drawManager)
            gd->drawManager->BroadcastDrawEvent(kSpreadLayerDrawEvent, this, gd, flags);
    }

protected:
    /// Master items come first, as they are drawn; the matrix handed on with them maps their
    /// master spread onto this layer's spread before the walk's own matrix.
    void IterateDrawOrderHierarchy(const VokMatrix* m, ICallback* callback, int32 flags) override
    {
        const VokMatrix start = m ? *m : VokMatrix{};
        ForEachMasterLayer([&](IShape* items, const MasterPlacement& placement) {
            const VokMatrix toWalk = placement.masterSpreadToSpread * start;
            items->IterateShapeDrawOrder_(&toWalk, callback, flags);
        });
        CShape::IterateDrawOrderHierarchy(m, callback, flags);
    }

private:
    /// Where a master page's items lie on one page of this layer's spread.
    struct MasterPlacement {
        VokMatrix pageToSpread;
        VokMatrix overlay;
        VokRect masterPage;
        VokMatrix spreadToMasterPage;
        VokMatrix masterSpreadToSpread;
    };

    // Each page shows the items of its master page that lie on this layer, clipped to the master
    // page and placed by the page's overlay matrix. A master's own masters come along, since its
    // layer draws them in turn; a master never depends on itself, so this ends.
    void DrawMasterItems(GraphicsData* gd, int32 flags)
    {
        IGraphicsPort* port = gd->port;
        ForEachMasterLayer([&](IShape* items, const MasterPlacement& placement) {
            port->SaveState();
            port->ConcatMatrix(placement.pageToSpread);
            port->ConcatMatrix(placement.overlay);
            port->ClipToRect(placement.masterPage);
            port->ConcatMatrix(placement.spreadToMasterPage);
            items->ProcessDrawShape(gd, flags);
            port->RestoreState();
        });
    }

    /// Calls visit with the layer of the same document layer in the master of every page that
    /// shows one; nothing for guide layers and the layer that holds the pages.
    template <class Visit> void ForEachMasterLayer(Visit&& visit) const
    {
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<ISpreadLayerLink> link(this, ISpreadLayerLink::kIID);
        InterfacePtr<IHierarchy> node(this, IHierarchy::kIID);
        InterfacePtr<ISpread> spread(db, node ? node->GetParentUID() : kInvalidUID);
        if (!link || link->IsGuideLayer() || !spread)
            return;
        // A spread set not to show its master's items shows none on any of its pages.
        if (InterfacePtr<IBoolData> shows(spread, IID_ISPREADMASTERFLAGDATA); shows && !shows->Get())
            return;
        InterfacePtr<IHierarchy> pages(spread->QueryPageContainer());
        if (!pages || ::GetUID(pages.get()) == ::GetUID(this))
            return;
        InterfacePtr<IVokUnknown> documentLayer(db, link->GetDocumentLayerUID(), IDocumentLayer::kIID);
        for (int32 i = 0; i < spread->CountPages(); ++i) {
            const UID page = spread->GetPageUIDAt(i);
            InterfacePtr<IPageMasterInfo> info(db, page);
            InterfacePtr<ITransform> pageTransform(db, page);
            if (!info || !info->IsMasterApplied() || !pageTransform)
                continue;
            InterfacePtr<ISpread> masterSpread(db, info->GetMasterSpreadUID());
            InterfacePtr<IGeometry> masterPage = QueryMasterPageOf<IGeometry>(info.get());
            InterfacePtr<ITransform> masterTransform(masterPage.get(), ITransform::kIID);
            InterfacePtr<ISpreadLayerLink> masterLayer(masterSpread
                    ? masterSpread->QuerySpreadLayerFor(documentLayer.get(), nullptr, kFalse)
                    : nullptr);
            InterfacePtr<IShape> items(masterLayer.get(), IShape::kIID);
            const VokMatrix masterPageToSpread
                = masterTransform ? masterTransform->GetInnerToParentMatrix() : VokMatrix{};
            // A master without the page the page shows (a damaged file) shows nothing.
            if (!items || !masterPage || !masterPageToSpread.IsInvertible())
                continue;
            MasterPlacement placement{pageTransform->GetInnerToParentMatrix(), info->GetMasterOverlayMatrix(),
                masterPage->GetPathBoundingBox(), masterPageToSpread.Inverse(), {}};
            placement.masterSpreadToSpread
                = placement.spreadToMasterPage * placement.overlay * placement.pageToSpread;
            visit(items.get(), placement);
        }
    }
};

class FrameShape final : public CShape {
public:
    explicit FrameShape(Boss* boss)
        : CShape(boss)
    {
    }

protected:
    bool16 ShapeDisabled(int32) const override
    {
        InterfacePtr<IItemHiddenData> hidden(this, IItemHiddenData::kIID);
        return hidden && hidden->IsHidden() ? kTrue : kFalse;
    }

    void DrawShape(GraphicsData* gd, int32 flags) override
    {
        InterfacePtr<IGeometry> geometry(this, IGeometry::kIID);
        if (!geometry)
            return;
        IGraphicsPort* port = gd->port;
        port->SaveState();
        port->NewPath();
        port->AddRectPath(geometry->GetPathBoundingBox());
        port->SetGray(kFrameFillGray);
        port->Fill();
        // The edge is a mark of the screen, drawn while the document shows frame edges; output
        // keeps it as part of the frame's box, and a preview shows the box as it will print.
        InterfacePtr<IFrameEdgePrefs> edges = DocumentPrefs<IFrameEdgePrefs>(this);
        if ((uint32(flags) & (kDrawOutputFlag | kDrawPreviewFlag)) != 0 || !edges
            || edges->GetShowFrameEdges()) {
            port->SetGray(kFrameEdgeGray);
            port->SetLineWidth(0.0);
            port->Stroke();
        } else {
            // Filling keeps the path; what is stroked next must not take the frame's box along.
            port->NewPath();
        }
        port->RestoreState();
    }
};

/// Ruler guides show on the screen while the document's guides are shown and the zoom is at least
/// their view threshold, and not in previews. Each shows the colour it was made with; one
/// without a colour of its own, the document's guide colour.
class GuideShape final : public CShape {
public:
    explicit GuideShape(Boss* boss)
        : CShape(boss)
    {
    }

protected:
    bool16 ShapeDisabled(int32 flags) const override
    {
        if (IsPrinting(flags) || (uint32(flags) & kDrawPreviewFlag) != 0)
            return kTrue;
        InterfacePtr<IGuidePrefs> prefs = DocumentPrefs<IGuidePrefs>(this);
        return prefs && !prefs->GetShown() ? kTrue : kFalse;
    }

    void DrawShape(GraphicsData* gd, int32) override
    {
        InterfacePtr<IGeometry> geometry(this, IGeometry::kIID);
        if (!geometry)
            return;
        InterfacePtr<IGuidePrefs> prefs = DocumentPrefs<IGuidePrefs>(this);
        if (prefs && prefs->GetViewThreshold() - kRealTolerance > DrawnScale(gd))
            return;
        InterfacePtr<IGuideItemData> data(this, IGuideItemData::kIID);
        RGBColor rgb{0, 0.6, 1};
        if (!data || !data->GetColor(rgb))
            if (InterfacePtr<ISwatchPaint> color(prefs ? prefs->GetColor() : UIDRef()); color)
                rgb = color->GetRGB();
        const VokRect line = geometry->GetPathBoundingBox();
        IGraphicsPort* port = gd->port;
        port->SaveState();
        port->NewPath();
        port->MoveTo(line.left, line.top);
        port->LineTo(line.right, line.bottom);
        port->SetRGBColor(rgb.red, rgb.green, rgb.blue);
        port->SetLineWidth(0.0);
        port->Stroke();
        port->RestoreState();
    }
};

} // namespace

HOST_IMPLEMENTATION(SpreadLayerShape, kSpreadLayerShapeImpl);
HOST_IMPLEMENTATION(FrameShape, kFrameShapeImpl);
HOST_IMPLEMENTATION(GuideShape, kGuideShapeImpl);
