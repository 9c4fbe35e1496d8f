#include "host/db/IVokStream.h"
#include "host/om/Boss.h"
#include "host/om/IObjectModel.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

struct ImplementationRecord {
    PluginID plugin;
    CreateImplementationFn create = nullptr;
    DestroyImplementationFn destroy = nullptr;
    SizeImplementationFn size = nullptr;
    ReadWriteImplementationFn readWrite = nullptr;
};

struct BossSlot {
    VokIID iid;
    ImplementationID impl;
    const ImplementationRecord* record = nullptr;
    std::size_t offset = 0;
};

/// A class's layout: the query table (Boss.h) first, then what only the object model reads.
/// Bosses are asked for their interfaces more often than for anything else, and a hash map's
/// division and bucket lists cost more than the few probes of the table.
struct BossLayout : BossQueryTable {
    BossLayout()
        : BossQueryTable{nullptr, 30, 3}
        , cellStore(4)
    {
        cells = cellStore.data();
    }
    BossLayout(const BossLayout&) = delete;
    BossLayout& operator=(const BossLayout&) = delete;

    // Each slot's interface, in a power-of-two table at most half full. Of the sizes up to eight
    // times the smallest, the first where every interface sits in the cell its hash picks is
    // kept (else the one with the fewest moved on), so that a query finds its interface at the
    // first probe: most classes have a dozen interfaces or so, and a table of a few hundred
    // bytes is cheap beside the probes that a crowded one adds to every query.
    void BuildTable()
    {
        uint32 least = 2;
        while ((std::size_t(1) << least) < slots.size() * 2)
            ++least;
        uint32 best = least;
        uint32 filled = least;
        std::size_t fewest = ~std::size_t(0);
        for (uint32 bits = least; bits <= least + 3 && fewest > 0; ++bits) {
            const std::size_t moved = Fill(bits);
            filled = bits;
            if (moved < fewest) {
                fewest = moved;
                best = bits;
            }
        }
        if (filled != best)
            Fill(best);
        cells = cellStore.data();
    }

    // Fills the table with 2^bits cells; answers how many interfaces are not in their first cell.
    std::size_t Fill(uint32 bits)
    {
        shift = 32 - bits;
        mask = (uint32(1) << bits) - 1;
        cellStore.assign(std::size_t(mask) + 1, Cell{});
        std::size_t moved = 0;
        for (std::size_t s = 0; s < slots.size(); ++s) {
            uint32 i = BossQueryTable::FirstCell(slots[s].iid, shift);
            if (cellStore[i].offset >= 0)
                ++moved;
            while (cellStore[i].offset >= 0)
                i = (i + 1) & mask;
            cellStore[i] = {slots[s].iid, int32(slotsOffset + s * sizeof(IVokUnknown*))};
        }
        return moved;
    }

    ClassID cls;
    std::vector<BossSlot> slots;
    // Empty until built: four cells that answer -1.
    std::vector<Cell> cellStore;
    std::size_t slotsOffset = 0;
    std::size_t totalSize = 0;
};

namespace {

constexpr std::size_t kAlign = alignof(std::max_align_t);
// A class's chain of parents longer than this is taken for a cycle.
constexpr int32 kMaxParentDepth = 32;

std::size_t AlignUp(std::size_t n)
{
    return (n + kAlign - 1) / kAlign * kAlign;
}

struct ClassDefinition {
    ClassID parent;
    std::vector<BossEntry> entries;
};

class ObjectModel final : public IObjectModel {
public:
    IVokUnknown* QueryInterface(VokIID iid) const override
    {
        return iid == kIID ? const_cast<ObjectModel*>(this) : nullptr;
    }
    void AddRef() const override { }
    void Release() const override { }

    void AddImplementation(PluginID plugin, ImplementationID id, CreateImplementationFn create,
        DestroyImplementationFn destroy, SizeImplementationFn size, ReadWriteImplementationFn readWrite,
        void*, void*) override
    {
        auto [it, fresh] = fImplementations.try_emplace(
            id, ImplementationRecord{plugin, create, destroy, size, readWrite});
        if (!fresh) {
            if (it->second.create != create)
                fConflicts.push_back(id);
            return;
        }
        RetireLayouts();
    }

    void AddClass(ClassID cls, ClassID parent, std::span<const BossEntry> entries) override
    {
        ClassDefinition& def = fClasses[cls];
        if (parent != kInvalidClass)
            def.parent = parent;
        def.entries.insert(def.entries.end(), entries.begin(), entries.end());
        RetireLayouts();
    }

    bool IsImplementationRegistered(ImplementationID id) const override
    {
        return fImplementations.contains(id);
    }
    bool IsClassDefined(ClassID cls) const override { return fClasses.contains(cls); }
    bool CanCreate(ClassID cls) const override { return Layout(cls) != nullptr; }

    PluginID GetImplementationPlugin(ImplementationID id) const override
    {
        auto it = fImplementations.find(id);
        return it == fImplementations.end() ? kInvalidPlugin : it->second.plugin;
    }

    bool ClassHasInterface(ClassID cls, VokIID iid) const override
    {
        const BossLayout* layout = Layout(cls);
        return layout && layout->Find(iid) >= 0;
    }

    std::vector<ImplementationID> GetConflicts() const override { return fConflicts; }

    const BossLayout* Layout(ClassID cls) const
    {
        if (auto it = fLayouts.find(cls); it != fLayouts.end())
            return it->second.get();
        auto layout = BuildLayout(cls);
        if (!layout)
            return nullptr;
        return fLayouts.emplace(cls, std::move(layout)).first->second.get();
    }

private:
    // Live bosses keep pointing at the layout they were built with.
    void RetireLayouts()
    {
        for (auto& [cls, layout] : fLayouts)
            fRetired.push_back(std::move(layout));
        fLayouts.clear();
    }

    // Parents first; an entry that names an interface again replaces the earlier one.
    bool CollectEntries(ClassID cls, std::vector<BossEntry>& out, int32 depth) const
    {
        auto it = fClasses.find(cls);
        if (it == fClasses.end() || depth > kMaxParentDepth)
            return false;
        if (it->second.parent != kInvalidClass && !CollectEntries(it->second.parent, out, depth + 1))
            return false;
        for (const BossEntry& e : it->second.entries) {
            auto same
                = std::find_if(out.begin(), out.end(), [&](const BossEntry& o) { return o.iid == e.iid; });
            if (same != out.end())
                same->impl = e.impl;
            else
                out.push_back(e);
        }
        return true;
    }

    std::unique_ptr<BossLayout> BuildLayout(ClassID cls) const
    {
        std::vector<BossEntry> entries;
        if (!CollectEntries(cls, entries, 0))
            return nullptr;
        auto layout = std::make_unique<BossLayout>();
        layout->cls = cls;
        layout->slotsOffset = AlignUp(sizeof(Boss));
        // One interface pointer per entry, then the implementations themselves.
        std::size_t offset = AlignUp(layout->slotsOffset
            + entries.size()
                * sizeof(IVokUnknown*)); // NOLINT(bugprone-sizeof-expression): slots hold pointers
        for (const BossEntry& e : entries) {
            auto rec = fImplementations.find(e.impl);
            if (rec == fImplementations.end())
                return nullptr;
            layout->slots.push_back(BossSlot{e.iid, e.impl, &rec->second, offset});
            offset += AlignUp(std::size_t(rec->second.size()));
        }
        layout->BuildTable();
        layout->totalSize = offset;
        return layout;
    }

    std::unordered_map<ImplementationID, ImplementationRecord> fImplementations;
    std::unordered_map<ClassID, ClassDefinition> fClasses;
    mutable std::unordered_map<ClassID, std::unique_ptr<BossLayout>> fLayouts;
    std::vector<std::unique_ptr<BossLayout>> fRetired;
    std::vector<ImplementationID> fConflicts;
};

ObjectModel& Model()
{
    static ObjectModel model;
    return model;
}

} // namespace

IObjectModel& TheObjectModel()
{
    return Model();
}

Boss* CreateBossObject(ClassID cls, IDataBase* db, UID uid)
{
    const BossLayout* layout = Model().Layout(cls);
    return layout ? Boss::Create(*layout, db, uid) : nullptr;
}

IVokUnknown* CreateObject(ClassID cls, VokIID iid)
{
    Boss* boss = CreateBossObject(cls);
    if (!boss)
        return nullptr;
    IVokUnknown* answer = boss->QueryInterface(iid);
    boss->Release();
    return answer;
}

Boss* Boss::Create(const BossLayout& layout, IDataBase* db, UID uid)
{
    void* memory = ::operator new(layout.totalSize, std::align_val_t(kAlign));
    auto* boss = new (memory) Boss(layout, db, uid);
    IVokUnknown** slots = boss->Slots();
    std::fill(slots, slots + layout.slots.size(), nullptr);
    std::size_t built = 0;
    try {
        for (; built < layout.slots.size(); ++built) {
            const BossSlot& s = layout.slots[built];
            slots[built] = s.record->create(static_cast<char*>(memory) + s.offset, boss);
        }
    } catch (...) {
        while (built-- > 0)
            layout.slots[built].record->destroy(slots[built]);
        boss->~Boss();
        ::operator delete(memory, std::align_val_t(kAlign));
        throw;
    }
    return boss;
}

IVokUnknown** Boss::Slots() const
{
    return reinterpret_cast<IVokUnknown**>(
        reinterpret_cast<char*>(const_cast<Boss*>(this)) + Layout().slotsOffset);
}

void Boss::Destroy() const
{
    // Hold the boss while its implementations go, so that their destructors may query it.
    fRefCount = 1;
    IVokUnknown** slots = Slots();
    for (std::size_t i = Layout().slots.size(); i-- > 0;) {
        IVokUnknown* impl = std::exchange(slots[i], nullptr);
        if (impl)
            Layout().slots[i].record->destroy(impl);
    }
    Boss* self = const_cast<Boss*>(this);
    self->~Boss();
    ::operator delete(self, std::align_val_t(kAlign));
}

Boss::Boss(const BossLayout& layout, IDataBase* db, UID uid)
    : fTable(layout)
    , fDataBase(db)
    , fUID(uid)
{
}

const BossLayout& Boss::Layout() const
{
    return static_cast<const BossLayout&>(fTable);
}

ClassID Boss::GetClass() const
{
    return Layout().cls;
}

int32 Boss::CountImplementations() const
{
    return int32(Layout().slots.size());
}

ImplementationID Boss::GetImplementationIDAt(int32 slot) const
{
    return Layout().slots.at(std::size_t(slot)).impl;
}

VokIID Boss::GetInterfaceIDAt(int32 slot) const
{
    return Layout().slots.at(std::size_t(slot)).iid;
}

IVokUnknown* Boss::GetImplementationAt(int32 slot) const
{
    return slot >= 0 && std::size_t(slot) < Layout().slots.size() ? Slots()[slot] : nullptr;
}

int32 Boss::FindSlot(const IVokUnknown* impl) const
{
    IVokUnknown** slots = Slots();
    for (std::size_t i = 0; i < Layout().slots.size(); ++i)
        if (slots[i] == impl)
            return int32(i);
    return -1;
}

bool Boss::IsPersistentSlot(int32 slot) const
{
    return GetImplementationAt(slot) && Layout().slots[std::size_t(slot)].record->readWrite;
}

void Boss::ReadWriteSlot(int32 slot, IVokStream& stream) const
{
    if (!IsPersistentSlot(slot))
        return;
    const BossSlot& s = Layout().slots[std::size_t(slot)];
    s.record->readWrite(Slots()[slot], &stream, s.impl);
}
