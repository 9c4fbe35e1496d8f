#pragma once
// The host's utility interfaces, all on one boss of the session.

#include "host/om/InterfacePtr.h"

/// The class whose boss carries every utility interface.
inline constexpr ClassID kUtilsBoss{0x2c00};

namespace UtilsBoss {
/// A counted reference to the utility interface; nullptr when the host has none.
IVokUnknown* QueryUtils(VokIID iid);
/// Drops the utility boss when the application stops.
void ReleaseUtils();
} // namespace UtilsBoss

template <class T> InterfacePtr<T> QueryUtils(VokIID iid = T::kIID)
{
    return InterfacePtr<T>(static_cast<T*>(UtilsBoss::QueryUtils(iid)));
}
