// How the host's item operations and hierarchy walks see spreads and pages.
#include "host/items/IContextValueData.h"
#include "host/items/IItemContext.h"
#include "host/items/IVisitorHelper.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "module/plugin/ImplementationRegistration.h"

// Each answer is worked out when asked for, from the boss or from the object passed in; the class
// holds no state of its own.
class SpreadItemContext final : public CVokUnknown<IItemContext> {
public:
    explicit SpreadItemContext(Boss* boss)
        : CVokUnknown<IItemContext>(boss)
    {
    }

    IVokUnknown* QueryContextInterface() const override
    {
        return fBoss->QueryInterface(IID_ISPREADITEMCONTEXT);
    }

    // Reads the number from the object's own IContextValueData. An object without that interface
    // gives 0, which a caller cannot tell from a stored 0.
    int32 GetContextValue(const IVokUnknown* object) const override
    {
        InterfacePtr<IContextValueData> value(object, IContextValueData::kIID);
        return value ? value->GetValue(nullptr) : 0;
    }

    ~SpreadItemContext() override = default;
};

class SpreadVisitorHelperImpl final : public HierarchyVisitorHelperImpl {
public:
    explicit SpreadVisitorHelperImpl(Boss* boss)
        : HierarchyVisitorHelperImpl(boss)
    {
    }
    // Second half of a double dispatch: the hierarchy asks the helper to accept, and the helper
    // picks the visitor's spread handler and passes itself. A null visitor gives 0.
    int32 AcceptVisitor(IBaseHandler* visitor) override { return visitor ? visitor->HandleSpread(this) : 0; }
};

class PageVisitorHelperImpl final : public HierarchyVisitorHelperImpl {
public:
    explicit PageVisitorHelperImpl(Boss* boss)
        : HierarchyVisitorHelperImpl(boss)
    {
    }
    // Differs from the spread helper only in the handler it picks, so a visitor can treat pages
    // apart.
    int32 AcceptVisitor(IBaseHandler* visitor) override { return visitor ? visitor->HandlePage(this) : 0; }
};

REGISTER_IMPLEMENTATION(SpreadItemContext, kSpreadItemContextImpl);
REGISTER_IMPLEMENTATION(SpreadVisitorHelperImpl, kSpreadVisitorHelperImpl);
REGISTER_IMPLEMENTATION(PageVisitorHelperImpl, kPageVisitorHelperImpl);
