#pragma once
// Options of a workspace that re-laying pages switches off for a while: a document workspace's
// alternate mode with its option flag, and an option of the session's workspace.

#include "host/base/Types.h"
#include "host/om/IVokUnknown.h"

/// A flag that can be switched.
class IOptionFlag : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x700d};

    virtual bool16 GetFlag() const = 0;
    virtual void SetFlag(bool16 flag) = 0;
};

/// Whether a document's workspace is in its alternate mode, in which pages keep their items
/// where they are when they change size. Off until set.
class IWorkspaceModeData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x7001};

    virtual bool16 IsModeOn() const = 0;
    virtual void SetModeOn(bool16 on) = 0;
};

/// The option that the workspace's alternate mode keeps; pages being re-laid switch it off.
class IWorkspaceOptionData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x700c};

    /// A counted reference to the option's flag; nullptr when the workspace has none.
    virtual IOptionFlag* QueryOptionFlag() const = 0;
};

/// An option of the session's workspace that the arrangement of a spread's pages switches
/// off while it moves them. Off until set.
class ISessionOptionFlag : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x140f};

    virtual bool16 GetFlag() const = 0;
    virtual void SetFlag(bool16 flag) = 0;
};
