/*
 * Keeps a document's ordered list of master spreads, the two-part name of each, and the master
 * that a page takes. The three classes are stored with their objects and meet through UIDs: the
 * list and the pages hold spread UIDs, and names are looked up on the spreads those lead to.
 * Setters call PreDirty before they change a field and skip both when the value stays the same. A
 * page accepts a master only if that closes no circle of masters, which is worked out from the
 * masters recorded on other pages.
 */
#include "app/masters/MasterIDs.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/db/PersistUIDList.h"
#include "host/items/IHierarchy.h"
#include "host/items/geometry/IGeometry.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"

#include <set>
#include <string>

namespace {

// Serves both directions: the text travels through a copy, which replaces the original only when
// the stream is reading.
void XferText(IVokStream* s, VokString& text)
{
    std::string bytes = text.GetText();
    s->XferString(bytes);
    if (s->IsReading())
        text = VokString(bytes);
}

// Holds UIDs only. Inserting or removing here neither creates nor deletes a spread, so a command
// that deletes one has to do both.
class DocMasterSpreads final : public CVokUnknown<IDocMasterSpreads> {
public:
    explicit DocMasterSpreads(Boss* boss)
        : CVokUnknown<IDocMasterSpreads>(boss)
        , fMasters(boss->GetDataBase())
    {
    }

    int32 CountMasterSpreads() const override { return fMasters.Length(); }
    UID GetMasterSpreadUIDAt(int32 index) const override { return fMasters.At(index); }
    IGeometry* QueryMasterSpreadAt(int32 index) const override
    {
        const UID uid = fMasters.At(index);
        return uid == kInvalidUID ? nullptr : InterfacePtr<IGeometry>(fMasters.GetDataBase(), uid).forget();
    }
    int32 FindMasterSpreadIndex(UID master) const override { return fMasters.Location(master); }
    int32 FindMasterSpreadIndexOf(const IVokUnknown* object) const override
    {
        // UIDs are compared only within one database, since an object of another document may
        // carry the same number.
        return object && ::GetDataBase(object) == fMasters.GetDataBase() ? fMasters.Location(::GetUID(object))
                                                                         : -1;
    }

    void InsertMasterSpread(UID master, int32 at) override
    {
        // With three masters, 0 to 3 are accepted and -1 appends like 3; 4 or -2 is ignored
        // without an error. A master already in the list is not detected, so callers that move one
        // remove it first.
        if (at != -1 && (at < 0 || at > fMasters.Length()))
            return;
        PreDirty();
        fMasters.Insert(master, at == -1 ? fMasters.Length() : at);
    }

    void RemoveMasterSpread(UID master) override
    {
        const int32 index = fMasters.Location(master);
        if (index < 0)
            return;
        PreDirty();
        fMasters.Remove(index);
    }

    UID FindMasterByName(const VokString& prefix, const VokString& baseName) const override
    {
        // Both parts must match exactly, and among masters of the same name the first in list
        // order is returned.
        for (UID uid : fMasters) {
            InterfacePtr<IMasterSpreadNaming> naming(::GetDataBase(this), uid);
            if (naming && naming->GetPrefix() == prefix && naming->GetBaseName() == baseName)
                return uid;
        }
        return kInvalidUID;
    }

    void ReadWrite(IVokStream* s, ImplementationID id) { fMasters.ReadWrite(s, id); }

private:
    PersistUIDList fMasters;
};

class MasterSpreadNaming final : public CVokUnknown<IMasterSpreadNaming> {
public:
    explicit MasterSpreadNaming(Boss* boss)
        : CVokUnknown<IMasterSpreadNaming>(boss)
    {
    }

    const VokString& GetPrefix() const override { return fPrefix; }
    void SetPrefix(const VokString& prefix) override { Set(fPrefix, prefix); }
    const VokString& GetBaseName() const override { return fBaseName; }
    void SetBaseName(const VokString& baseName) override { Set(fBaseName, baseName); }
    // Prefix "A" and base name "Master" give "A-Master". The joined name is not unique: "A" with
    // "B-C" and "A-B" with "C" both read "A-B-C", so a search has to compare the parts.
    VokString GetName() const override { return fPrefix.GetText() + "-" + fBaseName.GetText(); }

    // The order of the transfers is the stored format; swapping them would exchange prefix and
    // base name in documents already saved.
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        XferText(s, fPrefix);
        XferText(s, fBaseName);
    }

private:
    void Set(VokString& field, const VokString& value)
    {
        if (field == value)
            return;
        PreDirty();
        // Only the text is taken over, which is also all that XferText stores.
        field = VokString(value.GetText());
    }

    VokString fPrefix = VokString("A");
    VokString fBaseName = VokString("Master");
};

class PageMasterInfo final : public CVokUnknown<IPageMasterInfo> {
public:
    explicit PageMasterInfo(Boss* boss)
        : CVokUnknown<IPageMasterInfo>(boss)
    {
    }

    UID GetMasterSpreadUID() const override { return fMaster; }
    // The recorded UID may outlive its spread, so it is checked against the database.
    // GetMasterSpreadUID returns it unchecked; ask here first.
    bool16 IsMasterApplied() const override
    {
        return fMaster != kInvalidUID && ::GetDataBase(this) && ::GetDataBase(this)->IsValidUID(fMaster);
    }

    // The master page whose side, in the document's page list, is the page's side.
    int32 GetMasterPageIndex(UID master) const override
    {
        IDataBase* db = ::GetDataBase(this);
        if (!db)
            return 0;
        // kInvalidUID stands for the master the page already has; another UID asks where the page
        // would land in that master.
        InterfacePtr<ISpread> spread(db, master == kInvalidUID ? fMaster : master);
        InterfacePtr<IPageList> pages(db, db->GetRootUID());
        // A master of one page serves both sides. The 0 returned here also covers a missing spread
        // or page list, so it does not prove that a master page exists.
        if (!spread || !pages || spread->CountPages() < 2)
            return 0;
        const int32 side = pages->GetPageSide(::GetUID(this));
        // If the master's pages lie on the left and the right, a right page gets index 1. A side
        // that no master page has falls back to 0.
        for (int32 i = 0; i < spread->CountPages(); ++i)
            if (pages->GetPageSide(spread->GetPageUIDAt(i)) == side)
                return i;
        return 0;
    }

    // Taking no master is accepted at once, as it cannot close a circle.
    bool16 CanTakeMaster(UID master) const override
    {
        return master == kInvalidUID || CanDependOn(master) ? kTrue : kFalse;
    }

    // kTrue means that the page now has this master, even if nothing changed; kFalse leaves the
    // old one in place.
    bool16 SetMasterSpreadUID(UID master) override
    {
        if (!CanTakeMaster(master))
            return kFalse;
        if (master != fMaster) {
            PreDirty();
            fMaster = master;
        }
        return kTrue;
    }

    VokMatrix GetMasterOverlayMatrix() const override { return fOverlay; }
    void SetMasterOverlayMatrix(const VokMatrix& overlay) override
    {
        if (overlay == fOverlay)
            return;
        PreDirty();
        fOverlay = overlay;
    }

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        s->XferReference(fMaster);
        s->XferMatrix(fOverlay);
    }

private:
    // A master spread that neither is, nor through the masters of its pages comes to,
    // the spread that holds this page.
    bool CanDependOn(UID master) const
    {
        IDataBase* db = ::GetDataBase(this);
        // Only a spread that has a master name qualifies, so an ordinary spread is refused as a
        // master.
        if (!db || !InterfacePtr<IMasterSpreadNaming>(db, master))
            return false;
        InterfacePtr<IHierarchy> node(this, IHierarchy::kIID);
        const UID own = node ? node->GetOwningSpreadUID() : kInvalidUID;
        std::set<UID> seen;
        std::vector<UID> pending{master};
        // Searches everything the candidate rests on. If this page lies on A and a page of B takes
        // A, then asking for B visits B, queues A, finds that A is the page's own spread and
        // refuses.
        while (!pending.empty()) {
            const UID spreadUID = pending.back();
            pending.pop_back();
            if (spreadUID == own)
                return false;
            // Each spread is expanded once, which keeps shared masters cheap and ends the search
            // if the records already contain a loop.
            if (!seen.insert(spreadUID).second)
                continue;
            InterfacePtr<ISpread> spread(db, spreadUID);
            for (int32 i = 0; spread && i < spread->CountPages(); ++i) {
                const UID page = spread->GetPageUIDAt(i);
                // Catches the page itself among the pages visited, which still works when no
                // owning spread was found above.
                if (page == ::GetUID(this))
                    return false;
                InterfacePtr<IPageMasterInfo> info(db, page);
                if (info && info->IsMasterApplied())
                    pending.push_back(info->GetMasterSpreadUID());
            }
        }
        return true;
    }

    UID fMaster = kInvalidUID;
    VokMatrix fOverlay;
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(DocMasterSpreads, kDocMasterSpreadsImpl);
HOST_PERSIST_IMPLEMENTATION(MasterSpreadNaming, kMasterSpreadNamingImpl);
HOST_PERSIST_IMPLEMENTATION(PageMasterInfo, kPageMasterInfoImpl);
