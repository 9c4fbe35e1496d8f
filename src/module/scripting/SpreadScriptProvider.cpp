#include "host/cmd/CmdUtils.h"
#include "host/data/IBindingSideData.h"
#include "host/data/IBoolData.h"
#include "host/data/IInt32ValueData.h"
#include "host/db/IDataBase.h"
#include "host/items/IGeometry.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/items/ITransform.h"
#include "host/items/SpreadScriptCmds.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/scripting/CScriptProvider.h"
#include "host/scripting/IScriptManager.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/subject/IDocumentItemNotifier.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IApplyMasterCmdData.h"
#include "module/interfaces/IPageCmdData.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/ScriptIDs.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <array>
#include <cmath>
#include <memory>

namespace {

namespace Code = PageScriptCode;

/// The spreads or the master spreads of one document, behind one face.
class SpreadListBase {
public:
    virtual ~SpreadListBase() = default;
    virtual IGeometry* QueryNthSpread(int32 index) const = 0;
    virtual UID GetNthSpreadUID(int32 index) const = 0;
    virtual int32 GetSpreadCount() const = 0;
    /// -1 when absent.
    virtual int32 GetSpreadIndex(const IVokUnknown* spread) const = 0;
};

class SpreadListImpl final : public SpreadListBase {
public:
    explicit SpreadListImpl(const IScript* document)
        : fList(document)
    {
    }
    IGeometry* QueryNthSpread(int32 index) const override
    {
        return fList ? fList->QuerySpreadAt(index) : nullptr;
    }
    UID GetNthSpreadUID(int32 index) const override
    {
        return fList ? fList->GetSpreadUIDAt(index) : kInvalidUID;
    }
    int32 GetSpreadCount() const override { return fList ? fList->CountSpreads() : 0; }
    int32 GetSpreadIndex(const IVokUnknown* spread) const override
    {
        return fList ? fList->FindSpreadIndexOf(spread) : -1;
    }

private:
    InterfacePtr<ISpreadList> fList;
};

class MasterSpreadListImpl final : public SpreadListBase {
public:
    explicit MasterSpreadListImpl(const IScript* document)
        : fList(document)
    {
    }
    IGeometry* QueryNthSpread(int32 index) const override
    {
        return fList ? fList->QueryMasterSpreadAt(index) : nullptr;
    }
    UID GetNthSpreadUID(int32 index) const override
    {
        return fList ? fList->GetMasterSpreadUIDAt(index) : kInvalidUID;
    }
    int32 GetSpreadCount() const override { return fList ? fList->CountMasterSpreads() : 0; }
    int32 GetSpreadIndex(const IVokUnknown* spread) const override
    {
        return fList ? fList->FindMasterSpreadIndexOf(spread) : -1;
    }

private:
    InterfacePtr<IDocMasterSpreads> fList;
};

InterfacePtr<IScript> QueryOwner(const IScript* object, const IScriptRequestData* request)
{
    InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
    return utils && object ? utils->QueryScriptOwner(object, request->GetContext()) : InterfacePtr<IScript>();
}

/// The list that a's kind of spread lives in; b decides unless it is the document itself.
std::unique_ptr<SpreadListBase> MakeSpreadList(const IScriptRequestData* request, IScript* a, IScript* b)
{
    const ScriptID decidingType
        = b->GetObjectTypeID() == Code::kDocumentType ? a->GetObjectTypeID() : b->GetObjectTypeID();
    InterfacePtr<IScript> document = QueryOwner(b, request);
    if (decidingType == Code::kMasterSpreadType)
        return std::make_unique<MasterSpreadListImpl>(document.get());
    if (decidingType == Code::kSpreadType)
        return std::make_unique<SpreadListImpl>(document.get());
    return nullptr;
}

int32 ScriptIndexBase(const IScriptRequestData* request)
{
    InterfacePtr<IScriptManager> manager = request->GetContext().QueryScriptManager();
    return manager ? manager->GetIndexBase() : 0;
}

ErrorCode ReportReadOnly(IScriptRequestData* request, ScriptID property)
{
    InterfacePtr<IScriptErrorReportUtils> report = QueryUtils<IScriptErrorReportUtils>();
    return report ? report->ReportReadOnlyProperty(request, property) : kScriptReadOnlyPropertyError;
}

ErrorCode ReportBadValue(IScriptRequestData* request, ScriptID property, const ScriptData& value)
{
    InterfacePtr<IScriptErrorReportUtils> report = QueryUtils<IScriptErrorReportUtils>();
    return report ? report->ReportBadValue(request, property, value) : kScriptBadValueError;
}

void Answer(IScriptRequestData* request, IScript* target, ScriptID property, const ScriptData& value)
{
    request->AddReturnValue(target, property, value);
}

UIDList SpreadItemList(IScript* target)
{
    return UIDList(GetUIDRef(target));
}

/// Reads the request's value for the property as T through the getter.
template <class T, class Read>
ErrorCode ReadValue(
    IScriptRequestData* request, ScriptID property, T& out, Read read, ScriptData* raw = nullptr)
{
    ScriptData value;
    if (ErrorCode error = request->GetRequestValue(property, value); error != kNoError)
        return error;
    if (raw)
        *raw = value;
    return read(value, out);
}

} // namespace

/// The provider of spreads: the document's spreads as a collection, and the properties of a
/// spread or master spread, each set through a command.
class SpreadScriptProvider final : public RepresentScriptProvider {
public:
    using RepresentScriptProvider::RepresentScriptProvider;

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        if (property == Code::kBindingLocation)
            return AccessBindingLocation(property, request, target);
        if (property == Code::kIsland || property == Code::kAllowShuffle)
            return AccessIslandFlag(property, request, target);
        if (property == Code::kTransform)
            return AccessTransform(property, request, target);
        if (property == Code::kPageCount)
            return AccessPageCount(property, request, target);
        if (property == Code::kShowMasterItems)
            return AccessMasterFlag(property, request, target);
        if (property == ScriptProperty::kIndex)
            return AccessIndex(property, request, target);
        return RepresentScriptProvider::AccessProperty(property, request, target);
    }

    int32 GetNumObjects(const IScriptRequestData*, IScript* parent) override
    {
        InterfacePtr<ISpreadList> spreads{parent};
        return spreads ? spreads->CountSpreads() : 0;
    }

    ErrorCode AppendNthObject(
        const IScriptRequestData* request, IScript* parent, int32 n, ScriptList& out) override
    {
        InterfacePtr<ISpreadList> spreads{parent};
        IDataBase* db = parent->GetDataBase(request->GetContext());
        const UID uid = spreads ? spreads->GetSpreadUIDAt(n) : kInvalidUID;
        if (db && uid != kInvalidUID)
            if (InterfacePtr<IScript> object{db, uid})
                out.push_back(std::move(object));
        return kNoError;
    }

    /// The spread's position in the document's spread list, from the index base.
    ErrorCode AccessIndex(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        if (!request->IsGetAccess())
            return ReportReadOnly(request, property);
        InterfacePtr<ISpreadList> spreads{QueryOwner(target, request)};
        if (!spreads)
            return kGenericFailure;
        ScriptData value;
        value.SetInt32(spreads->FindSpreadIndex(::GetUID(target)) + ScriptIndexBase(request));
        Answer(request, target, property, value);
        return kNoError;
    }

    /// The spread's index in its own list (spreads or master spreads); 0 without a list.
    static int32 GetSpreadScriptIndex(const IScriptRequestData* request, IScript* spread)
    {
        std::unique_ptr<SpreadListBase> list = MakeSpreadList(request, spread, spread);
        return list ? list->GetSpreadIndex(InterfacePtr<IGeometry>(spread).get()) : 0;
    }

private:
    ErrorCode AccessBindingLocation(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<ISpreadBindingLocation> location{target};
        if (!location)
            return kGenericFailure;
        if (request->IsGetAccess()) {
            ScriptData value;
            value.SetInt32(location->Get());
            Answer(request, target, property, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kGenericFailure;
        int32 wanted = 0;
        if (ErrorCode error = ReadValue(
                request, property, wanted, [](const ScriptData& v, int32& out) { return v.GetInt32(out); });
            error != kNoError)
            return error;
        if (wanted == location->Get())
            return kNoError;
        return RunCommand(kSetBindingLocationCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(SpreadItemList(target));
            CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(wanted);
        });
    }

    ErrorCode AccessIslandFlag(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<ISpread> spread{target};
        InterfacePtr<IIslandSpreadData> island{target};
        if (!spread || !island)
            return kGenericFailure;
        const bool negated = property == Code::kAllowShuffle;
        const bool16 current = (island->Get() != kFalse) != negated ? kTrue : kFalse;
        if (request->IsGetAccess()) {
            ScriptData value;
            value.SetBoolean(current);
            Answer(request, target, property, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kGenericFailure;
        bool16 wanted = kFalse;
        if (ErrorCode error = ReadValue(request, property, wanted,
                [](const ScriptData& v, bool16& out) { return v.GetBoolean(out); });
            error != kNoError)
            return error;
        if ((wanted != kFalse) == (current != kFalse))
            return kNoError;
        return RunCommand(kSetIslandSpreadCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(SpreadItemList(target));
            CmdUtils::DataOf<IBoolData>(&cmd)->Set((wanted != kFalse) != negated ? kTrue : kFalse);
        });
    }

    /// Six finite numbers of a matrix that can be inverted; the spreads from this one on are
    /// restacked once the matrix is set.
    ErrorCode AccessTransform(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<ITransform> transform{target};
        if (!transform)
            return kGenericFailure;
        if (request->IsGetAccess()) {
            const VokMatrix m = transform->GetInnerToParentMatrix();
            ScriptData::List values(6);
            const std::array<VokReal, 6> elements{m.a, m.b, m.c, m.d, m.tx, m.ty};
            for (std::size_t i = 0; i < elements.size(); ++i)
                values[i].SetVokReal(elements[i]);
            ScriptData value;
            value.SetList(std::move(values));
            Answer(request, target, property, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kGenericFailure;
        ScriptData raw;
        ScriptData::List list;
        if (ErrorCode error = ReadValue(
                request, property, list,
                [](const ScriptData& v, ScriptData::List& out) { return v.GetList(out); }, &raw);
            error != kNoError)
            return error;
        if (list.size() != 6)
            return ReportBadValue(request, property, raw);
        std::array<VokReal, 6> e{};
        for (std::size_t i = 0; i < e.size(); ++i)
            if (ErrorCode error = list[i].GetVokReal(e[i]); error != kNoError)
                return error == kScriptBadValueError ? ReportBadValue(request, property, list[i]) : error;
        const VokMatrix matrix{e[0], e[1], e[2], e[3], e[4], e[5]};
        if (!matrix.IsInvertible())
            return ReportBadValue(request, property, raw);
        const ErrorCode set = RunCommand(kSetItemTransformCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(SpreadItemList(target));
            CmdUtils::DataOf<ITransformValuesCmdData>(&cmd)->SetTransforms({matrix});
        });
        // Master spreads are not stacked with the document's spreads: moving one moves no other.
        if (set != kNoError || target->GetObjectTypeID() == Code::kMasterSpreadType)
            return set;
        const int32 index = GetSpreadScriptIndex(request, target);
        return RunCommand(kAdjustSpreadTransformCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(SpreadItemList(target));
            CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(index);
        });
    }

    /// Pages leave from the end, the last first, or join after the last page; a spread keeps at
    /// least one page.
    ErrorCode AccessPageCount(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<ISpread> spread{target};
        if (!spread)
            return kGenericFailure;
        if (request->IsGetAccess()) {
            ScriptData value;
            value.SetInt32(spread->CountPages());
            Answer(request, target, property, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kGenericFailure;
        ScriptData raw;
        int32 wanted = 0;
        if (ErrorCode error = ReadValue(
                request, property, wanted, [](const ScriptData& v, int32& out) { return v.GetInt32(out); },
                &raw);
            error != kNoError)
            return error;
        if (wanted < 1)
            return ReportBadValue(request, property, raw);
        const int32 current = spread->CountPages();
        if (wanted == current)
            return kNoError;
        ErrorCode result = kNoError;
        if (wanted < current) {
            UIDList pages(target->GetDataBase(request->GetContext()));
            for (int32 i = current - 1; i >= wanted; --i)
                pages.Append(spread->GetPageUIDAt(i));
            result = RunCommand(kDeletePageCmdBoss, [&](ICommand& cmd) {
                cmd.SetItemList(pages);
                CmdUtils::DataOf<IBoolData>(&cmd)->Set(kFalse);
            });
        } else {
            result = RunCommand(kNewPageCmdBoss, [&](ICommand& cmd) {
                CmdUtils::DataOf<IPageCmdData>(&cmd)->Set(
                    GetUIDRef(target), wanted - current, -1, nullptr, nullptr, kVokPageSizeNeighbor);
                CmdUtils::DataOf<IApplyMasterCmdData>(&cmd)->Set(UIDRef(nullptr, kInvalidUID), 1);
                CmdUtils::DataOf<IBoolData>(&cmd)->Set(kFalse);
                CmdUtils::DataOf<IBindingSideData>(&cmd)->Set(-1);
            });
        }
        if (target->GetObjectTypeID() == Code::kMasterSpreadType) {
            IDataBase* db = ::GetDataBase(target);
            if (InterfacePtr<IDocumentItemNotifier> notifier{db, db->GetRootUID()})
                notifier->NoteObject(spread.get(), M2MMessageID{kNewPageColumnsMessage});
        }
        return result;
    }

    ErrorCode AccessMasterFlag(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<ISpread> spread{target};
        if (!spread)
            return kGenericFailure;
        if (request->IsGetAccess()) {
            InterfacePtr<IBoolData> flag(target, IID_ISPREADMASTERFLAGDATA);
            if (!flag)
                return kGenericFailure;
            ScriptData value;
            value.SetBoolean(flag->Get());
            Answer(request, target, property, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kGenericFailure;
        ScriptData value;
        request->GetRequestValue(property, value);
        bool16 wanted = kFalse;
        if (ErrorCode error = value.GetBoolean(wanted); error != kNoError)
            return error;
        return RunCommand(kSetSpreadMasterFlagCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(SpreadItemList(target));
            CmdUtils::DataOf<IBoolData>(&cmd)->Set(wanted);
        });
    }
};

REGISTER_IMPLEMENTATION(SpreadScriptProvider, kSpreadScriptProviderImpl);
