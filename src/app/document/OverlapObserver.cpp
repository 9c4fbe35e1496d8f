// The document's overlap observer. What overlaps mean is another component's business: this
// one stands in for it, attached like it and hearing the overlap protocol without acting.

#include "app/resources/DocumentClassIDs.h"
#include "host/document/IOverlapObserver.h"
#include "host/om/HostImplementations.h"
#include "host/subject/CObserver.h"

namespace {

class OverlapObserver final : public CObserver {
public:
    explicit OverlapObserver(Boss* boss)
        : CObserver(boss, IID_IOVERLAPOBSERVER)
    {
    }
    void Update(ClassID, ISubject*, VokIID, void*) override { }
};

} // namespace

HOST_IMPLEMENTATION(OverlapObserver, kOverlapObserverImpl);
