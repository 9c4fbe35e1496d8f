#pragma once
// What a layout view keeps about its page: which one it shows and how it fits it.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class ILayoutViewState : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x10c81};

    /// How the view follows its page: 0 at its own scale, 1 fits the page, 2 the spread's pages,
    /// 3 the spread with its pasteboard.
    enum FitMode : int32 { kFitNone = 0, kFitPage = 1, kFitSpread = 2, kFitPasteboard = 3 };

    /// The page in view (ILayoutWindowUtils::GetViewPageUID); kInvalidUID without one.
    virtual UID GetCurrentPageUID() const = 0;
    virtual int32 GetFitMode() const = 0;
    /// A mode outside 0 to 3 is ignored.
    virtual void SetFitMode(int32 mode) = 0;
};
