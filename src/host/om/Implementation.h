#pragma once
// The four functions through which the object model builds, sizes, streams and destroys an
// implementation inside a boss, and templates that give them for one class.

#include "host/base/IDs.h"

#include <new>

class Boss;
class IVokStream;
class IVokUnknown;

/// Constructs in place on memory provided by the object model; nullptr memory gives nullptr.
using CreateImplementationFn = IVokUnknown* (*)(void* memory, Boss* boss);
/// Runs the destructor without freeing the memory.
using DestroyImplementationFn = void (*)(IVokUnknown* object);
using SizeImplementationFn = int32 (*)();
/// Persistent implementations only: transfers the object's fields through the stream.
using ReadWriteImplementationFn = void (*)(IVokUnknown* object, IVokStream* stream, ImplementationID id);

template <class T> IVokUnknown* CreateInPlace(void* memory, Boss* boss)
{
    return memory ? new (memory) T(boss) : nullptr;
}

template <class T> void DestroyInPlace(IVokUnknown* object)
{
    static_cast<T*>(object)->~T();
}

template <class T> int32 SizeOfImplementation()
{
    return int32(sizeof(T));
}

template <class T> void ReadWriteImplementation(IVokUnknown* object, IVokStream* stream, ImplementationID id)
{
    static_cast<T*>(object)->ReadWrite(stream, id);
}
