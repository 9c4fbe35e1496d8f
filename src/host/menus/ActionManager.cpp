#include "host/menus/IActionManager.h"

#include "host/menus/MenuIDs.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

class ActionManager final : public CVokUnknown<IActionManager> {
public:
    using CVokUnknown::CVokUnknown;

    void AddAction(IActionComponent* component, ActionID action, const VokString& name, const VokString& area,
        bool16, bool16, VokIID, int32) override
    {
        if (!component || fActions.contains(action))
            return;
        component->AddRef();
        fActions.emplace(action, Action{InterfacePtr<IActionComponent>(component), name, area});
    }
    void RemoveAction(ActionID action, int32, ClassID) override { fActions.erase(action); }
    bool16 IsValidAction(ActionID action) const override
    {
        return fActions.contains(action) ? kTrue : kFalse;
    }
    bool GetAction(ActionID action, VokString& name, VokString& area) const override
    {
        auto it = fActions.find(action);
        if (it == fActions.end())
            return false;
        name = it->second.name;
        area = it->second.area;
        return true;
    }
    bool PerformAction(ActionID action) override
    {
        auto it = fActions.find(action);
        if (it == fActions.end())
            return false;
        InterfacePtr<IActionComponent> component = it->second.component;
        component->DoAction(action);
        return true;
    }
    int32 CountActions() const override { return int32(fActions.size()); }

private:
    struct Action {
        InterfacePtr<IActionComponent> component;
        VokString name;
        VokString area;
    };
    std::map<ActionID, Action> fActions;
};

bool InMenu(const VokString& itemPath, const VokString& menuPath)
{
    const std::string& item = itemPath.GetText();
    const std::string& menu = menuPath.GetText();
    return item == menu || (item.starts_with(menu) && item.size() > menu.size() && item[menu.size()] == ':');
}

class MenuManager final : public CVokUnknown<IMenuManager> {
public:
    using CVokUnknown::CVokUnknown;

    void AddMenuItem(ActionID action, const VokString& menuPath, VokReal position, int32) override
    {
        fItems.push_back({action, menuPath, position});
    }
    void RemoveMenuItem(const VokString& menuPath, ActionID action) override
    {
        std::erase_if(
            fItems, [&](const MenuItem& m) { return m.action == action && InMenu(m.path, menuPath); });
    }
    std::vector<MenuItem> GetMenuItems(const VokString& menuPath) const override
    {
        std::vector<MenuItem> items;
        std::copy_if(fItems.begin(), fItems.end(), std::back_inserter(items),
            [&](const MenuItem& m) { return InMenu(m.path, menuPath); });
        return items;
    }

private:
    std::vector<MenuItem> fItems;
};

class ActionIDAllocator final : public CVokUnknown<IActionIDAllocator> {
public:
    using CVokUnknown::CVokUnknown;

    ActionID AcquireActionID() override
    {
        ActionID id{fNext};
        if (!fReleased.empty()) {
            id = *fReleased.begin();
            fReleased.erase(fReleased.begin());
        } else {
            ++fNext;
        }
        fAcquired.insert(id);
        return id;
    }
    void ReleaseActionID(ActionID action) override
    {
        if (fAcquired.erase(action))
            fReleased.insert(action);
    }
    bool IsAcquired(ActionID action) const override { return fAcquired.contains(action); }

private:
    uint32 fNext = kFirstDynamicActionID.Get();
    std::set<ActionID> fAcquired;
    std::set<ActionID> fReleased;
};

class ActionIDListData final : public CVokUnknown<IActionIDListData> {
public:
    using CVokUnknown::CVokUnknown;
    void Append(ActionID action) override { fIDs.push_back(action); }
    ActionID GetAt(int32 index) const override
    {
        return index >= 0 && index < Count() ? fIDs[std::size_t(index)] : ActionID{};
    }
    int32 Count() const override { return int32(fIDs.size()); }
    void Clear() override { fIDs.clear(); }

private:
    std::vector<ActionID> fIDs;
};

} // namespace

HOST_IMPLEMENTATION(ActionManager, kActionManagerImpl);
HOST_IMPLEMENTATION(MenuManager, kMenuManagerImpl);
HOST_IMPLEMENTATION(ActionIDAllocator, kActionIDAllocatorImpl);
HOST_IMPLEMENTATION(ActionIDListData, kActionIDListDataImpl);
