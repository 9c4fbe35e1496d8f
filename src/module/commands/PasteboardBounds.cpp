#include "module/commands/PasteboardBounds.h"

#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "module/commands/ItemShifting.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/IPasteboardPrefs.h"
#include "module/interfaces/ISpread.h"

#include <algorithm>

namespace {

using Geometry::BoundsKind;

/// Items may widen each side of the pasteboard by this many times its size...
constexpr VokReal kItemReachFactor = 20.0;
/// ...and a side that an item would push out farther is set at this many times its size.
constexpr VokReal kFarItemFactor = 5.0;

/// a unless b exceeds it by more than the tolerance.
VokReal Larger(VokReal a, VokReal b)
{
    return b > a + kRealTolerance ? b : a;
}

VokRect PageOutset(const VokRect& bleed, const VokRect& slug)
{
    return {Larger(bleed.left, slug.left), Larger(bleed.top, slug.top), Larger(bleed.right, slug.right),
        Larger(bleed.bottom, slug.bottom)};
}

VokRect PageBounds(const IGeometry* page)
{
    if (!page)
        return kZeroRect;
    switch (Geometry::ResolvePreferredBounds(BoundsKind::kPath)) {
    case BoundsKind::kPath:
        return page->GetPathBoundingBox();
    case BoundsKind::kStroke:
        return page->GetStrokeBoundingBox();
    }
    return kZeroRect;
}

VokMatrix InnerToParent(const IGeometry* page)
{
    InterfacePtr<ITransform> transform(page, ITransform::kIID);
    return transform ? transform->GetInnerToParentMatrix() : VokMatrix{};
}

/// Keeps the layer that holds the spread's pages out of the walk over its layers; the pages
/// layer is found once for the walk, not for each layer.
class SpreadPagesLayerMask final : public LayerMask {
public:
    /// pages is the spread's page container, which is the root's when the spread is its own root.
    SpreadPagesLayerMask(const ISpread& spread, const IHierarchy* pages)
    {
        // A layer names the spread by its hierarchy's root, which is the spread's root too.
        InterfacePtr<IHierarchy> node(&spread, IHierarchy::kIID);
        const UID rootUID = node ? node->GetRootUID() : kInvalidUID;
        if (rootUID != kInvalidUID && rootUID == GetUID(&spread)) {
            fPages = pages ? GetUID(pages) : kInvalidUID;
            return;
        }
        InterfacePtr<ISpread> root(GetDataBase(&spread), rootUID);
        InterfacePtr<IHierarchy> rootPages(root ? root->QueryPageContainer() : nullptr);
        fPages = rootPages ? GetUID(rootPages.get()) : kInvalidUID;
    }
    bool16 IsMasked(const IHierarchy* spreadLayer) const override
    {
        // The UID first: only the one layer that can be the pages layer is asked for its link.
        if (!spreadLayer || fPages == kInvalidUID || GetUID(spreadLayer) != fPages)
            return kFalse;
        InterfacePtr<IVokUnknown> link(spreadLayer, ISpreadLayerLink::kIID);
        return link ? kTrue : kFalse;
    }

private:
    UID fPages = kInvalidUID;
};

/// Items may widen result beyond the pasteboard p by twenty times p's size on each side; one
/// farther out cuts that side back to five times the size.
void CapItemReach(VokRect& result, const VokRect& p)
{
    const VokReal w = p.Width(), h = p.Height();
    if (p.left - kItemReachFactor * w - kRealTolerance > result.left)
        result.left = p.left - kFarItemFactor * w;
    if (result.right > p.right + kItemReachFactor * w + kRealTolerance)
        result.right = p.right + kFarItemFactor * w;
    if (p.top - kItemReachFactor * h - kRealTolerance > result.top)
        result.top = p.top - kFarItemFactor * h;
    if (result.bottom > p.bottom + kItemReachFactor * h + kRealTolerance)
        result.bottom = p.bottom + kFarItemFactor * h;
}

} // namespace

PasteboardSettings DocumentPasteboardSettings(IDataBase* db)
{
    PasteboardSettings out;
    InterfacePtr<IDocumentNode> document(db ? QueryDocumentNode(db) : nullptr);
    InterfacePtr<IPasteboardPrefs> pasteboard
        = document ? QueryPreferences<IPasteboardPrefs>(document.get()) : InterfacePtr<IPasteboardPrefs>{};
    VokReal h = 0, v = 0;
    if (pasteboard)
        pasteboard->GetPasteboardMargins(&h, &v);
    InterfacePtr<IPageSetupPrefs> workspaceSetup(
        document ? document->GetWorkspaceRef() : UIDRef{}, IPageSetupPrefs::kIID);
    const VokRect bleed = workspaceSetup ? workspaceSetup->GetBleed() : kZeroRect;
    const VokRect slug = workspaceSetup ? workspaceSetup->GetSlug() : kZeroRect;

    // At least one design page about the reference point, two for facing pages.
    InterfacePtr<IPageSetupPrefs> setup
        = document ? QueryPreferences<IPageSetupPrefs>(document.get()) : InterfacePtr<IPageSetupPrefs>{};
    if (setup) {
        const VokPoint design = setup->GetPageSize().DesignDimensions();
        out.hasSetup = true;
        out.across = setup->GetPagesPerSpread() == IPageSetupPrefs::kFacingPagesPerSpread ? design.x
                                                                                          : design.x * 0.5;
        out.down = design.y * 0.5;
        out.bleedAcross = Larger(bleed.left, bleed.right);
        out.bleedDown = Larger(bleed.top, bleed.bottom);
        // A negative horizontal margin stands for one design page.
        if (h < -kRealTolerance)
            h = design.x;
    }
    out.h = h;
    out.v = v;
    out.outset = PageOutset(bleed, slug);
    return out;
}

VokRect CalcSpreadPasteboardBounds(const ISpread* spread, VokPoint* reference)
{
    return CalcSpreadPasteboardBounds(
        spread, reference, DocumentPasteboardSettings(spread ? GetDataBase(spread) : nullptr));
}

VokRect CalcSpreadPasteboardBounds(
    const ISpread* spread, VokPoint* reference, const PasteboardSettings& settings)
{
    const VokPoint ref = GetSpreadReferencePoint(spread);
    if (reference)
        *reference = ref;
    if (!spread)
        return kZeroRect;
    VokRect result = kZeroRect;
    result.MoveBy(ref);
    if (settings.hasSetup) {
        result.Inset(-settings.across, -settings.down);
        result.Inset(-settings.bleedAcross, -settings.bleedDown);
    }

    IDataBase* db = GetDataBase(spread);
    const VokRect& outset = settings.outset;
    InterfacePtr<IHierarchy> pages(spread->QueryPageContainer());
    const int32 n = pages ? pages->GetChildCount() : 0;
    for (int32 i = 0; i < n; ++i) {
        const UID uid = pages->GetChildUID(i);
        InterfacePtr<IGeometry> geometry(
            uid == kInvalidUID ? nullptr : static_cast<IGeometry*>(db->Instantiate(uid, IGeometry::kIID)));
        VokRect page = PageBounds(geometry.get());
        page = {page.left - outset.left, page.top - outset.top, page.right + outset.right,
            page.bottom + outset.bottom};
        result = Union(result, InnerToParent(geometry.get()).Transform(page));
    }

    const VokReal h = settings.h < -kRealTolerance ? 0.0 : settings.h;
    const VokReal v = settings.v < -kRealTolerance ? 0.0 : settings.v;
    result.Inset(-h, -v);

    // The items on the pasteboard widen it, within the cap.
    const VokRect p = result;
    MyPageItemCollector collector(GetUIDRef(spread), &result);
    SpreadPagesLayerMask pagesLayer(*spread, pages.get());
    spread->VisitSpreadItems(collector, &pagesLayer);
    CapItemReach(result, p);
    return result;
}
