#pragma once
// The column guides of a page or master page: edge positions, two per column, measured from
// the page's margin edge (across the page for direction 0, down it for direction 1), the
// gutter between columns and two flags. Getters given followMaster answer, for a page that
// does not override its master, with the columns of its master page along the master chain.
//
// Stored as: int32 n, the number of edges (twice the columns); n reals, the edges; a real, the
// gutter; three bool16: overridesMaster, customColumns, and direction (true for kColumnsDown).
// An n that is negative, odd or larger than the rest of the stream fails the stream.

#include "host/base/Geometry.h"
#include "host/om/IVokUnknown.h"

#include <vector>

class IGeometry;

/// Columns are laid out across the page (0) or down it (1).
enum ColumnDirection : int32 {
    kColumnsAcross = 0,
    kColumnsDown = 1,
};

class IColumns : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x514};

    /// An unpaired last edge is dropped. Values that are not finite change nothing, here and
    /// in the other setters.
    virtual void SetColumnEdges(const std::vector<VokReal>& edges) = 0;
    virtual void GetColumnEdges(std::vector<VokReal>& out, bool16 followMaster) const = 0;
    /// The number of edges divided by 2.
    virtual int32 CountColumns(bool16 followMaster) const = 0;
    virtual void SetGutterWidth(const VokReal gutter) = 0;
    virtual VokReal GetGutterWidth(bool16 followMaster) const = 0;
    /// Only kColumnsDown sets the direction down; any other value lays columns across.
    virtual void SetColumnDirection(int32 direction) = 0;
    virtual int32 GetColumnDirection(bool16 followMaster) const = 0;
    /// Nothing for an index outside the edge list.
    virtual void SetColumnEdge(int32 index, const VokReal position) = 0;
    /// The index of the page's own edge nearest to position; of two equally near the later.
    /// 0 without edges.
    virtual int32 FindNearestEdge(const VokReal position) const = 0;
    /// The rectangle of one of the page's own columns in the page's inner coordinates;
    /// margins holds the four margin widths. Empty (kZeroRect) for a column the page lacks
    /// or a missing page.
    virtual VokRect GetColumnBounds(
        VokRect& out, const IGeometry* page, int32 column, const VokRect& margins) const = 0;
    virtual void SetCustomColumns(bool16 custom) = 0;
    /// Re-spaces the page's own columns over the width (or height) inside its margins; a
    /// page too narrow for them keeps as many as have a width of at least 1.
    virtual void SpaceColumnsEvenly() = 0;
    virtual bool16 GetOverridesMaster() const = 0;
    virtual void SetOverridesMaster(bool16 overrides) = 0;
    virtual bool16 HasCustomColumns(bool16 followMaster) const = 0;
    /// All values at once, the master found only once; nullptr outputs are skipped.
    virtual void GetColumnSettings(bool16 followMaster, std::vector<VokReal>* edges, VokReal* gutter,
        int32* direction, bool16* custom, bool16* overrides)
        = 0;
};
