// The data of the duplicate-spread signal and the provider half of its responders.
#include "host/om/CVokUnknown.h"
#include "host/services/CServiceProvider.h"
#include "module/interfaces/IDuplicateSpreadSignalData.h"
#include "module/interfaces/ids/DuplicateSignalIDs.h"
#include "module/plugin/ImplementationRegistration.h"

namespace {

// Carries the signal's payload from the sender to the responders. The two spread lists are held by
// value, so they stay readable whatever becomes of the sender's own lists. The command is a plain
// pointer on which this class takes no reference, so it has to outlive the signal.
class DuplicateSpreadSignalData final : public CVokUnknown<IDuplicateSpreadSignalData> {
public:
    explicit DuplicateSpreadSignalData(Boss* boss)
        : CVokUnknown<IDuplicateSpreadSignalData>(boss)
    {
    }

    // Leaves fFlag as it was. A sender that wants anything but the initial kTrue has to call
    // SetFlag as well.
    void Set(ICommand* command, const UIDList& sources, const UIDList& newSpreads) override
    {
        fCommand = command;
        fSourceSpreads = sources;
        fNewSpreads = newSpreads;
    }
    void SetCommand(ICommand* command) override { fCommand = command; }
    ICommand* GetCommand() const override { return fCommand; }
    // Answers the address of the member, so it is never nullptr. Before Set the list is simply
    // empty, and a later Set changes what an earlier caller's pointer shows.
    const UIDList* GetSourceSpreads() const override { return &fSourceSpreads; }
    const UIDList* GetNewSpreads() const override { return &fNewSpreads; }
    const bool16* GetFlag() const override { return &fFlag; }
    void SetFlag(const bool16& copyMarginsAndColumns) override { fFlag = copyMarginsAndColumns; }

private:
    ICommand* fCommand = nullptr;
    UIDList fSourceSpreads;
    UIDList fNewSpreads;
    bool16 fFlag = kTrue;
};

/// The provider half of the duplicate-spread responders: a new instance for each signal.
class DuplicateSpreadSignalRespService final : public CServiceProvider {
public:
    explicit DuplicateSpreadSignalRespService(Boss* boss)
        : CServiceProvider(boss)
    {
    }

    void GetProviderName(VokString& out) const override
    {
        out = VokString("DuplicateSpreadSignalRespService");
    }
    ServiceID GetProvidedServiceID() const override { return kDuplicateSpreadSignalService; }
    bool16 IsDefaultProvider() const override { return kFalse; }
    bool16 IsSharedInstance() const override { return kFalse; }
};

} // namespace

REGISTER_IMPLEMENTATION(DuplicateSpreadSignalData, kDuplicateSpreadSignalDataImpl);
REGISTER_IMPLEMENTATION(DuplicateSpreadSignalRespService, kDuplicateSpreadSignalRespServiceImpl);
