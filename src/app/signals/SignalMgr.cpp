// The signal manager of every signal-manager boss, and the data of document signals.

#include "app/commands/CommandImplIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/services/IServiceLookup.h"
#include "host/signals/IDocSignalData.h"
#include "host/signals/IResponder.h"
#include "host/signals/ISignalMgr.h"

#include <map>
#include <vector>

namespace {

// Calls the responders of one signal, one at a time. SetSignal comes first, CollectResponders then
// gathers the providers, and each CallNextResponder runs one of them until none is pending.
// EndSignal drops the list but keeps the signal and the ID states.
class SignalMgr final : public CVokUnknown<ISignalMgr> {
public:
    explicit SignalMgr(Boss* boss)
        : CVokUnknown<ISignalMgr>(boss)
    {
    }

    void SetSignal(ServiceID signal) override { fSignal = signal; }
    ServiceID GetSignalID() const override { return fSignal; }

    int32 CollectResponders() override
    {
        // Starting afresh means that collecting twice does not call a responder twice. With no
        // signal set the list stays empty.
        EndSignal();
        if (fSignal == kInvalidService)
            return 0;
        fResponders = QueryServiceProviders<IResponder>(fSignal);
        return int32(fResponders.size());
    }

    int32 CountPendingResponders() const override { return int32(fResponders.size() - fNext); }

    ErrorCode CallNextResponder() override
    {
        // Calling past the last responder is harmless and answers kNoError.
        if (fNext >= fResponders.size())
            return kNoError;
        // Advanced before the call, so the running responder no longer counts as pending.
        const std::size_t current = fNext++;
        fResponders[current]->Respond(this);
        const ErrorCode error = ErrorUtils::VokGetGlobalErrorCode();
        // Those that had already responded are told in reverse order, without the one that failed.
        // If the responder at index 2 fails, index 1 hears it first, then index 0.
        if (error != kNoError)
            for (std::size_t i = current; i-- > 0;)
                fResponders[i]->SignalFailed(this);
        return error;
    }

    void EndSignal() override
    {
        fResponders.clear();
        fNext = 0;
    }

    int32 QueryIDState(int32 id) const override
    {
        auto it = fStates.find(id);
        // An ID that was never set reads as state 0.
        return it == fStates.end() ? 0 : it->second;
    }
    void SetIDState(int32 id, int32 state) override { fStates[id] = state; }

private:
    ServiceID fSignal = kInvalidService;
    std::vector<InterfacePtr<IResponder>> fResponders;
    std::size_t fNext = 0;
    std::map<int32, int32> fStates;
};

// Carries what a document signal is about. It keeps its own reference to the options object and
// copies of the rest.
class DocSignalData final : public CVokUnknown<IDocSignalData> {
public:
    explicit DocSignalData(Boss* boss)
        : CVokUnknown<IDocSignalData>(boss)
    {
    }

    void Set(const IVokUnknown* object, const QivFile& file, const UIDRef& document, int32 uiFlags) override
    {
        // The reference is added before the old pointer is replaced, so passing the object already
        // held does not destroy it on the way.
        if (object)
            object->AddRef();
        fObject.reset(const_cast<IVokUnknown*>(object));
        fFile = file;
        fDocument = document;
        fUIFlags = uiFlags;
    }
    const UIDRef& GetDocumentRef() const override { return fDocument; }
    IVokUnknown* GetOptions() const override { return fObject.get(); }
    const QivFile& GetFile() const override { return fFile; }
    int32 GetUIFlags() const override { return fUIFlags; }

private:
    InterfacePtr<IVokUnknown> fObject;
    QivFile fFile;
    UIDRef fDocument;
    int32 fUIFlags = 0;
};

} // namespace

HOST_IMPLEMENTATION(SignalMgr, kSignalMgrImpl);
HOST_IMPLEMENTATION(DocSignalData, kDocSignalDataImpl);
