#pragma once
// What the user has selected in the active layout view, as plug-ins reach it: the session's
// active context gives the selection manager, and the selection utilities give the suite of
// a kind of selection (the pages, here) from it.

#include "host/db/UIDRef.h"
#include "host/items/ItemInterfaceIDs.h"
#include "host/om/IVokUnknown.h"

#include <vector>

class ISelectionManager;

/// The context in which the user works: the front view and what it selects.
class IActiveContext : public IVokUnknown {
public:
    static constexpr VokIID kIID = IID_IACTIVECONTEXT;

    /// A counted reference to an interface of the context (the selection manager:
    /// ISelectionManager::kIID); nullptr when the context has none.
    virtual IVokUnknown* QueryContextInterface(VokIID iid) const = 0;
};

class ISelectionManager : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x182};

    /// The database of what is selected; nullptr when nothing is.
    virtual IDataBase* GetSelectionDataBase() const = 0;
    /// Whether a suite of that kind answers for the present selection.
    virtual bool16 IsSuiteAvailable(VokIID suite) const = 0;
    /// Selects the pages, in that order, in place of what was selected.
    virtual void SelectPages(const UIDList& pages) = 0;
    virtual void DeselectAll() = 0;
};

/// Carried by a selection manager while the selection is being changed (a drag, a text
/// edit); a selection in change is not to be acted on.
class ISelectionChangeState : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1d055};

    virtual bool16 IsChanging() const = 0;
    virtual void SetChanging(bool16 changing) = 0;
};

/// The selected pages.
class IPageSelectionSuite : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1cb};

    virtual int32 CountSelectedPages() const = 0;
    /// In selection order, in the selection manager's database.
    virtual std::vector<UID> GetSelectedPages() const = 0;
};

class ISelectionUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x16103};

    /// A counted reference to the manager's page suite; nullptr when it has none.
    virtual IPageSelectionSuite* QueryPageSelectionSuite(const ISelectionManager* manager) const = 0;
};
