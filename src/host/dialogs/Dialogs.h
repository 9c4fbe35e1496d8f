#pragma once
// Modal dialogs. The headless host shows none: a test answers them through a responder, which
// may change the dialog's target as a user would before it confirms or cancels. Without a
// responder, as in the program, every dialog is cancelled: one that nobody answered confirms
// nothing.

#include "host/base/VokString.h"
#include "host/db/UIDRef.h"

#include <functional>

namespace Dialogs {

struct Request {
    /// The plug-in, resource type and resource ID of the dialog's view.
    PluginID plugin;
    uint32 resourceType = 0;
    int32 resourceID = 0;
    /// What the dialog's panel works on, and its mode.
    UIDRef target;
    int32 mode = 0;
    VokString title;
};

/// Answers true when the dialog was cancelled.
using Responder = std::function<bool(const Request&)>;

/// Replaces the responder; an empty one cancels every dialog.
void SetResponder(Responder responder);
/// Runs the dialog until it closes; true when it was cancelled, as it is without a responder.
bool RunModal(const Request& request);
/// The last dialog asked for; nullptr before the first.
const Request* LastRequest();

} // namespace Dialogs
