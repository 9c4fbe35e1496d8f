#pragma once
// The ID of the document's page list.

#include "host/base/IDs.h"

inline constexpr ImplementationID kPageListImpl{0x507};
