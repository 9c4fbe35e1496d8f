#pragma once
// The data of the page setup command and of the page size and binding commands. Only the
// first page number and the intent have an unchanged value (-1); every other field applies.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

#include <utility>

class IDocSetupCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x50e};

    static constexpr int32 kUnchanged = -1;

    /// Leaves the pixel scale, bleed, slug, first page number and intent as they are.
    virtual void Set(const UIDRef& target, const VokPageSize& size, int16 pageCount, int16 pagesPerSpread,
        bool16 wideOrientation, int32 binding, bool16 bindingOption)
        = 0;
    /// An invalid target UID means the application's preferences.
    virtual void SetTarget(const UIDRef& target) = 0;
    virtual void SetPageSize(const VokPageSize& size) = 0;
    virtual void SetPageCount(int16 count) = 0;
    virtual void SetPagesPerSpread(int16 count) = 0;
    virtual void SetWideOrientation(bool16 wide) = 0;
    virtual void SetBinding(int32 binding) = 0;
    virtual void SetBindingOption(bool16 option) = 0;
    virtual void SetBleed(const VokRect& bleed) = 0;
    virtual void SetUniformBleed(bool16 uniform) = 0;
    virtual void SetSlug(const VokRect& slug) = 0;
    virtual void SetUniformSlug(bool16 uniform) = 0;
    virtual void SetStartPageNumber(int32 number) = 0;
    virtual void SetIntent(int32 intent) = 0;
    virtual const UIDRef* GetTarget() const = 0;
    virtual const VokPageSize* GetPageSize() const = 0;
    virtual int16 GetPageCount() const = 0;
    virtual int16 GetPagesPerSpread() const = 0;
    virtual bool16 GetWideOrientation() const = 0;
    virtual int32 GetBinding() const = 0;
    virtual bool16 GetBindingOption() const = 0;
    virtual const VokRect* GetBleed() const = 0;
    virtual bool16 GetUniformBleed() const = 0;
    virtual const VokRect* GetSlug() const = 0;
    virtual bool16 GetUniformSlug() const = 0;
    virtual int32 GetStartPageNumber() const = 0;
    virtual int32 GetIntent() const = 0;
    /// (horizontal, vertical).
    virtual void SetPixelScale(const std::pair<VokReal, VokReal>& scale) = 0;
    virtual VokReal GetHorizontalPixelScale() const = 0;
    virtual VokReal GetVerticalPixelScale() const = 0;
};
