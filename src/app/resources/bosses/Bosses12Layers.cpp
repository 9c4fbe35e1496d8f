#include "app/layers/LayerClassIDs.h"
#include "app/resources/BossTables.h"
#include "host/cmd/ICommand.h"
#include "host/data/DataImplIDs.h"
#include "host/data/IBoolData.h"
#include "host/data/IStringValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/layers/ILayerList.h"
#include "host/layers/LayerIDs.h"

// The document's layers and the commands that give spreads theirs.
QUIRE_BOSS_TABLE("12-layers",
    {
        {kDocBoss, kInvalidClass, {{ILayerList::kIID, kLayerListImpl}}},
        {kAddSpreadLayersCmdBoss, kInvalidClass, {{ICommand::kIID, kAddSpreadLayersCmdImpl}}},
        {kMoveGuideLayersCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kMoveGuideLayersCmdImpl},
                {ITargetRefData::kIID, kTargetRefDataImpl},
                {IBoolData::kIID, kBoolDataImpl},
            }},
        {kNewDocumentLayerCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kNewDocumentLayerCmdImpl},
                {ITargetRefData::kIID, kTargetRefDataImpl},
                {IStringValueData::kIID, kStringValueDataImpl},
            }},
    });
