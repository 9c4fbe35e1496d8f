// Removing sections from a document. The first section stays: it starts at whichever page
// is first.

#include "app/sections/SectionDeletionIDs.h"
#include "host/cmd/Command.h"
#include "host/db/IDataBase.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/sections/ISectionCollection.h"
#include "host/subject/ISubject.h"
#include "module/interfaces/IPageList.h"

namespace {

// Takes its sections from the item list. The observer of page and spread deletion runs it while
// those pages still exist, so a section is gone before its first page is.
class DeleteSectionCmd final : public Command {
public:
    explicit DeleteSectionCmd(Boss* boss)
        : Command(boss)
    {
    }

    VokString CreateName() override { return VokString("Delete Section"); }

    void Execute() override
    {
        IDataBase* db = GetItemList().GetDataBase();
        InterfacePtr<ISectionCollection> sections(db, db ? db->GetRootUID() : kInvalidUID);
        if (!sections)
            return;
        // The section list ignores its first section and any UID it does not hold, so neither
        // needs filtering out here. For the others it drops the entry and deletes the section
        // object.
        for (UID section : GetItemList())
            sections->RemoveSection(section);
        // Pages of a removed section fall to the section before it, which can change their numbers
        // and those of later sections that continue.
        if (InterfacePtr<IPageList> pages(db, db->GetRootUID()); pages)
            pages->InvalidatePagesFrom(0);
    }

    void DoNotify() override
    {
        IDataBase* db = GetItemList().GetDataBase();
        if (InterfacePtr<ISubject> subject(db, db ? db->GetRootUID() : kInvalidUID); subject)
            subject->ModelChange(kDeleteSectionCmdBoss, ISectionCollection::kIID, this, nullptr);
    }
};

} // namespace

HOST_IMPLEMENTATION(DeleteSectionCmd, kDeleteSectionCmdImpl);
