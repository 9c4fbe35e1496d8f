// Copying page items, with their content and everything stored on them, onto a parent that
// may lie in another document.
#include "app/duplication/DuplicationIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/Command.h"
#include "host/commands/ICopyItemsCmdData.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/items/IHierarchy.h"
#include "host/masters/IDuplicationState.h"
#include "host/masters/IMasterItemLink.h"
#include "host/masters/IMasterItemOverrides.h"
#include "host/masters/IMasterOverrideUtils.h"
#include "host/om/Boss.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/session/ISession.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

class CopyItemsCmdData final : public CVokUnknown<ICopyItemsCmdData> {
public:
    explicit CopyItemsCmdData(Boss* boss)
        : CVokUnknown<ICopyItemsCmdData>(boss)
    {
    }

    void Set(ICommand* command, const UIDList* items, const UIDRef* targetParent, int32 mode) override
    {
        if (command && items)
            command->SetItemList(*items);
        fParent = targetParent ? *targetParent : UIDRef();
        fMode = mode;
    }
    UIDRef GetTargetParent() const override { return fParent; }
    int32 GetMode() const override { return fMode; }

private:
    UIDRef fParent;
    int32 fMode = 0;
};

/// One copy of a set of items: which new object stands for which source object, and how
/// references that point outside the copied items are carried over.
class ItemCopier {
public:
    ItemCopier(IDataBase* source, const UIDRef& parent)
        : fSource(source)
        , fTarget(parent.GetDataBase())
        , fParent(parent)
    {
        InterfacePtr<IHierarchy> node(parent);
        fTargetSpread = node ? node->GetOwningSpreadUID() : kInvalidUID;
    }

    /// Makes the new objects of item and its descendants; false when one cannot be made.
    bool Allocate(UID item)
    {
        InterfacePtr<IHierarchy> node(fSource, item);
        if (!node || fCopies.contains(item))
            return false;
        const UID copy = fTarget->NewObject(fSource->GetClass(item));
        if (copy == kInvalidUID)
            return false;
        fCopies[item] = copy;
        fOrder.push_back(item);
        MapSpread(node->GetOwningSpreadUID());
        for (int32 i = 0; i < node->GetChildCount(); ++i)
            if (!Allocate(node->GetChildUID(i)))
                return false;
        return true;
    }

    bool Contains(UID item) const { return fCopies.contains(item); }
    UID CopyOf(UID item) const { return fCopies.at(item); }

    /// Gives every new object the stored data of its source, then builds the hierarchy:
    /// each copied top item at the end of the parent, descendants under their copies.
    void Fill(const UIDList& topItems)
    {
        for (UID item : fOrder)
            CopyData(item);
        InterfacePtr<IHierarchy> parent(fParent);
        for (UID item : InStackingOrder(topItems))
            Attach(item, *parent);
    }

    /// Copies of master item overrides are overrides too, on the page they now lie on.
    void LinkOverrides() const
    {
        auto utils = QueryUtils<IMasterOverrideUtils>();
        auto pages = QueryUtils<IPageStructureUtils>();
        if (!utils || !pages)
            return;
        for (UID item : fOrder) {
            const UID copy = fCopies.at(item);
            InterfacePtr<IMasterItemLink> link(fTarget, copy);
            InterfacePtr<IHierarchy> node(fTarget, copy);
            if (!link || !node || !fTarget->IsValidUID(link->GetMasterItemUID()))
                continue;
            const UID page = pages->GetItemPageUID(node.get(), kFalse);
            utils->LinkOverride({fTarget, link->GetMasterItemUID()}, {fTarget, copy}, {fTarget, page});
        }
    }

    void RecordCopies() const
    {
        InterfacePtr<IDuplicationState> state(GetExecutionContextSession(), IDuplicationState::kIID);
        if (!state || fSource == fTarget)
            return;
        for (UID item : fOrder)
            state->RecordCopy(fSource, fTarget, item, fCopies.at(item));
    }

private:
    // The source spread stands for the target's, and its pages for the target's pages at
    // the same positions, so that guides keep their owners.
    void MapSpread(UID sourceSpread)
    {
        if (sourceSpread == kInvalidUID || fOuter.contains(sourceSpread) || fTargetSpread == kInvalidUID)
            return;
        fOuter[sourceSpread] = fTargetSpread;
        InterfacePtr<ISpread> from(fSource, sourceSpread);
        InterfacePtr<ISpread> to(fTarget, fTargetSpread);
        for (int32 i = 0; from && to && i < from->CountPages() && i < to->CountPages(); ++i)
            fOuter[from->GetPageUIDAt(i)] = to->GetPageUIDAt(i);
    }

    // Within one document a reference outside the copy stays; across documents it follows
    // what the duplication has copied so far, and is dropped otherwise.
    UID MapReference(UID ref) const
    {
        if (ref == kInvalidUID || ref == kFollowMasterColorUID)
            return ref;
        if (auto it = fCopies.find(ref); it != fCopies.end())
            return it->second;
        if (auto it = fOuter.find(ref); it != fOuter.end())
            return it->second;
        if (fSource == fTarget)
            return ref;
        InterfacePtr<IDuplicationState> state(GetExecutionContextSession(), IDuplicationState::kIID);
        const UID copy = state ? state->FindCopy(fSource, fTarget, ref) : kInvalidUID;
        // A recorded copy counts only while it lives and is of its original's class: an undone
        // duplication leaves its records behind.
        return fTarget->IsValidUID(copy) && fTarget->GetClass(copy) == fSource->GetClass(ref) ? copy
                                                                                              : kInvalidUID;
    }

    // The hierarchy is rebuilt, and a master item's overrides belong to the source.
    static bool IsCopiedSlot(const Boss& boss, int32 slot)
    {
        const VokIID iid = boss.GetInterfaceIDAt(slot);
        return boss.IsPersistentSlot(slot) && iid != IHierarchy::kIID && iid != IMasterItemOverrides::kIID;
    }

    void CopyData(UID item) const
    {
        Boss* from = fSource->FindBoss(item);
        Boss* to = fTarget->FindBoss(fCopies.at(item));
        for (int32 slot = 0; from && to && slot < from->CountImplementations(); ++slot) {
            if (!IsCopiedSlot(*from, slot))
                continue;
            IVokStream out = IVokStream::ForWriting();
            out.SetUIDMap([this](UID ref) { return MapReference(ref); });
            from->ReadWriteSlot(slot, out);
            IVokStream in = IVokStream::ForReading(out.TakeBytes());
            to->ReadWriteSlot(slot, in);
        }
    }

    // The items from the bottom of their parents' stacking up, whatever order they were
    // listed in, so that the copies stack as their sources do.
    std::vector<UID> InStackingOrder(const UIDList& items) const
    {
        std::vector<std::pair<std::pair<UID, int32>, UID>> keyed;
        for (int32 i = 0; i < items.Length(); ++i) {
            InterfacePtr<IHierarchy> node(fSource, items[i]);
            InterfacePtr<IHierarchy> parent(node ? node->QueryParent() : nullptr);
            keyed.push_back(
                {{node ? node->GetParentUID() : kInvalidUID, parent ? parent->GetChildIndex(node.get()) : i},
                    items[i]});
        }
        std::stable_sort(
            keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<UID> ordered;
        ordered.reserve(keyed.size());
        for (const auto& entry : keyed)
            ordered.push_back(entry.second);
        return ordered;
    }

    void Attach(UID item, IHierarchy& parent) const
    {
        InterfacePtr<IHierarchy> source(fSource, item);
        InterfacePtr<IHierarchy> copy(fTarget, fCopies.at(item));
        parent.AddChild(copy.get(), -1);
        for (int32 i = 0; i < source->GetChildCount(); ++i)
            Attach(source->GetChildUID(i), *copy);
    }

    IDataBase* fSource;
    IDataBase* fTarget;
    UIDRef fParent;
    UID fTargetSpread;
    std::map<UID, UID> fCopies;
    std::map<UID, UID> fOuter;
    std::vector<UID> fOrder;
};

class CopyItemsCmd final : public Command {
public:
    explicit CopyItemsCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        const UIDList items = GetItemList();
        const UIDRef parent = Data<ICopyItemsCmdData>().GetTargetParent();
        IDataBase* source = items.GetDataBase();
        if (!source || !parent.GetDataBase() || !CanCopy(items, parent)) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        ItemCopier copier(source, parent);
        for (int32 i = 0; i < items.Length(); ++i) {
            if (!copier.Allocate(items[i])) {
                ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
                return;
            }
        }
        if (source == parent.GetDataBase() && copier.Contains(parent.GetUID())) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        copier.Fill(items);
        copier.LinkOverrides();
        copier.RecordCopies();
        UIDList copies(parent.GetDataBase());
        for (int32 i = 0; i < items.Length(); ++i)
            copies.Append(copier.CopyOf(items[i]));
        SetItemList(copies);
    }

    VokString CreateName() override { return VokString("Copy Items"); }

private:
    // Every item is a child of something and listed once; the parent has a hierarchy.
    static bool CanCopy(const UIDList& items, const UIDRef& parent)
    {
        if (!InterfacePtr<IHierarchy>(parent))
            return false;
        for (int32 i = 0; i < items.Length(); ++i) {
            InterfacePtr<IHierarchy> node(items.GetRef(i));
            if (!node || node->GetParentUID() == kInvalidUID || items.Location(items[i]) != i)
                return false;
        }
        return true;
    }
};

} // namespace

HOST_IMPLEMENTATION(CopyItemsCmdData, kCopyItemsCmdDataImpl);
HOST_IMPLEMENTATION(CopyItemsCmd, kCopyItemsCmdImpl);
