#include "host/scripting/CScriptProvider.h"

#include "host/db/IDataBase.h"
#include "host/om/HostImplementations.h"
#include "host/om/IObjectModel.h"
#include "host/scripting/CScript.h"
#include "host/scripting/IScriptManager.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/utils/UtilsBoss.h"

#include <algorithm>
#include <random>

namespace {

bool SameObject(const IScript* a, const IScript* b)
{
    if (!a || !b)
        return false;
    if (GetBoss(a) == GetBoss(b))
        return true;
    const UIDRef ra = GetUIDRef(a);
    return ra.GetUID() != kInvalidUID && ra == GetUIDRef(b);
}

ErrorCode ReadOnly(IScriptRequestData* request, ScriptID property)
{
    InterfacePtr<IScriptErrorReportUtils> report = QueryUtils<IScriptErrorReportUtils>();
    return report ? report->ReportReadOnlyProperty(request, property) : kScriptReadOnlyPropertyError;
}

/// The object that a singleton provider hands out: outside any database, it lives in its
/// parent's and is gone when its parent is.
class SingletonScript final : public CScript {
public:
    using CScript::CScript;

    void Define(ScriptID type, IScript* parent)
    {
        fType = type;
        fParent = InterfacePtr<IScript>(parent, IScript::kIID);
    }

    ScriptID GetObjectTypeID() const override { return fType; }
    IVokUnknown* QueryParentObject(VokIID iid, const ScriptInfo::RequestContext&) const override
    {
        return fParent ? fParent->QueryInterface(iid) : nullptr;
    }
    IDataBase* GetDataBase(const ScriptInfo::RequestContext& context) const override
    {
        return fParent ? fParent->GetDataBase(context) : nullptr;
    }
    bool16 HasBeenDeleted(const ScriptInfo::RequestContext& context) const override
    {
        return fParent ? fParent->HasBeenDeleted(context) : kTrue;
    }

private:
    ScriptID fType;
    InterfacePtr<IScript> fParent;
};

} // namespace

HOST_IMPLEMENTATION(SingletonScript, kSingletonScriptImpl);

int32 CScriptProvider::IndexBase(const IScriptRequestData* request)
{
    InterfacePtr<IScriptManager> manager = request->GetContext().QueryScriptManager();
    return manager ? manager->GetIndexBase() : 0;
}

int32 CScriptProvider::FindObjectIndex(
    const IScriptRequestData* request, IScript* parent, const IScript* object)
{
    const int32 n = GetNumObjects(request, parent);
    for (int32 i = 0; i < n; ++i) {
        ScriptList one;
        AppendNthObject(request, parent, i, one);
        if (!one.empty() && SameObject(one.front().get(), object))
            return i;
    }
    return -1;
}

ErrorCode CScriptProvider::HandleMethodOnObjects(
    ScriptID method, IScriptRequestData* request, const ScriptList& targets)
{
    for (const InterfacePtr<IScript>& target : targets) {
        if (!target) {
            request->ReportObjectsError(targets, method, kScriptMissingObjectError);
            return kScriptMissingObjectError;
        }
        if (target->HasBeenDeleted(request->GetContext())) {
            request->ReportObjectsError(targets, method, kScriptTargetDeletedError);
            return kScriptTargetDeletedError;
        }
        if (ErrorCode error = HandleMethod(method, request, target.get()); error != kNoError) {
            request->ReportObjectsError(targets, method, error);
            return error;
        }
    }
    return kNoError;
}

ErrorCode CScriptProvider::HandleMethod(ScriptID method, IScriptRequestData* request, IScript*)
{
    request->ReportError(kScriptInapplicablePropertyError, method, {});
    return kScriptInapplicablePropertyError;
}

ErrorCode CScriptProvider::AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target)
{
    const ScriptInfo::RequestContext& context = request->GetContext();
    if (property == ScriptProperty::kClass || property == ScriptProperty::kParent) {
        if (!request->IsGetAccess())
            return ReadOnly(request, property);
        ScriptData value;
        if (property == ScriptProperty::kClass)
            value.SetEnumeration(target->GetObjectTypeID());
        else
            value.SetObject(InterfacePtr<IScript>(
                static_cast<IScript*>(target->QueryParentObject(IScript::kIID, context))));
        request->AddReturnValue(target, property, value);
        return kNoError;
    }
    request->ReportError(kScriptInapplicablePropertyError, property, {});
    return kScriptInapplicablePropertyError;
}

ErrorCode CScriptProvider::PreAccessProperties(IScriptRequestData*, IScript*)
{
    return kNoError;
}

ErrorCode CScriptProvider::PostAccessProperties(IScriptRequestData*, IScript*)
{
    return kNoError;
}

ErrorCode CScriptProvider::GetObjectByName(IScriptRequestData* request, IScript* parent)
{
    ScriptData none;
    none.SetList({});
    request->AddReturnValue(parent, request->GetRequestElement(), none);
    return kNoError;
}

int32 CScriptProvider::GetNumObjects(const IScriptRequestData*, IScript*)
{
    return 0;
}

ErrorCode CScriptProvider::AppendNthObject(const IScriptRequestData*, IScript*, int32, ScriptList&)
{
    return kScriptMissingObjectError;
}

ErrorCode CScriptProvider::AccessIndex(ScriptID property, IScriptRequestData* request, IScript* target)
{
    if (!request->IsGetAccess())
        return ReadOnly(request, property);
    InterfacePtr<IScript> parent(
        static_cast<IScript*>(target->QueryParentObject(IScript::kIID, request->GetContext())));
    const int32 index = parent ? FindObjectIndex(request, parent.get(), target) : -1;
    if (index < 0)
        return kScriptMissingObjectError;
    ScriptData value;
    value.SetInt32(index + IndexBase(request));
    request->AddReturnValue(target, property, value);
    return kNoError;
}

ErrorCode CScriptProvider::AccessProperties(IScriptRequestData* request, IScript* target)
{
    if (!target)
        return kScriptMissingObjectError;
    if (target->HasBeenDeleted(request->GetContext()))
        return kScriptTargetDeletedError;
    const bool several = request->GetContext().IsMultiPropertyAccess();
    if (several)
        if (ErrorCode error = PreAccessProperties(request, target); error != kNoError)
            return error;
    ErrorCode result = kNoError;
    for (ScriptID property : request->GetRequestProperties()) {
        result = AccessProperty(property, request, target);
        if (result != kNoError) {
            // The property that failed, unless its handler said more.
            request->ReportObjectsError({}, property, result);
            break;
        }
    }
    if (several) {
        const ErrorCode post = PostAccessProperties(request, target);
        if (result == kNoError)
            result = post;
    }
    return result;
}

ErrorCode CScriptProvider::GetObjectByIndex(
    IScriptRequestData* request, IScript* parent, int32 index, ScriptList& out)
{
    const int32 n = GetNumObjects(request, parent);
    const int32 i = index < 0 ? n + index : index - IndexBase(request);
    if (i < 0 || i >= n)
        return kNoError;
    return AppendNthObject(request, parent, i, out);
}

ErrorCode CScriptProvider::GetObjectByID(
    IScriptRequestData* request, IScript* parent, UID id, ScriptList& out)
{
    const int32 n = GetNumObjects(request, parent);
    for (int32 i = 0; i < n; ++i) {
        ScriptList one;
        if (ErrorCode error = AppendNthObject(request, parent, i, one); error != kNoError)
            return error;
        if (!one.empty() && one.front() && ::GetUID(one.front().get()) == id) {
            out.push_back(one.front());
            break;
        }
    }
    return kNoError;
}

ErrorCode CScriptProvider::GetObjectsInRange(
    IScriptRequestData* request, IScript* parent, int32 fromIndex, int32 toIndex, ScriptList& out)
{
    const int32 n = GetNumObjects(request, parent);
    const int32 base = IndexBase(request);
    auto resolve = [&](int32 index) { return index < 0 ? n + index : index - base; };
    int32 from = resolve(fromIndex);
    int32 to = resolve(toIndex);
    if (from > to)
        std::swap(from, to);
    for (int32 i = std::max(from, int32(0)); i <= std::min(to, n - 1); ++i)
        if (ErrorCode error = AppendNthObject(request, parent, i, out); error != kNoError)
            return error;
    return kNoError;
}

ErrorCode CScriptProvider::GetObjectByPosition(
    IScriptRequestData* request, IScript* parent, Position at, ScriptList& out)
{
    const int32 n = GetNumObjects(request, parent);
    if (n <= 0)
        return kNoError;
    int32 i = 0;
    switch (at) {
    case Position::kFirst:
        i = 0;
        break;
    case Position::kMiddle:
        i = (n - 1) / 2;
        break;
    case Position::kLast:
        i = n - 1;
        break;
    case Position::kAny: {
        static std::minstd_rand random{std::random_device{}()};
        i = int32(std::uniform_int_distribution<int32>(0, n - 1)(random));
        break;
    }
    }
    return AppendNthObject(request, parent, i, out);
}

ErrorCode CScriptProvider::GetObjectsByTest(
    IScriptRequestData* request, IScript* parent, const std::function<bool(IScript&)>& test, ScriptList& out)
{
    ScriptList all;
    if (ErrorCode error = GetAllObjects(request, parent, all); error != kNoError)
        return error;
    for (InterfacePtr<IScript>& object : all)
        if (object && test(*object))
            out.push_back(std::move(object));
    return kNoError;
}

ErrorCode CScriptProvider::GetObjectRelative(
    IScriptRequestData* request, IScript* parent, IScript* of, int32 step, ScriptList& out)
{
    const int32 at = FindObjectIndex(request, parent, of);
    if (at < 0)
        return kScriptMissingObjectError;
    const int32 i = at + step;
    if (i < 0 || i >= GetNumObjects(request, parent))
        return kNoError;
    return AppendNthObject(request, parent, i, out);
}

ErrorCode CScriptProvider::GetAllObjects(IScriptRequestData* request, IScript* parent, ScriptList& out)
{
    const int32 n = GetNumObjects(request, parent);
    out.reserve(out.size() + std::size_t(std::max(n, int32(0))));
    for (int32 i = 0; i < n; ++i)
        if (ErrorCode error = AppendNthObject(request, parent, i, out); error != kNoError)
            return error;
    return kNoError;
}

ErrorCode RepresentScriptProvider::AccessProperty(
    ScriptID property, IScriptRequestData* request, IScript* target)
{
    if (property == ScriptProperty::kIndex)
        return AccessIndex(property, request, target);
    // Identity and labels belong to the objects of a database; a singleton has neither.
    if (::GetUID(target) == kInvalidUID)
        return CScriptProvider::AccessProperty(property, request, target);
    if (property == ScriptProperty::kID) {
        if (!request->IsGetAccess())
            return ReadOnly(request, property);
        ScriptData value;
        value.SetInt32(int32(::GetUID(target).Get()));
        request->AddReturnValue(target, property, value);
        return kNoError;
    }
    if (property == ScriptProperty::kLabel) {
        if (request->IsGetAccess()) {
            ScriptData value;
            value.SetString(target->GetScriptLabel());
            request->AddReturnValue(target, property, value);
            return kNoError;
        }
        ScriptData value;
        VokString text;
        if (ErrorCode error = request->GetRequestValue(property, value); error != kNoError)
            return error;
        if (ErrorCode error = value.GetString(text); error != kNoError)
            return error;
        target->SetScriptLabel(text);
        return kNoError;
    }
    return CScriptProvider::AccessProperty(property, request, target);
}

void SingletonScriptProvider::DefineSingleton(
    ScriptID objectType, ScriptID parentProperty, ClassID objectBoss)
{
    fType = objectType;
    fProperty = parentProperty;
    fObjectBoss = objectBoss;
}

int32 SingletonScriptProvider::GetNumObjects(const IScriptRequestData* request, IScript* parent)
{
    return parent && !parent->HasBeenDeleted(request->GetContext()) ? 1 : 0;
}

ErrorCode SingletonScriptProvider::AppendNthObject(
    const IScriptRequestData* request, IScript* parent, int32 n, ScriptList& out)
{
    if (n != 0 || GetNumObjects(request, parent) == 0)
        return kScriptMissingObjectError;
    InterfacePtr<IScript>& object = fObjects[parent];
    if (!object) {
        InterfacePtr<IVokUnknown> boss(CreateBossObject(fObjectBoss));
        object = InterfacePtr<IScript>(boss, IScript::kIID);
        auto* singleton = dynamic_cast<SingletonScript*>(object.get());
        if (!singleton) {
            fObjects.erase(parent);
            out.emplace_back();
            return kScriptMissingObjectError;
        }
        singleton->Define(fType, parent);
    }
    out.push_back(object);
    return kNoError;
}

IVokUnknown* PrefsScriptProvider::QueryPreferences(
    const IScriptRequestData* request, IScript* target, VokIID iid) const
{
    InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
    InterfacePtr<IVokUnknown> workspace
        = utils ? utils->QueryWorkspace(target, request->GetContext()) : InterfacePtr<IVokUnknown>();
    return workspace ? workspace->QueryInterface(iid) : nullptr;
}

bool16 PrefsScriptProvider::CanAccessPreference(const IScriptRequestData* request, IScript* parent)
{
    return GetNumObjects(request, parent) > 0 ? kTrue : kFalse;
}

InterfacePtr<IScript> PrefsScriptProvider::QueryPrefScript(const IScriptRequestData* request, IScript* parent)
{
    ScriptList one;
    if (AppendNthObject(request, parent, 0, one) != kNoError || one.empty())
        return {};
    return one.front();
}

ErrorCode PrefsScriptProvider::AccessPreference(
    ScriptID property, IScriptRequestData* request, IScript* parent)
{
    if (!request->IsGetAccess())
        return ReadOnly(request, property);
    InterfacePtr<IScript> object = QueryPrefScript(request, parent);
    if (!object)
        return kScriptMissingObjectError;
    ScriptData value;
    value.SetObject(object);
    request->AddReturnValue(parent, property, value);
    return kNoError;
}
