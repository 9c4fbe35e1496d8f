#pragma once
// Options a port carries for those who draw through it: what to draw on output, how paper is
// shown on the screen. Every option that was never set answers the default its reader gives.

#include "host/om/IVokUnknown.h"

using DrawOptionID = IDType<struct DrawOptionSpace>;

/// Output: draw the baseline grid.
inline constexpr DrawOptionID kOutputBaselineGridOption{0xa04};
/// Output: draw margin and column guides.
inline constexpr DrawOptionID kOutputPageGuidesOption{0xa07};
/// Output: non-zero honours the layers' shown flags and draws the bleed and slug outlines; zero
/// draws hidden layers too.
inline constexpr DrawOptionID kOutputShownLayersOnlyOption{0xa08};
/// Output: fill the pages' paper.
inline constexpr DrawOptionID kOutputPaperOption{0xa0a};
/// Output: simulate the paper colour (with kPaperColorModeOption at 2).
inline constexpr DrawOptionID kOutputPaperSimulationOption{0x20501};
/// Screen: draw neither paper nor page frames.
inline constexpr DrawOptionID kHidePaperAndFrameOption{0xba03};
/// Screen: preview the paper as printed.
inline constexpr DrawOptionID kPaperPreviewOption{0x7c0a};
/// How a swatch applied to the port renders colour; set around paper painting.
inline constexpr DrawOptionID kPaperColorModeOption{0x7c0b};
/// Screen, with paper preview: plain white paper.
inline constexpr DrawOptionID kWhitePaperOption{0x11914};
/// Screen, without paper preview: paint the paper with the port's paper hint.
inline constexpr DrawOptionID kPaperHintOption{0x11915};

class IDrawOptions : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1603};

    virtual int32 GetOption(DrawOptionID option, int32 defaultValue) const = 0;
    virtual void SetOption(DrawOptionID option, int32 value) = 0;
    /// The option answers its readers' defaults again.
    virtual void ClearOption(DrawOptionID option) = 0;

    /// True until set otherwise.
    virtual bool16 GetPageShadowsEnabled() const = 0;
    virtual void SetPageShadowsEnabled(bool16 enabled) = 0;
};
