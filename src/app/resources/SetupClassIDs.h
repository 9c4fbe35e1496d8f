#pragma once
// Boss classes of the new-document set-up that more than one table names.

#include "host/base/IDs.h"

/// The responder that gives a new document its first spread and pages.
inline constexpr ClassID kSpreadNewDocResponderBoss{0x10b00};
