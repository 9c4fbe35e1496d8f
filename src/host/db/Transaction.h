#pragma once
// Transactions and the application's one undo history.
//
// The outermost command or sequence is one transaction, which may touch several databases.
// At its end the end-of-transaction hooks run (the listeners); if the global error is then
// set, or an exception is passing, all of it is rolled back. Otherwise its changes become
// one undo step, unless it recorded nothing or has no undo step of its own.

#include "host/base/IDs.h"
#include "host/base/VokString.h"

#include <functional>
#include <memory>

class Boss;
class IDataBase;

enum class UndoMode : int32 {
    /// No undo step of its own: changes stay, and the redo history with them.
    kNoStep = 0,
    kRegular = 1,
    /// Joins the step before, when there is one.
    kWithPrevious = 2,
};

class TransactionScope {
public:
    TransactionScope(VokString name, UndoMode mode);
    ~TransactionScope() noexcept(false);
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    bool IsOutermost() const { return fOutermost; }
    /// Only the outermost scope's name and mode count.
    void SetName(VokString name);
    void SetMode(UndoMode mode);

private:
    bool fOutermost;
    int fExceptions;
    // An error left over from before the transaction judges nothing in it, and is given
    // back when the transaction raises none of its own.
    ErrorCode fEarlierError = 0;
    VokString fEarlierMessage;
};

namespace Transaction {
bool IsOpen();
/// Bookkeeping for the database: each is a no-op outside a transaction.
void RecordDirty(IDataBase& db, Boss& boss, int32 slot);
void RecordCreated(IDataBase& db, UID uid, Boss& boss);
void RecordDeleted(IDataBase& db, UID uid, Boss& boss);

/// Runs at the end of every outermost transaction, before it is committed or rolled back.
/// When not failing it answers an error code, and a non-zero answer fails the transaction;
/// when failing it only drops what it collected.
using EndHook = std::function<int32(bool failing)>;
void SetEndHook(EndHook hook);
} // namespace Transaction

namespace UndoHistory {
bool CanUndo();
bool CanRedo();
/// The names of the steps that Undo and Redo would take back; empty when there is none.
VokString GetUndoName();
VokString GetRedoName();
int32 CountUndoSteps();
/// Restores the data as it was before the last step; false when there is nothing to undo
/// or a transaction is open.
bool Undo();
bool Redo();
void Clear();
/// Drops what every step recorded in db, as when the document closes; the steps keep what
/// they recorded elsewhere, and a step left with nothing goes.
void ForgetDataBase(IDataBase* db);
} // namespace UndoHistory
