#pragma once
// The default columns of new pages: count, gutter in points, direction and guide colour.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

/// The most columns a page, a document or the application may have.
inline constexpr int32 kMaxColumnCount = 216;
/// The widest column gutter, in points.
inline constexpr VokReal kMaxColumnGutter = 1440.0;

class IColumnPrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x520};

    /// Columns laid across the page (0) or down it (1).
    enum Direction : int32 { kHorizontal = 0, kVertical = 1 };

    virtual void SetColumnCount(const int32& count) = 0;
    virtual int32 GetColumnCount() const = 0;
    virtual void SetGutter(const VokReal& gutter) = 0;
    virtual VokReal GetGutter() const = 0;
    /// Only 1 (kVertical) sets the vertical direction.
    virtual void SetDirection(int32 direction) = 0;
    virtual int32 GetDirection() const = 0;
    /// Ignored for kInvalidUID and for a swatch outside the workspace's swatch list.
    virtual void SetColor(const UID& color) = 0;
    virtual UIDRef GetColor() const = 0;
    /// The workspace's column-guides-locked flag; kBool16Unchanged is ignored.
    virtual void SetGuidesLocked(bool16 locked) = 0;
    virtual bool16 GetGuidesLocked() const = 0;
    /// The copy of the flag that older documents stored here.
    virtual bool16 GetLegacyGuidesLocked() const = 0;
    virtual int32 GetColorIndex() const = 0;
};
