/*
 * Carries the range of spreads and the pages per spread that a shuffle command works with.
 */
#include "host/om/CVokUnknown.h"
#include "module/interfaces/cmddata/IShuffleCmdData.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

class ShuffleCmdData final : public CVokUnknown<IShuffleCmdData> {
public:
    explicit ShuffleCmdData(Boss* boss)
        : CVokUnknown<IShuffleCmdData>(boss)
    {
    }

    void Set(const UIDRef& startSpread, const UIDRef& endSpread, int32 pagesPerSpread) override
    {
        fStart = startSpread;
        fEnd = endSpread;
        fPagesPerSpread = pagesPerSpread;
    }
    // Points into this object, so it is never null, even before Set, but is valid only while the
    // object lives; a later Set changes what it shows.
    const UIDRef* GetStartSpread() const override { return &fStart; }
    const UIDRef* GetEndSpread() const override { return &fEnd; }
    int32 GetPagesPerSpread() const override { return fPagesPerSpread; }

private:
    UIDRef fStart;
    UIDRef fEnd;
    int32 fPagesPerSpread = 0;
};

REGISTER_IMPLEMENTATION(ShuffleCmdData, kShuffleCmdDataImpl);
