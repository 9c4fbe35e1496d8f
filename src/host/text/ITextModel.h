#pragma once
// The text of a story.

#include "host/om/IVokUnknown.h"

#include <string>

class ITextModel : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x276};

    /// UTF-8.
    virtual void SetText(const std::string& text) = 0;
    /// In characters.
    virtual int32 GetLength() const = 0;
};
