#pragma once
// Finding the plug-ins' conversion providers and validators through their services.

#include "host/convert/IConversionProvider.h"
#include "host/convert/IValidator.h"
#include "host/om/InterfacePtr.h"

#include <vector>

namespace ConversionServices {
/// Every provider of kConversionProviderService, in the order of declaration.
std::vector<InterfacePtr<IConversionProvider>> QueryConversionProviders();
/// Runs every validator's check of an opened document; answers the problems they found.
int32 ValidateOpenedDocument(IDataBase* db);
} // namespace ConversionServices
