#pragma once
// The base of a command that runs other commands as one group: BeginSequence first and
// EndSequence last, on every path.

#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"

#include <utility>

class SequenceCmd : public Command {
public:
    explicit SequenceCmd(Boss* boss)
        : Command(boss)
    {
    }
    ~SequenceCmd() override { EndSequence(); }

protected:
    void BeginSequence()
    {
        if (!fSequence)
            fSequence = CmdUtils::BeginCommandSequence();
    }
    /// The error in force when the sequence ends stays set.
    void EndSequence()
    {
        if (ICommandSequence* sequence = std::exchange(fSequence, nullptr))
            CmdUtils::EndCommandSequence(sequence);
    }

private:
    ICommandSequence* fSequence = nullptr;
};
