#pragma once
// The bases of script providers. CScriptProvider dispatches requests and builds every lookup
// over GetNumObjects and AppendNthObject; RepresentScriptProvider answers the properties that
// model objects share; SingletonScriptProvider hands out one object per parent;
// PrefsScriptProvider makes that object a preference object and finds its preferences.

#include "host/om/CVokUnknown.h"
#include "host/scripting/IScript.h"
#include "host/scripting/IScriptProvider.h"

#include <map>

class CScriptProvider : public CVokUnknown<IScriptProvider> {
public:
    explicit CScriptProvider(Boss* boss)
        : CVokUnknown<IScriptProvider>(boss)
    {
    }

    /// Runs HandleMethod for each target in turn; a deleted target or a failure stops it and
    /// is reported for the targets.
    ErrorCode HandleMethodOnObjects(
        ScriptID method, IScriptRequestData* request, const ScriptList& targets) override;
    ~CScriptProvider() override = default;
    /// No method of its own: kScriptInapplicablePropertyError.
    ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target) override;
    /// The object's type ('pcls') and parent ('pare'); other codes do not apply.
    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override;
    ErrorCode PreAccessProperties(IScriptRequestData* request, IScript* target) override;
    ErrorCode PostAccessProperties(IScriptRequestData* request, IScript* target) override;
    /// Objects have no names: an empty list.
    ErrorCode GetObjectByName(IScriptRequestData* request, IScript* parent) override;
    int32 GetNumObjects(const IScriptRequestData* request, IScript* parent) override;
    ErrorCode AppendNthObject(
        const IScriptRequestData* request, IScript* parent, int32 n, ScriptList& out) override;
    ErrorCode AccessIndex(ScriptID property, IScriptRequestData* request, IScript* target) override;

    ErrorCode AccessProperties(IScriptRequestData* request, IScript* target) override;
    ErrorCode GetObjectByIndex(
        IScriptRequestData* request, IScript* parent, int32 index, ScriptList& out) override;
    ErrorCode GetObjectByID(IScriptRequestData* request, IScript* parent, UID id, ScriptList& out) override;
    ErrorCode GetObjectsInRange(IScriptRequestData* request, IScript* parent, int32 fromIndex, int32 toIndex,
        ScriptList& out) override;
    ErrorCode GetObjectByPosition(
        IScriptRequestData* request, IScript* parent, Position at, ScriptList& out) override;
    ErrorCode GetObjectsByTest(IScriptRequestData* request, IScript* parent,
        const std::function<bool(IScript&)>& test, ScriptList& out) override;
    ErrorCode GetObjectRelative(
        IScriptRequestData* request, IScript* parent, IScript* of, int32 step, ScriptList& out) override;
    ErrorCode GetAllObjects(IScriptRequestData* request, IScript* parent, ScriptList& out) override;

protected:
    /// The index base of the request's script manager; 0 without one.
    static int32 IndexBase(const IScriptRequestData* request);
    /// The position of object among the parent's objects, -1 when it is not one of them.
    int32 FindObjectIndex(const IScriptRequestData* request, IScript* parent, const IScript* object);
};

/// The provider of model objects: also their index ('pidx') and, for objects of a database,
/// their UID ('ID  ') and script label ('labl').
class RepresentScriptProvider : public CScriptProvider {
public:
    using CScriptProvider::CScriptProvider;
    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override;
};

/// A provider whose object is one per parent: made on first use and the same object after.
class SingletonScriptProvider : public RepresentScriptProvider {
public:
    using RepresentScriptProvider::RepresentScriptProvider;

    int32 GetNumObjects(const IScriptRequestData* request, IScript* parent) override;
    ErrorCode AppendNthObject(
        const IScriptRequestData* request, IScript* parent, int32 n, ScriptList& out) override;

protected:
    /// The object's type, the parent's property that reaches it, and the boss class that
    /// carries it; called from the constructor.
    void DefineSingleton(ScriptID objectType, ScriptID parentProperty, ClassID objectBoss);
    ScriptID GetSingletonType() const { return fType; }
    ScriptID GetParentProperty() const { return fProperty; }

private:
    ScriptID fType;
    ScriptID fProperty;
    ClassID fObjectBoss;
    std::map<const IScript*, InterfacePtr<IScript>> fObjects;
};

class PrefsScriptProvider : public SingletonScriptProvider {
public:
    using SingletonScriptProvider::SingletonScriptProvider;

    /// Whether the parent has the preference object.
    virtual bool16 CanAccessPreference(const IScriptRequestData* request, IScript* parent);
    /// The parent's preference object; empty when it has none.
    virtual InterfacePtr<IScript> QueryPrefScript(const IScriptRequestData* request, IScript* parent);
    /// The parent's property that reaches the preference object: a get answers the object
    /// under the property; the object itself cannot be replaced.
    virtual ErrorCode AccessPreference(ScriptID property, IScriptRequestData* request, IScript* parent);

protected:
    /// The preference object's type and the parent's property that reaches it.
    void DefinePreference(ScriptID objectType, ScriptID parentProperty, ClassID objectBoss)
    {
        DefineSingleton(objectType, parentProperty, objectBoss);
    }
    /// A counted reference to the preference interface on the workspace to which the target
    /// belongs: its document's, or the application's; nullptr when there is none.
    IVokUnknown* QueryPreferences(const IScriptRequestData* request, IScript* target, VokIID iid) const;
};
