#pragma once
// Visitors of a spread's page items, and the masks that keep layers out of a walk.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"

#include <vector>

class IHierarchy;

/// Called with each page item of a walk; false stops the walk.
class ItemManipulator {
public:
    virtual ~ItemManipulator() = default;
    virtual bool16 Manipulate(IHierarchy* item) = 0;
};

/// A set of document layers whose spread layers a walk skips.
class LayerMask {
public:
    LayerMask() = default;
    explicit LayerMask(std::vector<UID> documentLayers)
        : fMembers(std::move(documentLayers))
    {
    }
    virtual ~LayerMask() = default;

    void Add(UID documentLayer) { fMembers.push_back(documentLayer); }
    /// True when spreadLayer belongs to a member document layer.
    virtual bool16 IsMasked(const IHierarchy* spreadLayer) const;

private:
    std::vector<UID> fMembers;
};

/// Collects the items whose largest overlap, among the first count rectangles (in spread
/// coordinates), is with rectangle index; a tie goes to the earlier rectangle. Items that
/// overlap none, and every item when index is outside the rectangles, are left out. A line
/// without width or height is measured half a point wide on each side.
class ItemCollector : public ItemManipulator {
public:
    ItemCollector(const std::vector<VokRect>& rects, UIDList* out, int32 index, int32 count);
    bool16 Manipulate(IHierarchy* item) override;

private:
    std::vector<VokRect> fRects;
    UIDList* fOut;
    int32 fIndex;
};

/// Collects every item it visits; with leaveOutGuides, every item but the ruler guides.
class SpreadPageItemCollector : public ItemManipulator {
public:
    SpreadPageItemCollector(UIDList* out, bool16 leaveOutGuides)
        : fOut(out)
        , fLeaveOutGuides(leaveOutGuides)
    {
    }
    bool16 Manipulate(IHierarchy* item) override;

private:
    UIDList* fOut;
    bool16 fLeaveOutGuides;
};

/// An item's bounds in its own inner coordinates grown to at least a point wide and high:
/// a line without width or height is measured half a point to each side.
VokRect WidenedForOverlap(const VokRect& bounds);
