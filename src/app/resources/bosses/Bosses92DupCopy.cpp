/*
 * Registers the commands and utilities for copying, the data that ties copies and overrides to
 * their source, and the signal that lets other code join in when a spread is duplicated. The
 * signal manager boss holds both the signalling and the data of the duplication, so responders
 * have one place to read from. Four responders are declared for that signal, and the table
 * supplies a boss for each. Frames carry the link and the overrides together, so one frame class
 * serves on masters and on ordinary spreads alike.
 */
#include "app/commands/CommandImplIDs.h"
#include "app/duplication/DuplicationIDs.h"
#include "app/items/ItemClassIDs.h"
#include "app/resources/AppClassIDs.h"
#include "app/resources/BossTables.h"
#include "app/sections/SectionIDs.h"
#include "host/cmd/ICommand.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/ICopyItemsCmdData.h"
#include "host/data/DataImplIDs.h"
#include "host/data/IObjectRefData.h"
#include "host/items/IItemSpreadUtils.h"
#include "host/layers/ILayerUtils.h"
#include "host/masters/IDuplicatedItemMap.h"
#include "host/masters/IMasterItemLink.h"
#include "host/masters/IMasterItemOverrides.h"
#include "host/masters/IMasterOverrideUtils.h"
#include "host/masters/MasterSpreadCmds.h"
#include "host/sections/ISectionCmdData.h"
#include "host/sections/ISectionUtils.h"
#include "host/services/ITarvServiceProvider.h"
#include "host/signals/CResponder.h"
#include "host/signals/IResponder.h"
#include "host/signals/ISignalMgr.h"
#include "host/utils/ISpreadLinkUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IDuplicateSpreadSignalData.h"
#include "module/interfaces/ids/DuplicateSignalIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"

// Copying items, layers and master spreads between documents, the links between master items
// and their overrides, and the responders that copy what pages carry when a spread is
// duplicated: sections and layout policies, margins and columns, colour labels, script labels.
namespace {

// The four calls run from left to right and stop at the first false: if the margins and columns
// responder could not be declared, the colour label and script label responders would be left out
// as well. The order here is sections, margins and columns, colour labels, script labels. Keep it
// when adding a responder, because declaration order is what the new-document responders rely on
// to run in sequence.
const bool kDeclared
    = ResponderServices::Declare(kDuplicateSpreadResponderBoss, {kDuplicateSpreadSignalService})
    && ResponderServices::Declare(kDuplicateSpreadMarColResponderBoss, {kDuplicateSpreadSignalService})
    && ResponderServices::Declare(kDuplicateSpreadColorLabelResponderBoss, {kDuplicateSpreadSignalService})
    && ResponderServices::Declare(kDuplicateSpreadScriptLabelResponderBoss, {kDuplicateSpreadSignalService});

} // namespace

// The four responder bosses share one service provider implementation, made for the duplication
// signal, and differ only in their IResponder; the new-document responders use
// kResponderServiceProviderImpl instead. A new responder needs an entry of this shape and a
// declaration above under the same ID. The section command shares its data implementation with
// kChangeSectionCmdBoss in 84-newdoc, so a change to kSectionCmdDataImpl reaches both commands.
QUIRE_BOSS_TABLE("92-dupcopy",
    {
        {kCopyItemsCmdBoss, kInvalidClass,
            {{ICommand::kIID, kCopyItemsCmdImpl}, {ICopyItemsCmdData::kIID, kCopyItemsCmdDataImpl}}},
        {kCreateMasterSpreadCmdBoss, kInvalidClass,
            {{ICommand::kIID, kCreateMasterSpreadCmdImpl}, {IObjectRefData::kIID, kObjectRefDataImpl}}},
        {kSectionCmdBoss, kInvalidClass,
            {{ICommand::kIID, kNewSectionCmdImpl}, {ISectionCmdData::kIID, kSectionCmdDataImpl}}},
        {kFrameItemBoss, kInvalidClass,
            {
                {IMasterItemLink::kIID, kMasterItemLinkImpl},
                {IMasterItemOverrides::kIID, kMasterItemOverridesImpl},
            }},
        {kDocBoss, kInvalidClass,
            {
                {IDuplicatedItemMap::kIID, kDuplicatedItemMapImpl},
                {IID_IDOCUMENTLINKFLAG, kPersistBoolDataImpl},
            }},
        {kSpreadObjectBoss, kInvalidClass, {{IID_ISPREADLINKDATA, kSpreadLinkDataImpl}}},
        {kUtilsBoss, kInvalidClass,
            {
                {ILayerUtils::kIID, kLayerUtilsImpl},
                {IItemSpreadUtils::kIID, kItemSpreadUtilsImpl},
                {IMasterOverrideUtils::kIID, kMasterOverrideUtilsImpl},
                {ISpreadLinkUtils::kIID, kSpreadLinkUtilsImpl},
                {ISectionUtils::kIID, kSectionUtilsImpl},
            }},

        {kDuplicateSpreadSignalMgrBoss, kInvalidClass,
            {
                {ISignalMgr::kIID, kSignalMgrImpl},
                {IDuplicateSpreadSignalData::kIID, kDuplicateSpreadSignalDataImpl},
            }},
        {kDuplicateSpreadResponderBoss, kInvalidClass,
            {
                {ITarvServiceProvider::kIID, kDuplicateSpreadSignalRespServiceImpl},
                {IResponder::kIID, kDuplicateSpreadResponderImpl},
            }},
        {kDuplicateSpreadMarColResponderBoss, kInvalidClass,
            {
                {ITarvServiceProvider::kIID, kDuplicateSpreadSignalRespServiceImpl},
                {IResponder::kIID, kDuplicateSpreadMarColResponderImpl},
            }},
        {kDuplicateSpreadColorLabelResponderBoss, kInvalidClass,
            {
                {ITarvServiceProvider::kIID, kDuplicateSpreadSignalRespServiceImpl},
                {IResponder::kIID, kDuplicateSpreadColorLabelResponderImpl},
            }},
        {kDuplicateSpreadScriptLabelResponderBoss, kInvalidClass,
            {
                {ITarvServiceProvider::kIID, kDuplicateSpreadSignalRespServiceImpl},
                {IResponder::kIID, kDuplicateSpreadScriptLabelResponderImpl},
            }},
    });
