#pragma once
// Questions about layout views, on the utility boss.

#include "host/om/IVokUnknown.h"

class IGeometry;
class IViewCommandData;

class ILayoutWindowUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1d03e};

    /// The page of the spread (nullptr: the one the view shows) that holds the view's centre,
    /// else the page whose centre is nearest to it; kInvalidUID for a view without such a
    /// spread or a spread without pages.
    virtual UID GetViewPageUID(const IViewCommandData* view, const IGeometry* spread) const = 0;
};
