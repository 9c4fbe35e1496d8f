#include "host/cmd/CmdUtils.h"

#include "host/base/ErrorUtils.h"
#include "host/om/Boss.h"
#include "host/om/IObjectModel.h"

#include <vector>

ICommand* CmdUtils::CreateCommand(ClassID cls)
{
    return static_cast<ICommand*>(CreateObject(cls, ICommand::kIID));
}

ErrorCode CmdUtils::ProcessCommand(ICommand* cmd)
{
    if (!cmd)
        return kGenericFailure;
    if (!Transaction::IsOpen())
        ErrorUtils::VokClearGlobalErrorCode();
    else if (ErrorCode error = ErrorUtils::VokGetGlobalErrorCode(); error != kNoError)
        return error;
    InterfacePtr<ICommand> hold(cmd, ICommand::kIID);
    {
        TransactionScope scope({}, cmd->GetUndoability());
        cmd->SetUpTarget();
        cmd->SetCommandState(ICommand::State::kExecuting);
        cmd->Execute();
        if (ErrorUtils::VokGetGlobalErrorCode() == kNoError) {
            cmd->SetCommandState(ICommand::State::kNotifying);
            cmd->DoNotify();
        }
        cmd->SetCommandState(ICommand::State::kDone);
        if (scope.IsOutermost()) {
            scope.SetMode(cmd->GetUndoability());
            scope.SetName(cmd->CreateName());
        }
    }
    return ErrorUtils::VokGetGlobalErrorCode();
}

namespace {
class CommandSequence final : public ICommandSequence {
public:
    CommandSequence()
        : fScope({}, UndoMode::kRegular)
    {
    }
    void SetName(const VokString& name) override { fScope.SetName(name); }
    void SetUndoability(UndoMode mode) override { fScope.SetMode(mode); }
    void SetSequenceFlag(int32 flags) override { fFlags = flags; }
    int32 GetSequenceFlag() const override { return fFlags; }

private:
    TransactionScope fScope;
    int32 fFlags = 0;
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
    if (!sequence || open.empty() || open.back() != sequence)
        return kGenericFailure;
    open.pop_back();
    delete static_cast<CommandSequence*>(sequence);
    return ErrorUtils::VokGetGlobalErrorCode();
}

CmdUtils::AutoUndoSequencePtr::AutoUndoSequencePtr(IDataBase*)
{
    fScope.emplace(VokString{}, UndoMode::kNoStep);
}

CmdUtils::AutoUndoSequencePtr::~AutoUndoSequencePtr() noexcept(false) = default;
