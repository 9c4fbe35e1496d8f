#pragma once
// The root of every interface: counted references and queries by interface ID.

#include "host/base/IDs.h"

class IVokUnknown {
public:
    /// A counted reference to the interface with that ID on the same object; nullptr when absent.
    virtual IVokUnknown* QueryInterface(VokIID iid) const = 0;
    virtual void AddRef() const = 0;
    virtual void Release() const = 0;

protected:
    virtual ~IVokUnknown() = default;
};

/// Answered by every boss with the boss itself.
inline constexpr VokIID IID_ICONTROLLINGUNKNOWN{0x132};
