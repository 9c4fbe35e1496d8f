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
