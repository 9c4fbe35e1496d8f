#include "app/masters/MasterIDs.h"
#include "app/resources/BossTables.h"
#include "app/resources/SetupClassIDs.h"
#include "app/sections/SectionDeletionIDs.h"
#include "app/spreads/SetupImplIDs.h"
#include "host/cmd/ICommand.h"
#include "host/items/ISpreadChangeHook.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/services/ITarvServiceProvider.h"
#include "host/signals/IResponder.h"
#include "host/signals/SignalIDs.h"
#include "module/interfaces/IApplyMasterCmdData.h"
#include "module/interfaces/ids/NewDocResponderIDs.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"

// The new-document set-up: the first-spread responder (declared for its signals with the
// other new-document responders, so that they run in order), the host's master-spread
// deletion, the removal of sections with their first page, and the change hook of spreads
// (master spreads too) and pages.
QUIRE_BOSS_TABLE("87-setup",
    {
        {kSpreadNewDocResponderBoss, kInvalidClass,
            {
                {ITarvServiceProvider::kIID, kResponderServiceProviderImpl},
                {IResponder::kIID, kSpreadNewDocResponderImpl},
            }},
        // The new-spread commands carry the master their new pages take.
        {kNewSpreadCmdBoss, kInvalidClass, {{IApplyMasterCmdData::kIID, kApplyMasterCmdDataImpl}}},
        {kPrivateInsertSpreadCmdBoss, kInvalidClass, {{IApplyMasterCmdData::kIID, kApplyMasterCmdDataImpl}}},
        {kDeleteMasterSpreadCmdBoss, kInvalidClass, {{ICommand::kIID, kDeleteMasterSpreadCmdImpl}}},
        // Sections go with their first page.
        {kDocBoss, kInvalidClass, {{IID_ISECTIONPAGESOBSERVER, kSectionPagesObserverImpl}}},
        {kDeleteSectionCmdBoss, kInvalidClass, {{ICommand::kIID, kDeleteSectionCmdImpl}}},
        {kSpreadObjectBoss, kInvalidClass, {{ISpreadChangeHook::kIID, kSpreadChangeHookImpl}}},
        {kPageBoss, kInvalidClass, {{ISpreadChangeHook::kIID, kSpreadChangeHookImpl}}},
    });
