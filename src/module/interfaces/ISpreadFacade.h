#pragma once
// Three page attributes for callers that hold a list of pages: the colour label, the layout
// policy (with the follow-master policy resolved along the master chain) and the optional-page
// flag. The getters read the pages; the setters run the attribute's command.

#include "host/base/Types.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

#include <vector>

namespace Facade {

class ISpreadFacade : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x556};

    virtual ErrorCode SetPageColorLabel(UIDList pages, const UIDRef& label) = 0;
    /// The label of a page, or of a document spread's first page; kInvalidUID for none and
    /// for a master spread.
    virtual UID GetPageColorLabel(const UIDRef& pageOrSpread) = 0;
    /// The distinct policies in ascending order, follow-master replaced by the policy it resolves to.
    virtual void GetEffectiveLayoutPolicies(const UIDList& pages, std::vector<int32>& out) = 0;
    /// The distinct stored policies in ascending order.
    virtual void GetLayoutPolicies(const UIDList& pages, std::vector<int32>& out) = 0;
    virtual ErrorCode SetLayoutPolicy(const UIDList& pages, int32 policy) = 0;
    /// False for an empty list, and when the follow-master resolution fails for one page.
    virtual bool16 CanResolveLayoutPolicies(const UIDList& pages) = 0;
    virtual void GetOptionalPageFlags(const UIDList& pages, std::vector<bool16>& out) = 0;
    virtual ErrorCode SetOptionalPage(const UIDList& pages, bool16 optional) = 0;
};

} // namespace Facade
