#include "app/resources/AppClassIDs.h"
#include "app/resources/BossTables.h"
#include "host/cmd/ICommand.h"
#include "host/commands/MoveToSpreadIDs.h"
#include "host/data/DataImplIDs.h"
#include "host/data/IBoolData.h"
#include "host/data/IBoolListData.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/data/IUIDListData.h"
#include "module/interfaces/cmddata/INewSpreadCmdData.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"

// The commands that insert, move, restack and delete spreads, their private workers, and the
// document's observer of spread deletions.
QUIRE_BOSS_TABLE("81-spread-commands",
    {
        {kDocBoss, kInvalidClass, {{IID_IDELETESPREADOBSERVER, kDeleteSpreadOrMasterObsImpl}}},
        {kAdjustSpreadTransformCmdBoss, kInvalidClass,
            {{ICommand::kIID, kAdjustSpreadTransformCmdImpl}, {IInt32ValueData::kIID, kInt32ValueDataImpl}}},
        {kNewSpreadCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kNewSpreadCmdImpl},
                {INewSpreadCmdData::kIID, kNewSpreadCmdDataImpl},
                {ISetLayoutPolicyCmdData::kIID, kSetLayoutPolicyCmdDataImpl},
            }},
        {kPrivateInsertSpreadCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kPrivateInsertSpreadCmdImpl},
                {INewSpreadCmdData::kIID, kNewSpreadCmdDataImpl},
                {ISetLayoutPolicyCmdData::kIID, kSetLayoutPolicyCmdDataImpl},
            }},
        {kMoveSpreadCmdBoss, kInvalidClass,
            {{ICommand::kIID, kMoveSpreadCmdImpl}, {ITargetRefData::kIID, kTargetRefDataImpl}}},
        {kMoveToSpreadCmdBoss, kInvalidClass,
            {{ICommand::kIID, kMoveToSpreadCmdImpl}, {ITargetRefData::kIID, kTargetRefDataImpl}}},
        {kDeleteSpreadCmdBoss, kInvalidClass,
            {{ICommand::kIID, kDeleteSpreadCmdImpl}, {IBoolData::kIID, kBoolDataTrueImpl}}},
        {kPrivateMovePageInHierarchyCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kPrivateMovePageInHierarchyCmdImpl},
                {ITargetRefData::kIID, kTargetRefDataImpl},
                {IInt32ValueData::kIID, kInt32ValueDataImpl},
            }},
        {kPrivateRemoveItemsFromSpreadCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kPrivateRemoveItemsFromSpreadCmdImpl},
                {IUIDListData::kIID, kUIDListDataImpl},
                {IBoolListData::kIID, kBoolListDataImpl},
                {IID_IITEMPARENTSDATA, kUIDListDataImpl},
            }},
    });
