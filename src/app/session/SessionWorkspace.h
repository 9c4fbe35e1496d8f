#pragma once
// The application's workspace, made once the page module has registered its preferences.

#include "host/session/ISession.h"

/// Makes the session's workspace in the defaults database; false when it cannot be made.
bool MakeSessionWorkspace(ISession& session);
