#pragma once
// The baseline grid: horizontal lines every increment points from a start measured from the
// top of the page or of its top margin, hidden below a zoom, in a colour.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IBaselineGridPrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x524};

    /// What the start is measured from.
    enum RelativeTo : int32 { kTopOfPage = 0, kTopMargin = 1 };

    /// The workspace's baseline-grid-shown flag; kBool16Unchanged is ignored.
    virtual void SetShown(bool16 shown) = 0;
    virtual bool16 GetShown() const = 0;
    /// Reals within 1e-8 of -1.0 are ignored.
    virtual void SetIncrement(const VokReal& increment) = 0;
    virtual VokReal GetIncrement() const = 0;
    virtual void SetStart(const VokReal& start) = 0;
    virtual VokReal GetStart() const = 0;
    virtual void SetRelativeTo(const int32& relativeTo) = 0;
    virtual int32 GetRelativeTo() const = 0;
    virtual void SetViewThreshold(const VokReal& threshold) = 0;
    virtual VokReal GetViewThreshold() const = 0;
    /// Ignored for kInvalidUID and for a swatch outside the workspace's swatch list.
    virtual void SetColor(const UID& color) = 0;
    virtual UIDRef GetColor() const = 0;
    /// The copy of the shown flag that older documents stored here.
    virtual bool16 GetLegacyShown() const = 0;
    virtual int32 GetColorIndex() const = 0;
};
