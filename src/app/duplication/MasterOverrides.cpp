// Master item links: the override's link to its master item, the master item's list of its
// overrides, the utilities that keep both ends together, and the item map of a document.
#include "app/duplication/DuplicationIDs.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemSpreadUtils.h"
#include "host/masters/IDuplicatedItemMap.h"
#include "host/masters/IMasterItemLink.h"
#include "host/masters/IMasterItemOverrides.h"
#include "host/masters/IMasterOverrideUtils.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

#include <algorithm>

namespace {

/// Stream: the master item (a reference), then a count and the link codes as int32s.
class MasterItemLink final : public CVokUnknown<IMasterItemLink> {
public:
    explicit MasterItemLink(Boss* boss)
        : CVokUnknown<IMasterItemLink>(boss)
    {
    }

    UID GetMasterItemUID() const override { return fMaster; }
    void SetMasterItemUID(UID master) override
    {
        if (master == fMaster)
            return;
        PreDirty();
        fMaster = master;
    }
    void GetLinkList(MasterLinkList& out) const override { out = fLinks; }
    void SetLinkList(const MasterLinkList& links) override
    {
        if (links == fLinks)
            return;
        PreDirty();
        fLinks = links;
    }

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        UID master = fMaster;
        s->XferReference(master);
        int32 n = int32(fLinks.size());
        if (!s->XferCount(n, int32(sizeof(int32))))
            return;
        MasterLinkList links = fLinks;
        links.resize(std::size_t(n));
        for (int32& code : links)
            s->XferInt32(code);
        if (s->Failed() || s->IsWriting())
            return;
        fMaster = master;
        fLinks = std::move(links);
    }

private:
    UID fMaster = kInvalidUID;
    MasterLinkList fLinks;
};

/// Stream: a count, then each override and its page (references).
class MasterItemOverrides final : public CVokUnknown<IMasterItemOverrides> {
public:
    explicit MasterItemOverrides(Boss* boss)
        : CVokUnknown<IMasterItemOverrides>(boss)
    {
    }

    int32 CountOverrides() const override { return int32(fOverrides.size()); }
    void GetOverride(UID& overrideItem, int32 index, UID& page) const override
    {
        if (index < 0 || index >= CountOverrides())
            return;
        overrideItem = fOverrides[std::size_t(index)].item;
        page = fOverrides[std::size_t(index)].page;
    }
    void AddOverride(UID overrideItem, UID page) override
    {
        if (auto it = Find(overrideItem); it != fOverrides.end() && it->page == page)
            return;
        PreDirty();
        if (auto it = Find(overrideItem); it != fOverrides.end())
            it->page = page;
        else
            fOverrides.push_back({page, overrideItem});
    }
    void RemoveOverride(UID overrideItem) override
    {
        if (Find(overrideItem) == fOverrides.end())
            return;
        PreDirty();
        fOverrides.erase(Find(overrideItem));
    }

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        int32 n = CountOverrides();
        if (!s->XferCount(n, 2 * int32(sizeof(int32))))
            return;
        std::vector<MasterPageItemInfo> read = fOverrides;
        read.resize(std::size_t(n));
        for (MasterPageItemInfo& entry : read) {
            s->XferReference(entry.item);
            s->XferReference(entry.page);
        }
        if (s->IsReading() && !s->Failed())
            fOverrides = std::move(read);
    }

private:
    std::vector<MasterPageItemInfo>::iterator Find(UID item)
    {
        return std::find_if(fOverrides.begin(), fOverrides.end(),
            [&](const MasterPageItemInfo& entry) { return entry.item == item; });
    }

    std::vector<MasterPageItemInfo> fOverrides;
};

class MasterOverrideUtils final : public CVokUnknown<IMasterOverrideUtils> {
public:
    explicit MasterOverrideUtils(Boss* boss)
        : CVokUnknown<IMasterOverrideUtils>(boss)
    {
    }

    void LinkOverride(const UIDRef& master, const UIDRef& overrideItem, const UIDRef& page) const override
    {
        InterfacePtr<IMasterItemLink> link(overrideItem);
        InterfacePtr<IMasterItemOverrides> overrides(master);
        if (!link || !overrides || master.GetDataBase() != overrideItem.GetDataBase())
            return;
        const UID previous = link->GetMasterItemUID();
        if (previous != kInvalidUID && previous != master.GetUID())
            if (InterfacePtr<IMasterItemOverrides> old{overrideItem.GetDataBase(), previous})
                old->RemoveOverride(overrideItem.GetUID());
        link->SetMasterItemUID(master.GetUID());
        overrides->AddOverride(overrideItem.GetUID(), page.GetUID());
    }

    void UnlinkOverride(const UIDRef& master, const UIDRef& overrideItem, const UIDRef&) const override
    {
        if (InterfacePtr<IMasterItemOverrides> overrides{master})
            overrides->RemoveOverride(overrideItem.GetUID());
        InterfacePtr<IMasterItemLink> link(overrideItem);
        if (link && link->GetMasterItemUID() == master.GetUID())
            link->SetMasterItemUID(kInvalidUID);
    }

    void DetachOverrides(IDataBase* db, UID master, UID page) const override
    {
        InterfacePtr<IMasterItemOverrides> overrides(db, master);
        if (!overrides)
            return;
        for (int32 i = overrides->CountOverrides() - 1; i >= 0; --i) {
            UID item = kInvalidUID;
            UID on = kInvalidUID;
            overrides->GetOverride(item, i, on);
            if (page == kInvalidUID || on == page)
                UnlinkOverride({db, master}, {db, item}, {db, on});
        }
    }

    bool16 IsItemMapEnabled(IDataBase* db) const override
    {
        return db && InterfacePtr<IDuplicatedItemMap>(db, db->GetRootUID()) ? kTrue : kFalse;
    }
};

/// Stream: a count, then each record: the source page and item (plain numbers of another
/// database), then the copy's page and item (references).
class DuplicatedItemMapData final : public CVokUnknown<IDuplicatedItemMap> {
public:
    explicit DuplicatedItemMapData(Boss* boss)
        : CVokUnknown<IDuplicatedItemMap>(boss)
    {
    }

    const DuplicatedItemMap* GetItemMap() const override { return &fMap; }
    void SetItemMap(const DuplicatedItemMap& map) override
    {
        if (map == fMap)
            return;
        PreDirty();
        fMap = map;
    }

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        int32 n = int32(fMap.size());
        if (!s->XferCount(n, 4 * int32(sizeof(int32))))
            return;
        DuplicatedItemMap read = fMap;
        read.resize(std::size_t(n));
        for (auto& record : read) {
            s->XferUID(record.key.page);
            s->XferUID(record.key.item);
            s->XferReference(record.value.page);
            s->XferReference(record.value.item);
        }
        if (s->IsReading() && !s->Failed())
            fMap = std::move(read);
    }

private:
    DuplicatedItemMap fMap;
};

class ItemSpreadUtils final : public CVokUnknown<IItemSpreadUtils> {
public:
    explicit ItemSpreadUtils(Boss* boss)
        : CVokUnknown<IItemSpreadUtils>(boss)
    {
    }

    IHierarchy* QueryOwningSpread(const IHierarchy* item) const override
    {
        if (!item || item->GetOwningSpreadUID() == kInvalidUID)
            return nullptr;
        InterfacePtr<IHierarchy> spread(::GetDataBase(item), item->GetOwningSpreadUID());
        return spread.forget();
    }
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(MasterItemLink, kMasterItemLinkImpl);
HOST_PERSIST_IMPLEMENTATION(MasterItemOverrides, kMasterItemOverridesImpl);
HOST_IMPLEMENTATION(MasterOverrideUtils, kMasterOverrideUtilsImpl);
HOST_PERSIST_IMPLEMENTATION(DuplicatedItemMapData, kDuplicatedItemMapImpl);
HOST_IMPLEMENTATION(ItemSpreadUtils, kItemSpreadUtilsImpl);
