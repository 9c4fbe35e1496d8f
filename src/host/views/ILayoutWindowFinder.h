#pragma once
// The layout windows open on documents, on the utility boss. A window holds one layout view.

#include "host/om/IVokUnknown.h"

class IDataBase;

class ILayoutWindowFinder : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x16422};

    /// The front layout window that shows the document of db, counted for the caller; nullptr
    /// when none is open on it.
    virtual IVokUnknown* QueryLayoutWindow(IDataBase* db) const = 0;
};
