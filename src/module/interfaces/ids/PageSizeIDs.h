#pragma once
// IDs of the page-size lists and the service that gathers them.

#include "host/base/IDs.h"

/// Every boss with a list of named page sizes (IPageSizes) provides this service.
inline constexpr ServiceID kPageSizeListsService{0x501};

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
