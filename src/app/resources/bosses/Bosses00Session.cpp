#include "app/resources/BossTables.h"
#include "host/items/IPageItemRefresh.h"
#include "host/om/HostIDs.h"
#include "host/session/ISession.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/PageModelIDs.h"

QUIRE_BOSS_TABLE("00-session",
    {
        {kSessionBoss, kInvalidClass,
            {
                {IObjectModel::kIID, kSessionObjectModelImpl},
                {ISession::kIID, kSessionImpl},
            }},
        {kDocBoss, kInvalidClass,
            {
                {IPageItemRefresh::kIID, kPageItemRefreshImpl},
                {ISpreadList::kIID, kSpreadListImpl},
            }},
    });
