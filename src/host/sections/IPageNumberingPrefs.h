#pragma once
// The application's choice between section and absolute page numbers, on the application
// workspace: section numbers until set, for the session.

#include "host/om/IVokUnknown.h"

class IPageNumberingPrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x4c06};

    /// True: pages are named by their position in the document.
    virtual bool16 GetAbsoluteNumbering() const = 0;
    virtual void SetAbsoluteNumbering(bool16 absolute) = 0;
};
