#include "app/resources/BossTables.h"
#include "app/services/AppServiceIDs.h"
#include "host/services/IErrorStringService.h"
#include "host/services/IServiceLookup.h"
#include "host/services/ServiceIDs.h"
#include "module/interfaces/IPageSizes.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/PageSizeIDs.h"

QUIRE_BOSS_TABLE("50-services",
    {
        {kSessionBoss, kInvalidClass, {{IServiceLookup::kIID, kServiceLookupImpl}}},
        {kPageSizesStandardBoss, kInvalidClass,
            {{ITarvServiceProvider::kIID, kPageSizesServiceImpl},
                {IPageSizes::kIID, kPageSizesStandardImpl}}},
        {kPageSizesMetricBoss, kInvalidClass,
            {{ITarvServiceProvider::kIID, kPageSizesServiceImpl}, {IPageSizes::kIID, kPageSizesMetricImpl}}},
        {kPageSizesMetricHalfBoss, kInvalidClass,
            {{ITarvServiceProvider::kIID, kPageSizesServiceImpl},
                {IPageSizes::kIID, kPageSizesMetricHalfImpl}}},
        {kPageSizesCDBoss, kInvalidClass,
            {{ITarvServiceProvider::kIID, kPageSizesServiceImpl}, {IPageSizes::kIID, kPageSizesCDImpl}}},
        {kPageSizesOvelBoss, kInvalidClass,
            {{ITarvServiceProvider::kIID, kPageSizesServiceImpl}, {IPageSizes::kIID, kPageSizesOvelImpl}}},
        {kPageSizesDynamicDocumentBoss, kInvalidClass,
            {{ITarvServiceProvider::kIID, kPageSizesServiceImpl},
                {IPageSizes::kIID, kPageSizesDynamicDocumentImpl}}},
        {kSpreadErrorStringServiceBoss, kInvalidClass,
            {{ITarvServiceProvider::kIID, kErrorStringServiceProviderImpl},
                {IErrorStringService::kIID, kSpreadErrorStringServiceImpl}}},
        {kHostErrorStringServiceBoss, kInvalidClass,
            {{ITarvServiceProvider::kIID, kErrorStringServiceProviderImpl},
                {IErrorStringService::kIID, kHostErrorStringServiceImpl}}},
    });

// The providers in the order their services list them: the page-size lists as a menu
// shows them, first match first.
[[maybe_unused]] static const bool kServiceProviders = ServiceProviderClasses::Declare({
    kPageSizesStandardBoss,
    kPageSizesMetricBoss,
    kPageSizesMetricHalfBoss,
    kPageSizesCDBoss,
    kPageSizesOvelBoss,
    kPageSizesDynamicDocumentBoss,
    kSpreadErrorStringServiceBoss,
    kHostErrorStringServiceBoss,
});
