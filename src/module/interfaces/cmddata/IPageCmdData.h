#pragma once
// What a page-insertion command inserts: into which spread, how many pages, where, and at
// which size. The data keeps copies of the vectors it is given.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

#include <vector>

class IPageCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x504};

    /// The spread or master spread that receives the pages.
    virtual UIDRef GetSpread() const = 0;
    virtual int32 GetPageCount() const = 0;
    /// The index among the spread's pages before which the pages go; -1 after the last.
    virtual int32 GetPosition() const = 0;
    /// One rectangle per new page, or nullptr; an empty one stands for the default page.
    virtual const std::vector<VokRect>* GetPageBounds() const = 0;
    /// One matrix per new page, or nullptr: then room is opened among the spread's pages.
    virtual const std::vector<VokMatrix>* GetPageTransforms() const = 0;
    /// A real size, or kVokPageSizeNeighbor, kVokPageSizeDefault or kVokPageSizeDefine.
    virtual VokPageSize GetPageSize() const = 0;
    virtual void Set(const UIDRef& spread, int32 pageCount, int32 position,
        const std::vector<VokRect>* pageBounds, const std::vector<VokMatrix>* pageTransforms,
        const VokPageSize& pageSize)
        = 0;
};
