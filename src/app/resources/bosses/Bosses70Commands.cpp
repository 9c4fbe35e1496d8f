#include "app/commands/CommandImplIDs.h"
#include "app/items/ItemClassIDs.h"
#include "app/resources/BossTables.h"
#include "host/cmd/ICommand.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/IBoundsCmdData.h"
#include "host/commands/ICommandListData.h"
#include "host/commands/IDeletionGuard.h"
#include "host/commands/IResizeItemsCmdData.h"
#include "host/commands/IScrapItem.h"
#include "host/commands/ItemCommandIDs.h"
#include "host/data/DataImplIDs.h"
#include "host/data/IBoolData.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/IObjectRefData.h"
#include "host/data/ITargetRefData.h"
#include "host/signals/IDocSignalData.h"
#include "host/signals/ISignalMgr.h"
#include "host/signals/SignalIDs.h"
#include "host/subject/IDocumentItemNotifier.h"
#include "host/subject/ISubject.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/ILayoutControl.h"
#include "host/views/ILayoutControlState.h"
#include "host/views/ILayoutWindowUtils.h"
#include "host/views/IViewCommandData.h"
#include "host/views/IViewScroller.h"
#include "host/views/ViewIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/interfaces/ids/SpreadStructureIDs.h"

// The item commands, the signal managers, and what items and documents answer to them.
QUIRE_BOSS_TABLE("70-commands",
    {
        {kDeleteItemsCmdBoss, kInvalidClass, {{ICommand::kIID, kDeleteItemsCmdImpl}}},
        {kCompoundDeleteCmdBoss, kInvalidClass,
            {{ICommand::kIID, kCompoundDeleteCmdImpl}, {ICommandListData::kIID, kCommandListDataImpl}}},
        {kTransformBoundsCmdBoss, kInvalidClass,
            {{ICommand::kIID, kTransformBoundsCmdImpl}, {IBoundsCmdData::kIID, kBoundsCmdDataImpl}}},
        {kResizeItemsCmdBoss, kInvalidClass,
            {{ICommand::kIID, kResizeItemsCmdImpl}, {IResizeItemsCmdData::kIID, kResizeItemsCmdDataImpl}}},
        {kParentItemsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kParentItemsCmdImpl},
                {ITargetRefData::kIID, kTargetRefDataImpl},
                {IInt32ValueData::kIID, kInt32ValueDataImpl},
            }},
        {kUnparentItemsCmdBoss, kInvalidClass, {{ICommand::kIID, kUnparentItemsCmdImpl}}},
        {kSetGuideOwnerCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetGuideOwnerCmdImpl},
                {ITargetRefData::kIID, kTargetRefDataImpl},
                {IBoolData::kIID, kBoolDataImpl},
            }},

        {kDocSetupSignalMgrBoss, kInvalidClass,
            {{ISignalMgr::kIID, kSignalMgrImpl}, {IDocSignalData::kIID, kDocSignalDataImpl}}},
        {kDocSignalMgrBoss, kInvalidClass,
            {{ISignalMgr::kIID, kSignalMgrImpl}, {IDocSignalData::kIID, kDocSignalDataImpl}}},
        {kSpreadStructureSignalMgrBoss, kInvalidClass,
            {{ISignalMgr::kIID, kSignalMgrImpl}, {ITargetRefData::kIID, kTargetRefDataImpl}}},

        {kDocBoss, kInvalidClass, {{IDocumentItemNotifier::kIID, kDocumentItemNotifierImpl}}},
        {kSpreadObjectBoss, kInvalidClass,
            {{IScrapItem::kIID, kPageItemScrapImpl}, {IDeletionGuard::kIID, kDeletionGuardImpl}}},
        {kPageObjectBoss, kInvalidClass, {{IDeletionGuard::kIID, kDeletionGuardImpl}}},
        {kFrameItemBoss, kInvalidClass,
            {{IScrapItem::kIID, kPageItemScrapImpl}, {IDeletionGuard::kIID, kDeletionGuardImpl}}},
        {kGuideItemBoss, kInvalidClass,
            {{IScrapItem::kIID, kPageItemScrapImpl}, {IDeletionGuard::kIID, kDeletionGuardImpl}}},

        {kLayoutViewBoss, kInvalidClass,
            {
                {ILayoutControl::kIID, kLayoutControlImpl},
                {ILayoutControlState::kIID, kLayoutControlStateImpl},
                {IViewCommandData::kIID, kViewCommandDataImpl},
                {IViewScroller::kIID, kViewScrollerImpl},
                {ISubject::kIID, kViewSubjectImpl},
            }},
        {kResetViewStateCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kResetViewStateCmdImpl},
                {IObjectRefData::kIID, kObjectRefDataImpl},
                {IInt32ValueData::kIID, kInt32ValueDataImpl},
                {IBoolData::kIID, kBoolDataImpl},
            }},
        {kScrollViewToItemCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kScrollViewToItemCmdImpl},
                {IObjectRefData::kIID, kObjectRefDataImpl},
                {ITargetRefData::kIID, kTargetRefDataImpl},
                {IInt32ValueData::kIID, kInt32ValueDataImpl},
            }},
        {kUtilsBoss, kInvalidClass, {{ILayoutWindowUtils::kIID, kLayoutWindowUtilsImpl}}},
    });
