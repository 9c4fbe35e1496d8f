#pragma once
// The script manager of one scripting engine: how it counts, and which provider answers
// which object type.

#include "host/om/IVokUnknown.h"

class IScriptProvider;

class IScriptManager : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x7705};

    /// What scripts call the first object of a collection: 0 or 1.
    virtual int32 GetIndexBase() const = 0;
    /// A counted reference to the provider of that object type; nullptr when none answers it.
    virtual IScriptProvider* QueryProvider(ScriptID objectType) const = 0;
};
