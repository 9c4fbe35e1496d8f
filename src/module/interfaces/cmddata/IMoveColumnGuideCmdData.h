#pragma once
// Which column guide of which page the move-column-guide command moves, and where to.

#include "host/base/Types.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IMoveColumnGuideCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x517};

    /// guideIndex counts the page's column edges, two per column (start, end); position is in
    /// the coordinates of those edges.
    virtual void Set(const UIDRef& page, int32 guideIndex, const VokReal& position) = 0;
    virtual const UIDRef* GetTarget() const = 0;
    virtual int32 GetGuideIndex() const = 0;
    virtual const VokReal* GetPosition() const = 0;
};
