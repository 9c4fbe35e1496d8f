/*
 * Converts between lists of spreads and lists of pages, in either direction. Both methods build a
 * new list in the database of the input and leave the input as it is.
 */
#include "app/pageattrs/PageAttrIDs.h"
#include "host/db/IDataBase.h"
#include "host/items/IHierarchy.h"
#include "host/items/IPageItemListUtils.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/ISpread.h"

namespace {

class PageItemListUtils final : public CVokUnknown<IPageItemListUtils> {
public:
    explicit PageItemListUtils(Boss* boss)
        : CVokUnknown<IPageItemListUtils>(boss)
    {
    }

    // Each spread is replaced in place by its pages, and other items pass through. Repeats are not
    // filtered here: for a spread S with pages P1 and P2, the list {S, P1} is expanded to P1, P2,
    // P1.
    UIDList ListItems(const UIDList& items) const override
    {
        UIDList out(items.GetDataBase());
        for (UID uid : items) {
            InterfacePtr<ISpread> spread(items.GetDataBase(), uid);
            if (!spread) {
                out.Append(uid);
                continue;
            }
            for (int32 i = 0; i < spread->CountPages(); ++i)
                out.Append(spread->GetPageUIDAt(i));
        }
        return out;
    }

    // Reduces the list to spreads, each named once. With pages P1 and P2 on S, the list {P1}
    // yields S in general but nothing under kSpreadsWithAllPages, while {P1, P2} yields S in both
    // cases.
    UIDList FilterTargets(const UIDList& items, FilterMode mode) const override
    {
        IDataBase* db = items.GetDataBase();
        UIDList out(db);
        for (UID uid : items) {
            UID spreadUID = uid;
            InterfacePtr<ISpread> spread(db, uid);
            if (!spread) {
                InterfacePtr<IHierarchy> node(db, uid);
                spreadUID = node ? node->GetOwningSpreadUID() : kInvalidUID;
                spread = InterfacePtr<ISpread>(db, spreadUID);
                // An item that lies on a spread without being one of its pages is dropped, as is
                // one with no owning spread.
                if (!spread || spread->FindPageIndex(uid) < 0)
                    continue;
                // The mode matters only for spreads reached through a page; a spread listed itself
                // is kept without this test.
                if (mode == kSpreadsWithAllPages && !AllPagesListed(*spread, items))
                    continue;
            }
            if (!out.Contains(spreadUID))
                out.Append(spreadUID);
        }
        return out;
    }

private:
    static bool AllPagesListed(const ISpread& spread, const UIDList& items)
    {
        for (int32 i = 0; i < spread.CountPages(); ++i)
            if (!items.Contains(spread.GetPageUIDAt(i)))
                return false;
        return true;
    }
};

} // namespace

HOST_IMPLEMENTATION(PageItemListUtils, kPageItemListUtilsImpl);
