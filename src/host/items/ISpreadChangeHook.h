#pragma once
// Told when a command has changed which pages a spread holds, when a spread is about to be
// deleted, and when a master that a page or spread shows has lost pages, so that what a view
// shows of the object and its masters can follow. This host has no views: it only counts the
// calls, so that a test can see which objects were told.

#include "host/om/IVokUnknown.h"

class ISpreadChangeHook : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x373d};

    /// The spread's pages changed.
    virtual void SpreadChanged() = 0;
    /// The spread is about to be deleted; it can still be reached.
    virtual void SpreadDeleting() = 0;
    /// The master items the object shows are to be brought up to date.
    virtual void Refresh() = 0;

    /// How often each of the calls above reached this object while it was in memory.
    struct Calls {
        int32 changed = 0;
        int32 deleting = 0;
        int32 refreshed = 0;
    };
    virtual Calls GetCalls() const = 0;
};
