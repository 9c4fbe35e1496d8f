#pragma once
// A command: the one way a caller changes a document. Made by the class ID of its boss,
// filled through the data interfaces on that boss, and run by CmdUtils::ProcessCommand.

#include "host/base/VokString.h"
#include "host/db/Transaction.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class ICommand : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1001};

    enum class State : int32 { kNotRun = -1, kExecuting = 0, kNotifying = 2, kDone = 3 };

    /// The steps that ProcessCommand runs, in this order.
    virtual void SetUpTarget() = 0;
    virtual void Execute() = 0;
    virtual void DoNotify() = 0;
    /// The undo step's name; empty for none.
    virtual VokString CreateName() = 0;

    virtual const UIDList& GetItemList() const = 0;
    virtual void SetItemList(const UIDList& items) = 0;

    virtual UndoMode GetUndoability() const = 0;
    /// 0 (UndoMode::kNoStep): no undo step of its own.
    virtual void SetUndoability(UndoMode mode) = 0;
    virtual State GetCommandState() const = 0;
    virtual void SetCommandState(State state) = 0;

    /// What the command works on: an object, a database, or the session (the null reference).
    virtual const UIDRef& GetTarget() const = 0;
    virtual void SetTarget(const UIDRef& target) = 0;
};
