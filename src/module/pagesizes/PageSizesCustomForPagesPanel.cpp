// The page-size menu of the Pages panel. Every load builds the menu again: the items of the
// lists that suit the intent of the page setup in force, a separator after each list that
// gave any, and the define item last. Entry k is the k-th item added, so the panel maps a
// chosen item back to its size through this list.

#include "host/menus/IActionManager.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "host/session/ISession.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ids/PageSizeIDs.h"
#include "module/pagesizes/CPageSizesCustom.h"
#include "module/plugin/ImplementationRegistration.h"

namespace {

const VokString kMenuPath("PagesPanelPageSizeMenu");
const VokString kSeparatorPath("PagesPanelPageSizeMenu:-");
const VokString kActionArea("RAVAZ Palette Menus: Pages: ");
const VokString kDefineName("New_Document_Define");
const VokString kSeparatorName("-");
constexpr VokReal kItemSpacing = 10.0;

/// The intents whose sizes the menu lists, by the page setup's intent.
int32 IntentMask(int32 intent)
{
    // An intent outside 0 to 2 turns the filter off, so the menu then lists every size.
    switch (intent) {
    case 0:
        return IPageSizes::kIntentPrint;
    case 1:
        return IPageSizes::kIntentWeb;
    case 2:
        return IPageSizes::kIntentTablet;
    default:
        return IPageSizes::kIntentAll;
    }
}

// Each load changes the application's menu as well as this object's vectors. The made list carries
// the action IDs from one load to the next, so that a load can take down what the previous one put
// up.
class PageSizesCustomForPagesPanel final : public CPageSizesCustom {
public:
    using CPageSizesCustom::CPageSizesCustom;

protected:
    void LoadPageSizes() const override
    {
        InterfacePtr<IPageSizePresetUtils> utils = QueryUtils<IPageSizePresetUtils>();
        ISession* session = GetExecutionContextSession();
        InterfacePtr<IActionManager> actions(session, IActionManager::kIID);
        InterfacePtr<IMenuManager> menus(actions.get(), IMenuManager::kIID);
        InterfacePtr<IActionIDAllocator> ids(actions.get(), IActionIDAllocator::kIID);
        InterfacePtr<IActionIDListData> made(this, IActionIDListData::kIID);
        InterfacePtr<IActionComponent> component(this, IActionComponent::kIID);
        // Cleared before the check below, so a load that lacks a service leaves an empty list and
        // the count is 0.
        fNames.clear();
        fEntries.clear();
        if (!utils || !actions || !menus || !ids || !made || !component)
            return;

        std::vector<InterfacePtr<IVokUnknown>> first, second;
        utils->GetPageSizeLists(first, second, IPageSizePresetUtils::kPagesPanelLists);

        // Takes down the previous load's items before new ones are added. Separators were added to
        // the menu without an action, hence the question before RemoveAction. The ID is released
        // last, once neither the action nor the menu item needs it.
        for (int32 i = made->Count() - 1; i >= 0; --i) {
            const ActionID id = made->GetAt(i);
            if (actions->IsValidAction(id))
                actions->RemoveAction(id, 0, kInvalidClass);
            menus->RemoveMenuItem(kMenuPath, id);
            ids->ReleaseActionID(id);
        }
        made->Clear();

        InterfacePtr<IPageSetupPrefs> setup(QueryPreferences<IPageSetupPrefs>(nullptr));
        // Without page setup preferences the intent counts as 0, which lists the print sizes.
        const int32 mask = IntentMask(setup ? setup->GetIntent() : 0);

        Menu menu{*actions, *menus, *ids, *made, component.get(), 0.0};
        // The second group of lists comes before the first in the menu, and so in the entry
        // indices too.
        for (const auto* lists : {&second, &first})
            for (const InterfacePtr<IVokUnknown>& list : *lists)
                if (InterfacePtr<IPageSizes> sizes(list.get(), IPageSizes::kIID); sizes)
                    AddList(menu, *sizes, mask);

        // The define item is added even when no list gave a size, so a completed load has at least
        // one entry. It takes the position after the last separator, or 0 in an otherwise empty
        // menu.
        const ActionID define = ids->AcquireActionID();
        made->Append(define);
        fEntries.push_back({kVokPageSizeDefine, kInvalidClass});
        fNames.push_back(kDefineName);
        actions->AddAction(
            component.get(), define, kDefineName, kActionArea, kFalse, kTrue, kInvalidInterfaceID, 0);
        menus->AddMenuItem(define, kMenuPath, menu.position, 0);
    }

private:
    // What the AddList calls of one load share. The position runs on from list to list, so the
    // items keep the order in which they were added.
    struct Menu {
        IActionManager& actions;
        IMenuManager& menus;
        IActionIDAllocator& ids;
        IActionIDListData& made;
        IActionComponent* component;
        VokReal position;
    };

    // Adds one ID to made, one entry to fEntries and one name to fNames for each menu item,
    // separators included. The three must stay in step, or a chosen item would map to another
    // item's size.
    void AddList(Menu& menu, const IPageSizes& list, int32 mask) const
    {
        bool any = false;
        // The count is taken once, before the names and sizes are read: a list built on
        // CPageSizesCustom loads its entries when counted.
        for (int32 i = 0, n = list.CountPageSizes(); i < n; ++i) {
            int32 entryMask = 0;
            list.GetIntentMask(i, entryMask);
            // An entry is skipped only when both masks are specific and share no bit. With the
            // print mask, a web-only entry drops out, while one for all intents stays.
            if (mask != IPageSizes::kIntentAll && entryMask != IPageSizes::kIntentAll
                && (entryMask & mask) == 0)
                continue;
            any = true;
            const ActionID id = menu.ids.AcquireActionID();
            VokString name;
            list.GetPageSizeName(i, name);
            menu.actions.AddAction(
                menu.component, id, name, kActionArea, kFalse, kTrue, kInvalidInterfaceID, 0);
            menu.menus.AddMenuItem(id, kMenuPath, menu.position, 0);
            menu.position += kItemSpacing;
            menu.made.Append(id);
            VokPageSize size;
            list.GetPageSizeAt(size, i);
            // The class of the list that gave the size is kept with it; the separator and define
            // entries have kInvalidClass instead.
            fEntries.push_back({size, GetClass(&list)});
            fNames.push_back(name);
        }
        if (!any)
            return;
        // A list of two sizes starting at position 0 takes 0 and 10, its separator 20, and the
        // next list starts at 30. The separator's zero-sized entry holds its index, so later items
        // still match theirs.
        const ActionID separator = menu.ids.AcquireActionID();
        menu.menus.AddMenuItem(separator, kSeparatorPath, menu.position, 0);
        menu.position += kItemSpacing;
        menu.made.Append(separator);
        fEntries.push_back({VokPageSize(kZeroRect.Width(), kZeroRect.Height()), kInvalidClass});
        fNames.push_back(kSeparatorName);
    }
};

} // namespace

REGISTER_IMPLEMENTATION(PageSizesCustomForPagesPanel, kPageSizesCustomForPagesPanelImpl);
