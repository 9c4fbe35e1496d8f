#pragma once
// The layout snapshots of a page: where its items lay for each page size recorded, filed by
// a size key, and how they are blended when the page takes another size.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

#include <map>
#include <vector>

/// One item of a snapshot.
struct SnapshotItem {
    UID item;
    /// From the item's inner coordinates to the normalised page space: the page rectangle
    /// mapped onto one of unit area with the page's aspect, left-top at (0, 0).
    VokMatrix matrix;
    /// In the item's inner coordinates.
    VokRect bounds;
    /// Whether the item was hidden.
    bool16 flag = kFalse;
    bool16 hasChildMatrix = kFalse;
    /// The inner-to-parent matrix of the item's content when hasChildMatrix, else the identity.
    VokMatrix childMatrix;
};

struct LayoutSnapshot {
    std::vector<SnapshotItem> items;
    VokRect cropRect;
    /// The page's bounds in its own inner coordinates when the snapshot was taken.
    VokRect pageRect;
    /// Points.
    VokReal baseTextSize = 0;
};

/// Size keys: x the size measure, y the aspect measure; ordered by x, then y, exactly.
struct SnapshotKeyLess {
    bool operator()(const VokPoint& p, const VokPoint& q) const
    {
        return p.x < q.x || (p.x == q.x && p.y < q.y);
    }
};

struct SnapshotPageEntry {
    /// The crop item the page's last snapshot found; kInvalidUID when none.
    UID cropItem;
    std::map<VokPoint, LayoutSnapshot, SnapshotKeyLess> snapshots;
};

using SnapshotMap = std::map<UID, SnapshotPageEntry>;

class ILayoutSnapshotData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x526};

    enum LayoutSnapshotBlendingMode : int32 {
        kSnapshotBlendingIgnore = 0,
        /// The snapshot whose key is nearest to the page's.
        kSnapshotBlendingNearest = 1,
        /// Snapshots on the same side of the square aspect as the page, interpolated.
        kSnapshotBlendingLinear = 2,
        /// Every snapshot of the page, interpolated.
        kSnapshotBlendingFull = 3,
    };

    /// Whether a page can hold the mode: one of LayoutSnapshotBlendingMode.
    static constexpr bool IsBlendingMode(int32 mode)
    {
        return mode >= kSnapshotBlendingIgnore && mode <= kSnapshotBlendingFull;
    }

    virtual const SnapshotMap* GetSnapshotMap() const = 0;
    /// Undoable; a mode that is not IsBlendingMode, and the mode already held, change nothing.
    virtual void SetBlendingMode(int32 mode) = 0;
    virtual int32 GetBlendingMode() const = 0;
    /// Erases the snapshot under exactly that key; the page's entry stays. Undoable.
    virtual void DeleteSnapshot(UID page, const VokPoint& key) = 0;
    /// Erases the page's entry. Undoable.
    virtual void DeleteAllSnapshots(UID page) = 0;
    /// Records the items on the page under key, replacing a snapshot under the same key.
    /// Nothing for a page outside a spread, or one without width or height. Undoable.
    virtual void TakeSnapshot(UID page, const VokPoint& key, VokReal baseTextSize) = 0;
};
