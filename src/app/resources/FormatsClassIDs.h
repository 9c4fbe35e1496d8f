#pragma once
// Boss classes of the converter's providers, the validators and the custom page sizes.

#include "host/base/IDs.h"
#include "host/om/HostIDs.h"

inline constexpr ClassID kSpreadConversionProviderBoss{0x11100};
inline constexpr ClassID kSpreadValidatorBoss{0x11101};
inline constexpr ClassID kPageSizesCustomXMLBoss{0x11103};
inline constexpr ClassID kPageCustomSizesMigrationBoss{0x11104};
inline constexpr ClassID kPageSizesCustomForPagesPanelBoss{0x11105};

// The units of measure.
inline constexpr ClassID kPointsUnitBoss{0x11110};
inline constexpr ClassID kInchesUnitBoss{0x11111};
inline constexpr ClassID kMillimetresUnitBoss{0x11112};
inline constexpr ClassID kCentimetresUnitBoss{0x11113};
inline constexpr ClassID kPicasUnitBoss{0x11114};
inline constexpr ImplementationID kPointsUnitImpl{0x21110};
inline constexpr ImplementationID kInchesUnitImpl{0x21111};
inline constexpr ImplementationID kMillimetresUnitImpl{0x21112};
inline constexpr ImplementationID kCentimetresUnitImpl{0x21113};
inline constexpr ImplementationID kPicasUnitImpl{0x21114};
/// The provider half of the custom page-size list: both page-size services.
inline constexpr ImplementationID kCustomPageSizesServiceImpl{0x21100};
inline constexpr ImplementationID kMeasurementSystemListImpl{0x21105};
inline constexpr ImplementationID kPagesPanelSizeActionsImpl{0x21106};

// The responders to the phase-2 conversion signal, in the order they answer.
inline constexpr ClassID kSpreadViewPrefsPhase2Boss{0x11107};
inline constexpr ClassID kPasteboardPrefsP2Boss{0x11108};
inline constexpr ClassID kDocPageSizePrefsPhase2Boss{0x11109};
