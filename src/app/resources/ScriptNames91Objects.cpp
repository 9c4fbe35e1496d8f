#include "app/resources/ScriptClassIDs.h"
#include "app/scripting/ScriptNames.h"
#include "app/scriptobjects/ScriptObjectIDs.h"
#include "host/scripting/ScriptingIDs.h"
#include "module/interfaces/ids/ScriptIDs.h"

namespace {

namespace T = ScriptObjectType;
using K = ScriptNameKind;

// What a master spread has as a spread; the spread provider answers it.
const ScriptName kMasterSpreadNames[] = {
    {T::kMasterSpread, "index", ScriptProperty::kIndex, K::kProperty},
    {T::kMasterSpread, "transform", PageScriptCode::kTransform, K::kProperty},
    {T::kMasterSpread, "binding_location", PageScriptCode::kBindingLocation, K::kProperty},
    {T::kMasterSpread, "island", PageScriptCode::kIsland, K::kProperty},
    {T::kMasterSpread, "allow_shuffle", PageScriptCode::kAllowShuffle, K::kProperty},
    {T::kMasterSpread, "show_master_items", PageScriptCode::kShowMasterItems, K::kProperty},
};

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

[[maybe_unused]] const bool kMasterSpreadNamesAdded = ScriptNames::Add(kMasterSpreadNames);
[[maybe_unused]] const bool kObjectProvidersAdded = ScriptNames::AddProviders(kObjectProviders);

} // namespace
