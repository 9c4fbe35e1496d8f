/*
 * Gives the spread conversion provider and the spread validator their implementations, then
 * declares both classes as service providers, all during static initialization.
 */
#include "app/resources/BossTables.h"
#include "app/resources/FormatsClassIDs.h"
#include "host/convert/ConversionIDs.h"
#include "host/convert/IConversionProvider.h"
#include "host/convert/IValidator.h"
#include "host/services/IServiceLookup.h"
#include "module/interfaces/ids/ConversionIDs.h"

QUIRE_BOSS_TABLE("98-formats",
    {
        {kSpreadConversionProviderBoss, kInvalidClass,
            {{ITarvServiceProvider::kIID, kConversionServiceProviderImpl},
                {IConversionProvider::kIID, kSpreadConversionProviderImpl}}},
        {kSpreadValidatorBoss, kInvalidClass,
            {{ITarvServiceProvider::kIID, kValidatorServiceProviderImpl},
                {IValidator::kIID, kSpreadValidatorImpl}}},
    });

// A provider class added to the table above has to be listed here too, or this file does not
// declare it.
[[maybe_unused]] static const bool kFormatsProviders
    = ServiceProviderClasses::Declare({kSpreadConversionProviderBoss, kSpreadValidatorBoss});
