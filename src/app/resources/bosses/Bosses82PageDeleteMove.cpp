#include "app/masters/MasterDependentsIDs.h"
#include "app/masters/MasterIDs.h"
#include "app/resources/BossTables.h"
#include "host/cmd/ICommand.h"
#include "host/commands/IDeletionMarkData.h"
#include "host/commands/IScrapItem.h"
#include "host/data/DataImplIDs.h"
#include "host/data/IBindingSideData.h"
#include "host/data/IBoolData.h"
#include "host/data/IBoolListData.h"
#include "host/data/IMovePageOptionData.h"
#include "host/data/IPointValueData.h"
#include "host/data/ISourceSpreadData.h"
#include "host/data/ITargetRefData.h"
#include "host/data/IUIDListData.h"
#include "host/masters/IMasterDependentsList.h"
#include "host/masters/IMasterSpreadUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/cmddata/IMovePageData.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"

// Deleting and moving pages: the pages' own scrap item, the deletion mark of pages and
// spreads, and the command bosses with the start values of their data.
QUIRE_BOSS_TABLE("82-page-delete-move",
    {
        {kPageObjectBoss, kInvalidClass,
            {
                {IScrapItem::kIID, kPagePageItemScrapImpl},
                {IDeletionMarkData::kIID, kDeletionMarkDataImpl},
            }},
        {kSpreadObjectBoss, kInvalidClass, {{IDeletionMarkData::kIID, kDeletionMarkDataImpl}}},
        // What the deletion of master pages asks of the masters.
        {kMasterSpreadBoss, kInvalidClass, {{IMasterDependentsList::kIID, kMasterDependentsListImpl}}},
        {kUtilsBoss, kInvalidClass, {{IMasterSpreadUtils::kIID, kMasterSpreadUtilsImpl}}},
        {kDeletePageCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kDeletePageCmdImpl},
                {IBoolData::kIID, kBoolDataTrueImpl},
            }},
        {kPrivateDeletePageCmdBoss, kInvalidClass, {{ICommand::kIID, kPrivateDeletePageCmdImpl}}},
        {kMovePageCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kMovePageCmdImpl},
                {IMovePageData::kIID, kMovePageDataImpl},
                {IBindingSideData::kIID, kBindingSideDataImpl},
                {IBoolData::kIID, kBoolDataImpl},
                {IMovePageOptionData::kIID, kMovePageOptionDataImpl},
                {kMovePageRecentresDataIID, kBoolDataTrueImpl},
            }},
        {kPrivateMovePageCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kPrivateMovePageCmdImpl},
                {IMovePageData::kIID, kMovePageDataImpl},
                {IBindingSideData::kIID, kBindingSideDataImpl},
                {IBoolData::kIID, kBoolDataImpl},
                {kMovePageRecentresDataIID, kBoolDataTrueImpl},
            }},
        {kPrivateAddItemsToSpreadCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kPrivateAddItemsToSpreadCmdImpl},
                {IPointValueData::kIID, kPointValueDataImpl},
                {ISourceSpreadData::kIID, kSourceSpreadDataImpl},
                {ITargetRefData::kIID, kTargetRefDataImpl},
                {IUIDListData::kIID, kUIDListDataImpl},
                {IBoolListData::kIID, kBoolListDataImpl},
            }},
    });
