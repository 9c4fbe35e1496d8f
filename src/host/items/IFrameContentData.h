#pragma once
// What a frame holds: a content item (an image, a text flow, a nested item) as its child.

#include "host/om/IVokUnknown.h"

class IFrameContentData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x16cd};

    /// True when the frame holds a content child, its child 0.
    virtual bool16 HasContent() const = 0;
};
