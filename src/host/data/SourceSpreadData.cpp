/*
 * Keeps one spread reference in memory: Set overwrites it, and GetRef hands back a copy, the null
 * reference as long as Set has not run.
 */
#include "host/data/ISourceSpreadData.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"

namespace {

class SourceSpreadData final : public CVokUnknown<ISourceSpreadData> {
public:
    explicit SourceSpreadData(Boss* boss)
        : CVokUnknown<ISourceSpreadData>(boss)
    {
    }
    void Set(const UIDRef& spread) override { fSpread = spread; }
    UIDRef GetRef() const override { return fSpread; }

private:
    UIDRef fSpread;
};

} // namespace

HOST_IMPLEMENTATION(SourceSpreadData, kSourceSpreadDataImpl);
