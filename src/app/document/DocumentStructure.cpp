#include "app/document/DocumentStructure.h"
#include "app/document/StoredDocument.h"
#include "app/layout/PageStyleIDs.h"

#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/document/IWorkspaceNode.h"
#include "host/items/IDocumentLayer.h"
#include "host/items/IHierarchy.h"
#include "host/items/IPersistUIDData.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/geometry/IGeometry.h"
#include "host/layers/ILayerList.h"
#include "host/layout/ILayoutAssignmentUtils.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/InterfacePtr.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "host/swatches/ISwatchList.h"
#include "host/swatches/ISwatchPaint.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/SpreadIDs.h"

#include <map>
#include <set>
#include <unordered_map>
#include <vector>

namespace {

template <class I> InterfacePtr<I> Query(const IDataBase& db, UID uid)
{
    return InterfacePtr<I>(static_cast<I*>(db.Instantiate(uid, I::kIID)));
}

// No chain of parents comes back on itself, given each child's one parent. A walk up that is
// longer than the objects are many goes round; objects known to reach a top end the walks
// that meet them.
DocumentFileResult CheckParentChains(const std::unordered_map<UID, UID>& listedBy)
{
    std::unordered_map<UID, bool> reachesTop;
    for (const auto& [child, parent] : listedBy) {
        std::vector<UID> walked;
        UID at = child;
        bool ends = false;
        for (;;) {
            if (auto known = reachesTop.find(at); known != reachesTop.end()) {
                ends = known->second;
                break;
            }
            auto up = listedBy.find(at);
            if (up == listedBy.end()) {
                ends = true;
                break;
            }
            if (walked.size() > listedBy.size())
                break;
            walked.push_back(at);
            at = up->second;
        }
        for (UID w : walked)
            reachesTop[w] = ends;
        if (!ends)
            return "the parents of " + ObjectText(child) + " come round in a circle";
    }
    return {};
}

// The objects' tree as the file holds it: every child listed once and naming the parent that
// lists it, every parent listing the children that name it, and no chain of parents that
// comes back on itself. Drawing and every other walk of the tree rely on it.
DocumentFileResult CheckTree(const IDataBase& db)
{
    std::unordered_map<UID, UID> listedBy;
    std::vector<std::pair<UID, UID>> parents;
    DocumentFileResult result;
    db.ForEachObject([&](UID uid, Boss&) {
        if (!result)
            return;
        InterfacePtr<IHierarchy> node = Query<IHierarchy>(db, uid);
        if (!node)
            return;
        if (node->GetParentUID() != kInvalidUID)
            parents.emplace_back(uid, node->GetParentUID());
        for (int32 i = 0; i < node->GetChildCount() && result; ++i) {
            const UID child = node->GetChildUID(i);
            InterfacePtr<IHierarchy> childNode = Query<IHierarchy>(db, child);
            if (!childNode)
                result = ObjectText(uid) + " lists " + ObjectText(child) + ", which cannot be a child";
            else if (!listedBy.emplace(child, uid).second)
                result = ObjectText(child) + " is listed as a child twice";
            else if (childNode->GetParentUID() != uid)
                result = ObjectText(uid) + " lists " + ObjectText(child)
                    + " as a child, which names another parent";
        }
    });
    for (std::size_t i = 0; i < parents.size() && result; ++i) {
        auto listed = listedBy.find(parents[i].first);
        if (listed == listedBy.end() || listed->second != parents[i].second)
            result = ObjectText(parents[i].first) + " names " + ObjectText(parents[i].second)
                + " as its parent, which does not list it";
    }
    return result ? CheckParentChains(listedBy) : result;
}

// Every page's master is a master spread (or an object no longer there, which shows
// nothing), and no spread comes back to itself through the masters of its pages: drawing a
// page draws its master's items, and those their masters'.
DocumentFileResult CheckMasterChains(const IDataBase& db)
{
    std::map<UID, std::vector<UID>> mastersOf;
    DocumentFileResult result;
    db.ForEachObject([&](UID uid, Boss&) {
        if (!result)
            return;
        InterfacePtr<IPageMasterInfo> info = Query<IPageMasterInfo>(db, uid);
        if (!info || !info->IsMasterApplied())
            return;
        const UID master = info->GetMasterSpreadUID();
        if (!Query<IMasterSpreadNaming>(db, master)) {
            result = ObjectText(uid) + " shows " + ObjectText(master) + ", which is not a master";
            return;
        }
        InterfacePtr<IHierarchy> node = Query<IHierarchy>(db, uid);
        mastersOf[node ? node->GetOwningSpreadUID() : uid].push_back(master);
    });
    if (!result)
        return result;
    // Depth first through the masters, each spread once: a spread met again while its own
    // masters are still being followed is its own master.
    enum class State { kFollowing, kDone };
    std::map<UID, State> states;
    for (const auto& start : mastersOf) {
        if (states.contains(start.first))
            continue;
        std::vector<std::pair<UID, std::size_t>> path{{start.first, 0}};
        states[start.first] = State::kFollowing;
        while (!path.empty()) {
            auto& [spread, next] = path.back();
            auto masters = mastersOf.find(spread);
            if (masters == mastersOf.end() || next == masters->second.size()) {
                states[spread] = State::kDone;
                path.pop_back();
                continue;
            }
            const UID master = masters->second[next++];
            auto state = states.find(master);
            if (state == states.end()) {
                states[master] = State::kFollowing;
                path.emplace_back(master, 0);
            } else if (state->second == State::kFollowing) {
                return "the masters of " + ObjectText(master) + " come round to it again";
            }
        }
    }
    return {};
}

// A spread's layers each stand for a layer of the document's list, once as content and once
// as guides, and its first child holds the pages: the pages layer's content.
DocumentFileResult CheckSpreadLayers(const IDataBase& db, UID spread)
{
    InterfacePtr<ILayerList> layers = Query<ILayerList>(db, db.GetRootUID());
    InterfacePtr<IHierarchy> node = Query<IHierarchy>(db, spread);
    if (!layers || !node)
        return {};
    std::set<std::pair<UID, bool16>> seen;
    for (int32 i = 0; i < node->GetChildCount(); ++i) {
        const UID child = node->GetChildUID(i);
        InterfacePtr<ISpreadLayerLink> link = Query<ISpreadLayerLink>(db, child);
        if (!link) {
            if (i == 0)
                return ObjectText(spread) + " has no layer for its pages";
            continue;
        }
        const UID layer = link->GetDocumentLayerUID();
        if (layers->FindLayerIndex(layer) < 0)
            return ObjectText(child) + " of " + ObjectText(spread) + " stands for " + ObjectText(layer)
                + ", which is not a layer of the document";
        if (!seen.emplace(layer, link->IsGuideLayer()).second)
            return ObjectText(spread) + " has two layers for " + ObjectText(layer);
        if (i == 0 && (layer != layers->GetPagesLayerUID() || link->IsGuideLayer()))
            return ObjectText(spread) + " has no layer for its pages";
    }
    return {};
}

// Each list names objects of its kind, each once.
DocumentFileResult CheckLists(const IDataBase& db)
{
    DocumentFileResult result;
    auto check = [&](UID owner, const char* list, int32 count, auto at, auto fits) {
        std::set<UID> seen;
        for (int32 i = 0; i < count && result; ++i) {
            const UID uid = at(i);
            if (!seen.insert(uid).second)
                result = "the " + std::string(list) + " of " + ObjectText(owner) + " names " + ObjectText(uid)
                    + " twice";
            else if (!fits(uid))
                result = "the " + std::string(list) + " of " + ObjectText(owner) + " names " + ObjectText(uid)
                    + ", which is not one";
        }
    };
    auto isSpread = [&](UID uid) { return Query<ISpread>(db, uid) && !Query<IMasterSpreadNaming>(db, uid); };
    auto isMaster = [&](UID uid) { return Query<ISpread>(db, uid) && Query<IMasterSpreadNaming>(db, uid); };
    auto isPage = [&](UID uid) {
        return Query<IGeometry>(db, uid) && Query<IPageMasterInfo>(db, uid) && !Query<ISpread>(db, uid);
    };
    db.ForEachObject([&](UID uid, Boss&) {
        if (!result)
            return;
        if (auto spreads = Query<ISpreadList>(db, uid))
            check(
                uid, "spread list", spreads->CountSpreads(),
                [&](int32 i) { return spreads->GetSpreadUIDAt(i); }, isSpread);
        if (auto masters = Query<IDocMasterSpreads>(db, uid); masters && result)
            check(
                uid, "master list", masters->CountMasterSpreads(),
                [&](int32 i) { return masters->GetMasterSpreadUIDAt(i); }, isMaster);
        if (auto layers = Query<ILayerList>(db, uid); layers && result)
            check(
                uid, "layer list", layers->CountLayers(), [&](int32 i) { return layers->GetLayerUID(i); },
                [&](UID layer) { return bool(Query<IDocumentLayer>(db, layer)); });
        if (auto sections = Query<ISectionCollection>(db, uid); sections && result) {
            const std::unique_ptr<UIDList> uids = sections->QuerySectionUIDs();
            check(
                uid, "section list", uids ? uids->Length() : 0, [&](int32 i) { return (*uids)[i]; },
                [&](UID section) { return bool(Query<ISectionInfo>(db, section)); });
        }
        if (auto spread = Query<ISpread>(db, uid); spread && result) {
            result = CheckSpreadLayers(db, uid);
            if (result)
                check(
                    uid, "pages", spread->CountPages(), [&](int32 i) { return spread->GetPageUIDAt(i); },
                    isPage);
        }
        // Preferences name their colours by swatches of the list, and read them.
        if (auto swatches = Query<ISwatchList>(db, uid); swatches && result)
            check(
                uid, "swatch list", swatches->CountSwatches(),
                [&](int32 i) { return swatches->GetSwatchRefAt(i).GetUID(); },
                [&](UID swatch) { return bool(Query<ISwatchPaint>(db, swatch)); });
        // A page's style, and the document's default one, is none or a page style.
        auto isStyle
            = [&](UID style) { return style == kInvalidUID || db.GetClass(style) == kPageStyleBoss; };
        if (auto page = Query<IPageLayoutAssignment>(db, uid);
            page && result && !isStyle(page->GetAssignment()))
            result = "the page style of " + ObjectText(uid) + " is " + ObjectText(page->GetAssignment())
                + ", which is not one";
        if (auto document = Query<ILayoutAssignment>(db, uid);
            document && result && !isStyle(document->GetAssignmentRef().GetUID()))
            result = "the default page style of " + ObjectText(uid) + " is "
                + ObjectText(document->GetAssignmentRef().GetUID()) + ", which is not one";
        // A page's colour label is none, its master's, or a swatch, which drawing reads.
        if (InterfacePtr<IPersistUIDData> label(
                static_cast<IPersistUIDData*>(db.Instantiate(uid, IID_IPAGECOLORLABEL)));
            label && result) {
            const UID swatch = label->GetUID();
            if (swatch != kInvalidUID && swatch != kFollowMasterColorUID && !Query<ISwatchPaint>(db, swatch))
                result = "the colour label of " + ObjectText(uid) + " is " + ObjectText(swatch)
                    + ", which is no swatch";
        }
        if (auto node = Query<IDocumentNode>(db, uid); node && result) {
            const UID workspace = node->GetWorkspaceRef().GetUID();
            // The preferences of every level below the application are found through it.
            if (!Query<IWorkspaceNode>(db, workspace))
                result = "the workspace of " + ObjectText(uid) + " is " + ObjectText(workspace)
                    + ", which is not one";
        }
    });
    return result;
}

} // namespace

DocumentFileResult CheckDocumentStructure(const IDataBase& db)
{
    DocumentFileResult result = CheckTree(db);
    if (result)
        result = CheckLists(db);
    if (result)
        result = CheckMasterChains(db);
    return result;
}
