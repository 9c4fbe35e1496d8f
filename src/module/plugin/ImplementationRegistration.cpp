#include "module/plugin/ImplementationRegistration.h"

namespace {
// Constant-initialized, so that it is nil before any static initializer runs.
constinit ImplementationRegistration* gHead = nullptr;
} // namespace

ImplementationRegistration* ImplementationRegistrationList()
{
    return gHead;
}

ImplementationRegistration* RegisterImplementation(ImplementationRegistration* record,
    const ImplementationID& id, CreateImplementationFn create, DestroyImplementationFn destroy,
    SizeImplementationFn size, ReadWriteImplementationFn readWrite, void* reserved1, void* reserved2)
{
    *record = ImplementationRegistration{id, create, destroy, size, readWrite, reserved1, reserved2, gHead};
    gHead = record;
    return record;
}
