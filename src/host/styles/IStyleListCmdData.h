#pragma once
// What the commands of a style list carry: the style's index and name, the lists they read
// and change (a workspace reference; kInvalidUID means the application's), and a result.
// A new data holds index -1 and result 0.

#include "host/base/VokString.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IStyleListCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xbc06};

    virtual void SetIndex(int32 index) = 0;
    virtual int32 GetIndex() const = 0;
    virtual void SetName(const VokString& name) = 0;
    virtual const VokString& GetName() const = 0;
    virtual void SetSourceListRef(const UIDRef& list) = 0;
    virtual UIDRef GetSourceListRef() const = 0;
    virtual void SetTargetListRef(const UIDRef& list) = 0;
    virtual UIDRef GetTargetListRef() const = 0;
    virtual void SetResult(int32 result) = 0;
    virtual int32 GetResult() const = 0;
};
