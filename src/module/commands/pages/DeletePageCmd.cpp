// Deleting pages: all of them pages of document spreads, or all of them pages of master spreads.
// Every page is checked and marked before the first one goes, so that a refusal leaves the
// document as it was.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/commands/IDeletionGuard.h"
#include "host/commands/IDeletionMarkData.h"
#include "host/db/IDataBase.h"
#include "host/items/IHierarchy.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/plugin/ImplementationRegistration.h"

#include <algorithm>

namespace {

/// Closes the sequence on every way out of Execute.
class ScopedSequence {
public:
    explicit ScopedSequence(const VokString& name)
        : fSequence(CmdUtils::BeginCommandSequence())
    {
        fSequence->SetName(name);
    }
    ~ScopedSequence() noexcept(false) { CmdUtils::EndCommandSequence(fSequence); }
    ScopedSequence(const ScopedSequence&) = delete;
    ScopedSequence& operator=(const ScopedSequence&) = delete;

private:
    ICommandSequence* fSequence;
};

/// The error for the first page that may not be deleted now; each page before it is marked.
ErrorCode MarkPages(const UIDList& pages)
{
    for (UID uid : pages) {
        InterfacePtr<IDeletionGuard> guard(pages.GetDataBase(), uid);
        if (guard && guard->IsDeletionBlocked())
            return kDeletionBlockedError;
        InterfacePtr<IDeletionMarkData> mark(pages.GetDataBase(), uid);
        if (mark && mark->Get())
            return kPageOrSpreadDeletePendingError;
        if (mark)
            mark->Set(kTrue);
    }
    return kNoError;
}

} // namespace

class DeletePageCmd final : public Command {
public:
    using Command::Command;
    ~DeletePageCmd() override = default;

    VokString CreateName() override { return VokString("Delete Pages"); }

    void Execute() override
    {
        const UIDList& pages = GetItemList();
        if (pages.IsEmpty())
            return;
        ScopedSequence sequence(CreateName());

        if (const ErrorCode refused = MarkPages(pages); refused != kNoError) {
            ErrorUtils::VokSetGlobalErrorCode(refused);
            return;
        }
        IDataBase* db = pages.GetDataBase();
        InterfacePtr<IPageList> pageList(db, db->GetRootUID());
        if (!pageList) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        // Document pages have a place in the page list; master pages have none.
        const bool masterPages = pageList->FindPageIndex(pages[0]) < 0;
        for (UID page : pages) {
            if ((pageList->FindPageIndex(page) < 0) != masterPages) {
                ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
                return;
            }
        }

        for (UID page : pages) {
            if (DeleteOne(db, page, masterPages) != kNoError)
                return;
        }
    }

private:
    ErrorCode DeleteOne(IDataBase* db, UID page, bool)
    {
        const ErrorCode err = RunCommand(
            kPrivateDeletePageCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(UIDList(db, {page})); });
        if (err != kNoError && ErrorUtils::VokGetGlobalErrorCode() == kNoError)
            ErrorUtils::VokSetGlobalErrorCode(err);
        return err;
    }
};

REGISTER_IMPLEMENTATION(DeletePageCmd, kDeletePageCmdImpl);
