#include "app/resources/BossTables.h"

#include "host/om/HostIDs.h"
#include "host/om/HostInterfaceIDs.h"
#include "host/session/ISession.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/PageModelIDs.h"

#include <initializer_list>

namespace {

struct BossClass {
    ClassID cls;
    ClassID parent;
    std::initializer_list<BossEntry> entries;
};

const BossClass kBossClasses[] = {
    {kSessionBoss, kInvalidClass,
        {
            {IObjectModel::kIID, kSessionObjectModelImpl},
            {ISession::kIID, kSessionImpl},
        }},
    {kDocBoss, kInvalidClass,
        {
            {IID_IPAGEITEMREFRESH, kPageItemRefreshImpl},
            {ISpreadList::kIID, kSpreadListImpl},
        }},
};

} // namespace

void DefineBossClasses(IObjectModel& model)
{
    for (const BossClass& c : kBossClasses)
        model.AddClass(c.cls, c.parent, {c.entries.begin(), c.entries.end()});
}
