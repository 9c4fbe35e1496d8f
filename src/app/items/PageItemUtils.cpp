// The page scale and page list utilities of the utility boss.
#include "app/items/ItemSpaces.h"
#include "app/items/PageItemUtilsIDs.h"
#include "host/items/IHierarchy.h"
#include "host/items/IPageItemListUtils.h"
#include "host/items/IPageTransformUtils.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/ISpread.h"

#include <cmath>

namespace {

class PageTransformUtils final : public CVokUnknown<IPageTransformUtils> {
public:
    explicit PageTransformUtils(Boss* boss)
        : CVokUnknown<IPageTransformUtils>(boss)
    {
    }

    void GetItemScales(const UIDList& items, std::vector<std::pair<VokReal, VokReal>>& out,
        const Transform::CoordinateSpace& space) const override
    {
        for (int32 i = 0; i < items.Length(); ++i) {
            const VokMatrix m = InnerToSpace(items.GetRef(i), space);
            out.emplace_back(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
        }
    }
};

class PageItemListUtils final : public CVokUnknown<IPageItemListUtils> {
public:
    explicit PageItemListUtils(Boss* boss)
        : CVokUnknown<IPageItemListUtils>(boss)
    {
    }

    UIDList FilterTargets(const UIDList& pages, FilterMode mode) const override
    {
        IDataBase* db = pages.GetDataBase();
        UIDList spreads(db);
        for (UID page : pages) {
            InterfacePtr<IHierarchy> node(db, page);
            const UID owner = node ? node->GetOwningSpreadUID() : kInvalidUID;
            InterfacePtr<ISpread> spread(db, owner);
            if (!spread || spread->FindPageIndex(page) < 0 || spreads.Contains(owner))
                continue;
            if (mode == kSpreadsWithAllPages && !AllListed(*spread, pages))
                continue;
            spreads.Append(owner);
        }
        return spreads;
    }

private:
    static bool AllListed(const ISpread& spread, const UIDList& pages)
    {
        for (int32 i = 0; i < spread.CountPages(); ++i)
            if (!pages.Contains(spread.GetPageUIDAt(i)))
                return false;
        return true;
    }
};

} // namespace

HOST_IMPLEMENTATION(PageTransformUtils, kPageTransformUtilsImpl);
HOST_IMPLEMENTATION(PageItemListUtils, kPageItemListUtilsImpl);
