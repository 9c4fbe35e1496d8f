#pragma once
// IDs of host interfaces that plug-ins only test for or pass through.

#include "host/base/IDs.h"

/// Carried by document bosses, the objects whose page items the host refreshes (the page
/// iterator walks only those), and by pages (IPageItemRefresh).
inline constexpr VokIID IID_IPAGEITEMREFRESH{0x130};
