#pragma once
// A script provider answers the requests of scripts on one object type: its properties, its
// methods, and the collections of its objects under a parent.

#include "host/om/IVokUnknown.h"
#include "host/scripting/IScriptRequestData.h"

#include <functional>

class IScriptProvider : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x7704};

    // What a provider may override, in slot order. Each answers kNoError or an error code.

    /// A method called on several objects at once.
    virtual ErrorCode HandleMethodOnObjects(
        ScriptID method, IScriptRequestData* request, const ScriptList& targets)
        = 0;
    ~IScriptProvider() override = default;
    virtual ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target) = 0;
    /// A get appends exactly one value; a set reads the request's value for the property.
    virtual ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) = 0;
    /// Around the properties of one request that names several of them.
    virtual ErrorCode PreAccessProperties(IScriptRequestData* request, IScript* target) = 0;
    virtual ErrorCode PostAccessProperties(IScriptRequestData* request, IScript* target) = 0;
    /// Appends, under the request's element, the list of the parent's objects of the request's
    /// name; an empty list when there is none.
    virtual ErrorCode GetObjectByName(IScriptRequestData* request, IScript* parent) = 0;
    virtual int32 GetNumObjects(const IScriptRequestData* request, IScript* parent) = 0;
    /// Appends the parent's n-th object (from 0), or an empty entry when it cannot be made.
    virtual ErrorCode AppendNthObject(
        const IScriptRequestData* request, IScript* parent, int32 n, ScriptList& out)
        = 0;
    /// The index property: the position among the parent's objects plus the index base.
    virtual ErrorCode AccessIndex(ScriptID property, IScriptRequestData* request, IScript* target) = 0;

    // What the bases do over the operations above.

    /// Gets or sets the request's properties of the target, in the request's order.
    virtual ErrorCode AccessProperties(IScriptRequestData* request, IScript* target) = 0;

    enum class Position { kFirst, kMiddle, kLast, kAny };
    /// Lookups among the parent's objects; out receives what is found, nothing when nothing is.
    /// Script indices start at the index base; negative ones count from the end (-1 the last).
    virtual ErrorCode GetObjectByIndex(
        IScriptRequestData* request, IScript* parent, int32 index, ScriptList& out)
        = 0;
    virtual ErrorCode GetObjectByID(IScriptRequestData* request, IScript* parent, UID id, ScriptList& out)
        = 0;
    /// Both ends included, in either order.
    virtual ErrorCode GetObjectsInRange(
        IScriptRequestData* request, IScript* parent, int32 fromIndex, int32 toIndex, ScriptList& out)
        = 0;
    virtual ErrorCode GetObjectByPosition(
        IScriptRequestData* request, IScript* parent, Position at, ScriptList& out)
        = 0;
    virtual ErrorCode GetObjectsByTest(IScriptRequestData* request, IScript* parent,
        const std::function<bool(IScript&)>& test, ScriptList& out)
        = 0;
    /// The object step places after (or, negative, before) of among the parent's objects.
    virtual ErrorCode GetObjectRelative(
        IScriptRequestData* request, IScript* parent, IScript* of, int32 step, ScriptList& out)
        = 0;
    virtual ErrorCode GetAllObjects(IScriptRequestData* request, IScript* parent, ScriptList& out) = 0;
};
