#include "app/items/ItemClassIDs.h"
#include "app/masters/MasterIDs.h"
#include "app/resources/BossTables.h"
#include "app/scriptobjects/ScriptObjectIDs.h"
#include "app/sections/SectionIDs.h"
#include "host/cmd/ICommand.h"
#include "host/data/DataImplIDs.h"
#include "host/data/IBoolData.h"
#include "host/items/SpreadScriptCmds.h"
#include "host/scripting/IScript.h"
#include "host/scripting/IScriptProvider.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/interfaces/ids/ScriptIDs.h"

// The script objects of documents, spreads, master spreads and pages, the providers that
// answer them, and the host commands that spread scripts run.
QUIRE_BOSS_TABLE("91-scripting",
    {
        {kPageObjectBoss, kInvalidClass, {{IScript::kIID, kPageScriptImpl}}},
        {kSpreadObjectBoss, kInvalidClass,
            {
                {IScript::kIID, kSpreadScriptImpl},
                {IID_ISPREADMASTERFLAGDATA, kPersistBoolDataTrueImpl},
            }},
        {kMasterSpreadBoss, kInvalidClass, {{IScript::kIID, kMasterSpreadScriptImpl}}},
        {kDocBoss, kInvalidClass, {{IScript::kIID, kDocumentScriptImpl}}},
        {kFrameItemBoss, kInvalidClass, {{IScript::kIID, kFrameScriptImpl}}},
        {kSectionBoss, kInvalidClass, {{IScript::kIID, kSectionScriptImpl}}},
        {kGuideItemBoss, kInvalidClass, {{IScript::kIID, kGuideScriptImpl}}},

        {kPageScriptProviderBoss, kInvalidClass, {{IScriptProvider::kIID, kPageScriptProviderImpl}}},
        {kSpreadScriptProviderBoss, kInvalidClass, {{IScriptProvider::kIID, kSpreadScriptProviderImpl}}},
        {kDocumentScriptProviderBoss, kInvalidClass, {{IScriptProvider::kIID, kDocumentScriptProviderImpl}}},
        {kMasterScriptProviderBoss, kInvalidClass, {{IScriptProvider::kIID, kMasterScriptProviderImpl}}},
        {kDrawingScriptProviderBoss, kInvalidClass, {{IScriptProvider::kIID, kDrawingScriptProviderImpl}}},
        {kPageItemsScriptProviderBoss, kInvalidClass,
            {{IScriptProvider::kIID, kPageItemsScriptProviderImpl}}},
        {kFrameScriptProviderBoss, kInvalidClass, {{IScriptProvider::kIID, kFrameScriptProviderImpl}}},
        {kGuideScriptProviderBoss, kInvalidClass, {{IScriptProvider::kIID, kGuideScriptProviderImpl}}},
        {kSectionScriptProviderBoss, kInvalidClass, {{IScriptProvider::kIID, kSectionScriptProviderImpl}}},

        {kSetItemTransformCmdBoss, kInvalidClass,
            {{ICommand::kIID, kSetItemTransformCmdImpl},
                {ITransformValuesCmdData::kIID, kTransformValuesCmdDataImpl}}},
        {kSetSpreadMasterFlagCmdBoss, kInvalidClass,
            {{ICommand::kIID, kSetSpreadMasterFlagCmdImpl}, {IBoolData::kIID, kBoolDataImpl}}},
    });
