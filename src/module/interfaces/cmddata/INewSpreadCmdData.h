#pragma once
// What the new-spread command inserts: how many spreads, where, with how many pages each.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

#include <vector>

class INewSpreadCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x516};

    /// The document, the owner of the spread list.
    virtual const UIDRef& GetSpreadList() const = 0;
    virtual int32 GetSpreadCount() const = 0;
    /// The index the first new spread takes; -1 appends.
    virtual int32 GetPosition() const = 0;
    /// -1 takes the document's pages per spread; 0 or less (after that) makes no pages.
    virtual int32 GetPagesPerSpread() const = 0;
    /// nullptr when none was given.
    virtual const std::vector<VokRect>* GetPageBounds() const = 0;
    virtual const std::vector<VokMatrix>* GetPageTransforms() const = 0;
    virtual VokPageSize GetPageSize() const = 0;
    /// One matrix per new spread, whose scale the spread takes; nullptr for none.
    virtual const std::vector<VokMatrix>* GetSpreadTransforms() const = 0;
    /// Non-zero makes the new spreads island spreads.
    virtual uint32 GetOption() const = 0;

    /// Keeps copies of the vectors; nullptr clears what was held.
    virtual void Set(const UIDRef& spreadList, int32 spreadCount, int32 position, uint32 option,
        int32 pagesPerSpread, const std::vector<VokRect>* pageBounds,
        const std::vector<VokMatrix>* pageTransforms, const std::vector<VokMatrix>* spreadTransforms,
        const VokPageSize& pageSize)
        = 0;
};
