#pragma once
// Frames that grid lines or column guides keep out of, listed on a spread or master spread. One
// interface under several IDs, one for each kind of line.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

/// Frames the baseline grid keeps out of.
inline constexpr VokIID IID_IBASELINEGRIDEXCLUSIONS{0x540};
/// Frames the column guides keep out of.
inline constexpr VokIID IID_ICOLUMNGUIDEEXCLUSIONS{0x541};
/// Further frames the baseline grid keeps out of: those whose own grid replaces it.
inline constexpr VokIID IID_IFRAMEGRIDEXCLUSIONS{0x551};

class IGridExclusionList : public IVokUnknown {
public:
    /// The listed frames of the list's database; nullptr when none is listed.
    virtual const UIDList* GetUIDList() const = 0;
    virtual int32 Length() const = 0;
    /// kInvalidUIDRef outside the list.
    virtual UIDRef GetItemRef(int32 index) const = 0;

    /// A frame already listed is not listed twice.
    virtual void AddItem(UID item) = 0;
    virtual void RemoveItem(UID item) = 0;
};
