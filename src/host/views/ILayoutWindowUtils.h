#pragma once
// Questions about layout views, on the utility boss.

#include "host/base/Geometry.h"
#include "host/om/IVokUnknown.h"

class ICommand;
class IGeometry;
class ILayoutControl;
class IViewCommandData;

class ILayoutWindowUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1d03e};

    /// The page of the spread (nullptr: the one the view shows) that holds the view's centre,
    /// else the page whose centre is nearest to it; kInvalidUID for a view without such a
    /// spread or a spread without pages.
    virtual UID GetViewPageUID(const IViewCommandData* view, const IGeometry* spread) const = 0;
    /// A new command, owned by the caller, that clears a part of the view's state
    /// (ILayoutControlState::Reset); nullptr for a view that has none.
    virtual ICommand* CreateViewCommand(
        const IViewCommandData* view, int32 part, bool16 invalidate) const = 0;
    /// A new command, owned by the caller, that scrolls the view to the item's pasteboard bounds
    /// (IViewScroller::ScrollMode: 1 centres them, 0 puts their left-top corner at the view's);
    /// nullptr for a view that cannot scroll or an item that is no object of a database.
    virtual ICommand* CreateViewItemCommand(
        const IViewCommandData* view, const IGeometry* item, int32 mode) const = 0;
    /// The view of a layout window (ILayoutWindowFinder), counted for the caller; nullptr for
    /// anything else.
    virtual ILayoutControl* QueryFrontLayoutControl(IVokUnknown* window) const = 0;
    /// A new command, owned by the caller, that zooms the view: to scale, centred on point when
    /// centre is set, or, with a scale of 0 or less, to fit what the fit mode names
    /// (ILayoutViewState::FitMode) into the view inside its inset, centred on it when centre is
    /// set. invalidate is for a window that draws; this one draws nothing. nullptr for a view
    /// that cannot scroll, or a fit mode outside 1 to 3 without a scale.
    virtual ICommand* CreateZoomCommand(const IViewCommandData* view, VokReal scale, int32 fitMode,
        bool16 centre, const VokPoint& point, bool16 invalidate) const = 0;
};
