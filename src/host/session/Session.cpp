#include "host/session/ISession.h"

namespace {
ISession* gSession = nullptr;
}

ISession* GetExecutionContextSession()
{
    return gSession;
}

void SetExecutionContextSession(ISession* session)
{
    gSession = session;
}
