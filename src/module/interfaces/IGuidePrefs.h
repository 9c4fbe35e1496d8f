#pragma once
// Ruler guides: whether they lie behind the page items, are shown and locked, the zoom below
// which they are hidden, and their default colour.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IGuidePrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x518};

    /// kBool16Unchanged is ignored.
    virtual void SetInBack(bool16 inBack) = 0;
    virtual bool16 GetInBack() const = 0;
    /// The workspace's guides-shown and guides-locked flags; kBool16Unchanged is ignored.
    virtual void SetShown(bool16 shown) = 0;
    virtual bool16 GetShown() const = 0;
    virtual void SetLocked(bool16 locked) = 0;
    virtual bool16 GetLocked() const = 0;
    /// -1.0 is ignored.
    virtual void SetViewThreshold(const VokReal& threshold) = 0;
    virtual VokReal GetViewThreshold() const = 0;
    /// Ignored for kInvalidUID and for a swatch outside the workspace's swatch list.
    virtual void SetColor(const UID& color) = 0;
    virtual UIDRef GetColor() const = 0;
    /// The copies of the two flags that older documents stored here.
    virtual bool16 GetLegacyShown() const = 0;
    virtual bool16 GetLegacyLocked() const = 0;
    virtual int32 GetColorIndex() const = 0;
};
