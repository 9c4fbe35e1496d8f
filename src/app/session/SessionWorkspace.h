#pragma once
// The application's workspace, made once the page module has registered its preferences.

#include "host/session/ISession.h"

/// Makes the session's workspace in the defaults database and tells the new-workspace
/// responders (the preset list gets its default preset); false when it cannot be made.
bool MakeSessionWorkspace(ISession& session);
/// Tells the new-workspace responders about the workspace; adds no undo step.
void SendNewWorkspaceSignal(const UIDRef& workspace);
