#pragma once
// Implementation IDs of the host's generic data. A boss picks the start value of its data
// by the implementation it names.

#include "host/base/IDs.h"

/// IBoolData that starts false or true; not stored.
inline constexpr ImplementationID kBoolDataImpl{0x10021};
inline constexpr ImplementationID kBoolDataTrueImpl{0x10022};
/// IBoolData stored with its database, and undone.
inline constexpr ImplementationID kPersistBoolDataImpl{0x10023};
inline constexpr ImplementationID kPersistBoolDataTrueImpl{0x10024};
/// IBoolData stored with its database and never undone: a workspace's show and lock flags,
/// one implementation for each, as a stored object holds each of its persistent
/// implementations once.
inline constexpr ImplementationID kBaselineGridShownDataImpl{0x10310};
inline constexpr ImplementationID kColumnGuidesLockedDataImpl{0x10311};
inline constexpr ImplementationID kDocumentGridShownDataImpl{0x10312};
inline constexpr ImplementationID kDocumentGridInBackDataImpl{0x10313};
inline constexpr ImplementationID kGuidesShownDataImpl{0x10314};
inline constexpr ImplementationID kGuidesLockedDataImpl{0x10315};
inline constexpr ImplementationID kLayoutGridShownDataImpl{0x10316};

/// IInt32ValueData that starts at 0 or at -1; not stored.
inline constexpr ImplementationID kInt32ValueDataImpl{0x10030};
inline constexpr ImplementationID kInt32ValueDataUnsetImpl{0x10031};

inline constexpr ImplementationID kTargetRefDataImpl{0x10040};
inline constexpr ImplementationID kObjectRefDataImpl{0x10041};
inline constexpr ImplementationID kUIDListDataImpl{0x10042};
inline constexpr ImplementationID kStringValueDataImpl{0x10043};
inline constexpr ImplementationID kPointValueDataImpl{0x10044};
inline constexpr ImplementationID kBoolListDataImpl{0x10045};

/// IBindingSideData, starting unset; not stored.
inline constexpr ImplementationID kBindingSideDataImpl{0x10890};
/// ISpreadBindingLocation carried by a command (the location to give new spreads), starting
/// unset; not stored.
inline constexpr ImplementationID kBindingLocationDataImpl{0x10b80};
