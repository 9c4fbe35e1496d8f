#pragma once
// Which implementations each boss class aggregates: tables, no logic.

#include "app/resources/AppClassIDs.h"
#include "host/om/IObjectModel.h"

void DefineBossClasses(IObjectModel& model);
