// The document's overlap observer. What overlaps mean is another component's business: this
// one keeps how many overlap changes it heard, for whoever asks.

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
    void Update(ClassID, ISubject*, VokIID protocol, void*) override
    {
        if (protocol == kOverlapProtocol)
            ++fChanges;
    }

private:
    int32 fChanges = 0;
};

} // namespace

HOST_IMPLEMENTATION(OverlapObserver, kOverlapObserverImpl);
