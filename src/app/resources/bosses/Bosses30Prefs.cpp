#include "app/resources/BossTables.h"
#include "app/resources/DocumentClassIDs.h"
#include "host/cmd/ICommand.h"
#include "host/data/DataImplIDs.h"
#include "host/data/IBoolData.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/IPointValueData.h"
#include "host/data/ITargetRefData.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IPageLayoutPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/IPasteboardColorsData.h"
#include "module/interfaces/IPasteboardPrefs.h"
#include "module/interfaces/IZeroPointPrefs.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/IColumnPrefsCmdData.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/cmddata/IMarginPrefsCmdData.h"
#include "module/interfaces/cmddata/IPageLayoutPrefsCmdData.h"
#include "module/interfaces/cmddata/IZeroPointPrefsCmdData.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PrefsIDs.h"

// Preferences come after the workspace's swatch list (table 20), whose colours they take.
QUIRE_BOSS_TABLE("30-prefs",
    {
        {kSessionWorkspaceBoss, kInvalidClass,
            {
                {IPageSetupPrefs::kIID, kSessionPageSetupPrefsImpl},
                {IMarginPrefs::kIID, kSessionMarginPrefsImpl},
                {IColumnPrefs::kIID, kSessionColumnPrefsImpl},
                {IPageLayoutPrefs::kIID, kSessionPageLayoutPrefsImpl},
                {IZeroPointPrefs::kIID, kSessionZeroPointPrefsImpl},
                {IPasteboardPrefs::kIID, kSessionPasteboardPrefsImpl},
            }},
        {kDocWorkspaceBoss, kInvalidClass,
            {
                {IPageSetupPrefs::kIID, kDocPageSetupPrefsImpl},
                {IMarginPrefs::kIID, kDocMarginPrefsImpl},
                {IColumnPrefs::kIID, kDocColumnPrefsImpl},
                {IPageLayoutPrefs::kIID, kDocPageLayoutPrefsImpl},
                {IZeroPointPrefs::kIID, kDocZeroPointPrefsImpl},
                {IPasteboardPrefs::kIID, kDocPasteboardPrefsImpl},
            }},
        {kSetPageSetupPrefsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetPageSetupPrefsCmdImpl},
                {IDocSetupCmdData::kIID, kDocSetupCmdDataImpl},
                {ITargetRefData::kIID, kTargetRefDataImpl},
                {IInt32ValueData::kIID, kInt32ValueDataImpl},
                {IBoolData::kIID, kBoolDataImpl},
                {IApplyMasterCmdData::kIID, kApplyMasterCmdDataImpl},
            }},
        {kSetMarginPrefsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetMarginPrefsCmdImpl},
                {IMarginPrefsCmdData::kIID, kMarginPrefsCmdDataImpl},
                {ITargetRefData::kIID, kTargetRefDataImpl},
            }},
        {kSetColumnPrefsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetColumnPrefsCmdImpl},
                {IColumnPrefsCmdData::kIID, kColumnPrefsCmdDataImpl},
                {ITargetRefData::kIID, kTargetRefDataImpl},
            }},
        {kSetPageLayoutPrefsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetPageLayoutPrefsCmdImpl},
                {IPageLayoutPrefsCmdData::kIID, kPageLayoutPrefsCmdDataImpl},
            }},
        {kSetZeroPointPrefCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetZeroPointPrefCmdImpl},
                {IZeroPointPrefsCmdData::kIID, kZeroPointPrefsCmdDataImpl},
            }},
        {kSetZeroPointLockPrefCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetZeroPointLockPrefCmdImpl},
                {IZeroPointPrefsCmdData::kIID, kZeroPointPrefsCmdDataImpl},
            }},
        {kSetPasteboardPrefsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetPasteboardPrefsCmdImpl},
                {ITargetRefData::kIID, kTargetRefDataImpl},
                {IPointValueData::kIID, kPointValueDataImpl},
                {IPasteboardColorsData::kIID, kPasteboardColorsDataImpl},
            }},
    });
