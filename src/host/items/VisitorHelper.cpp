#include "host/items/IVisitorHelper.h"

#include "host/db/IDataBase.h"
#include "host/items/IHierarchy.h"
#include "host/om/InterfacePtr.h"

void HierarchyVisitorHelperImpl::CollectChildren(UIDList& out) const
{
    InterfacePtr<IHierarchy> node(fBoss, IHierarchy::kIID);
    if (!node)
        return;
    for (int32 i = 0; i < node->GetChildCount(); ++i)
        out.Append(node->GetChildUID(i));
}

IVisitorHelper* HierarchyVisitorHelperImpl::QueryChild(int32 index) const
{
    InterfacePtr<IHierarchy> node(fBoss, IHierarchy::kIID);
    if (!node || !fBoss->GetDataBase())
        return nullptr;
    const UID child = node->GetChildUID(index);
    if (child == kInvalidUID)
        return nullptr;
    return static_cast<IVisitorHelper*>(fBoss->GetDataBase()->Instantiate(child, IVisitorHelper::kIID));
}
