#pragma once
// One static record per implementation class of the module, pushed at the head of one list
// by a static initializer in the class's own source file.

#include "host/om/Implementation.h"

struct ImplementationRegistration {
    ImplementationID id;
    CreateImplementationFn create = nullptr;
    DestroyImplementationFn destroy = nullptr;
    SizeImplementationFn size = nullptr;
    /// Persistent classes only; nullptr for every class that stores nothing.
    ReadWriteImplementationFn readWrite = nullptr;
    void* reserved1 = nullptr;
    void* reserved2 = nullptr;
    ImplementationRegistration* next = nullptr;
};

/// The head of the list: the last record registered. nullptr before static initialization.
ImplementationRegistration* ImplementationRegistrationList();

/// Fills record, links it in front of the list and answers it.
ImplementationRegistration* RegisterImplementation(ImplementationRegistration* record,
    const ImplementationID& id, CreateImplementationFn create, DestroyImplementationFn destroy,
    SizeImplementationFn size, ReadWriteImplementationFn readWrite, void* reserved1, void* reserved2);

#define QUIRE_REG_CAT2(a, b) a##b
#define QUIRE_REG_CAT(a, b) QUIRE_REG_CAT2(a, b)

#define QUIRE_REGISTER(Class, id, readWrite)                                                                 \
    namespace {                                                                                              \
    ImplementationRegistration QUIRE_REG_CAT(g##Class##Record, __LINE__);                                    \
    [[maybe_unused]] ImplementationRegistration* const QUIRE_REG_CAT(g##Class##Registered, __LINE__)         \
        = RegisterImplementation(&QUIRE_REG_CAT(g##Class##Record, __LINE__), id, &CreateInPlace<Class>,      \
            &DestroyInPlace<Class>, &SizeOfImplementation<Class>, readWrite, nullptr, nullptr);              \
    }

/// Registers a class that stores nothing.
#define REGISTER_IMPLEMENTATION(Class, id) QUIRE_REGISTER(Class, id, nullptr)
/// Registers a class whose ReadWrite stores its data with the document.
#define REGISTER_PERSIST_IMPLEMENTATION(Class, id) QUIRE_REGISTER(Class, id, &ReadWriteImplementation<Class>)
