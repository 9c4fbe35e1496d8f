#include "app/masters/MasterIDs.h"
#include "app/resources/BossTables.h"
#include "host/cmd/ICommand.h"
#include "host/data/DataImplIDs.h"
#include "host/data/IBindingSideData.h"
#include "host/data/IBoolData.h"
#include "host/data/IUIDListData.h"
#include "host/masters/MasterCommandIDs.h"
#include "module/interfaces/IApplyMasterCmdData.h"
#include "module/interfaces/IPageCmdData.h"
#include "module/interfaces/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/interfaces/ids/PageCommandIDs.h"

// The page-insertion commands and the master assignment they run.
QUIRE_BOSS_TABLE("80-newpage",
    {
        {kNewPageCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kNewPageCmdImpl},
                {IPageCmdData::kIID, kPageCmdDataImpl},
                {IBindingSideData::kIID, kBindingSideDataImpl},
                {IApplyMasterCmdData::kIID, kApplyMasterCmdDataImpl},
                {IBoolData::kIID, kBoolDataImpl},
                {ISetLayoutPolicyCmdData::kIID, kSetLayoutPolicyCmdDataImpl},
            }},
        {kPrivateNewPageCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kPrivateNewPageCmdImpl},
                {IPageCmdData::kIID, kPageCmdDataImpl},
                {IBindingSideData::kIID, kBindingSideDataImpl},
                {IApplyMasterCmdData::kIID, kApplyMasterCmdDataImpl},
                {IBoolData::kIID, kBoolDataImpl},
                {ISetLayoutPolicyCmdData::kIID, kSetLayoutPolicyCmdDataImpl},
            }},
        {kPrivateInsertPagesInSpreadCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kPrivateInsertPagesInSpreadCmdImpl},
                {IPageCmdData::kIID, kPageCmdDataImpl},
                {IBindingSideData::kIID, kBindingSideDataImpl},
                {IUIDListData::kIID, kUIDListDataImpl},
            }},
        {kAssignMasterCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kAssignMasterCmdImpl},
                {IApplyMasterCmdData::kIID, kApplyMasterCmdDataImpl},
            }},
    });
