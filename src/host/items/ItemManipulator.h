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
