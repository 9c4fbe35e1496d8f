#pragma once
// What the new-workspace signal is about: the workspace just made.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IWorkspaceSignalData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x220c};
    virtual void Set(const UIDRef& workspace) = 0;
    virtual UIDRef GetWorkspaceRef() const = 0;
};

/// Sent once a workspace is made, with the workspace in the signal manager's IWorkspaceSignalData.
inline constexpr ServiceID kNewWorkspaceSignal{0x11000};
inline constexpr ImplementationID kWorkspaceSignalDataImpl{0x11005};
