/*
 * Rebuilds, among copies in a target document, the links between master items and the items that
 * override them. The item map connects the two sides: looking up a source master item yields its
 * copy, whose list of overrides is then read, moved or extended. A master item therefore has to be
 * recorded before an item overriding it is handled, or nothing is linked. Two of the functions
 * change the working map, while linking to a copied master only reads the map it is given.
 */
#include "module/commands/duplicate/MasterItemLinks.h"

#include "host/db/IDataBase.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemSpreadUtils.h"
#include "host/items/geometry/IGeometry.h"
#include "host/masters/IMasterItemLink.h"
#include "host/masters/IMasterItemOverrides.h"
#include "host/masters/IMasterOverrideUtils.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/IMasterSpreadUtils.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/utils/UtilsBoss.h"

#include <algorithm>

namespace {

/// The host class whose earlier copies lose only the overrides on the page they name when
/// the override itself is gone.
constexpr ClassID kPageItemOverrideHolderClass{0x401};

/// The master item that item, in db, overrides; kInvalidUID when none.
UID MasterItemOf(IDataBase* db, UID item)
{
    InterfacePtr<IMasterItemLink> link(db, item);
    return link ? link->GetMasterItemUID() : kInvalidUID;
}

/// The spread that holds item, when it is a master spread; nullptr otherwise.
InterfacePtr<IHierarchy> OwningMasterSpread(IDataBase* db, UID item)
{
    auto spreads = QueryUtils<IItemSpreadUtils>();
    InterfacePtr<IHierarchy> node(db, item);
    InterfacePtr<IHierarchy> spread(spreads && node ? spreads->QueryOwningSpread(node.get()) : nullptr);
    // The naming interface is queried only to see whether it exists, which marks the spread as a
    // master.
    return spread && InterfacePtr<IMasterSpreadNaming>(spread.get(), IMasterSpreadNaming::kIID)
        ? spread
        : InterfacePtr<IHierarchy>();
}

DuplicatedItemMap::const_iterator FindKey(const DuplicatedItemMap& map, UID sourceItem)
{
    return std::find_if(map.begin(), map.end(), [&](const auto& r) { return r.key.item == sourceItem; });
}

} // namespace

void RecordInItemMap(DuplicatedItemMap& map, const MasterPageItemInfo& key, const MasterPageItemInfo& value)
{
    // Only the item is compared, not the page. A record that is found keeps its old key page and
    // takes just the new value.
    auto it = std::find_if(map.begin(), map.end(), [&](const auto& r) { return r.key.item == key.item; });
    if (it != map.end())
        it->value = value;
    else
        map.push_back({key, value});
}

void ReplaceEarlierCopy(IDataBase* target, UID sourceItem, UID newItem, DuplicatedItemMap& working)
{
    auto utils = QueryUtils<IMasterOverrideUtils>();
    if (!target || !utils)
        return;
    UID previous = kInvalidUID;
    // Runs from the end, so the latest copy is met first. With the records A to 10, B to 11, A to
    // 12 and item 12 gone, the last record is erased, B is passed over, and A to 10 ends the
    // search. That record stays in the map.
    for (auto it = working.end(); it != working.begin();) {
        --it;
        if (it->key.item != sourceItem)
            continue;
        previous = it->value.item;
        if (target->IsValidUID(previous) && target->GetClass(newItem) == target->GetClass(previous))
            break;
        // An earlier copy of another class keeps no overrides; one that is gone has none.
        if (target->IsValidUID(previous))
            utils->DetachOverrides(target, previous, kInvalidUID);
        // erase answers the position after the removed record, and the decrement at the top of the
        // loop then steps to the one before it, so none is skipped.
        it = working.erase(it);
        // Reset so that a search that runs out leaves kInvalidUID, not the last rejected copy, for
        // the test below.
        previous = kInvalidUID;
    }
    if (!target->IsValidUID(previous))
        return;

    InterfacePtr<IMasterItemOverrides> overrides(target, previous);
    // Counts down because the calls in the body can take entries out of this list. With three
    // overrides, removing number 2 leaves 0 and 1 where they were.
    for (int32 i = overrides ? overrides->CountOverrides() - 1 : -1; i >= 0; --i) {
        UID overrideItem = kInvalidUID;
        UID page = kInvalidUID;
        overrides->GetOverride(overrideItem, i, page);
        if (overrideItem == kInvalidUID && page != kInvalidUID
            && target->GetClass(previous) == kPageItemOverrideHolderClass) {
            // The override item is gone but its page is still named, so only the entry for that
            // page is cleared and nothing passes to the new item.
            utils->DetachOverrides(target, previous, page);
        } else if (page != kInvalidUID) {
            // The link is read from the override item itself, so it is undone at the master item
            // it really names, which need not be the earlier copy.
            const UID master = MasterItemOf(target, overrideItem);
            if (master != kInvalidUID && master != newItem)
                utils->UnlinkOverride({target, master}, {target, overrideItem}, {target, page});
            utils->LinkOverride({target, newItem}, {target, overrideItem}, {target, page});
        }
    }
}

void MapOverridesOnTarget(
    IDataBase* source, UID sourcePage, UID sourceItem, const UIDRef& targetSpread, DuplicatedItemMap& working)
{
    if (FindKey(working, sourceItem) != working.end())
        return;
    const UID master = MasterItemOf(source, sourceItem);
    IDataBase* target = targetSpread.GetDataBase();
    if (master == kInvalidUID || !target)
        return;
    // The records of the master item are read before any is changed or appended.
    const DuplicatedItemMap records = working;
    for (const auto& record : records) {
        if (record.key.item != master)
            continue;
        InterfacePtr<IMasterItemOverrides> overrides(target, record.value.item);
        for (int32 k = 0; overrides && k < overrides->CountOverrides(); ++k) {
            UID overrideItem = kInvalidUID;
            UID page = kInvalidUID;
            overrides->GetOverride(overrideItem, k, page);
            InterfacePtr<IHierarchy> spread = OwningMasterSpread(target, overrideItem);
            // Overrides on other spreads are passed over. When several lie on the target spread,
            // each later one replaces the value: with 31 and then 32, the source item ends up
            // recorded as 32.
            if (spread && GetUIDRef(spread.get()) == targetSpread)
                RecordInItemMap(working, {sourcePage, sourceItem}, {page, overrideItem});
        }
    }
}

void LinkToCopiedMaster(IDataBase* source, const UIDRef& targetSpread, UID sourceItem, UID newPage,
    UID newItem, const DuplicatedItemMap& written)
{
    IDataBase* target = targetSpread.GetDataBase();
    auto utils = QueryUtils<IMasterOverrideUtils>();
    auto masters = QueryUtils<IMasterSpreadUtils>();
    const UID master = MasterItemOf(source, sourceItem);
    if (master == kInvalidUID || !target || !utils)
        return;
    auto record = FindKey(written, master);
    const UID copiedMaster = record != written.end() ? record->value.item : kInvalidUID;
    if (copiedMaster == kInvalidUID)
        return;
    // Builds the middle of a chain. If copied master item 50 is overridden by item 70 on a
    // document page and the new item is 60, then 60 is linked to 50 here, and the loop below moves
    // 70 from 50 to 60.
    utils->LinkOverride({target, copiedMaster}, {target, newItem}, {target, newPage});

    // Overrides of the copied master item on document pages that show the target master
    // now stand for the new item.
    InterfacePtr<IMasterItemOverrides> overrides(target, copiedMaster);
    // Counts down because unlinking can shorten the list being read. The link just made can be in
    // it too; a new item on a master spread is passed over by the OwningMasterSpread test.
    for (int32 i = overrides ? overrides->CountOverrides() - 1 : -1; i >= 0; --i) {
        UID overrideItem = kInvalidUID;
        UID page = kInvalidUID;
        overrides->GetOverride(overrideItem, i, page);
        if (!target->IsValidUID(overrideItem) || !target->IsValidUID(page)
            || OwningMasterSpread(target, overrideItem))
            continue;
        InterfacePtr<IGeometry> pageGeometry(target, page);
        InterfacePtr<IPageMasterInfo> info(pageGeometry.get(), IPageMasterInfo::kIID);
        // A document page based on some other master keeps its override on the copied master item,
        // since the new item does not appear there.
        if (!info || !masters || !masters->IsPageBasedOnMaster(targetSpread.GetUID(), info.get()))
            continue;
        const UID linked = MasterItemOf(target, overrideItem);
        if (linked != kInvalidUID)
            utils->UnlinkOverride({target, linked}, {target, overrideItem}, {target, page});
        if (linked != newItem)
            utils->LinkOverride({target, newItem}, {target, overrideItem}, {target, page});
    }
}
