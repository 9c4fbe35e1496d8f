#pragma once
// The layout grid: a document's grid preferences and the grid each page keeps of its own.

#include "host/base/Types.h"
#include "host/om/IVokUnknown.h"

/// The document's layout-grid preferences, on its workspace.
class ILayoutGridPrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xcd17};

    /// The size of a grid cell, in points.
    virtual VokReal GetGridValue() const = 0;
    virtual void SetGridValue(VokReal value) = 0;
};

/// A page's own grid values; the flag says that the page has a grid of its own.
class ILayoutGridData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xcd03};

    virtual VokReal GetGridValue() const = 0;
    virtual void SetGridValue(VokReal value) = 0;
    virtual bool16 GetGridFlag() const = 0;
    virtual void SetGridFlag(bool16 flag) = 0;
};

/// The layout grid of a page.
class IPageLayoutGrid : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xcd01};

    /// Takes the preferences' values into the page's grid data; with replace false only
    /// where the page has no grid of its own.
    virtual void ApplyGridPrefs(const ILayoutGridPrefs* prefs, bool16 replace) = 0;
};

/// Told when a page has changed, so that what is shown of its layout grid can follow. Nothing
/// in this application draws the grid or lays anything on it, so a refresh changes nothing:
/// it is counted, so that a test can see when a page's grid was asked to follow.
class ILayoutGridRefresh : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xcd04};

    virtual void Refresh() = 0;
    virtual int32 CountRefreshes() const = 0;
};

/// Which layout grid governs a page.
class ILayoutGridUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xcd25};

    /// The interface iid of the page whose grid governs page: the page itself when it has a
    /// grid of its own or no master, else, along its master chain, the first master page
    /// that has one or has no master. A counted reference; nullptr for a nil page.
    virtual IVokUnknown* QueryGoverningGrid(const IVokUnknown* page, VokIID iid) const = 0;
};
