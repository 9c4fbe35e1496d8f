#include "tests/host/scripting/ScriptTestModel.h"

#include "app/scripting/ScriptNames.h"
#include "host/db/IVokStream.h"
#include "host/db/Transaction.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/IObjectModel.h"
#include "host/scripting/CScript.h"
#include "host/scripting/CScriptProvider.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptWorkspace.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/utils/UtilsBoss.h"

#include <algorithm>
#include <map>

namespace ScriptTest {
namespace {

constexpr ClassID kRootBoss{0x7f100};
constexpr ClassID kThingBoss{0x7f101};
constexpr ClassID kWorkspaceBoss{0x7f102};
constexpr ClassID kThingProviderBoss{0x7f103};
constexpr ClassID kPrefsProviderBoss{0x7f104};

constexpr ImplementationID kRootScriptImpl{0x7f200};
constexpr ImplementationID kThingListImpl{0x7f201};
constexpr ImplementationID kThingScriptImpl{0x7f202};
constexpr ImplementationID kThingDataImpl{0x7f203};
constexpr ImplementationID kLevelImpl{0x7f204};
constexpr ImplementationID kThingProviderImpl{0x7f205};
constexpr ImplementationID kPrefsProviderImpl{0x7f206};

class IThingList : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x7f300};
    virtual const std::vector<UID>& Things() const = 0;
    virtual void Insert(UID thing, int32 at) = 0;
    virtual void Remove(UID thing) = 0;
};

class IThingData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x7f301};
    virtual const ThingState& Get() const = 0;
    virtual bool16 GetFlag() const = 0;
    virtual ScriptID GetKind() const = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual void SetWidth(VokReal width) = 0;
    virtual void SetCount(int32 count) = 0;
    virtual void SetFlag(bool16 flag) = 0;
    virtual void SetKind(ScriptID kind) = 0;
};

class ILevel : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x7f302};
    virtual int32 Get() const = 0;
    virtual void Set(int32 level) = 0;
};

class RootScript final : public CScript {
public:
    using CScript::CScript;
    ScriptID GetObjectTypeID() const override { return kRootType; }
    IVokUnknown* QueryParentObject(VokIID, const ScriptInfo::RequestContext&) const override
    {
        return nullptr;
    }
};

class ThingScript final : public CScript {
public:
    using CScript::CScript;
    ScriptID GetObjectTypeID() const override { return kThingType; }
    IVokUnknown* QueryParentObject(VokIID iid, const ScriptInfo::RequestContext& context) const override
    {
        IDataBase* db = GetDataBase(context);
        return db ? db->Instantiate(db->GetRootUID(), iid) : nullptr;
    }
};

class ThingList final : public CVokUnknown<IThingList> {
public:
    using CVokUnknown<IThingList>::CVokUnknown;
    const std::vector<UID>& Things() const override { return fThings; }
    void Insert(UID thing, int32 at) override
    {
        PreDirty();
        const auto n = int32(fThings.size());
        fThings.insert(fThings.begin() + (at < 0 || at > n ? n : at), thing);
    }
    void Remove(UID thing) override
    {
        PreDirty();
        fThings.erase(std::remove(fThings.begin(), fThings.end(), thing), fThings.end());
    }
    void ReadWrite(IVokStream* stream, ImplementationID)
    {
        int32 n = int32(fThings.size());
        if (!stream->XferCount(n, 4))
            return;
        fThings.resize(std::size_t(n));
        for (UID& uid : fThings)
            stream->XferReference(uid);
    }

private:
    std::vector<UID> fThings;
};

class ThingData final : public CVokUnknown<IThingData> {
public:
    using CVokUnknown<IThingData>::CVokUnknown;
    const ThingState& Get() const override { return fState; }
    bool16 GetFlag() const override { return fFlag; }
    ScriptID GetKind() const override { return fKind; }
    void SetName(const std::string& name) override
    {
        Change([&] { fState.name = name; });
    }
    void SetWidth(VokReal width) override
    {
        Change([&] { fState.width = width; });
    }
    void SetCount(int32 count) override
    {
        Change([&] { fState.count = count; });
    }
    void SetFlag(bool16 flag) override
    {
        Change([&] { fFlag = flag; });
    }
    void SetKind(ScriptID kind) override
    {
        Change([&] { fKind = kind; });
    }
    void ReadWrite(IVokStream* stream, ImplementationID)
    {
        stream->XferString(fState.name);
        stream->XferReal(fState.width);
        stream->XferInt32(fState.count);
        stream->XferBool16(fFlag);
        stream->XferID(fKind);
    }

private:
    template <class F> void Change(F f)
    {
        PreDirty();
        f();
    }
    ThingState fState{"", 0, 1};
    bool16 fFlag = kFalse;
    ScriptID fKind = kKindA;
};

class Level final : public CVokUnknown<ILevel> {
public:
    using CVokUnknown<ILevel>::CVokUnknown;
    int32 Get() const override { return fLevel; }
    void Set(int32 level) override { fLevel = level; }

private:
    int32 fLevel = 0;
};

InterfacePtr<IThingData> DataOf(IScript* thing)
{
    return InterfacePtr<IThingData>(thing, IThingData::kIID);
}

class ThingProvider final : public RepresentScriptProvider {
public:
    using RepresentScriptProvider::RepresentScriptProvider;

    int32 GetNumObjects(const IScriptRequestData*, IScript* parent) override
    {
        InterfacePtr<IThingList> list(parent, IThingList::kIID);
        return list ? int32(list->Things().size()) : 0;
    }

    ErrorCode AppendNthObject(
        const IScriptRequestData* request, IScript* parent, int32 n, ScriptList& out) override
    {
        InterfacePtr<IThingList> list(parent, IThingList::kIID);
        if (!list || n < 0 || n >= int32(list->Things().size()))
            return kScriptMissingObjectError;
        out.emplace_back(parent->GetDataBase(request->GetContext()), list->Things()[std::size_t(n)]);
        return kNoError;
    }

    ErrorCode GetObjectByName(IScriptRequestData* request, IScript* parent) override
    {
        ScriptData name;
        VokString text;
        if (ErrorCode error = request->GetRequestName(name); error != kNoError)
            return error;
        if (ErrorCode error = name.GetString(text); error != kNoError)
            return error;
        ScriptList all;
        GetAllObjects(request, parent, all);
        ScriptData::List found;
        for (const InterfacePtr<IScript>& thing : all)
            if (DataOf(thing.get())->Get().name == text.GetText()) {
                found.emplace_back();
                found.back().SetObject(thing);
            }
        ScriptData value;
        value.SetList(std::move(found));
        request->AddReturnValue(parent, request->GetRequestElement(), value);
        return kNoError;
    }

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        InterfacePtr<IThingData> data = DataOf(target);
        if (data && property == kVersion && request->IsGetAccess()) {
            ScriptData version;
            version.SetInt32(request->GetContext().GetVersion().major);
            request->AddReturnValue(target, property, version);
            return kNoError;
        }
        if (!data
            || (property != kName && property != kWidth && property != kCount && property != kFlag
                && property != kKind))
            return RepresentScriptProvider::AccessProperty(property, request, target);
        const ScriptInfo::RequestContext& context = request->GetContext();
        ScriptData value;
        if (request->IsGetAccess()) {
            if (property == kName)
                value.SetString(VokString(data->Get().name));
            else if (property == kWidth)
                value.SetUnit(data->Get().width, context, target, ScriptData::kHorizontalUnit);
            else if (property == kCount)
                value.SetInt32(data->Get().count);
            else if (property == kFlag)
                value.SetBoolean(data->GetFlag());
            else
                value.SetEnumeration(data->GetKind());
            request->AddReturnValue(target, property, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kGenericFailure;
        SetOrder().push_back(property);
        if (ErrorCode error = request->GetRequestValue(property, value); error != kNoError)
            return error;
        if (property == kName) {
            VokString name;
            if (ErrorCode error = value.GetString(name); error != kNoError)
                return error;
            data->SetName(name.GetText());
        } else if (property == kWidth) {
            VokReal width = 0;
            if (ErrorCode error = value.GetUnit(width, context, target, ScriptData::kHorizontalUnit);
                error != kNoError)
                return error;
            if (width < 0) {
                InterfacePtr<IScriptErrorReportUtils> report = QueryUtils<IScriptErrorReportUtils>();
                return report->ReportBadValue(request, property, value);
            }
            data->SetWidth(width);
        } else if (property == kCount) {
            int32 count = 0;
            if (ErrorCode error = value.GetInt32(count); error != kNoError)
                return error;
            if (count < 1 || count > kMaxCount)
                return kScriptBadValueError;
            data->SetCount(count);
        } else if (property == kFlag) {
            bool16 flag = kFalse;
            if (ErrorCode error = value.GetBoolean(flag); error != kNoError)
                return error;
            data->SetFlag(flag);
        } else {
            ScriptID kind;
            if (ErrorCode error = value.GetEnumeration(kind); error != kNoError)
                return error;
            if (kind != kKindA && kind != kKindB)
                return kScriptBadParameterError;
            data->SetKind(kind);
        }
        return kNoError;
    }

    ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target) override
    {
        const ScriptInfo::RequestContext& context = request->GetContext();
        IDataBase* db = target->GetDataBase(context);
        if (method == ScriptMethod::kCreate)
            return Create(request, target, db);
        if (method == ScriptMethod::kDelete) {
            InterfacePtr<IThingList> list(db, db->GetRootUID());
            list->Remove(::GetUID(target));
            db->DeleteObject(::GetUID(target));
            return kNoError;
        }
        if (method == kRename) {
            ScriptData value;
            VokString name;
            if (ErrorCode error = request->GetRequestValue(ScriptMethod::kDirectParameter, value);
                error != kNoError)
                return error;
            if (ErrorCode error = value.GetString(name); error != kNoError)
                return error;
            DataOf(target)->SetName(name.GetText());
            return kNoError;
        }
        if (method == kBreak) {
            DataOf(target)->SetName("broken");
            return kGenericFailure;
        }
        return RepresentScriptProvider::HandleMethod(method, request, target);
    }

private:
    ErrorCode Create(IScriptRequestData* request, IScript* parent, IDataBase* db)
    {
        InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
        ScriptID location;
        InterfacePtr<IScript> reference;
        if (ErrorCode error = utils->ParseCreateLocation(parent, request, kThingType, location, reference);
            error != kNoError)
            return error;
        InterfacePtr<IThingList> list(parent, IThingList::kIID);
        if (!list)
            return kScriptMissingObjectError;
        const std::vector<UID>& things = list->Things();
        int32 at = -1;
        if (location == ScriptLocation::kBeginning)
            at = 0;
        else if (location == ScriptLocation::kBefore || location == ScriptLocation::kAfter) {
            const auto it = std::find(things.begin(), things.end(), ::GetUID(reference.get()));
            if (it == things.end())
                return kScriptBadParameterError;
            at = int32(it - things.begin()) + (location == ScriptLocation::kAfter ? 1 : 0);
        }
        const UID uid = db->NewObject(kThingBoss);
        list->Insert(uid, at);
        InterfacePtr<IScript> thing(db, uid);
        ScriptData name;
        VokString text;
        if (request->GetRequestValue(kName, name) == kNoError && name.GetString(text) == kNoError)
            DataOf(thing.get())->SetName(text.GetText());
        ScriptData result;
        result.SetObject(thing);
        request->AddReturnValue(parent, ScriptMethod::kCreate, result);
        return kNoError;
    }
};

class PrefsProvider final : public PrefsScriptProvider {
public:
    explicit PrefsProvider(Boss* boss)
        : PrefsScriptProvider(boss)
    {
        DefinePreference(kPrefsType, FourCC("tPrp"), kPrefsScriptObjectBoss);
    }

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        if (property != kLevel)
            return PrefsScriptProvider::AccessProperty(property, request, target);
        InterfacePtr<ILevel> level(static_cast<ILevel*>(QueryPreferences(request, target, ILevel::kIID)));
        if (!level)
            return kScriptMissingObjectError;
        if (!request->IsGetAccess())
            return kScriptReadOnlyPropertyError;
        ScriptData value;
        value.SetInt32(level->Get());
        request->AddReturnValue(target, property, value);
        return kNoError;
    }
};

constexpr ScriptEnumName kKinds[] = {{"alpha", kKindA}, {"beta", kKindB}};

const ScriptName kNames[] = {
    {kRootType, "thing_root", kRootType, ScriptNameKind::kObjectType},
    {kThingType, "thing", kThingType, ScriptNameKind::kObjectType},
    {kPrefsType, "thing_prefs", kPrefsType, ScriptNameKind::kObjectType},
    {kRootType, "things", kThingType, ScriptNameKind::kElements, kThingType},
    {kRootType, "prefs", kPrefsType, ScriptNameKind::kSingleton, kPrefsType},
    {kThingType, "name", kName, ScriptNameKind::kProperty},
    {kThingType, "width", kWidth, ScriptNameKind::kProperty},
    {kThingType, "count", kCount, ScriptNameKind::kProperty},
    {kThingType, "flag", kFlag, ScriptNameKind::kProperty},
    {kThingType, "kind", kKind, ScriptNameKind::kProperty, {}, kKinds},
    {kThingType, "add", ScriptMethod::kCreate, ScriptNameKind::kMethod, {}, {},
        ScriptNameFlag::kOnCollection},
    {kThingType, "delete", ScriptMethod::kDelete, ScriptNameKind::kMethod, {}, {}, ScriptNameFlag::kOnObject},
    {kThingType, "version", kVersion, ScriptNameKind::kProperty},
    {kThingType, "rename", kRename, ScriptNameKind::kMethod, {}, {}, ScriptNameFlag::kOnObject},
    {kThingType, "spoil", kBreak, ScriptNameKind::kMethod, {}, {}, ScriptNameFlag::kOnObject},
    {kPrefsType, "level", kLevel, ScriptNameKind::kProperty},
};

// rename takes the new name without a name of its own.
const ScriptValueKindName kValueKinds[] = {{kRename, ScriptValueKind::kText}};

const ScriptProviderName kProviders[] = {
    {kThingType, kThingProviderBoss},
    {kPrefsType, kPrefsProviderBoss},
};

std::map<IDataBase*, UID>& Workspaces()
{
    static std::map<IDataBase*, UID> workspaces;
    return workspaces;
}

} // namespace

std::vector<ScriptID>& SetOrder()
{
    static std::vector<ScriptID> order;
    return order;
}

void Define()
{
    static const bool defined = [] {
        const BossEntry root[] = {{IScript::kIID, kRootScriptImpl}, {IThingList::kIID, kThingListImpl}};
        const BossEntry thing[] = {{IScript::kIID, kThingScriptImpl}, {IThingData::kIID, kThingDataImpl}};
        const BossEntry workspace[] = {{ILevel::kIID, kLevelImpl}};
        const BossEntry thingProvider[] = {{IScriptProvider::kIID, kThingProviderImpl}};
        const BossEntry prefsProvider[] = {{IScriptProvider::kIID, kPrefsProviderImpl}};
        IObjectModel& model = TheObjectModel();
        model.AddClass(kRootBoss, kInvalidClass, root);
        model.AddClass(kThingBoss, kInvalidClass, thing);
        model.AddClass(kWorkspaceBoss, kInvalidClass, workspace);
        model.AddClass(kThingProviderBoss, kInvalidClass, thingProvider);
        model.AddClass(kPrefsProviderBoss, kInvalidClass, prefsProvider);
        ScriptNames::Add(kNames);
        ScriptNames::AddProviders(kProviders);
        ScriptNames::AddValueKinds(kValueKinds);
        // The application's documents keep the finder they had.
        static ScriptWorkspace::DocumentFinder previous;
        previous = ScriptWorkspace::SetDocumentFinder([](IDataBase* db) {
            auto it = Workspaces().find(db);
            if (it != Workspaces().end())
                return UIDRef(db, it->second);
            return previous ? previous(db) : kInvalidUIDRef;
        });
        return true;
    }();
    (void)defined;
}

Model::Model(std::vector<std::string> names, int32 level)
    : fDataBase(CreateDataBase("things"))
{
    Define();
    const UID root = fDataBase->NewObject(kRootBoss);
    fDataBase->SetRootUID(root);
    const UID workspace = fDataBase->NewObject(kWorkspaceBoss);
    InterfacePtr<ILevel>(fDataBase.get(), workspace)->Set(level);
    Workspaces()[fDataBase.get()] = workspace;
    InterfacePtr<IThingList> list(fDataBase.get(), root);
    for (const std::string& name : names) {
        const UID uid = fDataBase->NewObject(kThingBoss);
        list->Insert(uid, -1);
        InterfacePtr<IThingData>(fDataBase.get(), uid)->SetName(name);
    }
}

Model::~Model()
{
    UndoHistory::ForgetDataBase(fDataBase.get());
    Workspaces().erase(fDataBase.get());
}

InterfacePtr<IScript> Model::Root() const
{
    return InterfacePtr<IScript>(fDataBase.get(), fDataBase->GetRootUID());
}

UID Model::ThingUID(int32 index) const
{
    InterfacePtr<IThingList> list(fDataBase.get(), fDataBase->GetRootUID());
    return index >= 0 && index < int32(list->Things().size()) ? list->Things()[std::size_t(index)]
                                                              : kInvalidUID;
}

InterfacePtr<IScript> Model::Thing(int32 index) const
{
    return InterfacePtr<IScript>(fDataBase.get(), ThingUID(index));
}

int32 Model::CountThings() const
{
    return int32(InterfacePtr<IThingList>(fDataBase.get(), fDataBase->GetRootUID())->Things().size());
}

ThingState Model::State(int32 index) const
{
    return InterfacePtr<IThingData>(fDataBase.get(), ThingUID(index))->Get();
}

} // namespace ScriptTest

using namespace ScriptTest;
HOST_PERSIST_IMPLEMENTATION(RootScript, kRootScriptImpl);
HOST_PERSIST_IMPLEMENTATION(ThingList, kThingListImpl);
HOST_PERSIST_IMPLEMENTATION(ThingScript, kThingScriptImpl);
HOST_PERSIST_IMPLEMENTATION(ThingData, kThingDataImpl);
HOST_IMPLEMENTATION(Level, kLevelImpl);
HOST_IMPLEMENTATION(ThingProvider, kThingProviderImpl);
HOST_IMPLEMENTATION(PrefsProvider, kPrefsProviderImpl);
