// The selection of the headless application: the session is the one active context, and its
// selection manager holds the selected pages. The invalidation utilities count redraws.
#include "app/items/ItemClassIDs.h"
#include "host/layout/IInvalidationUtils.h"
#include "host/layout/ISelection.h"
#include "host/om/Boss.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

namespace {

// Has no selection of its own: what the context offers is whatever interfaces can be reached from
// the boss it sits on.
class ActiveContext final : public CVokUnknown<IActiveContext> {
public:
    explicit ActiveContext(Boss* boss)
        : CVokUnknown<IActiveContext>(boss)
    {
    }

    IVokUnknown* QueryContextInterface(VokIID iid) const override { return QueryInterface(iid); }
};

// Owns the selection. PageSelectionSuite reads the same list through Pages(), so a change made
// here shows there at once.
class SelectionManager final : public CVokUnknown<ISelectionManager> {
public:
    explicit SelectionManager(Boss* boss)
        : CVokUnknown<ISelectionManager>(boss)
    {
    }

    IDataBase* GetSelectionDataBase() const override { return fPages.GetDataBase(); }
    bool16 IsSuiteAvailable(VokIID suite) const override
    {
        // Availability depends on the list having a database, not on its length, so an empty list
        // made for a database still counts. Suites other than the page suite are refused.
        return suite == IPageSelectionSuite::kIID && fPages.GetDataBase() ? kTrue : kFalse;
    }
    // The new list replaces the old one instead of adding to it, and no notification is sent from
    // here.
    void SelectPages(const UIDList& pages) override { fPages = pages; }
    void DeselectAll() override { fPages = UIDList(); }

    // Not reached through ISelectionManager, which is why the suite below casts to this class.
    const UIDList& Pages() const { return fPages; }

private:
    UIDList fPages;
};

class SelectionChangeState final : public CVokUnknown<ISelectionChangeState> {
public:
    explicit SelectionChangeState(Boss* boss)
        : CVokUnknown<ISelectionChangeState>(boss)
    {
    }

    bool16 IsChanging() const override { return fChanging; }
    // A plain flag, not a nesting count: one call with kFalse ends the changing state however many
    // calls with kTrue came before.
    void SetChanging(bool16 changing) override { fChanging = changing ? kTrue : kFalse; }

private:
    bool16 fChanging = kFalse;
};

// Holds no pages itself and asks the manager on its own boss each time, so it has nothing to
// refresh when the selection changes.
class PageSelectionSuite final : public CVokUnknown<IPageSelectionSuite> {
public:
    explicit PageSelectionSuite(Boss* boss)
        : CVokUnknown<IPageSelectionSuite>(boss)
    {
    }

    int32 CountSelectedPages() const override { return Manager().Pages().Length(); }
    std::vector<UID> GetSelectedPages() const override { return Manager().Pages().UIDs(); }

private:
    // The static_cast is unchecked, so the suite must share a boss with this very
    // SelectionManager; another ISelectionManager implementation there would break it.
    const SelectionManager& Manager() const
    {
        InterfacePtr<ISelectionManager> manager(this);
        return static_cast<const SelectionManager&>(*manager);
    }
};

class SelectionUtils final : public CVokUnknown<ISelectionUtils> {
public:
    explicit SelectionUtils(Boss* boss)
        : CVokUnknown<ISelectionUtils>(boss)
    {
    }

    IPageSelectionSuite* QueryPageSelectionSuite(const ISelectionManager* manager) const override
    {
        // The suite is looked up on the manager's boss without asking IsSuiteAvailable, so getting
        // one does not mean that pages are selected. A null manager gives nullptr.
        return manager
            ? static_cast<IPageSelectionSuite*>(::GetBoss(manager)->QueryInterface(IPageSelectionSuite::kIID))
            : nullptr;
    }
};

// Redraws are only counted, which lets a caller compare CountRedraws before and after an action.
class InvalidationUtils final : public CVokUnknown<IInvalidationUtils> {
public:
    explicit InvalidationUtils(Boss* boss)
        : CVokUnknown<IInvalidationUtils>(boss)
    {
    }

    bool16 GetDrawPasteboard() const override { return fDrawPasteboard; }
    void SetDrawPasteboard(bool16 draw) override
    {
        const bool16 value = draw ? kTrue : kFalse;
        // Only a real change counts as a redraw. On a fresh object, setting kTrue leaves the count
        // at 0 and setting kFalse then makes it 1.
        if (value == fDrawPasteboard)
            return;
        fDrawPasteboard = value;
        ++fRedraws;
    }
    void InvalidateViews() override { ++fRedraws; }
    int32 CountRedraws() const override { return fRedraws; }
    bool16 GetViewDisplayFlag() const override { return fMasterItemsShown; }
    // Unlike the pasteboard setting, this flag does not add to the redraw count; that takes a
    // separate InvalidateViews call.
    void SetViewDisplayFlag(bool16 shown) override { fMasterItemsShown = shown; }

private:
    bool16 fDrawPasteboard = kTrue;
    int32 fRedraws = 0;
    bool16 fMasterItemsShown = kFalse;
};

} // namespace

HOST_IMPLEMENTATION(ActiveContext, kActiveContextImpl);
HOST_IMPLEMENTATION(SelectionManager, kSelectionManagerImpl);
HOST_IMPLEMENTATION(SelectionChangeState, kSelectionChangeStateImpl);
HOST_IMPLEMENTATION(PageSelectionSuite, kPageSelectionSuiteImpl);
HOST_IMPLEMENTATION(SelectionUtils, kSelectionUtilsImpl);
HOST_IMPLEMENTATION(InvalidationUtils, kInvalidationUtilsImpl);
