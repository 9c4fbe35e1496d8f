#pragma once
// The host's and the application's own implementations, collected by static initializers
// and handed to the object model when the application starts.

#include "host/om/IObjectModel.h"
#include "host/om/Implementation.h"

struct HostImplementation {
    ImplementationID id;
    CreateImplementationFn create;
    DestroyImplementationFn destroy;
    SizeImplementationFn size;
    ReadWriteImplementationFn readWrite;
    /// The plug-in whose stored format the data follows; the host's when invalid.
    PluginID plugin = kInvalidPlugin;
};

/// Returns true, so that a static initializer can call it.
bool AddHostImplementation(const HostImplementation& impl);
void RegisterHostImplementations(IObjectModel& model, PluginID host);

#define QUIRE_HOST_CAT2(a, b) a##b
#define QUIRE_HOST_CAT(a, b) QUIRE_HOST_CAT2(a, b)

/// Registers a host class under its implementation ID.
#define HOST_IMPLEMENTATION(Class, id)                                                                       \
    [[maybe_unused]] static const bool QUIRE_HOST_CAT(kHostImpl_, __LINE__) = AddHostImplementation(         \
        {id, &CreateInPlace<Class>, &DestroyInPlace<Class>, &SizeOfImplementation<Class>, nullptr})

/// Registers a host class whose data is stored through its ReadWrite in the format of plugin
/// (a component of the host that keeps a format of its own).
#define HOST_PERSIST_IMPLEMENTATION_OF(Class, id, plugin)                                                    \
    [[maybe_unused]] static const bool QUIRE_HOST_CAT(kHostImpl_, __LINE__)                                  \
        = AddHostImplementation({id, &CreateInPlace<Class>, &DestroyInPlace<Class>,                          \
            &SizeOfImplementation<Class>, &ReadWriteImplementation<Class>, plugin})

/// Registers a host class whose data is stored through its ReadWrite.
#define HOST_PERSIST_IMPLEMENTATION(Class, id)                                                               \
    [[maybe_unused]] static const bool QUIRE_HOST_CAT(kHostImpl_, __LINE__)                                  \
        = AddHostImplementation({id, &CreateInPlace<Class>, &DestroyInPlace<Class>,                          \
            &SizeOfImplementation<Class>, &ReadWriteImplementation<Class>})
