#pragma once
// The page set-up command, run on a document with the values of its set-up but for those a
// test changes.

#include "host/cmd/CmdUtils.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/prefs/Preferences.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"

/// Runs the page set-up command on the document with the values of its set-up but those that
/// change changes.
template <class Change> ErrorCode ChangePageSetup(IDataBase* db, Change&& change)
{
    InterfacePtr<IDocumentNode> node(QueryDocumentNode(db));
    InterfacePtr<IPageSetupPrefs> p = QueryPreferences<IPageSetupPrefs>(node.get());
    return RunCommand(kSetPageSetupPrefsCmdBoss, [&](ICommand& cmd) {
        auto* data = CmdUtils::DataOf<IDocSetupCmdData>(&cmd);
        data->Set(UIDRef(db, db->GetRootUID()), p->GetPageSize(), int16(p->GetPageCount()),
            int16(p->GetPagesPerSpread()), p->GetWideOrientation(), p->GetBinding(), p->GetBindingOption());
        data->SetBleed(p->GetBleed());
        data->SetUniformBleed(p->GetUniformBleed());
        data->SetSlug(p->GetSlug());
        data->SetUniformSlug(p->GetUniformSlug());
        change(*data);
    });
}
