#pragma once
// Redrawing the layout views. Views are redrawn whenever the drawing of the pasteboard
// changes; tests read how often that was asked for.

#include "host/om/IVokUnknown.h"

class IInvalidationUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x16413};

    /// Whether the layout views draw the pasteboard; true at start.
    virtual bool16 GetDrawPasteboard() const = 0;
    /// A change redraws every layout view.
    virtual void SetDrawPasteboard(bool16 draw) = 0;
    /// Redraws every layout view: what they show of the model changed.
    virtual void InvalidateViews() = 0;
    /// How often the views were redrawn since the application started.
    virtual int32 CountRedraws() const = 0;
    /// Whether views show master items on their pages, so that a change to a page that shows
    /// a master redraws the whole view; false at start.
    virtual bool16 GetViewDisplayFlag() const = 0;
    virtual void SetViewDisplayFlag(bool16 shown) = 0;
};
