#include "host/db/Transaction.h"

#include "host/base/ErrorUtils.h"
#include "host/base/FlatMap.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/om/Boss.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

// Holds one counted reference to a boss for as long as a record needs it.
class BossRef {
public:
    explicit BossRef(Boss& boss)
        : fBoss(&boss)
    {
        fBoss->AddRef();
    }
    BossRef(BossRef&& o) noexcept
        : fBoss(std::exchange(o.fBoss, nullptr))
    {
    }
    BossRef& operator=(BossRef&& o) noexcept
    {
        std::swap(fBoss, o.fBoss);
        return *this;
    }
    ~BossRef()
    {
        if (fBoss)
            fBoss->Release();
    }
    Boss& operator*() const { return *fBoss; }
    Boss* get() const { return fBoss; }

private:
    Boss* fBoss;
};

enum class ChangeKind { kDirty, kCreated, kDeleted };

// Where a slot's bytes lie in its step's store.
struct Span {
    std::size_t at = 0;
    std::size_t size = 0;
};

struct Change {
    ChangeKind kind;
    IDataBase* db;
    UID uid;
    BossRef boss;
    int32 slot = -1;
    Span before;
    Span after;
};

// The bytes of all the slots a step recorded lie one after the other in one store, which grows
// as a vector does: a buffer of their own would be two allocations for every slot.
struct Step {
    VokString name;
    std::vector<Change> changes;
    IVokStream::Bytes bytes;

    // Writes the slot's present bytes at the end of the store, which the stream borrows and gives
    // back even when writing throws.
    Span Record(const Boss& boss, int32 slot)
    {
        const std::size_t at = bytes.size();
        {
            struct Lent {
                IVokStream stream;
                IVokStream::Bytes& owner;
                ~Lent() { owner = stream.TakeBytes(); }
            } out{IVokStream::ForWriting(std::move(bytes)), bytes};
            boss.ReadWriteSlot(slot, out.stream);
        }
        return {at, bytes.size() - at};
    }

    bool Same(const Span& a, const Span& b) const
    {
        return a.size == b.size
            && std::equal(bytes.begin() + std::ptrdiff_t(a.at), bytes.begin() + std::ptrdiff_t(a.at + a.size),
                bytes.begin() + std::ptrdiff_t(b.at));
    }
};

// The record keeps its own reference; the table's goes.
void Unlink(const Change& c)
{
    if (Boss* boss = c.db->Unlink(c.uid))
        boss->Release();
}

// Reads the slot back from the step's store, which the stream borrows, so that undo and redo
// copy nothing.
void Restore(const Step& step, const Change& c, const Span& span)
{
    IVokStream in = IVokStream::ForReading(step.bytes.data() + span.at, span.size);
    (*c.boss).ReadWriteSlot(c.slot, in);
}

void Revert(Step& step)
{
    for (auto it = step.changes.rbegin(); it != step.changes.rend(); ++it) {
        switch (it->kind) {
        case ChangeKind::kDirty:
            Restore(step, *it, it->before);
            break;
        case ChangeKind::kCreated:
            Unlink(*it);
            break;
        case ChangeKind::kDeleted:
            it->db->Relink(it->uid, it->boss.get());
            break;
        }
    }
}

// Hands the UIDs of what the step made out again, once it is all gone.
void HandOutAgain(const Step& step)
{
    std::map<IDataBase*, UID> first;
    for (const Change& c : step.changes)
        if (c.kind == ChangeKind::kCreated) {
            auto [it, fresh] = first.try_emplace(c.db, c.uid);
            if (!fresh && c.uid < it->second)
                it->second = c.uid;
        }
    for (auto [db, uid] : first)
        db->RewindNextUID(uid);
}

// Reverts a step that never became one.
void RollBack(Step& step)
{
    Revert(step);
    HandOutAgain(step);
}

// Whether every slot the step recorded holds the bytes it started with, and whatever it made it
// also took away again.
bool ChangesNothing(const Step& step)
{
    bool makes = false;
    for (const Change& c : step.changes) {
        if (c.kind == ChangeKind::kDirty && !step.Same(c.before, c.after))
            return false;
        makes = makes || c.kind != ChangeKind::kDirty;
    }
    if (!makes)
        return true;
    std::set<std::pair<const IDataBase*, UID>> made;
    for (const Change& c : step.changes) {
        if (c.kind == ChangeKind::kCreated)
            made.emplace(c.db, c.uid);
        else if (c.kind == ChangeKind::kDeleted && made.erase({c.db, c.uid}) == 0)
            return false;
    }
    return made.empty();
}

void Reapply(Step& step)
{
    for (Change& c : step.changes) {
        switch (c.kind) {
        case ChangeKind::kDirty:
            Restore(step, c, c.after);
            break;
        case ChangeKind::kCreated:
            c.db->Relink(c.uid, c.boss.get());
            break;
        case ChangeKind::kDeleted:
            Unlink(c);
            break;
        }
    }
}

// What the transaction knows of each boss it touched: whether it made the boss, and which of
// its slots it recorded. A boss stays alive while the step refers to it, so its address names
// it until the transaction ends.
struct Touched {
    bool created = false;
    uint64 slots = 0;
};

// Bosses are aligned: the low bits say nothing.
struct BossHash {
    uint64 operator()(const Boss* boss) const { return uint64(std::uintptr_t(boss) >> 4); }
};

using TouchedBosses = FlatMap<const Boss*, Touched, BossHash>;

struct Manager {
    int32 depth = 0;
    UndoMode mode = UndoMode::kRegular;
    Step current;
    TouchedBosses touched;
    // Slots past the 64 that an entry's mask holds.
    std::set<std::pair<const Boss*, int32>> wideSlots;
    std::vector<Step> undo;
    std::vector<Step> redo;
    Transaction::EndHook endHook;
    bool busy = false;

    void Reset()
    {
        current = Step{};
        touched.Clear();
        wideSlots.clear();
    }

    void Commit()
    {
        for (Change& c : current.changes) {
            if (c.kind == ChangeKind::kDirty)
                c.after = current.Record(*c.boss, c.slot);
        }
        if (current.changes.empty())
            return;
        // A request that ends where it began (a page moved to where it stood) is no step, and
        // leaves the documents unmodified. Nothing is read back, since every slot holds what it
        // did; what the request made it took away again, and those UIDs are handed out again.
        if (ChangesNothing(current)) {
            HandOutAgain(current);
            return;
        }
        for (const Change& c : current.changes)
            c.db->SetModified(true);
        if (mode == UndoMode::kNoStep)
            return;
        if (mode == UndoMode::kWithPrevious && !undo.empty()) {
            // The bytes follow those of the step joined, and the changes say so. The store keeps
            // the room it grows into: giving it back at every join would copy the whole store
            // again at the next, and a long run of joined steps would cost the square of its length.
            Step& into = undo.back();
            const std::size_t base = into.bytes.size();
            into.bytes.insert(into.bytes.end(), current.bytes.begin(), current.bytes.end());
            for (Change& c : current.changes) {
                c.before.at += base;
                c.after.at += base;
                into.changes.push_back(std::move(c));
            }
        } else {
            // The store gives back the room it grew into.
            current.bytes.shrink_to_fit();
            undo.push_back(std::move(current));
        }
        redo.clear();
    }
};

Manager& M()
{
    static Manager manager;
    return manager;
}

} // namespace

TransactionScope::TransactionScope(VokString name, UndoMode mode)
    : fOutermost(M().depth == 0)
    , fExceptions(std::uncaught_exceptions())
{
    Manager& m = M();
    if (fOutermost) {
        fEarlierError = ErrorUtils::VokGetGlobalErrorCode();
        fEarlierMessage = ErrorUtils::VokGetGlobalErrorString();
        ErrorUtils::VokClearGlobalErrorCode();
        m.Reset();
        m.current.name = std::move(name);
        m.mode = mode;
    }
    ++m.depth;
}

TransactionScope::~TransactionScope() noexcept(false)
{
    Manager& m = M();
    --m.depth;
    if (!fOutermost)
        return;
    const bool unwinding = std::uncaught_exceptions() > fExceptions;
    if (m.endHook) {
        const bool failing = unwinding || ErrorUtils::VokGetGlobalErrorCode() != kNoError;
        // The listeners run inside the transaction, so that what they change is part of it.
        ++m.depth;
        int32 error = kNoError;
        try {
            error = m.endHook(failing);
        } catch (...) {
            --m.depth;
            m.endHook(true);
            RollBack(m.current);
            m.Reset();
            if (!unwinding)
                throw;
            return;
        }
        --m.depth;
        ErrorUtils::KeepFirstError(error);
        if (!failing && ErrorUtils::VokGetGlobalErrorCode() != kNoError)
            m.endHook(true);
    }
    if (unwinding || ErrorUtils::VokGetGlobalErrorCode() != kNoError)
        RollBack(m.current);
    else
        m.Commit();
    m.Reset();
    if (fEarlierError != kNoError && ErrorUtils::VokGetGlobalErrorCode() == kNoError)
        ErrorUtils::VokSetGlobalErrorCode(fEarlierError, &fEarlierMessage);
}

void TransactionScope::SetName(VokString name)
{
    if (fOutermost)
        M().current.name = std::move(name);
}

void TransactionScope::SetMode(UndoMode mode)
{
    if (fOutermost)
        M().mode = mode;
}

bool Transaction::IsOpen()
{
    return M().depth > 0;
}

void Transaction::RecordDirty(IDataBase& db, Boss& boss, int32 slot)
{
    Manager& m = M();
    if (m.depth == 0 || m.busy || !boss.IsPersistentSlot(slot))
        return;
    // An object made in this transaction has no earlier state to give back: undo takes it out
    // of the database as it stands, and redo puts it back as it was at the end.
    Touched& touched = m.touched[&boss];
    if (touched.created)
        return;
    if (slot < 64) {
        const uint64 bit = uint64(1) << slot;
        if (touched.slots & bit)
            return;
        touched.slots |= bit;
    } else if (!m.wideSlots.emplace(&boss, slot).second) {
        return;
    }
    m.current.changes.push_back(Change{
        ChangeKind::kDirty, &db, boss.GetUID(), BossRef(boss), slot, m.current.Record(boss, slot), {}});
}

void Transaction::RecordCreated(IDataBase& db, UID uid, Boss& boss)
{
    Manager& m = M();
    if (m.depth > 0 && !m.busy) {
        m.current.changes.push_back(Change{ChangeKind::kCreated, &db, uid, BossRef(boss), -1, {}, {}});
        m.touched[&boss].created = true;
    }
}

void Transaction::RecordDeleted(IDataBase& db, UID uid, Boss& boss)
{
    Manager& m = M();
    if (m.depth > 0 && !m.busy)
        m.current.changes.push_back(Change{ChangeKind::kDeleted, &db, uid, BossRef(boss), -1, {}, {}});
}

void Transaction::SetEndHook(EndHook hook)
{
    M().endHook = std::move(hook);
}

bool UndoHistory::CanUndo()
{
    return !M().undo.empty();
}

bool UndoHistory::CanRedo()
{
    return !M().redo.empty();
}

VokString UndoHistory::GetUndoName()
{
    return CanUndo() ? M().undo.back().name : VokString{};
}

VokString UndoHistory::GetRedoName()
{
    return CanRedo() ? M().redo.back().name : VokString{};
}

int32 UndoHistory::CountUndoSteps()
{
    return int32(M().undo.size());
}

bool UndoHistory::Undo()
{
    Manager& m = M();
    if (m.undo.empty() || m.depth > 0)
        return false;
    m.busy = true;
    Revert(m.undo.back());
    m.busy = false;
    m.redo.push_back(std::move(m.undo.back()));
    m.undo.pop_back();
    return true;
}

bool UndoHistory::Redo()
{
    Manager& m = M();
    if (m.redo.empty() || m.depth > 0)
        return false;
    m.busy = true;
    Reapply(m.redo.back());
    m.busy = false;
    m.undo.push_back(std::move(m.redo.back()));
    m.redo.pop_back();
    return true;
}

void UndoHistory::Clear()
{
    M().undo.clear();
    M().redo.clear();
}

void UndoHistory::ForgetDataBase(IDataBase* db)
{
    // A step keeps what it recorded in every other database: undoing it there gives back
    // exactly the bytes before it, on which the earlier steps of those databases build. A step
    // left with nothing goes.
    for (auto* steps : {&M().undo, &M().redo}) {
        for (Step& s : *steps)
            std::erase_if(s.changes, [db](const Change& c) { return c.db == db; });
        std::erase_if(*steps, [](const Step& s) { return s.changes.empty(); });
    }
}
