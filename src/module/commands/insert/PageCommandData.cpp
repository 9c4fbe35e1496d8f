// The data that the page commands carry from their callers: the master to apply, what to
// insert and where a page goes. Plain carriers: they check nothing.

#include "host/om/CVokUnknown.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/IMovePageData.h"
#include "module/interfaces/cmddata/IPageCmdData.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <memory>

namespace {

// Gives the carrier a copy of its own, so the caller's vector may go away after Set. Null stays
// null, but an empty vector becomes a non-null pointer to an empty one, which a reader testing
// just the pointer takes as given.
template <class T> std::unique_ptr<const std::vector<T>> CopyOf(const std::vector<T>* v)
{
    return v ? std::make_unique<const std::vector<T>>(*v) : nullptr;
}

} // namespace

class ApplyMasterCmdData final : public CVokUnknown<IApplyMasterCmdData> {
public:
    explicit ApplyMasterCmdData(Boss* boss)
        : CVokUnknown<IApplyMasterCmdData>(boss)
    {
    }

    // Leaves the second option as it was; a caller that wants another one also calls
    // SetSecondOption, in either order.
    void Set(const UIDRef& master, int32 option) override
    {
        fMaster = master;
        fOption = option;
    }
    UIDRef GetMaster() const override { return fMaster; }
    int32 GetOption() const override { return fOption; }
    int32 GetSecondOption() const override { return fSecondOption; }
    void SetSecondOption(int32 option) override { fSecondOption = option; }

private:
    // The insertion reads a master with kInvalidUID as none, and then gives the pages margins and
    // columns of their own.
    UIDRef fMaster;
    int32 fOption = kApplyMasterOption;
    int32 fSecondOption = kClearOwnMarginsAndColumns;
};

class PageCmdData final : public CVokUnknown<IPageCmdData> {
public:
    explicit PageCmdData(Boss* boss)
        : CVokUnknown<IPageCmdData>(boss)
    {
    }

    UIDRef GetSpread() const override { return fSpread; }
    int32 GetPageCount() const override { return fPageCount; }
    int32 GetPosition() const override { return fPosition; }
    // Null when no bounds were given. The pointer leads to the copy held here and is good until
    // the next Set or the end of this object.
    const std::vector<VokRect>* GetPageBounds() const override { return fPageBounds.get(); }
    const std::vector<VokMatrix>* GetPageTransforms() const override { return fPageTransforms.get(); }
    VokPageSize GetPageSize() const override { return fPageSize; }

    // Replaces the whole request: null bounds or transforms drop those of an earlier call.
    void Set(const UIDRef& spread, int32 pageCount, int32 position, const std::vector<VokRect>* pageBounds,
        const std::vector<VokMatrix>* pageTransforms, const VokPageSize& pageSize) override
    {
        fSpread = spread;
        fPageCount = pageCount;
        fPosition = position;
        fPageSize = pageSize;
        // The copy is made before the old vector is released, so even a pointer obtained from
        // GetPageBounds of this same object may be passed in.
        fPageBounds = CopyOf(pageBounds);
        fPageTransforms = CopyOf(pageTransforms);
    }

private:
    UIDRef fSpread;
    int32 fPageCount = 0;
    // Counted in pages from the start of the spread. The planning command turns -1 into the page
    // count: on a spread of 2 pages, -1 becomes 2, behind both.
    int32 fPosition = 0;
    std::unique_ptr<const std::vector<VokRect>> fPageBounds;
    std::unique_ptr<const std::vector<VokMatrix>> fPageTransforms;
    VokPageSize fPageSize = kVokPageSizeDefault;
};

class MovePageData final : public CVokUnknown<IMovePageData> {
public:
    explicit MovePageData(Boss* boss)
        : CVokUnknown<IMovePageData>(boss)
    {
    }

    void Set(const UIDRef& targetSpread, int32 position, bool16 announce, int32 reserved) override
    {
        fTarget = targetSpread;
        fPosition = position;
        fAnnounce = announce;
        fReserved = reserved;
    }
    // Points at the member, so it is not null even before Set; check the reference itself to learn
    // whether a target was given.
    const UIDRef* GetTargetSpread() const override { return &fTarget; }
    int32 GetPosition() const override { return fPosition; }
    int32 GetReserved() const override { return fReserved; }
    bool16 GetAnnounce() const override { return fAnnounce; }

private:
    UIDRef fTarget;
    // Before Set: after the target's last page.
    int32 fPosition = -1;
    // Stored and handed back without being used here; the split of a target spread passes -1 too.
    int32 fReserved = -1;
    // Off until Set asks for it, as the split of a target spread does for each page it moves.
    bool16 fAnnounce = kFalse;
};

REGISTER_IMPLEMENTATION(ApplyMasterCmdData, kApplyMasterCmdDataImpl);
REGISTER_IMPLEMENTATION(PageCmdData, kPageCmdDataImpl);
REGISTER_IMPLEMENTATION(MovePageData, kMovePageDataImpl);
