#pragma once
// The layout policy of a page or master page: the rule by which the page's items are
// re-laid when the page changes size.

#include "host/om/IVokUnknown.h"

class ILayoutObject : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x53c};

    enum LayoutPolicy : int32 {
        kLayoutPolicyOff = 0,
        kLayoutPolicyRecenter = 1,
        kLayoutPolicyObjectBased = 2,
        kLayoutPolicyScale = 3,
        kLayoutPolicyGuideBased = 4,
        /// The page takes the policy of its master page.
        kLayoutPolicyFollowMaster = 5,
    };
    /// Passed to SetLayoutPolicy: leave the policy as it is.
    static constexpr int32 kLayoutPolicyUnchanged = -1;

    /// Whether a page can hold the policy: one of LayoutPolicy.
    static constexpr bool IsLayoutPolicy(int32 policy)
    {
        return policy >= kLayoutPolicyOff && policy <= kLayoutPolicyFollowMaster;
    }

    virtual LayoutPolicy GetLayoutPolicy() const = 0;
    /// A policy that is not IsLayoutPolicy (kLayoutPolicyUnchanged among them) and the policy
    /// already held change nothing; any other is stored, undoably.
    virtual void SetLayoutPolicy(int32 policy) = 0;
};
