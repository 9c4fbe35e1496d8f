#pragma once
// The two parts of a master spread's name: a short prefix that pages show ("A") and a base
// name ("Master"). Only master spreads carry it, so it also tells them from spreads.

#include "host/base/VokString.h"
#include "host/om/IVokUnknown.h"

class IMasterSpreadNaming : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1402};

    virtual const VokString& GetPrefix() const = 0;
    virtual void SetPrefix(const VokString& prefix) = 0;
    virtual const VokString& GetBaseName() const = 0;
    virtual void SetBaseName(const VokString& baseName) = 0;
    /// The prefix, a dash and the base name: "A-Master".
    virtual VokString GetName() const = 0;
};
