#include "host/om/HostImplementations.h"

#include "host/om/CVokUnknown.h"
#include "host/om/HostIDs.h"

#include <vector>

namespace {
std::vector<HostImplementation>& List()
{
    static std::vector<HostImplementation> list;
    return list;
}

/// The object model as an interface of the session boss.
class SessionObjectModel final : public CVokUnknown<IObjectModel> {
public:
    explicit SessionObjectModel(Boss* boss)
        : CVokUnknown<IObjectModel>(boss)
    {
    }

    void AddImplementation(PluginID plugin, ImplementationID id, CreateImplementationFn create,
        DestroyImplementationFn destroy, SizeImplementationFn size, ReadWriteImplementationFn readWrite,
        void* r1, void* r2) override
    {
        TheObjectModel().AddImplementation(plugin, id, create, destroy, size, readWrite, r1, r2);
    }
    void AddClass(ClassID cls, ClassID parent, std::span<const BossEntry> entries) override
    {
        TheObjectModel().AddClass(cls, parent, entries);
    }
    bool IsImplementationRegistered(ImplementationID id) const override
    {
        return TheObjectModel().IsImplementationRegistered(id);
    }
    bool IsClassDefined(ClassID cls) const override { return TheObjectModel().IsClassDefined(cls); }
    bool CanCreate(ClassID cls) const override { return TheObjectModel().CanCreate(cls); }
    PluginID GetImplementationPlugin(ImplementationID id) const override
    {
        return TheObjectModel().GetImplementationPlugin(id);
    }
    bool ClassHasInterface(ClassID cls, VokIID iid) const override
    {
        return TheObjectModel().ClassHasInterface(cls, iid);
    }
    std::vector<ImplementationID> GetConflicts() const override { return TheObjectModel().GetConflicts(); }
};
} // namespace

HOST_IMPLEMENTATION(SessionObjectModel, kSessionObjectModelImpl);

bool AddHostImplementation(const HostImplementation& impl)
{
    List().push_back(impl);
    return true;
}

void RegisterHostImplementations(IObjectModel& model, PluginID host)
{
    for (const HostImplementation& i : List())
        model.AddImplementation(i.plugin != kInvalidPlugin ? i.plugin : host, i.id, i.create, i.destroy,
            i.size, i.readWrite, nullptr, nullptr);
}
