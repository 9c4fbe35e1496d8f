#pragma once
// What the page attribute commands share: the pages they change and how they announce it.

#include "host/db/UIDRef.h"

class ICommand;
class IPageList;

namespace PageAttributeTargets {
/// The pages a margin, column or gutter command changes: its item list while its
/// IInt32ValueData is negative, else the pages of the document's master spread at that index
/// (none when there is no such master spread). The list is on the item list's database.
UIDList CollectTargetPages(const ICommand& cmd, int32 masterIndex);
/// The page list of the document that db holds, counted; nullptr without one.
IPageList* QueryDocumentPageList(IDataBase* db);
/// Announces the change on the subject of db's root.
void AnnounceOnDocument(IDataBase* db, ClassID change, VokIID protocol, ICommand* cmd);
} // namespace PageAttributeTargets
