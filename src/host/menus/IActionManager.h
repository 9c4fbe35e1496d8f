#pragma once
// The application's actions and menus, as far as plug-ins build them. This host shows no
// menu: the managers keep what they are given, so that callers and tests can read it back.
// All three interfaces are on the session.

#include "host/base/VokString.h"
#include "host/om/IVokUnknown.h"

#include <vector>

/// What an action calls when the user picks it.
class IActionComponent : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xd201};
    virtual void DoAction(ActionID action) = 0;
};

class IActionManager : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x11105};

    /// Registers the action; an ID registered already keeps its first registration.
    virtual void AddAction(IActionComponent* component, ActionID action, const VokString& name,
        const VokString& area, bool16 userEditable, bool16 enabled, VokIID enablingInterface,
        int32 enablingFlags)
        = 0;
    virtual void RemoveAction(ActionID action, int32 flags, ClassID owner) = 0;
    virtual bool16 IsValidAction(ActionID action) const = 0;
    /// The name and area of a registered action; false for any other ID.
    virtual bool GetAction(ActionID action, VokString& name, VokString& area) const = 0;
    /// Calls the component of a registered action; false for any other ID.
    virtual bool PerformAction(ActionID action) = 0;
    virtual int32 CountActions() const = 0;
};

class IMenuManager : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xd204};

    struct MenuItem {
        ActionID action;
        /// The menu's path, with ":-" after it for a separator.
        VokString path;
        VokReal position;
    };

    virtual void AddMenuItem(ActionID action, const VokString& menuPath, VokReal position, int32 flags) = 0;
    /// Removes the item of the action in the menu, a separator of the menu included.
    virtual void RemoveMenuItem(const VokString& menuPath, ActionID action) = 0;
    /// The items of the menu (and its separators), in the order they were added.
    virtual std::vector<MenuItem> GetMenuItems(const VokString& menuPath) const = 0;
};

class IActionIDAllocator : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xd20d};

    /// An ID no one holds; released IDs are given out again, lowest first.
    virtual ActionID AcquireActionID() = 0;
    virtual void ReleaseActionID(ActionID action) = 0;
    /// Whether the ID is acquired and not yet released.
    virtual bool IsAcquired(ActionID action) const = 0;
};

/// The action IDs an object made, in order, so that it can take them back.
class IActionIDListData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1351a};
    virtual void Append(ActionID action) = 0;
    virtual ActionID GetAt(int32 index) const = 0;
    virtual int32 Count() const = 0;
    virtual void Clear() = 0;
};
