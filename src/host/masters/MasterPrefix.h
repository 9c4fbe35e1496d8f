#pragma once
// The prefix a new master of a document takes: the first letter from A to Z that none of the
// document's masters has, then the first free pair of letters (AA, AB, ... ZZ).

#include "host/db/IDataBase.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/om/InterfacePtr.h"

#include <set>
#include <string>

inline VokString NextFreeMasterPrefix(IDataBase* db)
{
    std::set<std::string> taken;
    InterfacePtr<IDocMasterSpreads> masters(db, db ? db->GetRootUID() : kInvalidUID);
    for (int32 i = 0; masters && i < masters->CountMasterSpreads(); ++i)
        if (InterfacePtr<IMasterSpreadNaming> naming(db, masters->GetMasterSpreadUIDAt(i)); naming)
            taken.insert(naming->GetPrefix().GetText());
    for (char c = 'A'; c <= 'Z'; ++c)
        if (!taken.count(std::string(1, c)))
            return VokString(std::string(1, c));
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            if (!taken.count(std::string{a, b}))
                return VokString(std::string{a, b});
    return VokString("A");
}
