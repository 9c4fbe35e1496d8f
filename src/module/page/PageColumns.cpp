/*
 * Keeps a page's column guides as a flat list of start and end offsets from the margin, with a
 * gutter, a direction and two flags. Getters given followMaster ask MasterOwner whether another
 * page supplies the values; that page is then asked with kFalse, so the chain is walked once. Edge
 * search, column bounds and even spacing use this page's own values. Setters that check their
 * input do so before PreDirty, so a refused value changes nothing.
 */
#include "host/db/IVokStream.h"
#include "host/items/geometry/IGeometry.h"
#include "host/om/CVokUnknown.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/cmddata/IPageColumnsCmdData.h"
#include "module/interfaces/ids/PageAttributeIDs.h"
#include "module/page/MasterPage.h"
#include "module/page/PageDefaults.h"
#include "module/plugin/ImplementationRegistration.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
/// Evenly spaced columns narrower than this give up a column to the others.
constexpr VokReal kMinEvenColumnWidth = 0.99999999;
/// The width of the one column of a page too small for any.
constexpr VokReal kSingleColumnWidth = 1.0;
} // namespace

/// A page's column guides, stored as IColumns.h describes.
class PageColumns final : public CVokUnknown<IColumns> {
public:
    explicit PageColumns(Boss* boss)
        : CVokUnknown<IColumns>(boss)
    {
        const ColumnDefaults defaults = DocumentColumnDefaults(boss->GetDataBase());
        // Two zero edges a column make the count right at once, but the columns have no width
        // until edges are set or spaced evenly. A negative count gives none.
        fEdges.assign(std::size_t(std::max(defaults.count, int32(0))) * 2, 0.0);
        fGutter = defaults.gutter;
        fDirection = defaults.direction == kColumnsDown;
    }

    // An unpaired last edge is dropped: the stored list always holds whole columns. A list with
    // a value that is not finite is refused, as a stored one could not be read back.
    void SetColumnEdges(const std::vector<VokReal>& edges) override
    {
        if (!std::all_of(edges.begin(), edges.end(), [](VokReal e) { return std::isfinite(e); })
            || edges.size() / 2 > std::size_t(kMaxColumnCount))
            return;
        PreDirty();
        fEdges.assign(edges.begin(), edges.begin() + std::ptrdiff_t(edges.size() - edges.size() % 2));
    }

    void GetColumnEdges(std::vector<VokReal>& out, bool16 followMaster) const override
    {
        if (auto master = MasterOwner(followMaster))
            master->GetColumnEdges(out, kFalse);
        else
            out = fEdges;
    }
    int32 CountColumns(bool16 followMaster) const override
    {
        if (auto master = MasterOwner(followMaster))
            return master->CountColumns(kFalse);
        return int32(fEdges.size() / 2);
    }

    // The edges stay where they are; the new gutter takes effect when SpaceColumnsEvenly next lays
    // the columns out.
    void SetGutterWidth(const VokReal gutter) override
    {
        if (!std::isfinite(gutter))
            return;
        PreDirty();
        fGutter = gutter;
    }
    VokReal GetGutterWidth(bool16 followMaster) const override
    {
        if (auto master = MasterOwner(followMaster))
            return master->GetGutterWidth(kFalse);
        return fGutter;
    }

    void SetColumnDirection(int32 direction) override
    {
        // Any value but kColumnsDown counts as kColumnsAcross.
        const bool16 down = direction == kColumnsDown;
        if (down == fDirection)
            return;
        PreDirty();
        fDirection = down;
    }
    int32 GetColumnDirection(bool16 followMaster) const override
    {
        if (auto master = MasterOwner(followMaster))
            return master->GetColumnDirection(kFalse);
        return fDirection ? kColumnsDown : kColumnsAcross;
    }

    // The index counts edges, not columns: column c starts at 2c and ends at 2c + 1. Neighbours
    // are not compared, so the caller keeps the ascending order that FindNearestEdge relies on.
    void SetColumnEdge(int32 index, const VokReal position) override
    {
        if (index < 0 || index >= int32(fEdges.size()) || !std::isfinite(position))
            return;
        PreDirty();
        fEdges[std::size_t(index)] = position;
    }

    // Walks the edges while the distance shrinks and stops at the first rise, which finds the
    // nearest only in an ascending list. With edges 0, 100, 112 and 212, position 105 gives
    // distances 105, 5 and 7, so the answer is 1; at 106 edges 1 and 2 tie and the later wins. An
    // empty list also answers 0.
    int32 FindNearestEdge(const VokReal position) const override
    {
        VokReal previous = std::numeric_limits<VokReal>::max();
        for (std::size_t i = 0; i < fEdges.size(); ++i) {
            const VokReal distance = std::abs(fEdges[i] - position);
            if (distance > previous + kRealTolerance)
                return int32(i) - 1;
            previous = distance;
        }
        return fEdges.empty() ? 0 : int32(fEdges.size()) - 1;
    }

    // Uses this page's own edges and direction, even when a master supplies the columns it shows.
    // Across, a 612 by 792 page at the origin with margins of 36 and a column from 0 to 264 gives
    // left 36, top 36, right 300 and bottom 756.
    VokRect GetColumnBounds(
        VokRect& out, const IGeometry* page, int32 column, const VokRect& margins) const override
    {
        out = kZeroRect;
        if (!page || column < 0 || column >= int32(fEdges.size() / 2))
            return out;
        const VokRect bounds = page->GetPathBoundingBox();
        const VokReal start = fEdges[2 * std::size_t(column)];
        const VokReal end = fEdges[2 * std::size_t(column) + 1];
        if (fDirection)
            out = {bounds.left + margins.left, bounds.top + margins.top + start, bounds.right - margins.right,
                bounds.top + margins.top + end};
        else
            out = {bounds.left + margins.left + start, bounds.top + margins.top,
                bounds.left + margins.left + end, bounds.bottom - margins.bottom};
        return out;
    }

    void SetCustomColumns(bool16 custom) override
    {
        PreDirty();
        fCustom = custom;
    }

    void SpaceColumnsEvenly() override
    {
        InterfacePtr<IMargins> margins(this, IMargins::kIID);
        InterfacePtr<IGeometry> geometry(this, IGeometry::kIID);
        if (!margins || !geometry)
            return;
        const VokRect page = geometry->GetPathBoundingBox();
        VokRect m;
        margins->GetMarginRectForSide(&m, kTrue);

        int32 n = CountColumns(kFalse);
        if (n == 0)
            return;
        PreDirty(kInvalidImpl, false);
        const VokReal gutter = GetGutterWidth(kFalse);
        const VokReal extent
            = fDirection ? page.Height() - m.top - m.bottom : page.Width() - m.left - m.right;
        // There is one gutter fewer than columns: an extent of 540 with three columns and a gutter
        // of 12 gives a width of 172 and the edges 0, 172, 184, 356, 368 and 540.
        VokReal width = (extent - (n - 1) * gutter) / n;
        // Dropping a column also frees a gutter. An extent of 30 with four columns and a gutter of
        // 12 gives -1.5, then three columns of 2. The lower count is what later calls start from.
        while (width < kMinEvenColumnWidth) {
            if (n == 1) {
                width = kSingleColumnWidth;
                break;
            }
            --n;
            width = (extent - (n - 1) * gutter) / n;
        }
        fEdges.clear();
        for (int32 i = 0; i < n; ++i) {
            const VokReal start = i * (width + gutter);
            fEdges.push_back(start);
            fEdges.push_back(start + width);
        }
        SetCustomColumns(kFalse);
    }

    bool16 GetOverridesMaster() const override { return fOverridesMaster; }
    void SetOverridesMaster(bool16 overrides) override
    {
        if (overrides == fOverridesMaster)
            return;
        PreDirty();
        fOverridesMaster = overrides;
    }

    bool16 HasCustomColumns(bool16 followMaster) const override
    {
        if (auto master = MasterOwner(followMaster))
            return master->HasCustomColumns(kFalse);
        return fCustom;
    }

    void GetColumnSettings(bool16 followMaster, std::vector<VokReal>* edges, VokReal* gutter,
        int32* direction, bool16* custom, bool16* overrides) override
    {
        // The master is found once for all the values.
        InterfacePtr<IColumns> master = MasterOwner(followMaster);
        const IColumns& owner = master ? *master : *this;
        if (edges)
            owner.GetColumnEdges(*edges, kFalse);
        if (gutter)
            *gutter = owner.GetGutterWidth(kFalse);
        if (direction)
            *direction = owner.GetColumnDirection(kFalse);
        if (custom)
            *custom = owner.HasCustomColumns(kFalse);
        // This flag is the page's own even when a master supplies the other values, as it tells
        // whether this page follows its master.
        if (overrides)
            *overrides = fOverridesMaster;
    }

    // Reading and writing share one order of fields, so moving or adding one changes the stored
    // form. The count is of edges, not columns.
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        int32 n = int32(fEdges.size());
        // Two edges a column, and no more columns than a column count can name.
        if (!s->XferCount(n, int32(sizeof(VokReal))) || n % 2 != 0 || n / 2 > kMaxColumnCount) {
            s->Fail();
            fEdges.clear();
            return;
        }
        if (s->IsReading()) {
            fEdges.clear();
            fEdges.reserve(std::size_t(n));
            for (int32 i = 0; i < n; ++i) {
                VokReal edge = 0;
                s->XferReal(edge);
                fEdges.push_back(edge);
            }
        } else {
            for (VokReal& edge : fEdges)
                s->XferReal(edge);
        }
        s->XferReal(fGutter);
        s->XferBool16(fOverridesMaster);
        s->XferBool16(fCustom);
        s->XferBool16(fDirection);
        if (s->Failed())
            fEdges.clear();
    }

private:
    // With followMaster, the columns at the end of the page's master chain, whose own values
    // the getters answer with; empty when that is this page itself.
    InterfacePtr<IColumns> MasterOwner(bool16 followMaster) const
    {
        if (!followMaster || fOverridesMaster)
            return {};
        // The walk passes through masters that do not override either: a page on master A, itself
        // based on B, shows B's columns when neither the page nor A overrides. The step limit in
        // FollowMasterChain ends it when masters refer to each other.
        InterfacePtr<IColumns> owner = FollowMasterChain<IColumns>(this);
        return owner.get() == this ? InterfacePtr<IColumns>() : owner;
    }

    // Start and end of each column in turn, from the left margin, or from the top margin when
    // fDirection is set. The size stays even.
    std::vector<VokReal> fEdges;
    VokReal fGutter = 0;
    bool16 fDirection = kFalse;
    bool16 fOverridesMaster = kFalse;
    // SpaceColumnsEvenly clears this, but setting edges directly leaves it alone, so the caller
    // has to set it.
    bool16 fCustom = kFalse;
};

REGISTER_PERSIST_IMPLEMENTATION(PageColumns, kPageColumnsImpl);

// Holds one set of column values as given, without checks; an unpaired or non-finite edge is dealt
// with only in PageColumns::SetColumnEdges. Before Set it stands for no edges, across, overriding
// the master.
class PageColumnsCmdData final : public CVokUnknown<IPageColumnsCmdData> {
public:
    explicit PageColumnsCmdData(Boss* boss)
        : CVokUnknown<IPageColumnsCmdData>(boss)
    {
    }

    void Set(const std::vector<VokReal>& edges, int32 direction, bool16 overridesMaster,
        bool16 customColumns) override
    {
        fEdges = edges;
        fDirection = direction;
        fOverridesMaster = overridesMaster;
        fCustomColumns = customColumns;
    }
    const std::vector<VokReal>& GetColumns() const override { return fEdges; }
    int32 GetDirection() const override { return fDirection; }
    bool16 GetOverridesMaster() const override { return fOverridesMaster; }
    bool16 GetCustomColumns() const override { return fCustomColumns; }

private:
    std::vector<VokReal> fEdges;
    int32 fDirection = kColumnsAcross;
    bool16 fOverridesMaster = kTrue;
    bool16 fCustomColumns = kFalse;
};

REGISTER_IMPLEMENTATION(PageColumnsCmdData, kPageColumnsCmdDataImpl);

// GetGutter hands out a pointer to the member, so it is valid only while this object lives and
// shows later calls of Set.
class ColumnGutterCmdData final : public CVokUnknown<IColumnGutterCmdData> {
public:
    explicit ColumnGutterCmdData(Boss* boss)
        : CVokUnknown<IColumnGutterCmdData>(boss)
    {
    }

    void Set(const VokReal gutter) override { fGutter = gutter; }
    const VokReal* GetGutter() const override { return &fGutter; }

private:
    VokReal fGutter = 0;
};

REGISTER_IMPLEMENTATION(ColumnGutterCmdData, kColumnGutterCmdDataImpl);
