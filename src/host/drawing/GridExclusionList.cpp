// The frames a spread's grid lines or guides keep out of; stored with the spread.

#include "host/db/PersistUIDList.h"
#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IGridExclusionList.h"
#include "host/drawing/ShapeIDs.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"

namespace {

// A list of unique, valid UIDs in the order they were added, all belonging to the database of the
// boss it sits on.
class GridExclusionList final : public CVokUnknown<IGridExclusionList> {
public:
    explicit GridExclusionList(Boss* boss)
        : CVokUnknown<IGridExclusionList>(boss)
        , fItems(boss->GetDataBase())
    {
    }

    // An empty list is reported as nullptr, so callers test the pointer before using it.
    const UIDList* GetUIDList() const override { return fItems.IsEmpty() ? nullptr : &fItems; }
    int32 Length() const override { return fItems.Length(); }
    UIDRef GetItemRef(int32 index) const override
    {
        // With three items, indexes 0 to 2 give a reference; -1 and 3 give kInvalidUIDRef.
        return index >= 0 && index < fItems.Length() ? fItems.GetRef(index) : kInvalidUIDRef;
    }

    void AddItem(UID item) override
    {
        if (item == kInvalidUID || fItems.Contains(item))
            return;
        // Called before the list changes, and only once a change is certain, so adding a duplicate
        // or an invalid UID does not mark the object as modified.
        PreDirty();
        fItems.Append(item);
    }
    void RemoveItem(UID item) override
    {
        const int32 at = fItems.Location(item);
        // A negative location means the item is not in the list, and nothing is marked or removed.
        if (at < 0)
            return;
        PreDirty();
        fItems.Remove(at);
    }

    void ReadWrite(IVokStream* s, ImplementationID id) { fItems.ReadWrite(s, id); }

private:
    PersistUIDList fItems;
};

} // namespace

// One class serves three implementation IDs, so a boss can carry several independent lists, each
// with its own items.
HOST_PERSIST_IMPLEMENTATION(GridExclusionList, kGridExclusionListImpl);
HOST_PERSIST_IMPLEMENTATION(GridExclusionList, kColumnGuideExclusionListImpl);
HOST_PERSIST_IMPLEMENTATION(GridExclusionList, kFrameGridExclusionListImpl);
