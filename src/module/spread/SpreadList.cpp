/*
 * Keeps an ordered list of spread UIDs, finds a spread's index in it, and walks the pages of those
 * spreads in order. Index searches scan the list at first and switch to a hash table once enough
 * of them have come since the last change. The table is only a cache of the list, so each change
 * either extends it or drops it. The page iterator keeps no pointer to the list or to a spread: it
 * holds UIDs and asks the list and the spread for their indexes again on each step.
 */
#include "host/db/IDataBase.h"
#include "host/db/PersistUIDList.h"
#include "host/items/geometry/IGeometry.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostInterfaceIDs.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <unordered_map>

namespace {

/// Searches of the list since its last change before its positions go into a table.
constexpr int32 kSearchesBeforeTable = 8;

/// The document's pages in spread order, looked up again by UID on every step, so that it
/// stays valid while the document changes.
class PageIterator final : public IIterator {
public:
    explicit PageIterator(IDataBase* db)
        : fDataBase(db)
    {
    }

    UIDRef FirstItem() override
    {
        return StartAt(0, [](const ISpread&) { return 0; });
    }
    UIDRef LastItem() override
    {
        InterfacePtr<ISpreadList> spreads = Spreads();
        // Without a list, or with an empty one, this is -1, which StartAt turns into the end of
        // the walk.
        const int32 last = spreads ? spreads->CountSpreads() - 1 : -1;
        return StartAt(last, [](const ISpread& s) { return s.CountPages() - 1; });
    }
    UIDRef NextItem() override { return Step(+1); }
    UIDRef PreviousItem() override { return Step(-1); }

private:
    InterfacePtr<ISpreadList> Spreads() const
    {
        // A null database gives a null list, and the iterator then answers an invalid UID to each
        // call.
        return fDataBase ? InterfacePtr<ISpreadList>(fDataBase, fDataBase->GetRootUID())
                         : InterfacePtr<ISpreadList>();
    }

    InterfacePtr<ISpread> SpreadAt(const ISpreadList& spreads, int32 index) const
    {
        return InterfacePtr<ISpread>(fDataBase, spreads.GetSpreadUIDAt(index));
    }

    // The page is picked by a callable because its index depends on the spread: 0 for the first
    // page, CountPages() - 1 for the last. The callable runs only when the spread has at least one
    // page.
    template <class PickPage> UIDRef StartAt(int32 spreadIndex, PickPage pick)
    {
        InterfacePtr<ISpreadList> spreads = Spreads();
        if (!spreads || spreadIndex < 0 || spreadIndex >= spreads->CountSpreads())
            return End();
        fSpread = spreads->GetSpreadUIDAt(spreadIndex);
        InterfacePtr<ISpread> spread = SpreadAt(*spreads, spreadIndex);
        fPage = spread && spread->CountPages() > 0 ? spread->GetPageUIDAt(pick(*spread)) : kInvalidUID;
        return {fDataBase, fPage};
    }

    // A current page that its spread no longer holds stands before the spread's first page.
    UIDRef Step(int32 direction)
    {
        InterfacePtr<ISpreadList> spreads = Spreads();
        // Once the walk has ended, further steps stay at the end; FirstItem or LastItem starts it
        // again.
        if (!spreads || fSpread == kInvalidUID || fPage == kInvalidUID)
            return {fDataBase, kInvalidUID};
        const int32 s = spreads->FindSpreadIndex(fSpread);
        InterfacePtr<ISpread> spread = SpreadAt(*spreads, s);
        if (!spread)
            return End();
        const int32 p = spread->FindPageIndex(fPage);
        // In a spread of three pages, a step forward from p = 1 gives index 2, and from p = 2 goes
        // on to the next spread. A page that is gone has p = -1, so forward gives index 0 and
        // backward goes to the spread before.
        if (direction > 0 && p + 1 < spread->CountPages()) {
            fPage = spread->GetPageUIDAt(p + 1);
            return {fDataBase, fPage};
        }
        if (direction < 0 && p > 0) {
            fPage = spread->GetPageUIDAt(p - 1);
            return {fDataBase, fPage};
        }
        const int32 next = s + direction;
        if (next < 0 || next >= spreads->CountSpreads())
            return End();
        fSpread = spreads->GetSpreadUIDAt(next);
        InterfacePtr<ISpread> neighbour = SpreadAt(*spreads, next);
        const int32 count = neighbour ? neighbour->CountPages() : 0;
        // A neighbour is entered from the near side: at its first page going forward, at its last
        // going backward.
        fPage = count > 0 ? neighbour->GetPageUIDAt(direction > 0 ? 0 : count - 1) : kInvalidUID;
        return {fDataBase, fPage};
    }

    UIDRef End()
    {
        fSpread = kInvalidUID;
        fPage = kInvalidUID;
        return {fDataBase, kInvalidUID};
    }

    IDataBase* fDataBase;
    UID fSpread = kInvalidUID;
    UID fPage = kInvalidUID;
};

} // namespace

class SpreadList final : public CVokUnknown<ISpreadList> {
public:
    explicit SpreadList(Boss* boss)
        : CVokUnknown<ISpreadList>(boss)
        , fSpreads(boss->GetDataBase())
    {
    }

    // An index from 0 up to the count inserts before that position, and -1 or the count itself
    // appends. Other values return before the record is marked.
    void InsertSpreadList(const UIDList& spreads, int32 at) override
    {
        if (at != -1 && (at < 0 || at > CountSpreads()))
            return;
        PreDirty();
        auto& uids = fSpreads.UIDs();
        // Worked out before the insertion, since CountSpreads() grows with it.
        const bool atEnd = at == -1 || at == CountSpreads();
        const auto where = atEnd ? uids.end() : uids.begin() + at;
        uids.insert(where, spreads.begin(), spreads.end());
        // Appending moves no existing spread, so a valid table only needs the new ones: adding 2
        // to 3 gives a count of 5, and positions are added from 5 - 2 = 3. An insertion further up
        // shifts the indexes behind it, so the table is dropped.
        if (atEnd && fPositionsValid)
            AddPositionsFrom(CountSpreads() - spreads.Length());
        else
            ForgetPositions();
    }

    void InsertSpreadUID(const UID& spread, int32 at) override
    {
        InsertSpreadList(UIDList(fSpreads.GetDataBase(), {spread}), at);
    }

    void RemoveSpreadRange(int32 first, int32 count) override
    {
        PreDirty();
        if (count <= 0 || first < 0 || first >= CountSpreads())
            return;
        auto& uids = fSpreads.UIDs();
        // A range that runs past the end is cut short: with 6 spreads, first 4 and count 10 remove
        // indexes 4 and 5.
        const int32 last = std::min(first + count, CountSpreads());
        uids.erase(uids.begin() + first, uids.begin() + last);
        ForgetPositions();
    }

    void RemoveSpreadAt(int32 index) override { RemoveSpreadRange(index, 1); }

    // A to of -1 stands for the end of the list. A move onto itself, or a from outside the list,
    // returns before the record is marked.
    void MoveSpreadTo(int32 from, int32 to) override
    {
        if (from == to || from < 0 || from >= CountSpreads() || to < -1)
            return;
        PreDirty();
        const int32 target = to == -1 ? CountSpreads() : to;
        const UID moving = fSpreads.At(from);
        fSpreads.Remove(from);
        fSpreads.Insert(moving, target);
        ForgetPositions();
    }

    IGeometry* QuerySpreadAt(int32 index) const override
    {
        return static_cast<IGeometry*>(
            UIDRef(fSpreads.GetDataBase(), GetSpreadUIDAt(index)).Instantiate(IGeometry::kIID));
    }

    UID GetSpreadUIDAt(int32 index) const override { return fSpreads.At(index); }
    int32 CountSpreads() const override { return fSpreads.Length(); }
    /// Documents ask for a spread's index far more often than they change their spreads, so
    /// after a few searches since the last change the positions are kept in a table.
    int32 FindSpreadIndex(const UID& spread) const override
    {
        if (!fPositionsValid) {
            // The first eight searches after a change scan the list, and the ninth builds the
            // table. A list that changes often thus does not pay for a table it would soon drop.
            if (++fSearchesSinceChange <= kSearchesBeforeTable)
                return fSpreads.Location(spread);
            fPositions.clear();
            fPositions.reserve(std::size_t(CountSpreads()));
            fPositionsValid = true;
            AddPositionsFrom(0);
        }
        const auto found = fPositions.find(spread);
        return found == fPositions.end() ? -1 : found->second;
    }
    int32 FindSpreadIndexOf(const IVokUnknown* spread) const override
    {
        const UID uid = ::GetUID(spread);
        // An object without a valid UID is answered here and does not count as a search.
        return uid == kInvalidUID ? -1 : FindSpreadIndex(uid);
    }

    /// The iterator walks only documents, whose boss answers the page-item refresh interface.
    IIterator* CreatePageIterator() const override
    {
        InterfacePtr<IVokUnknown> refresh(fBoss, IID_IPAGEITEMREFRESH);
        // The list keeps no hold on the new iterator; it is handed to the caller. With a null
        // database it is still a usable object, but one that finds no pages.
        return new PageIterator(refresh ? fSpreads.GetDataBase() : nullptr);
    }

    void ReadWrite(IVokStream* s, ImplementationID id)
    {
        fSpreads.ReadWrite(s, id);
        // Reading replaces the UIDs, so positions from before no longer apply; writing leaves the
        // table as it is.
        if (s->IsReading())
            ForgetPositions();
    }

private:
    /// Adds the spreads from index on to the table; a UID listed twice keeps its first index,
    /// as a search finds it.
    void AddPositionsFrom(int32 index) const
    {
        for (int32 i = index; i < CountSpreads(); ++i)
            fPositions.emplace(fSpreads.At(i), i);
    }

    // Must follow any change that can shift or remove a spread; otherwise FindSpreadIndex would
    // answer old indexes. Resetting the count makes searches scan again before a new table is
    // built.
    void ForgetPositions()
    {
        fPositionsValid = false;
        fSearchesSinceChange = 0;
        fPositions.clear();
    }

    PersistUIDList fSpreads;
    // Mutable, as the const FindSpreadIndex fills it; its content counts only while
    // fPositionsValid is true.
    mutable std::unordered_map<UID, int32> fPositions;
    mutable bool fPositionsValid = false;
    mutable int32 fSearchesSinceChange = 0;
};

REGISTER_PERSIST_IMPLEMENTATION(SpreadList, kSpreadListImpl);
