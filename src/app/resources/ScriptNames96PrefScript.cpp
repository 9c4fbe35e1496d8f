#include "app/resources/PrefsScriptClassIDs.h"
#include "app/resources/ScriptClassIDs.h"
#include "app/scripting/ScriptNames.h"

namespace {

namespace T = ScriptObjectType;

// The providers of the preference objects; their names are in the main name table.
const ScriptProviderName kPrefsProviders[] = {
    {T::kDocumentPrefs, kDocPrefsScriptProviderBoss},
    {T::kGridPrefs, kGridPrefsScriptProviderBoss},
    {T::kGuidePrefs, kGuidePrefsScriptProviderBoss},
    {T::kMarginPrefs, kMarginPrefsScriptProviderBoss},
    {T::kPasteboardPrefs, kPasteboardPrefsScriptProviderBoss},
    {T::kViewPrefs, kViewPrefsScriptProviderBoss},
};

[[maybe_unused]] const bool kPrefsProvidersAdded = ScriptNames::AddProviders(kPrefsProviders);

} // namespace
