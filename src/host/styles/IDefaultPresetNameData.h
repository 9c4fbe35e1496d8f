#pragma once
// The name of a workspace's default preset, stored with the workspace.

#include "host/base/VokString.h"
#include "host/om/IVokUnknown.h"

class IDefaultPresetNameData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x54e};

    virtual void Set(const VokString& name) = 0;
    virtual const VokString& Get() const = 0;
};
