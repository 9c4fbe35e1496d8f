/*
 * Registers the classes for spread conversion and validation, measurement units, page size lists,
 * menus and actions, and forwarded page preferences. The table says which implementation answers
 * each interface, and the two flags after it declare the classes that work as services. Ordinary
 * providers go through ServiceProviderClasses, while responders go through ResponderServices,
 * which also takes the signals they hear. A class that is to be found as a service therefore has
 * two entries in step: its table row with ITarvServiceProvider and its declaration.
 */
#include "app/commands/CommandImplIDs.h"
#include "app/resources/BossTables.h"
#include "app/resources/FormatsClassIDs.h"
#include "host/convert/ConversionIDs.h"
#include "host/convert/IConversionProvider.h"
#include "host/convert/IConversionSignalData.h"
#include "host/convert/IValidator.h"
#include "host/data/IBoolData.h"
#include "host/document/IWorkspaceNode.h"
#include "host/menus/IActionManager.h"
#include "host/menus/MenuIDs.h"
#include "host/pagesizes/IPageSizeData.h"
#include "host/pagesizes/IPageSizePresetUtils.h"
#include "host/pagesizes/PageSizeIDs.h"
#include "host/services/IServiceLookup.h"
#include "host/settings/CSettingsMigration.h"
#include "host/signals/CResponder.h"
#include "host/signals/ISignalMgr.h"
#include "host/signals/SignalIDs.h"
#include "host/units/IMeasurementSystemList.h"
#include "host/utils/UtilsBoss.h"
#include "host/xml/ISAXContentHandler.h"
#include "module/interfaces/IAutoTextFramePrefs.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/IPageSizes.h"
#include "module/interfaces/ids/ConversionIDs.h"
#include "module/interfaces/ids/PageAttributeIDs.h"
#include "module/interfaces/ids/PageSizeIDs.h"
#include "module/interfaces/ids/PrefsIDs.h"

// The seven unit classes share one implementation, so in this table only the class ID tells points
// from picas or inches. Both page size classes answer IPageSizes, but only kPageSizesCustomXMLBoss
// has a service provider; the one for the pages panel pairs its list with action interfaces
// instead. kForwardedPrefsWorkspaceBoss answers the same page setup, margin, column, text frame
// and layout grid IDs as a document preset does, through forwarding implementations, so callers
// that ask by interface ID can use either object.
QUIRE_BOSS_TABLE("98-formats",
    {
        {kSpreadConversionProviderBoss, kInvalidClass,
            {{ITarvServiceProvider::kIID, kConversionServiceProviderImpl},
                {IConversionProvider::kIID, kSpreadConversionProviderImpl}}},
        {kSpreadValidatorBoss, kInvalidClass,
            {{ITarvServiceProvider::kIID, kValidatorServiceProviderImpl},
                {IValidator::kIID, kSpreadValidatorImpl}}},
        {kPointsUnitBoss, kInvalidClass, {{IUnitOfMeasure::kIID, kUnitOfMeasureImpl}}},
        {kPicasUnitBoss, kInvalidClass, {{IUnitOfMeasure::kIID, kUnitOfMeasureImpl}}},
        {kInchesUnitBoss, kInvalidClass, {{IUnitOfMeasure::kIID, kUnitOfMeasureImpl}}},
        {kMillimetresUnitBoss, kInvalidClass, {{IUnitOfMeasure::kIID, kUnitOfMeasureImpl}}},
        {kCentimetresUnitBoss, kInvalidClass, {{IUnitOfMeasure::kIID, kUnitOfMeasureImpl}}},
        {kPixelsUnitBoss, kInvalidClass, {{IUnitOfMeasure::kIID, kUnitOfMeasureImpl}}},
        {kCustomRulerUnitBoss, kInvalidClass, {{IUnitOfMeasure::kIID, kUnitOfMeasureImpl}}},
        {kUtilsBoss, kInvalidClass, {{IPageSizePresetUtils::kIID, kPageSizePresetUtilsImpl}}},
        {kPageSizePresetHandlerBoss, kInvalidClass,
            {{ISAXContentHandler::kIID, kPageSizePresetContentHandlerImpl},
                {IStringListData::kIID, kStringListDataImpl}, {IPageSizeList::kIID, kPageSizeListImpl},
                {IPageSizeIntentData::kIID, kPageSizeIntentDataImpl}}},
        {kPageSizesCustomXMLBoss, kInvalidClass,
            {{ITarvServiceProvider::kIID, kCustomPageSizesServiceImpl},
                {IPageSizes::kIID, kPageSizesCustomXMLImpl}}},
        {kSessionBoss, kInvalidClass,
            {{IMeasurementSystemList::kIID, kMeasurementSystemListImpl},
                {IActionManager::kIID, kActionManagerImpl}, {IMenuManager::kIID, kMenuManagerImpl},
                {IActionIDAllocator::kIID, kActionIDAllocatorImpl}}},
        {kPageSizesCustomForPagesPanelBoss, kInvalidClass,
            {{IPageSizes::kIID, kPageSizesCustomForPagesPanelImpl},
                {IActionIDListData::kIID, kActionIDListDataImpl},
                {IActionComponent::kIID, kPagesPanelSizeActionsImpl}}},
        {kSpreadViewPrefsPhase2Boss, kInvalidClass,
            {{ITarvServiceProvider::kIID, kResponderServiceProviderImpl},
                {IResponder::kIID, kSpreadViewPrefsPhase2ConversionImpl}}},
        {kPasteboardPrefsP2Boss, kInvalidClass,
            {{ITarvServiceProvider::kIID, kResponderServiceProviderImpl},
                {IResponder::kIID, kPasteboardPrefsP2ConversionImpl}}},
        {kDocPageSizePrefsPhase2Boss, kInvalidClass,
            {{ITarvServiceProvider::kIID, kResponderServiceProviderImpl},
                {IResponder::kIID, kDocPageSizePrefsPhase2ConversionImpl}}},
        {kPageCustomSizesMigrationBoss, kInvalidClass,
            {{ITarvServiceProvider::kIID, kSettingsMigrationServiceProviderImpl},
                {ISettingsMigration::kIID, kPageCustomSizesMigrationImpl}}},
        {kForwardedPrefsWorkspaceBoss, kInvalidClass,
            {{IPageSetupPrefs::kIID, kFwdPageSetupPrefsImpl}, {IMarginPrefs::kIID, kFwdMarginPrefsImpl},
                {IColumnPrefs::kIID, kFwdColumnPrefsImpl},
                {IAutoTextFramePrefs::kIID, kFwdAutoTextFramePrefsImpl},
                {IID_ISHOWLAYOUTGRIDDATA, kFwdShowLayoutGridPrefsImpl}}},
        {kOwnMarginsBoss, kInvalidClass, {{IMargins::kIID, kCMarginsImpl}}},
    });

// These are the classes of the table whose ITarvServiceProvider is not the responder one.
// kPageSizesCustomForPagesPanelBoss is left out because its row has no service provider. The call
// runs during static initialisation, and its result is kept only to give the call a place to run.
[[maybe_unused]] static const bool kFormatsProviders
    = ServiceProviderClasses::Declare({kSpreadConversionProviderBoss, kSpreadValidatorBoss,
        kPageSizesCustomXMLBoss, kPageCustomSizesMigrationBoss});

// The three responders share one service implementation, so the signal each hears is fixed here.
// All three wait for the second conversion phase. The chain stops at the first Declare that
// returns false, which would leave the later classes undeclared.
[[maybe_unused]] static const bool kPhase2Responders
    = ResponderServices::Declare(kSpreadViewPrefsPhase2Boss, {kConversionPhase2Signal})
    && ResponderServices::Declare(kPasteboardPrefsP2Boss, {kConversionPhase2Signal})
    && ResponderServices::Declare(kDocPageSizePrefsPhase2Boss, {kConversionPhase2Signal});
