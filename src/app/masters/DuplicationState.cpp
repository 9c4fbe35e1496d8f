// The session's record of what duplications between documents have copied.
#include "app/items/TransformCmdIDs.h"
#include "host/db/IDataBase.h"
#include "host/masters/IDuplicationState.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"

#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class DuplicationState final : public CVokUnknown<IDuplicationState> {
public:
    explicit DuplicationState(Boss* boss)
        : CVokUnknown<IDuplicationState>(boss)
    {
    }

    void RecordCopy(IDataBase* source, IDataBase* target, UID original, UID copy) override
    {
        fCopies[Key(source, target, original)] = copy;
    }

    UID FindCopy(IDataBase* source, IDataBase* target, UID original) const override
    {
        auto it = fCopies.find(Key(source, target, original));
        return it == fCopies.end() ? kInvalidUID : it->second;
    }

    void Set(IDataBase* source, IDataBase* target) override { fOpen.emplace_back(source, target); }
    void Restore() override
    {
        if (!fOpen.empty())
            fOpen.pop_back();
    }
    IDataBase* GetSource() const override { return fOpen.empty() ? nullptr : fOpen.back().first; }
    IDataBase* GetTarget() const override { return fOpen.empty() ? nullptr : fOpen.back().second; }

private:
    // Records name their databases by serial number: a document closed during the run may
    // leave its address to a new one, which must not find the old document's copies.
    using CopyKey = std::tuple<uint64, uint64, UID>;
    static CopyKey Key(const IDataBase* source, const IDataBase* target, UID original)
    {
        return {source ? source->GetSerialNumber() : 0, target ? target->GetSerialNumber() : 0, original};
    }

    std::map<CopyKey, UID> fCopies;
    std::vector<std::pair<IDataBase*, IDataBase*>> fOpen;
};

} // namespace

HOST_IMPLEMENTATION(DuplicationState, kDuplicationStateImpl);
