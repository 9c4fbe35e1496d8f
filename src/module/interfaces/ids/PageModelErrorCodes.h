#pragma once
// The error codes that the page module raises itself, and the error-string service that
// gives their messages from a string table of the module's resource file.

#include "host/base/IDs.h"

/// A document holds no more pages than the publication limit.
inline constexpr ErrorCode kCantExceedPubPageLimitError = 0x501;
/// A spread holds no more pages than the spread limit.
inline constexpr ErrorCode kCantExceedSpreadPageLimitError = 0x502;
/// The document's only spread stays.
inline constexpr ErrorCode kCantDeleteLastSpreadError = 0x503;
inline constexpr ErrorCode kCantMoveItemsToSpreadError = 0x504;
/// A document keeps at least one page.
inline constexpr ErrorCode kCantDeleteEveryPageError = 0x505;
/// A page size outside the smallest and largest page the host allows.
inline constexpr ErrorCode kCantSetPageSizeError = 0x506;
/// The page or spread is being deleted already.
inline constexpr ErrorCode kPageOrSpreadDeletePendingError = 0x509;

/// The string table of the plug-in's resource file that holds the messages of these codes.
inline constexpr int32 kPageModelErrorStringTable = 1002;

// The error-string service.
inline constexpr ClassID kSpreadErrorStringServiceBoss{0x5f8};
inline constexpr ImplementationID kSpreadErrorStringServiceImpl{0x590};
