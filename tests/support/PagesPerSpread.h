#pragma once
// The shape of a document's spreads, to compare with what a change should give.

#include "host/db/IDataBase.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"

#include <string>

/// The page count of each spread, in order: "1 2 1".
inline std::string PagesPerSpread(IDataBase* db)
{
    InterfacePtr<ISpreadList> spreads(db, db->GetRootUID());
    std::string out;
    for (int32 i = 0; i < spreads->CountSpreads(); ++i) {
        InterfacePtr<ISpread> spread(db, spreads->GetSpreadUIDAt(i));
        out += (i ? " " : "") + std::to_string(spread->CountPages());
    }
    return out;
}
