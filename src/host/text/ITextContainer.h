#pragma once
// What holds a story and lays it out: its text, and composing a range of it again.

#include "host/om/IVokUnknown.h"

class ITextModel;

class ITextContainer : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x202};

    /// Counted; nullptr when the container holds no text.
    virtual ITextModel* QueryTextModel() const = 0;
    /// Characters first to last, both included; a range outside the text is clipped to it.
    virtual void Recompose(int32 first, int32 last) = 0;

    /// How often text was composed again, and the last range composed (-1, -1 for none).
    virtual int32 CountRecompositions() const = 0;
    virtual void GetLastRecomposed(int32* first, int32* last) const = 0;
};
