#pragma once
// Boss classes of the converter's providers, the validators and the custom page sizes.

#include "host/base/IDs.h"
#include "host/om/HostIDs.h"

inline constexpr ClassID kSpreadConversionProviderBoss{0x11100};
inline constexpr ClassID kSpreadValidatorBoss{0x11101};
inline constexpr ClassID kPageSizesCustomXMLBoss{0x11103};
inline constexpr ClassID kPageCustomSizesMigrationBoss{0x11104};
inline constexpr ClassID kPageSizesCustomForPagesPanelBoss{0x11105};

/// The units of measure and their list on the session.
inline constexpr ImplementationID kUnitOfMeasureImpl{0x21110};
/// The provider half of the custom page-size list: both page-size services.
inline constexpr ImplementationID kCustomPageSizesServiceImpl{0x21100};
inline constexpr ImplementationID kMeasurementSystemListImpl{0x21105};
inline constexpr ImplementationID kPagesPanelSizeActionsImpl{0x21106};

// The responders to the phase-2 conversion signal, in the order they answer.
inline constexpr ClassID kSpreadViewPrefsPhase2Boss{0x11107};
inline constexpr ClassID kPasteboardPrefsP2Boss{0x11108};
inline constexpr ClassID kDocPageSizePrefsPhase2Boss{0x11109};

// Two classes that no object of the application is made of. They carry the module's
// forwarding preferences and its plain margins, which nothing here needs, so that every
// implementation the module registers sits on a class the application can make.

/// A workspace that keeps no page setup, margin, column, auto text frame or layout grid
/// settings of its own: it reads and changes the application's.
inline constexpr ClassID kForwardedPrefsWorkspaceBoss{0x1110a};
/// An object with margins of its own that never follow a master page.
inline constexpr ClassID kOwnMarginsBoss{0x1110b};
