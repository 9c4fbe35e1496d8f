#pragma once
// The layout view: ILayoutControl, ILayoutControlState, IViewCommandData, IViewScroller and
// ISubject. Made with CreateObject; a new one shows nothing in a viewport of 1024 by 768.

#include "host/base/IDs.h"

inline constexpr ClassID kLayoutViewBoss{0x10804};
/// Commands of the layout view, made by ILayoutWindowUtils: IObjectRefData holds the view.
/// Resetting reads IInt32ValueData (the part) and IBoolData (invalidate); scrolling reads
/// ITargetRefData (the item) and IInt32ValueData (the mode).
inline constexpr ClassID kResetViewStateCmdBoss{0x10805};
inline constexpr ClassID kScrollViewToItemCmdBoss{0x10806};
/// Zooming reads IZoomViewCmdData (ILayoutWindowUtils::CreateZoomCommand).
inline constexpr ClassID kZoomViewCmdBoss{0x10c82};
