#pragma once
// The layout view: ILayoutControl, ILayoutControlState, IViewCommandData, IViewScroller and
// ISubject. Made with CreateObject; a new one shows nothing in a viewport of 1024 by 768.

#include "host/base/IDs.h"

inline constexpr ClassID kLayoutViewBoss{0x10804};
