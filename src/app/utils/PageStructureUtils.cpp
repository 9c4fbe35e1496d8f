/*
 * Answers questions about the pages and spreads of a document: size limits, expected pages per
 * spread, whose margins and columns apply, and which page an item lies on. Most methods start from
 * the database's root object, query the list they need there, and fall back to a neutral answer
 * when it is absent. The object keeps no state of its own, so calls may come in any order. Methods
 * that return an interface pointer pass the reference on to the caller.
 */
#include "app/masters/MasterIDs.h"
#include "app/masters/MasterPages.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/ICommand.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/ItemManipulator.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/ItemGeometry.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/Boss.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "host/sections/ISectionCollection.h"
#include "host/utils/IPageStructureUtils.h"
#include "module/interfaces/DocumentPageSetup.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/MaxPageSide.h"
#include "module/interfaces/cmddata/IShuffleCmdData.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"

#include <cmath>

namespace {

constexpr int32 kPublicationPageLimit = 9999;
constexpr int32 kSpreadPageLimit = 10;
constexpr VokReal kMinPageSide = 1.0;

// Values (IColumns or IMargins) of the page at the end of the page's master chain: each page
// that does not override its master hands over to the page it takes from its master.
template <class Values> InterfacePtr<Values> OwnerOf(InterfacePtr<Values> owner)
{
    // If a page and its master both do not override but the master's master does, the last one is
    // returned. The step limit ends the walk even if masters refer to each other in a circle.
    for (int32 step = 0; owner && !owner->GetOverridesMaster() && step < kMaxMasterChainLength; ++step) {
        InterfacePtr<Values> next = QueryMasterPageOf<Values>(owner.get());
        // A page with no master to hand over to is the end of the chain, so its own values apply
        // although it does not override.
        if (!next)
            break;
        owner = next;
    }
    return owner;
}

template <class Values> Values* QueryOwner(int32 index, const ISpread* spread)
{
    if (!spread)
        return nullptr;
    InterfacePtr<IGeometry> page(spread->QueryPageAt(index));
    // forget gives up the smart pointer's reference without releasing it, so the returned object
    // stays alive for the caller.
    return OwnerOf(InterfacePtr<Values>(page.get(), Values::kIID)).forget();
}

class PageStructureUtils final : public CVokUnknown<IPageStructureUtils> {
public:
    explicit PageStructureUtils(Boss* boss)
        : CVokUnknown<IPageStructureUtils>(boss)
    {
    }

    int32 GetPublicationPageLimit() const override { return kPublicationPageLimit; }
    int32 GetSpreadPageLimit() const override { return kSpreadPageLimit; }
    int32 GetDocumentBinding(IDataBase* document) const override
    {
        return DocumentPageSetup(document).binding;
    }

    int32 GetExpectedPageCount(const UIDRef& spread) const override
    {
        IDataBase* db = spread.GetDataBase();
        const PageSetup setup = DocumentPageSetup(db);
        // Facing pages go two to a spread, but a spread that starts with an odd-numbered page
        // (a right-hand page) holds it alone.
        if (setup.pagesPerSpread != IPageSetupPrefs::kFacingPagesPerSpread)
            return setup.pagesPerSpread;
        InterfacePtr<ISpread> s(spread, ISpread::kIID);
        InterfacePtr<ISectionCollection> sections(db, db ? db->GetRootUID() : kInvalidUID);
        if (!s || !sections || s->CountPages() == 0)
            return setup.pagesPerSpread;
        // The number comes from the sections, not from the page's position, so the numbering of a
        // section decides the side. A facing spread that begins with page 3 gives 1, one that
        // begins with page 2 gives the full count.
        return sections->GetPageNumber(s->GetPageUIDAt(0)) % 2 == 1 ? 1 : setup.pagesPerSpread;
    }

    // Only builds the command; processing it is left to the caller. A null start or end reference
    // stands for the first or last spread, and a document without spreads gives nullptr.
    ICommand* CreateReshuffleCommand(
        const UIDRef& document, const UIDRef& startSpread, const UIDRef& endSpread) const override
    {
        IDataBase* db = document.GetDataBase();
        InterfacePtr<ISpreadList> spreads(db, db ? db->GetRootUID() : kInvalidUID);
        if (!spreads || spreads->CountSpreads() == 0)
            return nullptr;
        const UIDRef start = startSpread.IsNull() ? UIDRef(db, spreads->GetSpreadUIDAt(0)) : startSpread;
        const UIDRef end = endSpread.IsNull()
            ? UIDRef(db, spreads->GetSpreadUIDAt(spreads->CountSpreads() - 1))
            : endSpread;
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kShufflePagesCmdBoss));
        auto* data = cmd ? CmdUtils::DataOf<IShuffleCmdData>(cmd.get()) : nullptr;
        if (!data)
            return nullptr;
        data->Set(start, end, kDocumentPagesPerSpread);
        return cmd.forget();
    }

    IMargins* QueryMarginsOwnerPage(int32 index, const ISpread* spread) const override
    {
        return QueryOwner<IMargins>(index, spread);
    }
    IColumns* QueryColumnsOwnerPage(int32 index, const ISpread* spread) const override
    {
        return QueryOwner<IColumns>(index, spread);
    }

    VokReal GetMinPageWidth() const override { return kMinPageSide; }
    VokReal GetMinPageHeight() const override { return kMinPageSide; }
    VokReal GetMaxPageWidth() const override { return kMaxPageSide; }
    VokReal GetMaxPageHeight() const override { return kMaxPageSide; }

    void ExtendPageRect(IDataBase*, VokRect& rect, int32 index, int32 count, int32, int32 extraHorizontal,
        int32 extraVertical) const override
    {
        // Both sizes are taken before the rectangle changes, because growing the top would already
        // alter Height for the bottom.
        const VokReal width = rect.Width() + extraHorizontal;
        const VokReal height = rect.Height() + extraVertical;
        rect.top -= height;
        rect.bottom += height;
        // Only the outer pages grow sideways. With a width of 100 and 20 extra, the first of two
        // pages running from 0 to 100 becomes -120 to 100; a single page grows on both sides.
        if (index == 0)
            rect.left -= width;
        if (index == count - 1)
            rect.right += width;
    }

    int32 GetPageSide(const UIDRef& page) const override
    {
        IDataBase* db = page.GetDataBase();
        InterfacePtr<IPageList> pages(db, db ? db->GetRootUID() : kInvalidUID);
        return pages ? pages->GetPageSide(page.GetUID()) : kUnsidedPage;
    }

    // An object counts only if its owning spread is in the document's spread list; for any other
    // spread the index is negative.
    bool16 IsInDocumentSpread(UID object, IDataBase* document) const override
    {
        InterfacePtr<IHierarchy> node(document, object);
        InterfacePtr<ISpreadList> spreads(document, document ? document->GetRootUID() : kInvalidUID);
        return node && spreads && spreads->FindSpreadIndex(node->GetOwningSpreadUID()) >= 0;
    }

    // Picks the page that the item covers most. If it covers none, the result is the page whose
    // centre is nearest, or kInvalidUID when onlyOverlapping is set.
    UID GetItemPageUID(const IHierarchy* item, bool16 onlyOverlapping) const override
    {
        IDataBase* db = ::GetDataBase(item);
        InterfacePtr<IGeometry> geometry(item, IGeometry::kIID);
        InterfacePtr<ITransform> transform(item, ITransform::kIID);
        InterfacePtr<ISpread> spread(db, item ? item->GetOwningSpreadUID() : kInvalidUID);
        if (!geometry || !spread)
            return kInvalidUID;
        // The box includes the stroke and is still in the item's own coordinates; toSpread brings
        // it into the space of the page rectangles.
        const VokRect bounds = WidenedForOverlap(geometry->GetStrokeBoundingBox());
        const VokMatrix toSpread = transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{};
        const VokPoint centre = toSpread.Transform(bounds.Center());
        UID best = kInvalidUID;
        VokReal bestArea = 0.0;
        UID nearest = kInvalidUID;
        VokReal nearestDistance = 0.0;
        for (int32 i = 0; i < spread->CountPages(); ++i) {
            const UIDRef page(db, spread->GetPageUIDAt(i));
            const VokRect r = PageRectInSpread(page);
            const VokReal area = IntersectionArea(bounds, toSpread, r);
            // The area starts at 0 and must be exceeded, so merely touching a page is no overlap,
            // and of two pages covered equally the first one wins.
            if (area > bestArea) {
                bestArea = area;
                best = page.GetUID();
            }
            const VokReal distance = std::hypot(centre.x - r.Center().x, centre.y - r.Center().y);
            // The first page is taken whatever its distance, since 0 is only a placeholder until
            // then. With centres level, an item at x = -100 and pages at 300 and 900 give
            // distances of 400 and 1000, so the first page stays.
            if (nearest == kInvalidUID || distance < nearestDistance) {
                nearest = page.GetUID();
                nearestDistance = distance;
            }
        }
        // The condition groups as (best found or onlyOverlapping), so nearest is returned only
        // when both are false. A spread without pages gives kInvalidUID either way.
        return best != kInvalidUID || onlyOverlapping ? best : nearest;
    }

    // Changes no page; it makes the page list drop what it holds from index 0 on, which is all of
    // it.
    void UpdateDataBase(IDataBase* document) const override
    {
        InterfacePtr<IPageList> pages(document, document ? document->GetRootUID() : kInvalidUID);
        if (pages)
            pages->InvalidatePagesFrom(0);
    }

private:
    static VokRect PageRectInSpread(const UIDRef& page)
    {
        InterfacePtr<IGeometry> geometry(page);
        InterfacePtr<ITransform> transform(page);
        if (!geometry)
            return kZeroRect;
        // The path box leaves the stroke out, unlike the box used for the item, and is given in
        // the same spread coordinates.
        return geometry->GetPathBoundingBox(transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{});
    }
};

} // namespace

HOST_IMPLEMENTATION(PageStructureUtils, kPageStructureUtilsImpl);
