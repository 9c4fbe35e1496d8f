// The hidden state of frames and its utilities, and what a frame holds.
#include "app/items/ItemClassIDs.h"
#include "host/db/IVokStream.h"
#include "host/items/IFrameContentData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemHiddenData.h"
#include "host/items/IItemStateUtils.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

namespace {

/// Stream: the flag as a bool16.
class ItemHiddenData final : public CVokUnknown<IItemHiddenData> {
public:
    explicit ItemHiddenData(Boss* boss)
        : CVokUnknown<IItemHiddenData>(boss)
    {
    }

    bool16 IsHidden() const override { return fHidden; }
    void SetHidden(bool16 hidden) override
    {
        const bool16 value = hidden ? kTrue : kFalse;
        // Hiding a hidden item returns here, before PreDirty, so a repeated call does not mark the
        // object dirty.
        if (value == fHidden)
            return;
        PreDirty();
        fHidden = value;
    }

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        bool16 v = fHidden;
        s->XferBool16(v);
        // After a failed transfer the item counts as shown, whatever the local v holds.
        fHidden = !s->Failed() && v ? kTrue : kFalse;
    }

private:
    bool16 fHidden = kFalse;
};

// Keeps no state: the flag lives in each item's IItemHiddenData, which these methods look up on
// every call.
class ItemStateUtils final : public CVokUnknown<IItemStateUtils> {
public:
    explicit ItemStateUtils(Boss* boss)
        : CVokUnknown<IItemStateUtils>(boss)
    {
    }

    bool16 IsItemHidden(const UIDRef& item) const override
    {
        InterfacePtr<IItemHiddenData> hidden(item);
        // An item without hidden data counts as shown.
        return hidden && hidden->IsHidden() ? kTrue : kFalse;
    }
    void HideItems(const UIDList& items) const override { SetHidden(items, kTrue); }
    void ShowItems(const UIDList& items) const override { SetHidden(items, kFalse); }

private:
    // Items without hidden data are passed over, so a mixed list is fine and an empty one does
    // nothing. The flags are set directly, with no command run and no notification sent from here.
    static void SetHidden(const UIDList& items, bool16 hidden)
    {
        for (int32 i = 0; i < items.Length(); ++i)
            if (InterfacePtr<IItemHiddenData> data(items.GetRef(i)); data)
                data->SetHidden(hidden);
    }
};

// Content is worked out from the hierarchy on each call instead of being stored, so there is no
// second record to keep in step when children come or go.
class FrameContentData final : public CVokUnknown<IFrameContentData> {
public:
    explicit FrameContentData(Boss* boss)
        : CVokUnknown<IFrameContentData>(boss)
    {
    }

    bool16 HasContent() const override
    {
        InterfacePtr<IHierarchy> node(this);
        // A frame without a hierarchy answers kFalse, just like one with no children.
        return node && node->GetChildCount() > 0 ? kTrue : kFalse;
    }
};

} // namespace

// Only the hidden flag has a ReadWrite and is registered as persistent; the other two classes have
// nothing to store.
HOST_PERSIST_IMPLEMENTATION(ItemHiddenData, kItemHiddenDataImpl);
HOST_IMPLEMENTATION(ItemStateUtils, kItemStateUtilsImpl);
HOST_IMPLEMENTATION(FrameContentData, kFrameContentDataImpl);
