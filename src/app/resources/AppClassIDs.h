#pragma once
// Boss classes of the application that no plug-in names.

#include "host/base/IDs.h"

inline constexpr ClassID kSessionBoss{0x10001};
inline constexpr ClassID kDocBoss{0xe01};

inline constexpr ImplementationID kSessionImpl{0x20001};
/// The page-item refresh of documents and of pages.
inline constexpr ImplementationID kPageItemRefreshImpl{0x20002};
inline constexpr ImplementationID kPagePageItemRefreshImpl{0x20003};
