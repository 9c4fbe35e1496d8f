#pragma once
// The colours of the pasteboard command, as indices into the target's swatch list; -1 keeps
// a colour.

#include "host/om/IVokUnknown.h"

class IPasteboardColorsData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x54b};

    static constexpr int32 kUnchanged = -1;

    /// A kUnchanged argument leaves that index as it is.
    virtual void SetColors(int32 pasteboard, int32 background, int32 bleed, int32 slug) = 0;
    virtual void SetPasteboardColor(int32 index) = 0;
    virtual void SetBackgroundColor(int32 index) = 0;
    virtual void SetBleedColor(int32 index) = 0;
    virtual void SetSlugColor(int32 index) = 0;
    virtual int32 GetPasteboardColor() const = 0;
    virtual int32 GetBackgroundColor() const = 0;
    virtual int32 GetBleedColor() const = 0;
    virtual int32 GetSlugColor() const = 0;
    virtual void SetPasteboardFlag(bool16 flag) = 0;
    virtual bool16 GetPasteboardFlag() const = 0;
};
