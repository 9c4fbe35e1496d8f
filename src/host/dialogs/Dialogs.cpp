/*
 * Keeps one responder and the last request for the whole program. RunModal stores the request
 * before it asks the responder, so LastRequest already answers it during that call.
 */
#include "host/dialogs/Dialogs.h"

#include <optional>

namespace {
struct State {
    Dialogs::Responder responder;
    std::optional<Dialogs::Request> last;
};

State& TheState()
{
    static State state;
    return state;
}
} // namespace

void Dialogs::SetResponder(Responder responder)
{
    TheState().responder = std::move(responder);
}

bool Dialogs::RunModal(const Request& request)
{
    State& state = TheState();
    state.last = request;
    // A copy: the responder may replace itself while it answers.
    const Responder responder = state.responder;
    return responder ? responder(request) : true;
}

const Dialogs::Request* Dialogs::LastRequest()
{
    const State& state = TheState();
    // Points into the shared state, so the next RunModal changes what the caller sees.
    return state.last ? &*state.last : nullptr;
}
