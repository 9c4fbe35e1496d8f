// The layout snapshots of a page.
//
// Stream, in order: marker (int32), blending mode (int32), page count (int32); per page in
// ascending UID order: page (UID), crop item (UID), snapshot count (int32); per snapshot in
// ascending key order: key (point), crop rectangle, page rectangle, base text size (real),
// item count (int32); per item: item (UID), matrix, bounds (rect), hidden flag (bool16),
// has-content flag (bool16) and, when it is set, the content's matrix. Streams of the older
// marker hold items without the two content fields.

#include "host/db/IVokStream.h"
#include "host/items/IFrameContentData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/IItemStateUtils.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/layout/LayoutMath.h"
#include "host/om/Boss.h"
#include "host/om/CVokUnknown.h"
#include "host/om/InterfacePtr.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ILayoutSnapshotData.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/layoutadapt/SnapshotKeys.h"
#include "module/plugin/ImplementationRegistration.h"

#include <cmath>

namespace {
constexpr int32 kSnapshotStreamMarker = 0x0f1bb1c3;
/// Streams written before items recorded their content's matrix.
constexpr int32 kSnapshotStreamMarkerWithoutContent = 0x0f1bb1c1;

// The fewest bytes each counted record takes, so that a count the stream cannot hold fails it.
constexpr int32 kUIDBytes = 4, kInt32Bytes = 4, kRealBytes = 8, kBool16Bytes = 2;
// These sizes must follow the Xfer functions below: a field added there belongs here too. They are
// minimums, so an optional part is left out.
constexpr int32 kPointBytes = 2 * kRealBytes, kRectBytes = 4 * kRealBytes, kMatrixBytes = 6 * kRealBytes;
constexpr int32 kPageEntryBytes = 2 * kUIDBytes + kInt32Bytes;
// Key, two rectangles, text size and item count: 16 + 64 + 8 + 4 = 92 bytes for a snapshot without
// items.
constexpr int32 kSnapshotBytes = kPointBytes + 2 * kRectBytes + kRealBytes + kInt32Bytes;
constexpr int32 kOlderItemBytes = kUIDBytes + kMatrixBytes + kRectBytes + kBool16Bytes;
// 4 + 48 + 32 + 2 = 86 bytes for an older item and 88 for a current one. The 48 bytes of a content
// matrix are not counted, since an item without content does not store them.
constexpr int32 kItemBytes = kOlderItemBytes + kBool16Bytes;

/// The page's left-top, right-top and left-bottom corners onto a rectangle of unit area with
/// the page's aspect at the origin.
VokMatrix NormalisingMatrix(const VokRect& page)
{
    // Both axes scale by 1 / sqrt(width * height), so nothing is distorted. A page of 200 x 50
    // gives r = 2 and becomes 2 wide and 0.5 high. Width and height must be positive, which
    // TakeSnapshot checks before it calls this.
    const VokReal r = std::sqrt(page.Width() / page.Height());
    return MoveTriangleMatrix(
        page.LeftTop(), {page.right, page.top}, {page.left, page.bottom}, {0, 0}, {r, 0}, {0, 1 / r});
}

// One routine serves reading and writing, so the order of the calls is the stored format. Without
// withContent an item read from an older stream keeps its default content fields.
void XferItem(IVokStream* s, SnapshotItem& item, bool withContent)
{
    s->XferReference(item.item);
    s->XferMatrix(item.matrix);
    s->XferRect(item.bounds);
    s->XferBool16(item.flag);
    if (!withContent)
        return;
    // The flag has to go first: when reading, it has just been filled from the stream and decides
    // whether a matrix follows.
    s->XferBool16(item.hasChildMatrix);
    if (item.hasChildMatrix)
        s->XferMatrix(item.childMatrix);
}

void XferSnapshot(IVokStream* s, LayoutSnapshot& snapshot, bool withContent)
{
    s->XferRect(snapshot.cropRect);
    s->XferRect(snapshot.pageRect);
    s->XferReal(snapshot.baseTextSize);
    int32 n = int32(snapshot.items.size());
    if (!s->XferCount(n, withContent ? kItemBytes : kOlderItemBytes))
        return;
    // When reading, the list is sized to the count first, so that the loop below can fill the
    // items in place just as it writes them. A refused count returns before this and leaves the
    // list as it was.
    if (s->IsReading())
        snapshot.items.assign(std::size_t(n), SnapshotItem{});
    for (SnapshotItem& item : snapshot.items)
        XferItem(s, item, withContent);
}
} // namespace

// Holds the snapshots of pages by page UID and then by key point, with one blending mode for them
// all. Each method that changes the data calls PreDirty just before the change, and not at all
// when there turns out to be nothing to change.
class LayoutSnapshotData final : public CVokUnknown<ILayoutSnapshotData> {
public:
    explicit LayoutSnapshotData(Boss* boss)
        : CVokUnknown<ILayoutSnapshotData>(boss)
    {
    }

    // Hands out the live map, not a copy: taking, deleting or reading snapshots changes what the
    // caller sees, and may invalidate iterators and references into it.
    const SnapshotMap* GetSnapshotMap() const override { return &fSnapshotMap; }

    void SetBlendingMode(int32 mode) override
    {
        if (!IsBlendingMode(mode) || mode == fBlendingMode)
            return;
        PreDirty(kInvalidImpl, true);
        fBlendingMode = mode;
    }
    int32 GetBlendingMode() const override { return fBlendingMode; }

    // Removing a page's last snapshot leaves its entry in place, with the crop item and an empty
    // list; DeleteAllSnapshots removes the entry as well.
    void DeleteSnapshot(UID page, const VokPoint& key) override
    {
        auto entry = fSnapshotMap.find(page);
        if (entry == fSnapshotMap.end())
            return;
        auto snapshot = entry->second.snapshots.find(key);
        if (snapshot == entry->second.snapshots.end())
            return;
        PreDirty(kInvalidImpl, true);
        entry->second.snapshots.erase(snapshot);
    }

    void DeleteAllSnapshots(UID page) override
    {
        auto entry = fSnapshotMap.find(page);
        if (entry == fSnapshotMap.end())
            return;
        PreDirty(kInvalidImpl, true);
        fSnapshotMap.erase(entry);
    }

    void TakeSnapshot(UID page, const VokPoint& key, VokReal baseTextSize) override;

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        int32 marker = kSnapshotStreamMarker;
        s->XferInt32(marker);
        // Writing always uses the current layout. When reading, just the older marker turns the
        // content fields off; any other value is read as the current layout.
        const bool withContent = !s->IsReading() || marker != kSnapshotStreamMarkerWithoutContent;
        s->XferInt32(fBlendingMode);
        // A file gives only a blending mode that the blending command could have set.
        if (s->IsReading() && !IsBlendingMode(fBlendingMode)) {
            s->Fail();
            // The value was read straight into the member, so it is put back to a valid mode for
            // whoever uses the object after the failure.
            fBlendingMode = kSnapshotBlendingIgnore;
        }
        int32 n = int32(fSnapshotMap.size());
        if (!s->XferCount(n, kPageEntryBytes)) {
            fSnapshotMap.clear();
            return;
        }
        if (s->IsWriting()) {
            for (auto& [storedPage, entry] : fSnapshotMap) {
                // Map keys are const, while the transfer call takes a variable it can also read
                // into, hence the copy.
                UID page = storedPage;
                s->XferReference(page);
                XferEntry(s, entry, true);
            }
            return;
        }
        // Pages are gathered in a local map and take the member's place only once the whole stream
        // has been read. A failure on the way leaves no snapshots at all rather than some of them.
        // A page that occurs twice keeps its later entry.
        SnapshotMap read;
        for (int32 i = 0; i < n && !s->Failed(); ++i) {
            UID page;
            s->XferReference(page);
            SnapshotPageEntry entry;
            XferEntry(s, entry, withContent);
            read[page] = std::move(entry);
        }
        fSnapshotMap = s->Failed() ? SnapshotMap{} : std::move(read);
    }

private:
    // Transfers what follows the page UID: the crop item and the snapshots with their keys. When
    // reading, entry must come in empty, as snapshots are added to it.
    static void XferEntry(IVokStream* s, SnapshotPageEntry& entry, bool withContent)
    {
        s->XferReference(entry.cropItem);
        int32 n = int32(entry.snapshots.size());
        if (!s->XferCount(n, kSnapshotBytes))
            return;
        if (s->IsWriting()) {
            for (auto& [storedKey, snapshot] : entry.snapshots) {
                VokPoint key = storedKey;
                s->XferPoint(key);
                XferSnapshot(s, snapshot, true);
            }
            return;
        }
        for (int32 i = 0; i < n && !s->Failed(); ++i) {
            VokPoint key;
            s->XferPoint(key);
            LayoutSnapshot snapshot;
            XferSnapshot(s, snapshot, withContent);
            entry.snapshots[key] = std::move(snapshot);
        }
    }

    SnapshotMap fSnapshotMap;
    int32 fBlendingMode = kSnapshotBlendingIgnore;
};

// Records the page's items as they stand now, replacing a snapshot already stored under the same
// key. The page is looked up in the database of this object. Every early return comes before the
// first change, so a page that cannot be recorded leaves the stored data alone.
void LayoutSnapshotData::TakeSnapshot(UID page, const VokPoint& key, VokReal baseTextSize)
{
    IDataBase* db = ::GetDataBase(this);
    InterfacePtr<IGeometry> pageGeometry(db, page);
    if (!pageGeometry)
        return;
    const VokRect pageRect = PreferredPathBounds(pageGeometry.get());
    // A page without area has no normalised space to record items in.
    if (!(pageRect.Width() > 0 && pageRect.Height() > 0))
        return;
    InterfacePtr<IHierarchy> pageNode(pageGeometry);
    if (!pageNode)
        return;
    InterfacePtr<ISpread> spread(db, pageNode->GetOwningSpreadUID());
    if (!spread)
        return;

    UIDList items(db);
    spread->CollectItemsByPageRect(int16(spread->FindPageIndex(page)), &items, kFalse, kFalse, kTrue);

    InterfacePtr<ITransform> pageTransform(pageGeometry);
    const VokMatrix spreadToPage
        = pageTransform ? pageTransform->GetInnerToSpreadMatrix().Inverse() : VokMatrix{};
    // Matrices apply from left to right: spread to page coordinates, then page to unit area.
    const VokMatrix toNormalised = spreadToPage * NormalisingMatrix(pageRect);

    LayoutSnapshot snapshot;
    snapshot.pageRect = pageRect;
    snapshot.baseTextSize = baseTextSize;
    const UIDRef crop = FindCropItem(items);
    // The crop bounds include the stroke and are in spread coordinates, unlike pageRect, which
    // holds path bounds in the page's own coordinates. Without a crop item the rectangle keeps its
    // default.
    if (crop != kInvalidUIDRef)
        snapshot.cropRect = QueryUtils<IItemBoundsUtils>()->GetItemBounds(
            crop, Transform::SpreadCoordinates(), Geometry::BoundsKind::kStroke);

    InterfacePtr<IItemStateUtils> state = QueryUtils<IItemStateUtils>();
    for (int32 i = 0; i < items.Length(); ++i) {
        const UIDRef ref = items.GetRef(i);
        InterfacePtr<IGeometry> geometry(ref);
        if (!geometry)
            continue;
        InterfacePtr<ITransform> transform(geometry);
        SnapshotItem record;
        record.item = ref.GetUID();
        // Places the item relative to the page's size: on a 200 x 50 page with its corner at the
        // origin, the page point (100, 25) becomes (1, 0.25).
        record.matrix = (transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{}) * toNormalised;
        // Bounds stay in the item's own coordinates; the matrix above carries them into the
        // normalised space.
        record.bounds = PreferredPathBounds(geometry.get());
        record.flag = state && state->IsItemHidden(ref) ? kTrue : kFalse;
        InterfacePtr<IFrameContentData> content(geometry);
        InterfacePtr<IHierarchy> node(geometry);
        if (content && content->HasContent() && node) {
            if (InterfacePtr<ITransform> child(db, node->GetChildUID(0)); child) {
                // The content's matrix is relative to its frame, so it needs no normalising. The
                // flag is set only together with the matrix, since XferItem relies on it to tell
                // whether there is one.
                record.childMatrix = child->GetInnerToParentMatrix();
                record.hasChildMatrix = kTrue;
            }
        }
        snapshot.items.push_back(record);
    }

    PreDirty(kInvalidImpl, true);
    SnapshotPageEntry& entry = fSnapshotMap[page];
    entry.snapshots[key] = std::move(snapshot);
    // The crop item is kept once per page, not per snapshot, so the latest snapshot decides it for
    // all keys, also when it found none.
    entry.cropItem = crop.GetUID();
}

REGISTER_PERSIST_IMPLEMENTATION(LayoutSnapshotData, kLayoutSnapshotDataImpl);
