// The page-guide and item-kind utilities of the utility boss.

#include "app/layout/LayoutRuleUtilsIDs.h"
#include "host/db/IDataBase.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemKindUtils.h"
#include "host/items/IPageGuideUtils.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/text/ITextContainer.h"

#include <algorithm>
#include <vector>

namespace {

class PageGuideUtils final : public CVokUnknown<IPageGuideUtils> {
public:
    using CVokUnknown::CVokUnknown;

    void CollectPageGuides(
        const UIDRef& page, const VokRect& pageRect, UIDList& horizontal, UIDList& vertical) const override
    {
        IDataBase* db = page.GetDataBase();
        InterfacePtr<IHierarchy> pageNode(page);
        InterfacePtr<IHierarchy> spread(db, pageNode ? pageNode->GetOwningSpreadUID() : kInvalidUID);
        if (!spread)
            return;
        struct Found {
            UID guide;
            VokReal distance;
        };
        std::vector<Found> across, down;
        // Guides are children of the spread's layers.
        for (int32 i = 0; i < spread->GetChildCount(); ++i) {
            InterfacePtr<IHierarchy> layer(spread->QueryChild(i));
            for (int32 j = 0; layer && j < layer->GetChildCount(); ++j) {
                const UID uid = layer->GetChildUID(j);
                InterfacePtr<IGuideItemData> guide(db, uid);
                if (!guide || guide->GetOwnerSpread() != page.GetUID())
                    continue;
                if (guide->IsHorizontal())
                    across.push_back({uid, guide->GetPosition() - pageRect.top});
                else
                    down.push_back({uid, guide->GetPosition() - pageRect.left});
            }
        }
        auto append = [](std::vector<Found>& found, UIDList& out) {
            std::stable_sort(found.begin(), found.end(),
                [](const Found& a, const Found& b) { return a.distance < b.distance; });
            for (const Found& f : found)
                out.Append(f.guide);
        };
        append(across, horizontal);
        append(down, vertical);
    }
};

bool HoldsText(IDataBase* db, UID uid)
{
    InterfacePtr<ITextContainer> text(db, uid);
    return bool(text);
}

class ItemKindUtils final : public CVokUnknown<IItemKindUtils> {
public:
    using CVokUnknown::CVokUnknown;

    bool16 TestItemList(const UIDList& items, int32 kind, int32 match, bool16 emptyAnswer) const override
    {
        if (items.IsEmpty())
            return emptyAnswer;
        const bool any = match == kAnyItem;
        for (int32 i = 0; i < items.Length(); ++i) {
            const bool is = IsOfKind(items.GetRef(i), kind);
            if (is == any)
                return any ? kTrue : kFalse;
        }
        return any ? kFalse : kTrue;
    }

private:
    static bool IsOfKind(const UIDRef& item, int32 kind)
    {
        if (kind != kTextFrameKind)
            return false;
        IDataBase* db = item.GetDataBase();
        if (HoldsText(db, item.GetUID()))
            return true;
        InterfacePtr<IHierarchy> node(item);
        return node && node->GetChildCount() > 0 && HoldsText(db, node->GetChildUID(0));
    }
};

} // namespace

HOST_IMPLEMENTATION(PageGuideUtils, kPageGuideUtilsImpl);
HOST_IMPLEMENTATION(ItemKindUtils, kItemKindUtilsImpl);
