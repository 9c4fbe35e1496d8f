#pragma once
// What the shuffle-pages command redistributes: from a start spread to the end of the
// document, announcing the spreads up to the end spread's follower.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

/// The pages per spread of the document's page set-up.
inline constexpr int32 kDocumentPagesPerSpread = -1;

class IShuffleCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x52e};

    virtual void Set(const UIDRef& startSpread, const UIDRef& endSpread, int32 pagesPerSpread) = 0;
    /// Nil and kInvalidUID until set.
    virtual const UIDRef* GetStartSpread() const = 0;
    virtual const UIDRef* GetEndSpread() const = 0;
    /// 0 until set; kDocumentPagesPerSpread for the document's value.
    virtual int32 GetPagesPerSpread() const = 0;
};
