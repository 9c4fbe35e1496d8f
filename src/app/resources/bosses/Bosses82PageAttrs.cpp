#include "app/pageattrs/PageAttrIDs.h"
#include "app/resources/BossTables.h"
#include "host/cmd/ICommand.h"
#include "host/data/DataImplIDs.h"
#include "host/data/IBoolData.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/IObjectRefData.h"
#include "host/data/ITargetRefData.h"
#include "host/items/IPageItemListUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IOptionalPageData.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/cmddata/IMoveColumnGuideCmdData.h"
#include "module/interfaces/cmddata/IPageColumnsCmdData.h"
#include "module/interfaces/cmddata/IPageMarginsCmdData.h"
#include "module/interfaces/cmddata/ISetSpreadCommandData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/PageAttributeIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"

// The page attribute commands, the current page and spread commands and the page size
// command, with what pages keep for them.
QUIRE_BOSS_TABLE("82-pageattrs",
    {
        {kSetPageMarginsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetPageMarginsCmdImpl},
                {IPageMarginsCmdData::kIID, kPageMarginsCmdDataImpl},
                {IInt32ValueData::kIID, kInt32ValueDataUnsetImpl},
            }},
        {kSetPageColumnsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetPageColumnsCmdImpl},
                {IPageColumnsCmdData::kIID, kPageColumnsCmdDataImpl},
                {IInt32ValueData::kIID, kInt32ValueDataUnsetImpl},
            }},
        {kSetColumnGutterCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetColumnGutterCmdImpl},
                {IColumnGutterCmdData::kIID, kColumnGutterCmdDataImpl},
                {IInt32ValueData::kIID, kInt32ValueDataUnsetImpl},
            }},
        {kSetOptionalPageCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetOptionalPageCmdImpl},
                {IOptionalPageData::kIID, kOptionalPageDataImpl},
            }},
        {kMoveColumnGuideCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kMoveColumnGuideCmdImpl},
                {IMoveColumnGuideCmdData::kIID, kMoveColumnGuideCmdDataImpl},
            }},
        {kSetPageColorLabelCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetPageColorLabelCmdImpl},
                {IID_IPAGECOLORLABEL, kPageColorUIDRefDataImpl},
            }},
        {kSetPageColumnsValidCmdBoss, kInvalidClass,
            {{ICommand::kIID, kSetPageColumnsValidCmdImpl}, {IBoolData::kIID, kBoolDataImpl}}},
        {kSetPageMarginsValidCmdBoss, kInvalidClass,
            {{ICommand::kIID, kSetPageMarginsValidCmdImpl}, {IBoolData::kIID, kBoolDataImpl}}},
        {kSetSpreadCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetSpreadCmdImpl},
                {IObjectRefData::kIID, kObjectRefDataImpl},
                {ISetSpreadCommandData::kIID, kSetSpreadCommandDataImpl},
            }},
        {kSetPageCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetPageCmdImpl},
                {IObjectRefData::kIID, kObjectRefDataImpl},
                {ITargetRefData::kIID, kTargetRefDataImpl},
                {IBoolData::kIID, kBoolDataImpl},
            }},

        {kSetPageSizeCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetPageSizeCmdImpl},
                {IDocSetupCmdData::kIID, kDocSetupCmdDataImpl},
            }},

        {kPageObjectBoss, kInvalidClass, {{IOptionalPageData::kIID, kPersistOptionalPageDataImpl}}},
        {kUtilsBoss, kInvalidClass, {{IPageItemListUtils::kIID, kPageItemListUtilsImpl}}},
    });
