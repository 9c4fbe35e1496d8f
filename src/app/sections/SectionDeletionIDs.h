#pragma once
// IDs of the removal of sections whose first page is deleted.

#include "host/base/IDs.h"

/// Removes the sections of its item list (the first section stays) and has the page list rebuilt.
inline constexpr ClassID kDeleteSectionCmdBoss{0x10b01};
/// The document's observer that removes a section when its first page is being deleted.
inline constexpr VokIID IID_ISECTIONPAGESOBSERVER{0x10b00};

inline constexpr ImplementationID kDeleteSectionCmdImpl{0x20b02};
inline constexpr ImplementationID kSectionPagesObserverImpl{0x20b03};
