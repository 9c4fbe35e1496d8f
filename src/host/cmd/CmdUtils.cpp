/*
 * Runs commands inside transactions and reports their outcome through the global error code.
 * ProcessCommand opens a scope, executes the command, notifies if no error is set, and reads the
 * code once the scope has closed. Command sequences hold a scope open across several commands and
 * are tracked in a stack, so ending one also ends those begun inside it. Failure injection can
 * make one nested command fail on purpose.
 */
#include "host/cmd/CmdUtils.h"

#include "host/base/ErrorUtils.h"
#include "host/cmd/FailureInjection.h"
#include "host/om/Boss.h"
#include "host/om/IObjectModel.h"

#include <algorithm>
#include <vector>

namespace {
// Injection is armed while remaining is above 0; fired records that the failure took place, for
// Disarm to answer.
struct Injection {
    int32 remaining = 0;
    CmdUtils::FailureInjection::Way way = CmdUtils::FailureInjection::Way::kError;
    bool fired = false;
};

Injection& Injected()
{
    static Injection injection;
    return injection;
}

/// Whether the command about to run is the one that fails.
bool FailsNow(bool outermost)
{
    Injection& i = Injected();
    // The outermost command neither counts nor fails. With remaining 2, the first nested command
    // lowers it to 1 and passes, and the second lowers it to 0 and fails. It then stays at 0, so
    // the failure comes once.
    if (outermost || i.remaining <= 0 || --i.remaining > 0)
        return false;
    i.fired = true;
    return true;
}
} // namespace

void CmdUtils::FailureInjection::Arm(int32 n, Way way)
{
    Injected() = {n, way, false};
}

bool CmdUtils::FailureInjection::Disarm()
{
    const bool fired = Injected().fired;
    Injected() = {};
    return fired;
}

ICommand* CmdUtils::CreateCommand(ClassID cls)
{
    return static_cast<ICommand*>(CreateObject(cls, ICommand::kIID));
}

ErrorCode CmdUtils::ProcessCommand(ICommand* cmd)
{
    if (!cmd)
        return kGenericFailure;
    // An old error is dropped only when no transaction is open. Inside one, a pending error keeps
    // further commands from running.
    if (!Transaction::IsOpen())
        ErrorUtils::VokClearGlobalErrorCode();
    else if (ErrorCode error = ErrorUtils::VokGetGlobalErrorCode(); error != kNoError)
        return error;
    // Declared outside the block, so it outlives the transaction scope.
    InterfacePtr<ICommand> hold(cmd, ICommand::kIID);
    {
        TransactionScope scope({}, cmd->GetUndoability());
        const bool fails = FailsNow(scope.IsOutermost());
        if (fails && Injected().way == FailureInjection::Way::kError) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
        } else {
            cmd->SetUpTarget();
            cmd->SetCommandState(ICommand::State::kExecuting);
            cmd->Execute();
            // Thrown after Execute, so the command's changes are already made when unwinding
            // closes the scope.
            if (fails)
                throw FailureInjection::InjectedFailure();
        }
        if (ErrorUtils::VokGetGlobalErrorCode() == kNoError) {
            cmd->SetCommandState(ICommand::State::kNotifying);
            cmd->DoNotify();
        }
        cmd->SetCommandState(ICommand::State::kDone);
        // Mode and name are asked for after Execute, and a nested command does not replace those
        // of the outermost one.
        if (scope.IsOutermost()) {
            scope.SetMode(cmd->GetUndoability());
            scope.SetName(cmd->CreateName());
        }
    }
    return ErrorUtils::VokGetGlobalErrorCode();
}

namespace {
// The sequence's lifetime is the transaction scope's: deleting it closes the scope.
class CommandSequence final : public ICommandSequence {
public:
    CommandSequence()
        : fScope({}, UndoMode::kRegular)
    {
    }
    void SetName(const VokString& name) override { fScope.SetName(name); }
    void SetUndoability(UndoMode mode) override { fScope.SetMode(mode); }

private:
    TransactionScope fScope;
};

std::vector<CommandSequence*>& OpenSequences()
{
    static std::vector<CommandSequence*> open;
    return open;
}
} // namespace

ICommandSequence* CmdUtils::BeginCommandSequence()
{
    if (!Transaction::IsOpen())
        ErrorUtils::VokClearGlobalErrorCode();
    auto* sequence = new CommandSequence;
    OpenSequences().push_back(sequence);
    return sequence;
}

ErrorCode CmdUtils::EndCommandSequence(ICommandSequence* sequence)
{
    auto& open = OpenSequences();
    // The pointer is only compared with the open ones, so a sequence that has already ended is
    // refused without being read.
    if (!sequence || std::find(open.begin(), open.end(), sequence) == open.end())
        return kGenericFailure;
    // Sequences begun inside this one whose end an exception skipped end with it, innermost first.
    // The outermost one's end may throw (a listener's failure), so each leaves the list first.
    for (;;) {
        CommandSequence* last = open.back();
        const bool done = last == sequence;
        open.pop_back();
        delete last;
        if (done)
            break;
    }
    return ErrorUtils::VokGetGlobalErrorCode();
}

CmdUtils::AutoUndoSequencePtr::AutoUndoSequencePtr(IDataBase*)
{
    fScope.emplace(VokString{}, UndoMode::kNoStep);
}

CmdUtils::AutoUndoSequencePtr::~AutoUndoSequencePtr() noexcept(false) = default;
