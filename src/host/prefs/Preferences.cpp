#include "host/prefs/Preferences.h"

#include "host/document/IDocumentNode.h"
#include "host/session/ISession.h"

IVokUnknown* QueryPreferences(VokIID iid, const IDocumentNode* document)
{
    if (!document)
        return QuerySessionPreferences(iid);
    return document->GetWorkspaceRef().Instantiate(iid);
}

IVokUnknown* QuerySessionPreferences(VokIID iid)
{
    ISession* session = GetExecutionContextSession();
    return session ? session->GetWorkspaceRef().Instantiate(iid) : nullptr;
}
