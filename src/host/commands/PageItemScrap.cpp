/*
 * Answers a deletion request with a command that is not yet run; the cleanup flag is ignored.
 */
#include "host/commands/PageItemScrap.h"

#include "host/cmd/CmdUtils.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/ItemCommandIDs.h"
#include "host/om/HostImplementations.h"

ICommand* PageItemScrap::GetDeleteCmd(bool16)
{
    ICommand* cmd = CmdUtils::CreateCommand(kDeleteItemsCmdBoss);
    // When creation fails, nullptr goes on to the caller.
    if (cmd)
        cmd->SetItemList(UIDList(fBoss->GetRef()));
    return cmd;
}

HOST_IMPLEMENTATION(PageItemScrap, kPageItemScrapImpl);
