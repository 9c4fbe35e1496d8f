// The session's record of what duplications between documents have copied.
#include "app/items/TransformCmdIDs.h"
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
        fCopies[{source, target, original}] = copy;
    }

    UID FindCopy(IDataBase* source, IDataBase* target, UID original) const override
    {
        auto it = fCopies.find({source, target, original});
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
    // The databases are only compared, never reached through.
    std::map<std::tuple<IDataBase*, IDataBase*, UID>, UID> fCopies;
    std::vector<std::pair<IDataBase*, IDataBase*>> fOpen;
};

} // namespace

HOST_IMPLEMENTATION(DuplicationState, kDuplicationStateImpl);
