#pragma once
// The base of a public command that runs its private workers inside a sequence of its own, so
// that the workers and what they cause are one step under the command's name.

#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"

class SequenceCmd : public Command {
public:
    explicit SequenceCmd(Boss* boss)
        : Command(boss)
    {
    }
    ~SequenceCmd() override
    {
        // Closed here only when an exception left Execute between the two calls.
        if (fSequence)
            CmdUtils::EndCommandSequence(fSequence);
    }

protected:
    /// Opens the sequence, named by CreateName.
    void BeginSequence()
    {
        fSequence = CmdUtils::BeginCommandSequence();
        fSequence->SetName(CreateName());
    }
    /// Closes it; the global error then decides whether all of it stays. Answers that error.
    ErrorCode EndSequence()
    {
        ICommandSequence* sequence = fSequence;
        fSequence = nullptr;
        return sequence ? CmdUtils::EndCommandSequence(sequence) : kGenericFailure;
    }

private:
    ICommandSequence* fSequence = nullptr;
};
