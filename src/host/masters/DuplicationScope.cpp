#include "host/masters/IDuplicationState.h"
#include "host/om/InterfacePtr.h"
#include "host/session/ISession.h"

DuplicationScope::DuplicationScope(IDataBase* source, IDataBase* target)
{
    InterfacePtr<IDuplicationState> state(GetExecutionContextSession(), IDuplicationState::kIID);
    if (!state)
        return;
    state->Set(source, target);
    // The session outlives every duplication; holding the state uncounted keeps the guard free
    // of anything that could fail on the way out.
    fState = state.get();
}

DuplicationScope::~DuplicationScope()
{
    if (fState)
        fState->Restore();
}
