#include "app/resources/ScriptClassIDs.h"
#include "app/scripting/ScriptNames.h"
#include "app/scriptobjects/ScriptObjectIDs.h"

namespace {

namespace T = ScriptObjectType;

// The providers of documents, spreads, master spreads, pages and of drawing them.
const ScriptProviderName kObjectProviders[] = {
    {T::kDocument, kDocumentScriptProviderBoss},
    {T::kSpread, kSpreadScriptProviderBoss},
    {T::kMasterSpread, kMasterScriptProviderBoss},
    {T::kPage, kPageScriptProviderBoss},
    {AppScriptCode::kDrawingType, kDrawingScriptProviderBoss},
    {AppScriptCode::kPageItemsType, kPageItemsScriptProviderBoss},
    {T::kFrame, kFrameScriptProviderBoss},
    {T::kGuide, kGuideScriptProviderBoss},
    {T::kSection, kSectionScriptProviderBoss},
};

[[maybe_unused]] const bool kObjectProvidersAdded = ScriptNames::AddProviders(kObjectProviders);

} // namespace
