#include "app/duplication/DuplicationIDs.h"
#include "app/resources/AppClassIDs.h"
#include "app/resources/BossTables.h"
#include "host/cmd/ICommand.h"
#include "host/data/DataImplIDs.h"
#include "host/data/IBoolData.h"
#include "host/data/IObjectRefData.h"
#include "host/document/IDocumentModeData.h"
#include "host/utils/ISpreadAttributeUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/cmddata/IDuplicatePageCmdData.h"
#include "module/interfaces/cmddata/IDuplicateSpreadCmdData.h"
#include "module/interfaces/ids/DuplicateCmdIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"

// Duplicating spreads and pages: the commands, the values a spread carries to its copy, and
// the documents' working mode.
QUIRE_BOSS_TABLE("93-duplicate-spread",
    {
        {kDuplicateSpreadCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kDuplicateSpreadCmdImpl},
                {IDuplicateSpreadCmdData::kIID, kDuplicateSpreadCmdDataImpl},
                {IBoolData::kIID, kBoolDataImpl},
                {IID_IPAGEAREAONLYDATA, kBoolDataImpl},
            }},
        {kDuplicatePageCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kDuplicatePageCmdImpl},
                {IDuplicatePageCmdData::kIID, kDuplicatePageCmdDataImpl},
            }},
        {kCreateSpreadFromSpreadCmdBoss, kInvalidClass,
            {{ICommand::kIID, kCreateSpreadFromSpreadCmdImpl}, {IObjectRefData::kIID, kObjectRefDataImpl}}},
        {kCreatePageFromPageCmdBoss, kInvalidClass,
            {{ICommand::kIID, kCreatePageFromPageCmdImpl}, {IObjectRefData::kIID, kObjectRefDataImpl}}},
        {kSpreadObjectBoss, kInvalidClass, {{IID_ISPREADATTRIBUTEDATA, kSpreadAttributeDataImpl}}},
        {kDocBoss, kInvalidClass, {{IDocumentModeData::kIID, kDocumentModeDataImpl}}},
        {kUtilsBoss, kInvalidClass, {{ISpreadAttributeUtils::kIID, kSpreadAttributeUtilsImpl}}},
    });
