#pragma once
// The base of a public command that runs its work as sub-commands inside one sequence.

#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"

class SequenceCmd : public Command {
public:
    using Command::Command;

protected:
    /// Ends the sequence when it goes out of scope, unless EndSequence did so before, so that
    /// every way out of Execute, an exception included, closes what BeginSequence opened.
    class Sequence {
    public:
        explicit Sequence(ICommandSequence* sequence)
            : fSequence(sequence)
        {
        }
        ~Sequence() noexcept(false)
        {
            if (fSequence)
                CmdUtils::EndCommandSequence(fSequence);
        }
        Sequence(const Sequence&) = delete;
        Sequence& operator=(const Sequence&) = delete;

        /// Answers the global error, as the sequence leaves it.
        ErrorCode EndSequence()
        {
            ICommandSequence* open = fSequence;
            fSequence = nullptr;
            return CmdUtils::EndCommandSequence(open);
        }

    private:
        ICommandSequence* fSequence;
    };

    [[nodiscard]] Sequence BeginSequence() { return Sequence(CmdUtils::BeginCommandSequence()); }
};
