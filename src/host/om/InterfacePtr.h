#pragma once
// Holds one counted reference to an interface and releases it.

#include "host/db/IDataBase.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

#include <utility>

template <class T> class InterfacePtr {
public:
    InterfacePtr() = default;
    /// Takes over a reference that the caller already counted.
    explicit InterfacePtr(T* counted)
        : fPtr(counted)
    {
    }
    /// Queries obj; empty when obj is nullptr or lacks the interface.
    InterfacePtr(const IVokUnknown* obj, VokIID iid)
        : fPtr(obj ? static_cast<T*>(obj->QueryInterface(iid)) : nullptr)
    {
    }
    template <class U>
    explicit InterfacePtr(const InterfacePtr<U>& obj, VokIID iid = T::kIID)
        : InterfacePtr(obj.get(), iid)
    {
    }
    explicit InterfacePtr(const IVokUnknown* obj)
        : InterfacePtr(obj, T::kIID)
    {
    }
    /// The interface of the object that the reference names, instantiated from its database.
    explicit InterfacePtr(const UIDRef& ref, VokIID iid = T::kIID)
        : fPtr(
            ref.GetDataBase() ? static_cast<T*>(ref.GetDataBase()->Instantiate(ref.GetUID(), iid)) : nullptr)
    {
    }
    InterfacePtr(IDataBase* db, UID uid, VokIID iid = T::kIID)
        : InterfacePtr(UIDRef(db, uid), iid)
    {
    }

    InterfacePtr(const InterfacePtr& o)
        : fPtr(o.fPtr)
    {
        if (fPtr)
            fPtr->AddRef();
    }
    InterfacePtr(InterfacePtr&& o) noexcept
        : fPtr(std::exchange(o.fPtr, nullptr))
    {
    }
    InterfacePtr& operator=(InterfacePtr o) noexcept
    {
        std::swap(fPtr, o.fPtr);
        return *this;
    }
    ~InterfacePtr()
    {
        if (fPtr)
            fPtr->Release();
    }

    T* get() const { return fPtr; }
    T* operator->() const { return fPtr; }
    T& operator*() const { return *fPtr; }
    explicit operator bool() const { return fPtr != nullptr; }
    bool operator==(const InterfacePtr& o) const { return fPtr == o.fPtr; }

    /// Hands the reference to the caller.
    T* forget() { return std::exchange(fPtr, nullptr); }
    void reset(T* counted = nullptr) { *this = InterfacePtr(counted); }

private:
    T* fPtr = nullptr;
};
