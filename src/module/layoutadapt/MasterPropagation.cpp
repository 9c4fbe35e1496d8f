/*
 * Finds the pages laid over a given master page and follows that relation through master pages
 * that are themselves based on others. One spread is searched at a time; the document-wide search
 * runs this over the layout spreads and then the other master spreads. Results go into two
 * parallel lists, page UIDs and the matrices from the starting master page to each page, so an
 * entry added to or removed from one must be matched in the other. The propagation step then works
 * on lists already filled by such a search, drops pages that do not follow their master page, and
 * extends them with indirect dependents.
 */
#include "module/layoutadapt/MasterPropagation.h"

#include "host/db/IDataBase.h"
#include "host/items/IHierarchy.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ItemGeometry.h"
#include "host/items/geometry/Transform.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"

#include <set>

namespace {

VokRect PageBounds(const IGeometry& page)
{
    switch (Geometry::ResolvePreferredBounds(Geometry::BoundsKind::kPath)) {
    case Geometry::BoundsKind::kPath:
        return page.GetPathBoundingBox();
    case Geometry::BoundsKind::kStroke:
        return page.GetStrokeBoundingBox();
    }
    return kEmptyRect;
}

} // namespace

// A page is listed when it is based on the given master page and its bounds coincide with
// masterRect. The matrix with leads from the starting master page to the one searched for here,
// and is the identity for a direct search.
void CollectDependentPagesInSpread(const IVokUnknown* spreadObject, UID masterSpread, int32 pageIndex,
    const VokRect& masterRect, UIDList& pages, std::vector<VokMatrix>& matrices, const VokMatrix& with,
    UIDList* allBased)
{
    InterfacePtr<ISpread> spread(spreadObject, ISpread::kIID);
    if (!spread)
        return;
    for (int32 p = 0; p < spread->CountPages(); ++p) {
        InterfacePtr<IGeometry> page(spread->QueryPageAt(p));
        InterfacePtr<IPageMasterInfo> info(page.get(), IPageMasterInfo::kIID);
        // Both indexes are compared as 16-bit values, so -1 and 65535 count as the same page.
        if (!page || !info || !info->IsMasterApplied() || info->GetMasterSpreadUID() != masterSpread
            || uint16(info->GetMasterPageIndex(kInvalidUID)) != uint16(pageIndex))
            continue;
        const UID uid = spread->GetPageUIDAt(p);
        // Comes before the geometric tests, so allBased also receives pages whose size or
        // placement keeps them out of pages.
        if (allBased)
            allBased->Append(uid);
        const VokMatrix combined = with * info->GetMasterOverlayMatrix();
        if (!PreservesBoxes(combined))
            continue;
        // Brings the page's bounds back into the starting master page's coordinates. With an
        // overlay that shifts by 100 across, a page from 100 to 300 matches a master page from 0
        // to 200.
        if (combined.Inverse().Transform(PageBounds(*page)) == masterRect) {
            pages.Append(uid);
            matrices.push_back(combined);
        }
    }
}

void CollectDependentPages(const IVokUnknown* document, UID masterSpread, int32 pageIndex,
    const VokRect& masterRect, UIDList& pages, std::vector<VokMatrix>& matrices, const VokMatrix& with,
    UIDList* allBased)
{
    if (InterfacePtr<ISpreadList> spreads{document, ISpreadList::kIID}) {
        for (int32 i = 0; i < spreads->CountSpreads(); ++i) {
            InterfacePtr<IGeometry> spread(spreads->QuerySpreadAt(i));
            CollectDependentPagesInSpread(
                spread.get(), masterSpread, pageIndex, masterRect, pages, matrices, with, allBased);
        }
    }
    InterfacePtr<IDocMasterSpreads> masters(document, IDocMasterSpreads::kIID);
    IDataBase* db = GetDataBase(document);
    for (int32 i = 0; masters && i < masters->CountMasterSpreads(); ++i) {
        const UID uid = masters->GetMasterSpreadUIDAt(i);
        if (uid == masterSpread)
            continue;
        InterfacePtr<ISpread> master(db, uid);
        CollectDependentPagesInSpread(
            master.get(), masterSpread, pageIndex, masterRect, pages, matrices, with, allBased);
    }
}

// The list serves as its own work queue: dependents are appended behind the current position and
// examined in their turn, so the length is read anew on each pass. Answers the number of pages
// left.
int32 PropagateMasterChange(
    const IVokUnknown* document, const VokRect& masterRect, UIDList& pages, std::vector<VokMatrix>& matrices)
{
    IDataBase* db = GetDataBase(document);
    // A damaged file may chain master pages in a circle; each page is followed once.
    std::set<UID> followed;
    for (int32 i = 0; i < pages.Length();) {
        const UID uid = pages.At(i);
        InterfacePtr<ILayoutObject> layout(db, uid);
        if (!layout || layout->GetLayoutPolicy() != ILayoutObject::kLayoutPolicyFollowMaster) {
            // The next page moves into position i, so the index is not advanced.
            pages.Remove(i);
            if (std::size_t(i) < matrices.size())
                matrices.erase(matrices.begin() + i);
            continue;
        }
        InterfacePtr<IHierarchy> node(db, uid);
        const UID spreadUID = node ? node->GetOwningSpreadUID() : kInvalidUID;
        InterfacePtr<ISpread> master(db, spreadUID);
        // Only pages on master spreads can have dependents; a page on a layout spread stays listed
        // but leads no further. The insertion comes last, so that just pages about to be followed
        // are marked.
        if (master && InterfacePtr<IMasterSpreadNaming>(master, IMasterSpreadNaming::kIID)
            && followed.insert(uid).second) {
            // Must be a copy: the call below appends to matrices, which may move its elements.
            // masterRect stays the starting one, since this matrix already covers the steps in
            // between.
            const VokMatrix with = std::size_t(i) < matrices.size() ? matrices[std::size_t(i)] : VokMatrix{};
            CollectDependentPages(
                document, spreadUID, master->FindPageIndex(uid), masterRect, pages, matrices, with, nullptr);
        }
        ++i;
    }
    return pages.Length();
}
