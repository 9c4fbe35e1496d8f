#pragma once
// IDs of the page-size lists and the service that gathers them.

#include "host/base/IDs.h"
#include "host/pagesizes/PageSizeIDs.h"

// Boss classes, one for each list.
inline constexpr ClassID kPageSizesStandardBoss{0x5f0};
inline constexpr ClassID kPageSizesMetricBoss{0x5f1};
inline constexpr ClassID kPageSizesMetricHalfBoss{0x5f2};
inline constexpr ClassID kPageSizesCDBoss{0x5f3};
inline constexpr ClassID kPageSizesOvelBoss{0x5f4};
inline constexpr ClassID kPageSizesDynamicDocumentBoss{0x5f5};

// Implementations.
inline constexpr ImplementationID kPageSizesDynamicDocumentImpl{0x597};
inline constexpr ImplementationID kPageSizesServiceImpl{0x5d9};
inline constexpr ImplementationID kPageSizesCDImpl{0x5da};
inline constexpr ImplementationID kPageSizesMetricHalfImpl{0x5db};
inline constexpr ImplementationID kPageSizesMetricImpl{0x5dc};
inline constexpr ImplementationID kPageSizesStandardImpl{0x5de};
inline constexpr ImplementationID kPageSizesOvelImpl{0x2222b};

// The custom page sizes read from the user's file, and their readers.
inline constexpr ImplementationID kPageSizesCustomXMLImpl{0x5c4};
inline constexpr ImplementationID kPageSizesCustomForPagesPanelImpl{0x5c5};
inline constexpr ImplementationID kPageSizePresetContentHandlerImpl{0x5c6};
inline constexpr ImplementationID kPageSizeListImpl{0x2222c};
inline constexpr ImplementationID kPageCustomSizesMigrationImpl{0x2221e};
