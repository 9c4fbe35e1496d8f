/*
 * Keeps what ProcessCommand and callers set and read on a command: its items, undo mode, run state
 * and target. Execute stays abstract for the derived class, while the other two steps do nothing
 * and the name is empty unless overridden. Parameters live on other interfaces of the same boss,
 * which a derived class reaches through Data.
 */
#pragma once
// The base of every command implementation.

#include "host/cmd/ICommand.h"
#include "host/om/CVokUnknown.h"

#include <stdexcept>

class Command : public CVokUnknown<ICommand> {
public:
    explicit Command(Boss* boss)
        : CVokUnknown<ICommand>(boss)
    {
    }

    void SetUpTarget() override { }
    void DoNotify() override { }
    VokString CreateName() override { return {}; }

    const UIDList& GetItemList() const override { return fItemList; }
    void SetItemList(const UIDList& items) override { fItemList = items; }
    UndoMode GetUndoability() const override { return fUndoability; }
    void SetUndoability(UndoMode mode) override { fUndoability = mode; }
    State GetCommandState() const override { return fState; }
    void SetCommandState(State state) override { fState = state; }
    const UIDRef& GetTarget() const override { return fTarget; }
    void SetTarget(const UIDRef& target) override { fTarget = target; }

protected:
    /// A data interface of this command's boss. A boss without it is a fault of its table.
    template <class T> T& Data(VokIID iid = T::kIID) const
    {
        auto* data = static_cast<T*>(fBoss->QueryInterface(iid));
        if (!data)
            throw std::logic_error("command boss lacks a data interface");
        // Gives back the count that QueryInterface added, so the caller must not release the
        // reference, nor keep it beyond the life of the boss.
        data->Release();
        return *data;
    }

private:
    UIDList fItemList;
    UndoMode fUndoability = UndoMode::kRegular;
    State fState = State::kNotRun;
    UIDRef fTarget;
};
