#include "app/masters/MasterIDs.h"
#include "app/preflight/PreflightIDs.h"
#include "app/resources/BossTables.h"
#include "app/resources/DocumentClassIDs.h"
#include "app/resources/SetupClassIDs.h"
#include "app/sections/SectionDeletionIDs.h"
#include "app/spreads/SetupImplIDs.h"
#include "app/swatches/SwatchColorIDs.h"
#include "app/views/ViewPrefsIDs.h"
#include "host/cmd/ICommand.h"
#include "host/data/DataImplIDs.h"
#include "host/data/ITargetRefData.h"
#include "host/items/ISpreadChangeHook.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/preflight/IPreflight.h"
#include "host/services/ITarvServiceProvider.h"
#include "host/signals/IResponder.h"
#include "host/signals/SignalIDs.h"
#include "host/swatches/ISwatchColors.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/IViewPrefs.h"
#include "module/interfaces/ids/NewDocResponderIDs.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"

// The new-document set-up: the first-spread responder (declared for its signals with the
// other new-document responders, so that they run in order), the host's master-spread
// deletion, the removal of sections with their first page, and the change hook of spreads
// (master spreads too) and pages; what a document's intent decides.
QUIRE_BOSS_TABLE("87-setup",
    {
        {kSpreadNewDocResponderBoss, kInvalidClass,
            {
                {ITarvServiceProvider::kIID, kResponderServiceProviderImpl},
                {IResponder::kIID, kSpreadNewDocResponderImpl},
            }},
        {kDeleteMasterSpreadCmdBoss, kInvalidClass, {{ICommand::kIID, kDeleteMasterSpreadCmdImpl}}},
        // Sections go with their first page.
        {kDocBoss, kInvalidClass, {{IID_ISECTIONPAGESOBSERVER, kSectionPagesObserverImpl}}},
        {kDeleteSectionCmdBoss, kInvalidClass, {{ICommand::kIID, kDeleteSectionCmdImpl}}},
        {kSpreadObjectBoss, kInvalidClass, {{ISpreadChangeHook::kIID, kSpreadChangeHookImpl}}},
        // What a document's intent decides: units, preview, colours and its preflight profile.
        {kDocWorkspaceBoss, kInvalidClass,
            {
                {ILayoutViewPrefs::kIID, kLayoutViewPrefsImpl},
                {IPreviewModePrefs::kIID, kPreviewModePrefsImpl},
                {IIntentTwoSetupData::kIID, kIntentTwoSetupDataImpl},
                {IPreflightProfile::kIID, kPreflightProfileImpl},
                {IWorkspaceSwatchData::kIID, kWorkspaceSwatchDataImpl},
            }},
        {kSessionWorkspaceBoss, kInvalidClass,
            {
                {ILayoutViewPrefs::kIID, kLayoutViewPrefsImpl},
                {IWorkspaceSwatchData::kIID, kWorkspaceSwatchDataImpl},
            }},
        {kSwatchBoss, kInvalidClass, {{ISwatchColorData::kIID, kSwatchColorDataImpl}}},
        {kSessionBoss, kInvalidClass, {{IContextToggleState::kIID, kContextToggleStateImpl}}},
        {kSetViewPrefsCmdBoss, kInvalidClass,
            {{ICommand::kIID, kSetViewPrefsCmdImpl}, {IViewPrefsCmdData::kIID, kViewPrefsCmdDataImpl}}},
        {kSetPreviewModeCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetPreviewModeCmdImpl},
                {IPreviewModeCmdData::kIID, kPreviewModeCmdDataImpl},
                {ITargetRefData::kIID, kTargetRefDataImpl},
            }},
        {kIntentTwoSetupCmdBoss, kInvalidClass,
            {{ICommand::kIID, kIntentTwoSetupCmdImpl},
                {IIntentTwoSetupCmdData::kIID, kIntentTwoSetupCmdDataImpl}}},
        {kPreflightProfileBoss, kInvalidClass, {{IPreflightProfile::kIID, kPreflightProfileImpl}}},
        {kUtilsBoss, kInvalidClass,
            {
                {IColorEditUtils::kIID, kColorEditUtilsImpl},
                {ISwatchListUtils::kIID, kSwatchListUtilsImpl},
                {IPreflightUtils::kIID, kPreflightUtilsImpl},
                {IIntentProfileUtils::kIID, kIntentProfileUtilsImpl},
            }},
        {kPageObjectBoss, kInvalidClass, {{ISpreadChangeHook::kIID, kSpreadChangeHookImpl}}},
    });
