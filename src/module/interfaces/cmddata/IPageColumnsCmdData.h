#pragma once
// The new columns that the page-columns command gives each of its pages.

#include "host/base/Types.h"
#include "host/om/IVokUnknown.h"

#include <vector>

class IPageColumnsCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x511};

    virtual void Set(
        const std::vector<VokReal>& edges, int32 direction, bool16 overridesMaster, bool16 customColumns)
        = 0;
    virtual const std::vector<VokReal>& GetColumns() const = 0;
    virtual int32 GetDirection() const = 0;
    virtual bool16 GetOverridesMaster() const = 0;
    virtual bool16 GetCustomColumns() const = 0;
};

/// The new gutter of the column-gutter command.
class IColumnGutterCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x512};

    virtual void Set(const VokReal gutter) = 0;
    virtual const VokReal* GetGutter() const = 0;
};
