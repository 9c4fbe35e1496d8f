#pragma once
// The data of the take, delete and delete-all snapshot commands: the command's item list (the
// pages) says everything, so there is nothing to set.

#include "host/om/IVokUnknown.h"

class ILayoutSnapshotCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x55e};
};
