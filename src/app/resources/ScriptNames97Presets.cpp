#include "app/resources/PresetClassIDs.h"
#include "app/resources/ScriptClassIDs.h"
#include "app/scripting/ScriptNames.h"

namespace {

// The provider of the application's presets; their names are in the main name table.
const ScriptProviderName kPresetProviders[] = {
    {ScriptObjectType::kPreset, kDocStyleScriptProviderBoss},
};

[[maybe_unused]] const bool kPresetProvidersAdded = ScriptNames::AddProviders(kPresetProviders);

} // namespace
