/*
 * Creates the utility boss on the first query and holds one reference until ReleaseUtils; a later
 * query creates a new boss.
 */
#include "host/utils/UtilsBoss.h"

#include "host/om/Boss.h"

#include "host/om/IObjectModel.h"
#include <utility>

namespace {
Boss* gUtils = nullptr;
}

IVokUnknown* UtilsBoss::QueryUtils(VokIID iid)
{
    if (!gUtils)
        gUtils = CreateBossObject(kUtilsBoss);
    return gUtils ? gUtils->QueryInterface(iid) : nullptr;
}

void UtilsBoss::ReleaseUtils()
{
    if (gUtils)
        std::exchange(gUtils, nullptr)->Release();
}
