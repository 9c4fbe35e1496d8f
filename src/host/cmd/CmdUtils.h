#pragma once
// Making, running and grouping commands.

#include "host/cmd/ICommand.h"
#include "host/db/Transaction.h"
#include "host/om/InterfacePtr.h"

#include <memory>
#include <optional>

class IDataBase;

/// A group of commands that is one transaction, and one undo step when outermost.
class ICommandSequence {
public:
    virtual ~ICommandSequence() noexcept(false) = default;
    virtual void SetName(const VokString& name) = 0;
    virtual void SetUndoability(UndoMode mode) = 0;
    /// Flags kept with the sequence for whoever asks; this host gives none of them a meaning.
    virtual void SetSequenceFlag(int32 flags) = 0;
    virtual int32 GetSequenceFlag() const = 0;
};

namespace CmdUtils {
/// A counted reference to a new command of that boss class; nullptr when it cannot be made.
ICommand* CreateCommand(ClassID cls);
/// Runs SetUpTarget, Execute and, unless the global error is then set, DoNotify.
/// Answers the global error. A command is not run while the error is already set inside
/// a transaction; an outermost command starts with the error cleared.
ErrorCode ProcessCommand(ICommand* cmd);

/// Sequences nest; each Begin is matched by End, innermost first.
ICommandSequence* BeginCommandSequence();
ErrorCode EndCommandSequence(ICommandSequence* sequence);

/// A data interface of a command's boss, not counted; nullptr when the boss lacks it.
template <class T> T* DataOf(ICommand* cmd, VokIID iid = T::kIID)
{
    auto* data = cmd ? static_cast<T*>(cmd->QueryInterface(iid)) : nullptr;
    if (data)
        data->Release();
    return data;
}

/// A transaction for work done on a database outside any command. Outside a transaction it
/// adds no undo step and keeps the redo history; inside one it is part of it.
class AutoUndoSequencePtr {
public:
    explicit AutoUndoSequencePtr(IDataBase* db);
    ~AutoUndoSequencePtr() noexcept(false);
    AutoUndoSequencePtr(const AutoUndoSequencePtr&) = delete;
    AutoUndoSequencePtr& operator=(const AutoUndoSequencePtr&) = delete;

private:
    std::optional<TransactionScope> fScope;
};
} // namespace CmdUtils

/// Creates a command, lets fill set it up, and processes it: the usual ceremony in one call.
template <class Fill> ErrorCode RunCommand(ClassID cls, Fill&& fill)
{
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    if (!cmd)
        return kCommandNotCreatedError;
    fill(*cmd);
    return CmdUtils::ProcessCommand(cmd.get());
}
