#pragma once
// The document grid drawn over spreads: the distance between major lines and the
// subdivisions between them, across the page (horizontal) and down it (vertical), in points;
// its colour; and whether it is shown and lies behind the page items.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IGridPrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x51a};

    /// The workspace's grid-shown flag; kBool16Unchanged is ignored.
    virtual void SetShown(bool16 shown) = 0;
    virtual bool16 GetShown() const = 0;
    /// Both spacings; -1.0 is ignored.
    virtual void SetSpacing(const VokReal& spacing) = 0;
    /// The horizontal spacing.
    virtual VokReal GetSpacing() const = 0;
    /// Both subdivision counts; -1 is ignored.
    virtual void SetSubdivisions(const int32& subdivisions) = 0;
    /// The horizontal subdivisions.
    virtual int32 GetSubdivisions() const = 0;
    /// Ignored for kInvalidUID and for a swatch outside the workspace's swatch list.
    virtual void SetColor(const UID& color) = 0;
    virtual UIDRef GetColor() const = 0;
    /// The workspace's grid-in-back flag; kBool16Unchanged is ignored.
    virtual void SetInBack(bool16 inBack) = 0;
    virtual bool16 GetInBack() const = 0;
    /// The setters of one direction ignore -1.0 and -1.
    virtual void SetHorizontalSpacing(const VokReal& spacing) = 0;
    virtual VokReal GetHorizontalSpacing() const = 0;
    virtual void SetHorizontalSubdivisions(const int32& subdivisions) = 0;
    virtual int32 GetHorizontalSubdivisions() const = 0;
    virtual void SetVerticalSpacing(const VokReal& spacing) = 0;
    virtual VokReal GetVerticalSpacing() const = 0;
    virtual void SetVerticalSubdivisions(const int32& subdivisions) = 0;
    virtual int32 GetVerticalSubdivisions() const = 0;
    /// The copies of the two flags that older documents stored here.
    virtual bool16 GetLegacyShown() const = 0;
    virtual bool16 GetLegacyInBack() const = 0;
    virtual int32 GetColorIndex() const = 0;
};
