// The session's record of what duplications between documents have copied.
#include "app/items/TransformCmdIDs.h"
#include "host/masters/IDuplicationState.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"

#include <map>
#include <tuple>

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

private:
    // The databases are only compared, never reached through.
    std::map<std::tuple<IDataBase*, IDataBase*, UID>, UID> fCopies;
};

} // namespace

HOST_IMPLEMENTATION(DuplicationState, kDuplicationStateImpl);
