#pragma once
// Implementation IDs of the host's generic data. A boss picks the start value of its data
// by the implementation it names.

#include "host/base/IDs.h"

/// IBoolData that starts false or true; not stored.
inline constexpr ImplementationID kBoolDataImpl{0x10101};
inline constexpr ImplementationID kBoolDataTrueImpl{0x10102};
/// IBoolData stored with its database, and undone.
inline constexpr ImplementationID kPersistBoolDataImpl{0x10103};
inline constexpr ImplementationID kPersistBoolDataTrueImpl{0x10104};
/// IBoolData stored with its database and never undone: a workspace's show and lock flags.
inline constexpr ImplementationID kUnmonitoredBoolDataImpl{0x10105};
inline constexpr ImplementationID kUnmonitoredBoolDataTrueImpl{0x10106};

/// IInt32ValueData that starts at 0 or at -1; not stored.
inline constexpr ImplementationID kInt32ValueDataImpl{0x10110};
inline constexpr ImplementationID kInt32ValueDataUnsetImpl{0x10111};

inline constexpr ImplementationID kTargetRefDataImpl{0x10120};
inline constexpr ImplementationID kObjectRefDataImpl{0x10121};
inline constexpr ImplementationID kUIDListDataImpl{0x10122};
inline constexpr ImplementationID kStringValueDataImpl{0x10123};
inline constexpr ImplementationID kPointValueDataImpl{0x10124};
inline constexpr ImplementationID kBoolListDataImpl{0x10125};
