// A section other than the first is tied to its first page: when the deletion of that page,
// or of the spread that holds it, is announced, the section goes with it, in the same step.

#include "app/sections/SectionDeletionIDs.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/ICommand.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "host/subject/CObserver.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"

#include <algorithm>
#include <vector>

namespace {

/// Attached to the document's subject as long as the document is in memory: observers are not
/// stored, so it attaches whenever the document is made or read.
class SectionPagesObserver final : public CObserver {
public:
    explicit SectionPagesObserver(Boss* boss)
        : CObserver(boss, IID_ISECTIONPAGESOBSERVER)
    {
        if (InterfacePtr<ISubject> subject(boss, ISubject::kIID); subject)
            subject->AttachObserver(this, ISpreadList::kIID);
    }
    ~SectionPagesObserver() override
    {
        if (InterfacePtr<ISubject> subject(this, ISubject::kIID); subject)
            subject->DetachObserver(this, ISpreadList::kIID);
    }

    void Update(ClassID change, ISubject*, VokIID, void* changedBy) override
    {
        if (change != kDeletePageCmdBoss && change != kDeleteSpreadCmdBoss)
            return;
        auto* deleting = static_cast<ICommand*>(changedBy);
        // Before the pages go, while they can still be told apart.
        if (!deleting || deleting->GetCommandState() != ICommand::State::kExecuting)
            return;
        const std::vector<UID> pages = PagesOf(deleting->GetItemList());
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<ISectionCollection> sections(db, ::GetUID(this));
        if (!sections)
            return;
        UIDList doomed(db);
        for (int32 i = 1; i < sections->CountSections(); ++i) {
            InterfacePtr<ISectionInfo> section(sections->QuerySectionAt(i));
            if (section && std::find(pages.begin(), pages.end(), section->GetFirstPageUID()) != pages.end())
                doomed.Append(::GetUID(section.get()));
        }
        if (!doomed.IsEmpty())
            RunCommand(kDeleteSectionCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(doomed); });
    }

private:
    /// A listed spread stands for its pages.
    static std::vector<UID> PagesOf(const UIDList& items)
    {
        std::vector<UID> pages;
        for (UID item : items) {
            InterfacePtr<ISpread> spread(items.GetDataBase(), item);
            if (!spread) {
                pages.push_back(item);
                continue;
            }
            for (int32 i = 0; i < spread->CountPages(); ++i)
                pages.push_back(spread->GetPageUIDAt(i));
        }
        return pages;
    }
};

} // namespace

HOST_IMPLEMENTATION(SectionPagesObserver, kSectionPagesObserverImpl);
