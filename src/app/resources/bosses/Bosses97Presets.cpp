/*
 * Registers the object classes behind document presets as rows of a class table, each pairing
 * interface IDs with the implementations that answer them. A preset object carries its name, page
 * setup, margins, columns, text frame and layout grid settings, and the commands change the list
 * that the session workspace holds. Two responders are also bound to their signals while static
 * objects are initialised, apart from the table. The session workspace and utilities classes have
 * rows in other tables too, so the rows here are only a part of those classes.
 */
#include "app/commands/CommandImplIDs.h"
#include "app/resources/BossTables.h"
#include "app/resources/DocumentClassIDs.h"
#include "app/resources/PresetClassIDs.h"
#include "host/cmd/ICommand.h"
#include "host/convert/ConversionIDs.h"
#include "host/convert/IConversionSignalData.h"
#include "host/data/DataImplIDs.h"
#include "host/data/IBoolData.h"
#include "host/data/IStringValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/document/INewDocOptions.h"
#include "host/document/IWorkspaceNode.h"
#include "host/scripting/IScript.h"
#include "host/scripting/IScriptProvider.h"
#include "host/services/ITarvServiceProvider.h"
#include "host/signals/CResponder.h"
#include "host/signals/IResponder.h"
#include "host/signals/ISignalMgr.h"
#include "host/signals/IWorkspaceSignalData.h"
#include "host/signals/SignalIDs.h"
#include "host/styles/IDefaultPresetNameData.h"
#include "host/styles/IGenStlEdtListMgr.h"
#include "host/styles/IGenStyleLockInfo.h"
#include "host/styles/IKeyTree.h"
#include "host/styles/IStyleListCmdData.h"
#include "host/styles/StyleIDs.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IAutoTextFramePrefs.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/PresetIDs.h"

// Document presets: the application workspace's list and default preset name, the preset
// objects, the list's commands, the new-workspace signal and its responder, the key tree.
namespace {
// Both responders use the same service implementation in the table below, so the table does not
// tell which signal either one hears; these calls do. They run during static initialisation. The
// && makes the second call depend on the first: if the first Declare returned false, the
// conversion responder would stay undeclared.
[[maybe_unused]] const bool kDeclared
    = ResponderServices::Declare(kDocStylesNewWSResponderBoss, {kNewWorkspaceSignal})
    && ResponderServices::Declare(kDocStylesPhase2ConversionBoss, {kConversionPhase2Signal});

// The rows shared by kDocStyleBoss and kDefaultDocStyleBoss, so an interface added here reaches
// both. The enclosing namespace does not confine a macro, which is why the table after it can
// still use the name. The final comma is valid because the macro expands inside a braced list. The
// layout grid flag has its own ID, IID_ISHOWLAYOUTGRIDDATA, and not the general IBoolData one that
// the commands use.
#define QUIRE_PRESET_ENTRIES                                                                                 \
    {IStringValueData::kIID, kPersistStringValueDataImpl},                                                   \
        {IPageSetupPrefs::kIID, kSessionPageSetupPrefsImpl},                                                 \
        {IMarginPrefs::kIID, kStyleSessionMarginPrefsImpl},                                                  \
        {IColumnPrefs::kIID, kStyleSessionColumnPrefsImpl},                                                  \
        {IAutoTextFramePrefs::kIID, kSessionAutoTextFramePrefsImpl},                                         \
        {IID_ISHOWLAYOUTGRIDDATA, kPersistBoolDataImpl}, {IGenStyleLockInfo::kIID, kDocStyleLockInfoImpl},   \
        {IScript::kIID, kDocStyleScriptImpl},
} // namespace

// A command's arguments sit in the data interfaces beside its ICommand. Adding, deleting,
// renaming, editing and choosing the default share IStyleListCmdData; making a document from a
// preset takes a preset name instead, and saving a document's settings takes a target, document
// options and a flag. The two signal managers share kSignalMgrImpl and differ in the data
// interface next to it, which is where a responder finds what the signal concerns.
QUIRE_BOSS_TABLE("97-presets",
    {
        {kSessionWorkspaceBoss, kInvalidClass,
            {
                {IGenStlEdtListMgr::kIID, kDocStyleListMgrImpl},
                {IDefaultPresetNameData::kIID, kDefaultPresetNameDataImpl},
            }},
        {kDocStyleBoss, kInvalidClass, {QUIRE_PRESET_ENTRIES}},
        {kDefaultDocStyleBoss, kInvalidClass, {QUIRE_PRESET_ENTRIES}},
        {kDocAddStyleCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kDocAddStyleCmdImpl},
                {IStyleListCmdData::kIID, kStyleListCmdDataImpl},
                {IBoolData::kIID, kBoolDataImpl},
            }},
        {kDocDeleteStyleCmdBoss, kInvalidClass,
            {{ICommand::kIID, kDocDeleteStyleCmdImpl}, {IStyleListCmdData::kIID, kStyleListCmdDataImpl}}},
        {kDocSetStyleNameCmdBoss, kInvalidClass,
            {{ICommand::kIID, kDocSetStyleNameCmdImpl}, {IStyleListCmdData::kIID, kStyleListCmdDataImpl}}},
        {kDocSetDefaultStyleNameCmdBoss, kInvalidClass,
            {{ICommand::kIID, kDocSetDefaultStyleNameCmdImpl},
                {IStyleListCmdData::kIID, kStyleListCmdDataImpl}}},
        {kDocEditStyleCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kDocEditStyleCmdImpl},
                {IStyleListCmdData::kIID, kStyleListCmdDataImpl},
                {IBoolData::kIID, kBoolDataImpl},
                {INewDocOptions::kIID, kNewDocOptionsImpl},
            }},
        {kDocNewDocUsingStyleCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kDocNewDocUsingStyleCmdImpl},
                {IDefaultPresetNameData::kIID, kDefaultPresetNameDataImpl},
            }},
        {kSaveDocumentStyleDataCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSaveDocumentStyleDataCmdImpl},
                {ITargetRefData::kIID, kTargetRefDataImpl},
                {INewDocOptions::kIID, kNewDocOptionsImpl},
                {IBoolData::kIID, kBoolDataImpl},
            }},
        {kDocStylesNewWSResponderBoss, kInvalidClass,
            {
                {ITarvServiceProvider::kIID, kResponderServiceProviderImpl},
                {IResponder::kIID, kDocStylesNewWSResponderImpl},
            }},
        {kDocStylesPhase2ConversionBoss, kInvalidClass,
            {
                {ITarvServiceProvider::kIID, kResponderServiceProviderImpl},
                {IResponder::kIID, kDocStylesPhase2ConversionImpl},
            }},
        {kConversionSignalMgrBoss, kInvalidClass,
            {{ISignalMgr::kIID, kSignalMgrImpl}, {IConversionSignalData::kIID, kConversionSignalDataImpl}}},
        {kWorkspaceSignalMgrBoss, kInvalidClass,
            {{ISignalMgr::kIID, kSignalMgrImpl}, {IWorkspaceSignalData::kIID, kWorkspaceSignalDataImpl}}},
        {kDocStyleScriptProviderBoss, kInvalidClass, {{IScriptProvider::kIID, kDocStyleScriptProviderImpl}}},
        {kKeyTreeBoss, kInvalidClass, {{IKeyTree::kIID, kKeyTreeImpl}}},
        {kUtilsBoss, kInvalidClass, {{IKeyTreeWriterUtils::kIID, kKeyTreeWriterUtilsImpl}}},
    });
