#pragma once
// The master spread applied to a page (or to a page of a master spread, whose master then
// lies under it), and which of its pages the page takes.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IPageMasterInfo : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1407};

    /// kInvalidUID when no master is applied.
    virtual UID GetMasterSpreadUID() const = 0;
    /// True when a master spread is applied and still in the database.
    virtual bool16 IsMasterApplied() const = 0;
    /// The index of the page of master that this page takes (kInvalidUID: the applied
    /// master): the master page on the page's present side, so that a page that changes
    /// sides takes the other master page. 0 for a single-page or missing master.
    virtual int32 GetMasterPageIndex(UID master) const = 0;
    /// Whether the page may take master: always for kInvalidUID (none), otherwise when master
    /// is a master spread that would not come to depend on the page's own spread.
    virtual bool16 CanTakeMaster(UID master) const = 0;
    /// Applies master (kInvalidUID: none). Refused, answering false, when CanTakeMaster is not.
    virtual bool16 SetMasterSpreadUID(UID master) = 0;

    /// Maps the master page's coordinates onto this page's: where the master's items lie on
    /// it. The identity until set.
    virtual VokMatrix GetMasterOverlayMatrix() const = 0;
    virtual void SetMasterOverlayMatrix(const VokMatrix& overlay) = 0;
};

/// No master chain is longer than this; a longer one can only come from a damaged file, and
/// its walk stops there.
inline constexpr int32 kMaxMasterChainLength = 256;
