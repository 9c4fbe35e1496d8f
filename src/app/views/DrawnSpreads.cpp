#include "app/views/DrawnSpreads.h"

#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/om/InterfacePtr.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"

#include <algorithm>

namespace {

/// The room around the pages of a picture in the normal mode, for their shadows and outlines.
constexpr VokReal kNormalModeMargin = 18.0;
/// The room around the pages of a preview: a hairline on the pages' left or top edge is drawn
/// on the pixel before it.
constexpr VokReal kPreviewMargin = 1.0;

/// Grows the box by the outsets: top and bottom as they are, the larger of inside and outside on
/// both sides, since a spread has pages on either side of its spine.
void Outset(VokRect& box, const VokRect& amounts)
{
    const VokReal side = std::max(amounts.left, amounts.right);
    box.left -= side;
    box.right += side;
    box.top -= amounts.top;
    box.bottom += amounts.bottom;
}

} // namespace

bool IsDrawableSpread(const UIDRef& spread)
{
    return static_cast<bool>(InterfacePtr<ISpread>(spread));
}

std::vector<UID> DocumentSpreadUIDs(IDataBase* db)
{
    std::vector<UID> uids;
    InterfacePtr<ISpreadList> spreads(db, db ? db->GetRootUID() : kInvalidUID);
    for (int32 i = 0; spreads && i < spreads->CountSpreads(); ++i)
        uids.push_back(spreads->GetSpreadUIDAt(i));
    return uids;
}

VokRect DrawnSpreadArea(const UIDRef& spread, DrawFileOptions::Mode mode, bool output)
{
    InterfacePtr<ISpread> pages(spread);
    if (!pages)
        return kZeroRect;
    VokRect area = pages->GetAllPagesBounds(Transform::PasteboardCoordinates());
    if (pages->CountPages() == 0) {
        InterfacePtr<IItemBoundsUtils> utils = QueryUtils<IItemBoundsUtils>();
        return utils
            ? utils->GetItemBounds(spread, Transform::PasteboardCoordinates(), Geometry::BoundsKind::kPath)
            : kZeroRect;
    }
    VokRect bleed = kZeroRect;
    VokRect slug = kZeroRect;
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(spread.GetDataBase()));
    if (InterfacePtr<IPageSetupPrefs> setup(document ? document->GetWorkspaceRef() : UIDRef()); setup) {
        bleed = setup->GetBleed();
        slug = setup->GetSlug();
    }
    if (output || mode == DrawFileOptions::Mode::kBleed || mode == DrawFileOptions::Mode::kSlug) {
        VokRect pages = area;
        Outset(area, output || mode == DrawFileOptions::Mode::kBleed ? bleed : slug);
        // On the screen the pages' edges are drawn: a bleed or slug narrower than a point still
        // leaves the point a preview shows around them.
        if (!output) {
            pages.Inset(-kPreviewMargin, -kPreviewMargin);
            area = {std::min(area.left, pages.left), std::min(area.top, pages.top),
                std::max(area.right, pages.right), std::max(area.bottom, pages.bottom)};
        }
    } else if (mode == DrawFileOptions::Mode::kNormal) {
        Outset(area,
            {std::max(bleed.left, slug.left), std::max(bleed.top, slug.top),
                std::max(bleed.right, slug.right), std::max(bleed.bottom, slug.bottom)});
        area.Inset(-kNormalModeMargin, -kNormalModeMargin);
    } else if (mode == DrawFileOptions::Mode::kPreview) {
        area.Inset(-kPreviewMargin, -kPreviewMargin);
    }
    return area;
}
