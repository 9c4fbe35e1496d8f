#pragma once
// Questions about master spreads across a document.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IDocMasterSpreads;
class IPageMasterInfo;

class IMasterSpreadUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1413};

    /// Appends to out the pages of the masters' document, spreads and master spreads alike, that
    /// have one of the masters applied and are not among the masters' own pages. pagesLeaving
    /// is how many pages are about to be deleted; it reserves room only. Answers how many
    /// pages were appended.
    virtual int32 CollectPagesUsingMasters(
        const UIDList& masters, int32 pagesLeaving, UIDList* out) const = 0;
    /// Appends to out the master and the masters its pages show in turn, nearest first, each
    /// once; nothing for kInvalidUID or a UID that masters does not list.
    virtual void CollectMasterSpreads(const IDocMasterSpreads* masters, UID master, UIDList* out) const = 0;
    /// Whether master is applied to the page, directly or through the masters of the master
    /// pages it shows.
    virtual bool16 IsPageBasedOnMaster(UID master, const IPageMasterInfo* page) const = 0;
};
