#pragma once
// How a layout view shows its spreads: with the pasteboard and every mark, or as a preview of the
// pages, their bleed or their slug.

#include "host/om/IVokUnknown.h"

inline constexpr int32 kScreenModeNormal = 0;
/// The pages alone, as they print.
inline constexpr int32 kScreenModePreview = 1;
/// The pages and their bleed.
inline constexpr int32 kScreenModeBleed = 2;
/// The pages and their slug.
inline constexpr int32 kScreenModeSlug = 3;

class IViewScreenMode : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x837};

    /// kScreenModeNormal until set.
    virtual int32 GetScreenMode() const = 0;
    virtual void SetScreenMode(int32 mode) = 0;
};
