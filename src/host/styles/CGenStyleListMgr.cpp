#include "host/styles/CGenStyleListMgr.h"

#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/data/IStringValueData.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/styles/IGenStyleLockInfo.h"
#include "host/styles/IStyleListCmdData.h"

CGenStyleListMgr::CGenStyleListMgr(Boss* boss)
    : CVokUnknown<IGenStlEdtListMgr>(boss)
    , fList(boss->GetDataBase())
{
}

UIDRef CGenStyleListMgr::ListRef() const
{
    return fBoss->GetRef();
}

UIDRef CGenStyleListMgr::GetNthStyleRef(int32 index) const
{
    return {fBoss->GetDataBase(), IsIndex(index) ? fList[index] : kInvalidUID};
}

VokString CGenStyleListMgr::GetNthStyleName(int32 index) const
{
    const UIDRef ref = GetNthStyleRef(index);
    if (ref.GetUID() == kInvalidUID)
        return {};
    InterfacePtr<IStringValueData> name(ref, IStringValueData::kIID);
    return name ? name->Get() : VokString();
}

bool16 CGenStyleListMgr::IsNthStyleEditable(int32 index) const
{
    InterfacePtr<IGenStyleLockInfo> locks(GetNthStyleRef(index), GetLockInfoIID());
    return IsIndex(index) && !(locks && locks->IsEditLocked());
}

bool16 CGenStyleListMgr::CanDeleteNthStyle(int32 index) const
{
    InterfacePtr<IGenStyleLockInfo> locks(GetNthStyleRef(index), GetLockInfoIID());
    return IsIndex(index) && !(locks && locks->IsDeleteLocked());
}

int32 CGenStyleListMgr::GetStyleIndexByName(const VokString& name) const
{
    for (int32 i = 0; i < GetNumStyles(); ++i)
        if (GetNthStyleName(i).GetText() == name.GetText())
            return i;
    return -1;
}

VokString CGenStyleListMgr::GetUniqueStyleName(const VokString& base) const
{
    for (int32 n = 1;; ++n) {
        std::string candidate;
        if (base.IsEmpty()) {
            VokString pattern = GetNewStyleNamePattern();
            pattern.ReplaceParameters({std::to_string(n)});
            candidate = pattern.GetText();
        } else {
            candidate = base.GetText() + " copy" + (n > 1 ? " " + std::to_string(n) : std::string());
        }
        if (GetStyleIndexByName(VokString(candidate)) < 0)
            return VokString(candidate);
    }
}

namespace {
template <class Fill> ErrorCode RunListCommand(ClassID cls, Fill&& fill)
{
    return RunCommand(cls, [&](ICommand& cmd) {
        if (auto* data = CmdUtils::DataOf<IStyleListCmdData>(&cmd))
            fill(*data, cmd);
    });
}
} // namespace

ErrorCode CGenStyleListMgr::SetNthStyleName(int32 index, const VokString& name)
{
    // A style whose name is locked keeps it.
    InterfacePtr<IGenStyleLockInfo> locks(GetNthStyleRef(index), GetLockInfoIID());
    if (!IsIndex(index) || (locks && locks->IsNameLocked()))
        return kGenericFailure;
    return RunListCommand(GetRenameStyleCmdClassID(), [&](IStyleListCmdData& data, ICommand&) {
        data.SetIndex(index);
        data.SetName(name);
        data.SetTargetListRef(ListRef());
    });
}

ErrorCode CGenStyleListMgr::CopyNthStyle(int32 index, const VokString& name)
{
    if (index >= GetNumStyles())
        return kGenericFailure;
    return RunListCommand(GetAddStyleCmdClassID(), [&](IStyleListCmdData& data, ICommand& cmd) {
        data.SetIndex(index);
        data.SetName(name);
        data.SetSourceListRef(ListRef());
        data.SetTargetListRef(ListRef());
        // A style the user makes can be deleted again.
        if (auto* deletable = CmdUtils::DataOf<IBoolData>(&cmd))
            deletable->Set(kTrue);
    });
}

ErrorCode CGenStyleListMgr::DeleteNthStyle(int32 index)
{
    if (!CanDeleteNthStyle(index))
        return kGenericFailure;
    return RunListCommand(GetDeleteStyleCmdClassID(), [&](IStyleListCmdData& data, ICommand&) {
        data.SetIndex(index);
        data.SetTargetListRef(ListRef());
    });
}

void CGenStyleListMgr::ListInsert(UID style, int32 position)
{
    PreDirty();
    if (position < 0 || position >= GetNumStyles())
        fList.Append(style);
    else
        fList.Insert(style, position);
}

void CGenStyleListMgr::ListRemove(int32 index)
{
    if (!IsIndex(index))
        return;
    PreDirty();
    fList.Remove(index);
}

void CGenStyleListMgr::ListReplace(UID style, int32 index)
{
    if (!IsIndex(index))
        return;
    PreDirty();
    fList.UIDs()[std::size_t(index)] = style;
}

VokIID CGenStyleListMgr::GetLockInfoIID() const
{
    return IGenStyleLockInfo::kIID;
}
