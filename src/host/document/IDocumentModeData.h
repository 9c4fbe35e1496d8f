#pragma once
// The working mode of a document, on its document node: normally kDocumentModeNormal; a
// duplication holds kDocumentModeFilling while it fills spreads of the document, so that what
// reacts to ordinary edits leaves its half-made spreads alone. Not stored.

#include "host/om/IVokUnknown.h"

inline constexpr int32 kDocumentModeFilling = 0;
inline constexpr int32 kDocumentModeNormal = 2;

class IDocumentModeData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x544};

    virtual int32 GetMode() const = 0;
    virtual void SetMode(int32 mode) = 0;
};
