#pragma once
// The data of the document grid command. -1.0, -1 and kBool16Unchanged leave a value as it is.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IGridPrefsCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x51b};

    /// An invalid target UID means the application's preferences. Spacing and subdivisions
    /// go to both directions; the in-back flag is left as it is.
    virtual void Set(const UIDRef& target, bool16 shown, const VokReal& spacing, const int32& subdivisions,
        const int32& colorIndex)
        = 0;
    virtual const UIDRef* GetTarget() const = 0;
    virtual bool16 GetShown() const = 0;
    /// The horizontal values.
    virtual const VokReal* GetSpacing() const = 0;
    virtual const int32* GetSubdivisions() const = 0;
    virtual int32 GetColorIndex() const = 0;
    virtual void SetInBack(bool16 inBack) = 0;
    virtual bool16 GetInBack() const = 0;
    virtual void SetHorizontalSpacing(const VokReal& spacing) = 0;
    virtual void SetVerticalSpacing(const VokReal& spacing) = 0;
    virtual const VokReal* GetHorizontalSpacing() const = 0;
    virtual const VokReal* GetVerticalSpacing() const = 0;
    virtual void SetHorizontalSubdivisions(const int32& subdivisions) = 0;
    virtual void SetVerticalSubdivisions(const int32& subdivisions) = 0;
    virtual const int32* GetHorizontalSubdivisions() const = 0;
    virtual const int32* GetVerticalSubdivisions() const = 0;
};
