#include "host/cmd/CmdUtils.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/om/CVokUnknown.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "host/sections/ISectionCollection.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/DocumentPageSetup.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/PageListIDs.h"
#include "module/page/MasterPage.h"
#include "module/page/PageNames.h"
#include "module/page/PageSides.h"
#include "module/plugin/ImplementationRegistration.h"

#include <boost/container/flat_map.hpp>

#include <algorithm>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

constexpr int32 kSideNotComputed = -1;
constexpr int32 kMasterPageIndex = -1;

/// A page whose margins or columns a page shows, and the generation of owners it was found in.
struct CachedOwner {
    UID page = kInvalidUID;
    uint32 generation = 0;
};

struct PageRecord {
    /// The page's index in the document order; kMasterPageIndex for a master page.
    int32 documentIndex = kMasterPageIndex;
    int32 indexInSpread = 0;
    int32 side = kSideNotComputed;
    UID spread = kInvalidUID;
    CachedOwner columnsOwner;
    CachedOwner marginsOwner;
    /// The number of pages the page's spread held when the record was made.
    int32 pagesInSpread = 0;
    /// The record was found for a page its spread had let go of (see BeingTakenOff).
    bool leaving = false;

    bool SamePlace(const PageRecord& other) const
    {
        return documentIndex == other.documentIndex && indexInSpread == other.indexInSpread
            && spread == other.spread;
    }
};

using PageRecords = boost::container::flat_map<UID, PageRecord>;

/// A spread whose pages are in the document order, and the length of the order after them.
struct SpreadSpan {
    UID spread;
    int32 end = 0;
};

/// How much of the document order a question needs: at least this many spreads and pages.
struct ReadGoal {
    int32 spreads = 0;
    int32 pages = 0;
    static constexpr ReadGoal Everything()
    {
        return {std::numeric_limits<int32>::max(), std::numeric_limits<int32>::max()};
    }
};

/// The owners of one kind (margins or columns) go stale together: the cache moves on to a new
/// generation, and an owner found in an older one is found again when it is asked for.
struct OwnerGeneration {
    bool16 stale = kFalse;
    uint32 current = 0;
};

/// The undo guard of work on the cache. Outside a command the work changes nothing of the
/// document, so the database keeps the modified flag it had: opening a document and reading
/// its pages leaves nothing to save.
class CacheUndoGuard {
public:
    explicit CacheUndoGuard(IDataBase* db)
        : fDataBase(db)
        , fKeepsModified(db && !Transaction::IsOpen() && !db->IsModified())
    {
        fSequence.emplace(db);
    }
    ~CacheUndoGuard() noexcept(false)
    {
        fSequence.reset();
        if (fKeepsModified)
            fDataBase->SetModified(false);
    }
    CacheUndoGuard(const CacheUndoGuard&) = delete;
    CacheUndoGuard& operator=(const CacheUndoGuard&) = delete;

private:
    IDataBase* fDataBase;
    bool fKeepsModified;
    std::optional<CmdUtils::AutoUndoSequencePtr> fSequence;
};

/// The pages of a spread, as the children of its page container; nullptr without them.
InterfacePtr<IHierarchy> PageContainerOf(IDataBase* db, UID spreadUID)
{
    InterfacePtr<ISpread> spread(db, spreadUID);
    return InterfacePtr<IHierarchy>(spread ? spread->QueryPageContainer() : nullptr);
}

/// The page list as the naming operations walk it.
class ListedOrder final : public PageSequence {
public:
    explicit ListedOrder(IPageList& pages)
        : fPages(pages)
    {
    }
    int32 CountPages() const override { return fPages.CountPages(); }
    UID GetPageUIDAt(int32 index) const override { return fPages.GetPageUIDAt(index); }
    int32 FindPageIndex(UID page) const override { return fPages.FindPageIndex(page); }

private:
    IPageList& fPages;
};

// The document order is read lazily: an invalidation only marks where the stale spreads
// begin, and a question reads the spreads from there only as far as it needs. A command
// that moves many pages asks about each page near the spreads it changed, so each question
// costs what changed rather than the rest of the document. Records of pages beyond what has
// been read again stay in the sorted records until the order reaches the end; they count only
// where the order holds their page at their index.
class PageList final : public CVokUnknown<IPageList> {
public:
    explicit PageList(Boss* boss)
        : CVokUnknown<IPageList>(boss)
        , fOrderView(*this)
    {
    }

    int32 CountPages() override
    {
        Read(ReadGoal::Everything());
        return int32(fOrder.size());
    }

    UID GetPageUIDAt(int32 index) override
    {
        if (index < 0)
            return kInvalidUID;
        Read({0, index < std::numeric_limits<int32>::max() ? index + 1 : index});
        return index < int32(fOrder.size()) ? fOrder[std::size_t(index)] : kInvalidUID;
    }

    int32 FindPageIndex(UID page) override
    {
        const PageRecord* record = FindRecord(page);
        return record ? record->documentIndex : -1;
    }

    int32 GetPageSide(UID page) override
    {
        PageRecord* record = FindRecord(page);
        if (!record)
            return kUnsidedPage;
        if (record->side != kSideNotComputed)
            return record->side;
        // Working out the side may ask the page list again, which may move the records; the
        // record is looked up again only then.
        const PageRecord facts = *record;
        const uint32 stamp = fRecordsStamp;
        const int32 side = SideOf(page, facts);
        PageRecord* again = stamp == fRecordsStamp ? record : FindRecord(page);
        if (again && again->SamePlace(facts))
            again->side = side;
        return side;
    }

    IMargins* QueryEffectiveMargins(UID page) override
    {
        const UID owner = OwnerOf<IMargins>(page, fMarginsGeneration, &PageRecord::marginsOwner,
            [](const IPageStructureUtils& utils, int32 index, const ISpread* spread) {
                return InterfacePtr<IVokUnknown>(utils.QueryMarginsOwnerPage(index, spread));
            });
        return InterfacePtr<IMargins>(::GetDataBase(this), owner).forget();
    }

    IColumns* QueryEffectiveColumns(UID page) override
    {
        const UID owner = OwnerOf<IColumns>(page, fColumnsGeneration, &PageRecord::columnsOwner,
            [](const IPageStructureUtils& utils, int32 index, const ISpread* spread) {
                return InterfacePtr<IVokUnknown>(utils.QueryColumnsOwnerPage(index, spread));
            });
        return InterfacePtr<IColumns>(::GetDataBase(this), owner).forget();
    }

    void FormatPageName(
        UID page, VokString& out, bool16 withSection, bool16 absolute, int32 form, bool16 styled) override
    {
        WithNaming([&](const PageNaming& naming) {
            naming.FormatPageName(page, out, withSection, absolute, form, styled);
        });
    }

    void FormatPageRange(const UIDList& pages, VokString& out, bool16 withSection, bool16 absolute,
        int32 form, bool16 sortFirst, bool16 styled) override
    {
        WithNaming([&](const PageNaming& naming) {
            naming.FormatPageRange(pages, out, withSection, absolute, form, sortFirst, styled);
        });
    }

    UID FindPageByName(const VokString& name, int32 style, int32* status, PageNameIndex* index) override
    {
        return WithNaming(
            [&](const PageNaming& naming) { return naming.FindPageByName(name, style, status, index); });
    }

    int32 ParsePageRange(const VokString& text, UIDList* out, int32 style) override
    {
        return WithNaming([&](const PageNaming& naming) { return naming.ParsePageRange(text, out, style); });
    }

    int32 GetSectionIndexOfPage(UID page, bool16 prefixedOnly) override
    {
        return WithNaming(
            [&](const PageNaming& naming) { return naming.GetSectionIndexOfPage(page, prefixedOnly); });
    }

    void GetSectionMarker(UID page, VokString& out) override
    {
        WithNaming([&](const PageNaming& naming) { naming.GetSectionMarker(page, out); });
    }

    void InvalidatePagesFrom(int32 spreadIndex) override
    {
        // Already stale from there on, with nothing read since: nothing changes.
        if (fPagesStale && fRestartPending && fFirstStaleSpread <= std::max(int32(0), spreadIndex))
            return;
        const UndoGuard guard = Guard();
        fPagesStale = kTrue;
        fRestartPending = true;
        fFirstStaleSpread = std::max(int32(0), std::min(fFirstStaleSpread, spreadIndex));
    }

    void InvalidateAllMargins() override { Invalidate(fMarginsGeneration); }
    void InvalidateMargins(UID) override { Invalidate(fMarginsGeneration); }
    void InvalidateAllColumns() override { Invalidate(fColumnsGeneration); }
    void InvalidateColumns(UID) override { Invalidate(fColumnsGeneration); }

    PageNameIndex* BuildPageNameIndex() override
    {
        return WithNaming([](const PageNaming& naming) { return naming.BuildPageNameIndex(); }).release();
    }

    void ReleasePageNameIndex(PageNameIndex* index) override { std::unique_ptr<PageNameIndex> owned(index); }

    // Nothing is stored. Whatever read the document's objects back (opening, undo, redo,
    // rollback) may have changed any spread, so everything is read again.
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        if (!s->IsReading())
            return;
        fPagesStale = kTrue;
        fRestartPending = true;
        fFirstStaleSpread = 0;
        fMarginsGeneration.stale = kTrue;
        fColumnsGeneration.stale = kTrue;
    }

private:
    // Work on the cache is one undoable change of the page list, so that undo, redo and
    // rollback read it back stale. Nested work shares the guard that is already held; the
    // last holder to let go ends it.
    class UndoGuard {
    public:
        UndoGuard() = default;
        explicit UndoGuard(PageList* list)
            : fList(list)
        {
        }
        UndoGuard(UndoGuard&& other) noexcept
            : fList(std::exchange(other.fList, nullptr))
        {
        }
        UndoGuard(const UndoGuard&) = delete;
        UndoGuard& operator=(const UndoGuard&) = delete;
        UndoGuard& operator=(UndoGuard&&) = delete;
        ~UndoGuard() noexcept(false)
        {
            if (fList && --fList->fGuardHolders == 0)
                fList->fGuard.reset();
        }

    private:
        PageList* fList = nullptr;
    };

    UndoGuard Guard()
    {
        if (fGuardHolders == 0) {
            fGuard.emplace(::GetDataBase(this));
            try {
                PreDirty(kInvalidImpl, false);
            } catch (...) {
                fGuard.reset();
                throw;
            }
        }
        ++fGuardHolders;
        return UndoGuard(this);
    }

    void Invalidate(OwnerGeneration& owners)
    {
        if (owners.stale)
            return;
        const UndoGuard guard = Guard();
        owners.stale = kTrue;
    }

    void ForgetOwners(OwnerGeneration& owners)
    {
        if (!owners.stale)
            return;
        const UndoGuard guard = Guard();
        ++owners.current;
        owners.stale = kFalse;
    }

    bool Reached(const ReadGoal& goal) const
    {
        return int32(fSpreads.size()) >= goal.spreads && int32(fOrder.size()) >= goal.pages;
    }

    void Read(const ReadGoal& goal)
    {
        if (!fPagesStale || (!fRestartPending && Reached(goal)))
            return;
        const UndoGuard guard = Guard();
        ++fRecordsStamp;
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<ISpreadList> spreads(db, db->GetRootUID());
        if (fRestartPending) {
            // Master pages are recorded afresh as they are asked about.
            fMasterRecords.clear();
            if (!spreads) {
                // Without a spread list there are no pages, and the list stays stale.
                fOrder.clear();
                fSpreads.clear();
                fRecords.clear();
                return;
            }
            fRestartPending = false;
            const int32 kept = KeptSpreads(db, *spreads);
            fSpreads.resize(std::size_t(kept));
            fOrder.resize(std::size_t(kept > 0 ? fSpreads.back().end : 0));
            fFirstStaleSpread = kept;
            ForgetOwners(fMarginsGeneration);
            ForgetOwners(fColumnsGeneration);
        }
        if (!spreads)
            return;
        const int32 n = spreads->CountSpreads();
        std::vector<std::pair<UID, PageRecord>> added;
        while (fFirstStaleSpread < n && !Reached(goal))
            ReadSpread(db, *spreads, fFirstStaleSpread++, added);
        AddRecords(added);
        if (fFirstStaleSpread >= n) {
            fFirstStaleSpread = n;
            fPagesStale = kFalse;
            DropDepartedRecords();
        }
    }

    // New pages mostly have UIDs above every recorded one, and go on at the end in order; only
    // the others are merged in, so that reading a spread or two costs what they hold.
    void AddRecords(std::vector<std::pair<UID, PageRecord>>& added)
    {
        std::sort(added.begin(), added.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        auto it = added.begin();
        for (; it != added.end() && (fRecords.empty() || fRecords.rbegin()->first < it->first); ++it)
            fRecords.emplace_hint(fRecords.end(), it->first, it->second);
        fRecords.insert(it, added.end());
    }

    // The spreads before the first stale one keep their pages, as long as the last of them is
    // still the spread it was with the pages it had; otherwise every spread is read again.
    int32 KeptSpreads(IDataBase* db, const ISpreadList& spreads) const
    {
        const int32 kept = std::min({fFirstStaleSpread, int32(fSpreads.size()), spreads.CountSpreads()});
        if (kept <= 0)
            return 0;
        const SpreadSpan& last = fSpreads[std::size_t(kept - 1)];
        const int32 begin = kept > 1 ? fSpreads[std::size_t(kept - 2)].end : 0;
        if (spreads.GetSpreadUIDAt(kept - 1) != last.spread)
            return 0;
        InterfacePtr<IHierarchy> pages = PageContainerOf(db, last.spread);
        const int32 count = pages ? pages->GetChildCount() : 0;
        if (count != last.end - begin)
            return 0;
        if (count > 0 && pages->GetChildUID(count - 1) != fOrder[std::size_t(last.end - 1)])
            return 0;
        return kept;
    }

    void ReadSpread(IDataBase* db, const ISpreadList& spreads, int32 index,
        std::vector<std::pair<UID, PageRecord>>& added)
    {
        const UID spreadUID = spreads.GetSpreadUIDAt(index);
        InterfacePtr<IHierarchy> pages = PageContainerOf(db, spreadUID);
        const int32 count = pages ? pages->GetChildCount() : 0;
        for (int32 i = 0; i < count; ++i) {
            const UID page = pages->GetChildUID(i);
            const PageRecord record{int32(fOrder.size()), i, kSideNotComputed, spreadUID, {}, {}, count};
            fOrder.push_back(page);
            if (page == kInvalidUID)
                continue;
            if (auto it = fRecords.find(page); it != fRecords.end())
                it->second = record;
            else
                added.emplace_back(page, record);
        }
        fSpreads.push_back({spreadUID, int32(fOrder.size())});
    }

    bool IsCurrent(UID page, const PageRecord& record) const
    {
        return record.documentIndex >= 0 && record.documentIndex < int32(fOrder.size())
            && fOrder[std::size_t(record.documentIndex)] == page;
    }

    // Once the whole order is read again, a record that it does not hold is of a page that left.
    void DropDepartedRecords()
    {
        if (int32(fRecords.size()) == int32(fOrder.size()))
            return;
        PageRecords current;
        current.reserve(fOrder.size());
        for (const auto& [page, record] : fRecords)
            if (IsCurrent(page, record) || BeingTakenOff(page, record))
                current.emplace_hint(current.end(), page, record);
        fRecords.swap(current);
    }

    PageRecord* CurrentRecord(UID page)
    {
        auto it = fRecords.find(page);
        return it != fRecords.end() && IsCurrent(page, it->second) ? &it->second : nullptr;
    }

    // A page that the order does not hold yet may lie in a spread not read again: read up to
    // the spread that holds it now, and to the end when that does not find it. The reading a
    // question needs is one change of the page list.
    PageRecord* FindRecord(UID page)
    {
        if (page == kInvalidUID)
            return nullptr;
        const UndoGuard guard = fPagesStale && fRestartPending ? Guard() : UndoGuard();
        Read({});
        if (PageRecord* record = CurrentRecord(page))
            return record;
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<IHierarchy> node(db, page);
        const UID owner = node ? node->GetOwningSpreadUID() : kInvalidUID;
        if (PageRecord* record = FindMasterRecord(page, owner))
            return record;
        if (fPagesStale) {
            const UndoGuard reading = Guard();
            if (const int32 spread = SpreadIndexHolding(page, owner); spread >= 0) {
                Read({spread + 1, 0});
                if (PageRecord* record = CurrentRecord(page))
                    return record;
            }
            if (PageRecord* record = LeavingRecord(page))
                return record;
            Read(ReadGoal::Everything());
            if (PageRecord* record = CurrentRecord(page))
                return record;
        }
        return LeavingRecord(page);
    }

    // A page that its spread has just let go of still names the spread as its parent until the
    // hierarchy has finished taking it off, and the listeners take their first look at it in
    // between. Until then it stands where it was last read, whether or not the spreads have
    // been read again since the last change: the order read again no longer holds it.
    bool BeingTakenOff(UID page, const PageRecord& record) const
    {
        if (record.documentIndex < 0 || record.spread == kInvalidUID)
            return false;
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<IHierarchy> node(db, page);
        if (!node || node->GetParentUID() == kInvalidUID)
            return false;
        InterfacePtr<IHierarchy> pages = PageContainerOf(db, record.spread);
        return pages && node->GetParentUID() == ::GetUID(pages.get()) && pages->GetChildIndex(node.get()) < 0;
    }

    /// A record found for a page on its way out, when the page has not come back since.
    bool StillLeaving(UID page, const PageRecord& record) const
    {
        return record.leaving && BeingTakenOff(page, record);
    }

    PageRecord* LeavingRecord(UID page)
    {
        auto it = fRecords.find(page);
        if (it == fRecords.end() || !BeingTakenOff(page, it->second))
            return nullptr;
        it->second.leaving = true;
        return &it->second;
    }

    // Pages are put on and taken off master spreads without a word to the page list (a new
    // master spread is built page by page), so a master page's record holds only while the page
    // stands where it did among as many pages; otherwise it is made afresh, its side and owners
    // to be worked out again.
    PageRecord* FindMasterRecord(UID page, UID spreadUID)
    {
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<IDocMasterSpreads> masters(db, db->GetRootUID());
        if (!masters || spreadUID == kInvalidUID || masters->FindMasterSpreadIndex(spreadUID) < 0)
            return nullptr;
        InterfacePtr<IHierarchy> pages = PageContainerOf(db, spreadUID);
        const int32 index = pages ? pages->GetChildIndex(page) : -1;
        if (index < 0)
            return nullptr;
        const int32 count = pages->GetChildCount();
        auto it = fMasterRecords.find(page);
        if (it != fMasterRecords.end() && it->second.spread == spreadUID && it->second.indexInSpread == index
            && it->second.pagesInSpread == count)
            return &it->second;
        const UndoGuard guard = Guard();
        ++fRecordsStamp;
        PageRecord& record = fMasterRecords[page];
        record = PageRecord{kMasterPageIndex, index, kSideNotComputed, spreadUID, {}, {}};
        record.pagesInSpread = count;
        return &record;
    }

    /// spread: the spread the page's hierarchy says holds it, if any.
    int32 SpreadIndexHolding(UID page, UID spread)
    {
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<ISpreadList> spreads(db, db->GetRootUID());
        if (!spreads)
            return -1;
        if (spread == kInvalidUID)
            if (auto it = fRecords.find(page); it != fRecords.end())
                spread = it->second.spread;
        return spread == kInvalidUID ? -1 : spreads->FindSpreadIndex(spread);
    }

    int32 SideOf(UID page, const PageRecord& record)
    {
        IDataBase* db = ::GetDataBase(this);
        const PageSetup setup = DocumentPageSetup(db);
        InterfacePtr<ISpread> spread(db, record.spread);
        InterfacePtr<ISpreadBindingLocation> location(db, record.spread);
        PageSideFacts facts;
        facts.pagesPerSpread = setup.pagesPerSpread;
        facts.binding = setup.binding;
        facts.masterSpread = bool(InterfacePtr<IMasterSpreadNaming>(db, record.spread));
        // A document page's spread counts the pages it held when the record was read, so that a
        // side worked out while the hierarchy takes a page off or puts one on is the one that
        // goes with the record's place, and a page on its way out still counts among them.
        facts.pagesInSpread
            = record.documentIndex >= 0 ? record.pagesInSpread : (spread ? spread->CountPages() : 0);
        facts.indexInSpread = record.indexInSpread;
        facts.bindingLocation = location ? location->Get() : kBindingLocationUnset;
        facts.documentIndex = record.documentIndex;
        return PageSideOf(facts, [&] {
            InterfacePtr<ISectionCollection> sections(db, db->GetRootUID());
            if (!sections)
                return LonePageNumbering{};
            LonePageNumbering numbering{true, sections->CountSections(), 0};
            if (numbering.sectionCount > 0)
                numbering.pageNumber = sections->GetPageNumber(page);
            return numbering;
        });
    }

    template <class Values, class QueryOwner>
    UID OwnerOf(UID page, OwnerGeneration& owners, CachedOwner PageRecord::*slot, QueryOwner query)
    {
        PageRecord* record = FindRecord(page);
        if (!record)
            return kInvalidUID;
        if (StillLeaving(page, *record)) {
            // Its place in the spread is another page's now: the page's own master chain is
            // followed instead, and nothing is kept.
            InterfacePtr<Values> own(::GetDataBase(this), page);
            InterfacePtr<Values> owner = own ? FollowMasterChain<Values>(own.get()) : InterfacePtr<Values>();
            return owner ? ::GetUID(owner.get()) : kInvalidUID;
        }
        ForgetOwners(owners);
        const CachedOwner& cached = record->*slot;
        if (cached.page != kInvalidUID && cached.generation == owners.current)
            return cached.page;
        // The host's owner rules may ask the page list for sides, which may move the records.
        const PageRecord facts = *record;
        const uint32 stamp = fRecordsStamp;
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<ISpread> spread(db, facts.spread);
        InterfacePtr<IPageStructureUtils> utils = QueryUtils<IPageStructureUtils>();
        InterfacePtr<IVokUnknown> found
            = utils ? query(*utils, facts.indexInSpread, spread.get()) : InterfacePtr<IVokUnknown>();
        const UID owner = found ? ::GetUID(found.get()) : kInvalidUID;
        if (PageRecord* again = stamp == fRecordsStamp ? record : FindRecord(page);
            again && again->SamePlace(facts))
            again->*slot = {owner, owners.current};
        return owner;
    }

    template <class Work> std::invoke_result_t<Work, const PageNaming&> WithNaming(Work work)
    {
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<ISectionCollection> sections(db, db->GetRootUID());
        const PageNaming naming(fOrderView, sections.get(), fLastSectionPrefix);
        return work(naming);
    }

    PageRecords fRecords;
    PageRecords fMasterRecords;
    /// The document's pages in order, as far as the spreads have been read.
    std::vector<UID> fOrder;
    std::vector<SpreadSpan> fSpreads;
    int32 fFirstStaleSpread = 0;
    /// Moves on whenever records may have been made, moved or read again.
    uint32 fRecordsStamp = 0;
    VokString fLastSectionPrefix;
    bool16 fPagesStale = kTrue;
    /// Since the last invalidation the master records have not been dropped, nor the spreads
    /// before the first stale one checked.
    bool fRestartPending = true;
    OwnerGeneration fMarginsGeneration;
    OwnerGeneration fColumnsGeneration;
    ListedOrder fOrderView;
    std::optional<CacheUndoGuard> fGuard;
    int32 fGuardHolders = 0;
};

} // namespace

REGISTER_PERSIST_IMPLEMENTATION(PageList, kPageListImpl);
