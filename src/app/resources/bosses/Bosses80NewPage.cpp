#include "app/commands/InsertPageClassIDs.h"
#include "app/layout/LayoutAssignmentIDs.h"
#include "app/masters/MasterIDs.h"
#include "app/resources/BossTables.h"
#include "app/resources/DocumentClassIDs.h"
#include "host/cmd/ICommand.h"
#include "host/data/DataImplIDs.h"
#include "host/data/IBindingSideData.h"
#include "host/data/IBoolData.h"
#include "host/data/IObjectRefData.h"
#include "host/data/IUIDListData.h"
#include "host/layout/ILayoutAssignmentUtils.h"
#include "host/layout/ILayoutGrid.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/IPageCmdData.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"

// The page-insertion commands, the master assignment they run, and the layout and layout
// grid that new pages are given.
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
        {kNewPageSetSpreadCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kNewPageSetSpreadCmdImpl},
                {IPageCmdData::kIID, kPageCmdDataImpl},
                {IBindingSideData::kIID, kBindingSideDataImpl},
                {IApplyMasterCmdData::kIID, kApplyMasterCmdDataImpl},
                {ISetLayoutPolicyCmdData::kIID, kSetLayoutPolicyCmdDataImpl},
                {IObjectRefData::kIID, kObjectRefDataImpl},
            }},
        {kPrivateInsertPagesInSpreadCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kPrivateInsertPagesInSpreadCmdImpl},
                {IPageCmdData::kIID, kPageCmdDataImpl},
                {IBindingSideData::kIID, kBindingSideDataImpl},
                {IUIDListData::kIID, kUIDListDataImpl},
                {IBoolData::kIID, kBoolDataImpl},
            }},
        {kAssignMasterCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kAssignMasterCmdImpl},
                {IApplyMasterCmdData::kIID, kApplyMasterCmdDataImpl},
            }},

        {kDocBoss, kInvalidClass, {{ILayoutAssignment::kIID, kDocLayoutAssignmentImpl}}},
        {kPageObjectBoss, kInvalidClass,
            {
                {IPageLayoutAssignment::kIID, kPageLayoutAssignmentImpl},
                {IPageLayoutGrid::kIID, kPageLayoutGridImpl},
                {ILayoutGridData::kIID, kLayoutGridDataImpl},
            }},
        {kDocWorkspaceBoss, kInvalidClass, {{ILayoutGridPrefs::kIID, kLayoutGridPrefsImpl}}},
        {kUtilsBoss, kInvalidClass, {{ILayoutAssignmentUtils::kIID, kLayoutAssignmentUtilsImpl}}},
    });
