// The steps by which an older document is brought to the present format, in the order they
// apply. The page module's provider rewrites its own records; the application then fills in
// what those records gained later. Stores that objects gave up are folded into the ones that
// took their place.

#include "app/document/ProviderConverter.h"
#include "app/items/ItemClassIDs.h"
#include "app/masters/MasterIDs.h"
#include "app/scriptobjects/ScriptObjectIDs.h"
#include "host/convert/ConversionIDs.h"
#include "host/om/HostIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/ScriptIDs.h"

namespace {

constexpr VersionID Format(int32 major, int32 minor)
{
    return {kPageModelPluginID, major, minor};
}

const ConversionStepRule kConversionSteps[] = {
    {.plugin = kPageModelPluginID, .from = Format(0, 0), .before = Format(1, 4), .providerStep = 0},
    {.plugin = kPageModelPluginID, .from = Format(0, 0), .before = Format(1, 13), .providerStep = 1},
    {.plugin = kPageModelPluginID, .from = Format(0, 0), .before = Format(11, 1), .providerStep = 2},
    {.plugin = kPageModelPluginID, .from = Format(11, 1), .before = Format(11, 2), .providerStep = 3},
    // The grid's colour became a swatch reference.
    {.plugin = kPageModelPluginID,
        .from = Format(0, 0),
        .before = Format(1, 14),
        .rewrite = &AppConversion::AppendNoColor,
        .impls = {kSessionGridPrefsImpl, kDocGridPrefsImpl}},
    // The page setup learnt its pixel scales.
    {.plugin = kPageModelPluginID,
        .from = Format(0, 0),
        .before = Format(11, 3),
        .rewrite = &AppConversion::InsertUnitPixelScales,
        .impls = {kSessionPageSetupPrefsImpl, kDocPageSetupPrefsImpl}},
    // Ruler guides learnt the colour they were made with.
    {.plugin = kHostPluginID,
        .from = {kHostPluginID, 0, 0},
        .before = {kHostPluginID, 1, 2},
        .rewrite = &AppConversion::AppendNoGuideColor,
        .impls = {kGuideItemDataImpl}},
    // A page's master record lost a flag nothing read.
    {.plugin = kHostPluginID,
        .from = {kHostPluginID, 0, 0},
        .before = {kHostPluginID, 1, 3},
        .rewrite = &AppConversion::DropMasterItemsOverrideFlag,
        .impls = {kPageMasterInfoImpl}},
};

const ConversionFoldRule kFolds[] = {
    // Pages, spreads, master spreads and frames kept a second label store beside their script
    // objects'.
    {.plugin = kHostPluginID,
        .before = {kHostPluginID, 1, 1},
        .retired = kRetiredScriptLabelImpl,
        .into = {kPageScriptImpl, kSpreadScriptImpl, kMasterSpreadScriptImpl, kFrameScriptImpl},
        .fold = &AppConversion::FoldScriptLabels},
};

} // namespace

std::span<const ConversionStepRule> ConversionStepTable()
{
    return kConversionSteps;
}

std::span<const ConversionFoldRule> ConversionFoldTable()
{
    return kFolds;
}
