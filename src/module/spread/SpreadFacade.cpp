// Page attributes for callers holding lists of pages: colour labels, layout policies with the
// follow-master policy resolved, and optional-page flags.

#include "host/cmd/CmdUtils.h"
#include "host/items/IPageItemListUtils.h"
#include "host/items/IPersistUIDData.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ItemGeometry.h"
#include "host/items/geometry/Transform.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/CVokUnknown.h"
#include "host/om/InterfacePtr.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/IOptionalPageData.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadFacade.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/SpreadFacadeIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <algorithm>

namespace {

// Sorting has to come first, because std::unique drops only neighbouring equals: {3, 1, 3} is
// sorted to {1, 3, 3} and ends as {1, 3}. The result no longer lines up with the pages it was
// gathered from.
template <class T> void SortUnique(std::vector<T>& v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

/// The bounds of the resolution: path or stroke bounds, as the host prefers for path bounds.
VokRect BoundsOf(const IGeometry& g, const VokMatrix* m)
{
    // The kind is asked for at each call, so both sides of a comparison go through the same
    // choice. A kind other than these two falls out of the switch and gives a default rectangle.
    switch (Geometry::ResolvePreferredBounds(Geometry::BoundsKind::kPath)) {
    case Geometry::BoundsKind::kPath:
        return m ? g.GetPathBoundingBox(*m) : g.GetPathBoundingBox();
    case Geometry::BoundsKind::kStroke:
        return m ? g.GetStrokeBoundingBox(*m) : g.GetStrokeBoundingBox();
    }
    return {};
}

/// Follows a follow-master page up its master chain while each master page covers the same
/// bounds; policy ends as the last master page's. Answers whether the chain could be followed.
bool ResolveFollowMaster(const UIDRef& page, int32& policy)
{
    IDataBase* db = page.GetDataBase();
    InterfacePtr<IGeometry> geometry(page, IGeometry::kIID);
    // With no geometry there is nothing to compare, so the walk counts as done and policy keeps
    // the caller's value.
    if (!geometry)
        return true;
    VokRect bounds = BoundsOf(*geometry, nullptr);
    InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
    InterfacePtr<IPageMasterInfo> first(page, IPageMasterInfo::kIID);
    // A page in a document spread needs an applied master to follow. A page outside the document's
    // spreads passes this test even without one, and the loop below then ends at once with true.
    if (structure && structure->IsInDocumentSpread(page.GetUID(), db)
        && (!first || !first->IsMasterApplied()))
        return false;
    UID current = page.GetUID();
    // The limit also ends a chain that loops. The test for masterPage == current catches only a
    // page that is its own master; two masters based on each other would otherwise be walked
    // forever.
    for (int32 step = 0; step < kMaxMasterChainLength; ++step) {
        InterfacePtr<IPageMasterInfo> info(db, current, IPageMasterInfo::kIID);
        // The normal end of the chain: this page has no master above it, so policy already holds
        // the value of the last master page reached.
        if (!info || info->GetMasterSpreadUID() == kInvalidUID)
            return true;
        InterfacePtr<ISpread> master(db, info->GetMasterSpreadUID());
        const UID masterPage
            = master ? master->GetPageUIDAt(info->GetMasterPageIndex(kInvalidUID)) : kInvalidUID;
        if (masterPage == kInvalidUID || masterPage == current)
            return true;
        const VokMatrix overlay = info->GetMasterOverlayMatrix();
        // The comparison below is between rectangles, so it has meaning only if the overlay turns
        // a box into a box.
        if (!PreservesBoxes(overlay))
            return false;
        InterfacePtr<IGeometry> masterGeometry(db, masterPage, IGeometry::kIID);
        if (!masterGeometry)
            return true;
        const VokRect masterBounds = BoundsOf(*masterGeometry, &overlay);
        // A mismatch ends the walk with false, but policy keeps what earlier steps stored in it.
        // If the first master fits and the second does not, the caller is left with the first
        // one's policy.
        if (!(masterBounds == bounds))
            return false;
        InterfacePtr<ILayoutObject> layout(db, masterPage, ILayoutObject::kIID);
        bounds = masterBounds;
        // Overwritten at each level, so a page whose master holds 2 and whose master's master
        // holds 5 ends with 5. A master page without a layout object leaves the value from the
        // level below.
        if (layout)
            policy = layout->GetLayoutPolicy();
        current = masterPage;
    }
    return false;
}

// Holds no state. The getters read the interfaces of the given items directly, while the setters
// change nothing themselves: they fill in a command's item list and data, and return the result of
// running it.
class SpreadFacade final : public CVokUnknown<Facade::ISpreadFacade> {
public:
    explicit SpreadFacade(Boss* boss)
        : CVokUnknown<Facade::ISpreadFacade>(boss)
    {
    }

    ErrorCode SetPageColorLabel(UIDList pages, const UIDRef& label) override
    {
        return RunCommand(kSetPageColorLabelCmdBoss, [&](ICommand& cmd) {
            // Only the label's UID travels with the command; the database in the reference is not
            // passed on.
            if (auto* data = CmdUtils::DataOf<IPersistUIDData>(&cmd, IID_IPAGECOLORLABEL))
                data->SetUID(label.GetUID());
            cmd.SetItemList(pages);
        });
    }

    // Takes either a page or a spread. A page answers with its own label, and a spread with that
    // of the first item listed for it. A spread outside the document's spreads, or one that lists
    // nothing, gives kInvalidUID.
    UID GetPageColorLabel(const UIDRef& item) override
    {
        IDataBase* db = item.GetDataBase();
        InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
        const bool inDocument = structure && structure->IsInDocumentSpread(item.GetUID(), db);
        InterfacePtr<ISpread> spread(item, ISpread::kIID);
        UIDRef chosen = item;
        if (spread) {
            if (!inDocument)
                return kInvalidUID;
            InterfacePtr<IPageItemListUtils> lists = QueryUtils<IPageItemListUtils>();
            const UIDList listed = lists ? lists->ListItems(UIDList(item)) : UIDList(db);
            if (listed.IsEmpty())
                return kInvalidUID;
            chosen = listed.GetRef(0);
        }
        InterfacePtr<IPersistUIDData> label(chosen, IID_IPAGECOLORLABEL);
        return label ? label->GetUID() : kInvalidUID;
    }

    // Answers the set of policies in use, not one entry per page: pages that resolve to 2, 2 and 1
    // give {1, 2}. Pages without a layout object are left out, so the result can be empty for a
    // list that is not.
    void GetEffectiveLayoutPolicies(const UIDList& pages, std::vector<int32>& out) override
    {
        out.clear();
        for (int32 i = 0; i < pages.Length(); ++i) {
            InterfacePtr<ILayoutObject> layout(pages.GetRef(i), ILayoutObject::kIID);
            if (!layout)
                continue;
            int32 policy = layout->GetLayoutPolicy();
            // The returned bool is not looked at here, so a page whose chain cannot be followed
            // still adds the policy as the walk left it. CanResolveLayoutPolicies is where that
            // outcome is reported.
            if (policy == ILayoutObject::kLayoutPolicyFollowMaster)
                ResolveFollowMaster(pages.GetRef(i), policy);
            out.push_back(policy);
        }
        SortUnique(out);
    }

    // Gives the policies as stored, so follow-master can appear among them as a value of its own.
    void GetLayoutPolicies(const UIDList& pages, std::vector<int32>& out) override
    {
        out.clear();
        for (int32 i = 0; i < pages.Length(); ++i)
            if (InterfacePtr<ILayoutObject> layout(pages.GetRef(i), ILayoutObject::kIID); layout)
                out.push_back(layout->GetLayoutPolicy());
        SortUnique(out);
    }

    ErrorCode SetLayoutPolicy(const UIDList& pages, int32 policy) override
    {
        return RunCommand(kSetLayoutPolicyCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(pages);
            if (auto* data = CmdUtils::DataOf<ISetLayoutPolicyCmdData>(&cmd))
                data->SetLayoutPolicy(policy);
        });
    }

    // An empty list answers kFalse. The first page that has a layout object and whose chain cannot
    // be followed settles the answer; a page without a layout object does not count against it.
    bool16 CanResolveLayoutPolicies(const UIDList& pages) override
    {
        if (pages.IsEmpty())
            return kFalse;
        for (int32 i = 0; i < pages.Length(); ++i) {
            InterfacePtr<ILayoutObject> layout(pages.GetRef(i), ILayoutObject::kIID);
            // A scratch value that the walk needs to write to; only the returned bool matters
            // here.
            int32 policy = layout ? layout->GetLayoutPolicy() : 0;
            if (layout && !ResolveFollowMaster(pages.GetRef(i), policy))
                return kFalse;
        }
        return kTrue;
    }

    // A mixed selection gives both values, a uniform one a single entry, and a list in which no
    // page has the flag gives none.
    void GetOptionalPageFlags(const UIDList& pages, std::vector<bool16>& out) override
    {
        out.clear();
        for (int32 i = 0; i < pages.Length(); ++i)
            if (InterfacePtr<IOptionalPageData> flag(pages.GetRef(i), IOptionalPageData::kIID); flag)
                out.push_back(flag->Get());
        SortUnique(out);
    }

    ErrorCode SetOptionalPage(const UIDList& pages, bool16 optional) override
    {
        return RunCommand(kSetOptionalPageCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(pages);
            // The command carries the new value in the same interface that GetOptionalPageFlags
            // reads from a page.
            if (auto* data = CmdUtils::DataOf<IOptionalPageData>(&cmd))
                data->Set(optional);
        });
    }
};

} // namespace

REGISTER_IMPLEMENTATION(SpreadFacade, kSpreadFacadeImpl);
