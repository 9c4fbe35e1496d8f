// The data of the duplicate-spread and duplicate-page commands.
#include "host/om/CVokUnknown.h"
#include "module/interfaces/cmddata/IDuplicatePageCmdData.h"
#include "module/interfaces/cmddata/IDuplicateSpreadCmdData.h"
#include "module/interfaces/ids/DuplicateCmdIDs.h"
#include "module/plugin/ImplementationRegistration.h"

class DuplicateSpreadCmdData final : public CVokUnknown<IDuplicateSpreadCmdData> {
public:
    explicit DuplicateSpreadCmdData(Boss* boss)
        : CVokUnknown<IDuplicateSpreadCmdData>(boss)
    {
    }

    void Set(const UIDRef& source, const UIDRef& target) override
    {
        fSource = source;
        fTarget = target;
    }
    const UIDRef* GetSource() const override { return &fSource; }
    const UIDRef* GetTarget() const override { return &fTarget; }
    bool16 GetFlag() const override { return fFlag; }
    void SetFlag(const bool16& flag) override { fFlag = flag; }
    const uint32* GetCount() const override { return &fCount; }
    void SetCount(const uint32& count) override { fCount = count; }

private:
    UIDRef fSource;
    UIDRef fTarget;
    bool16 fFlag = kTrue;
    uint32 fCount = 1;
};

class DuplicatePageCmdData final : public CVokUnknown<IDuplicatePageCmdData> {
public:
    explicit DuplicatePageCmdData(Boss* boss)
        : CVokUnknown<IDuplicatePageCmdData>(boss)
    {
    }

    void Set(const UIDRef& sourcePage, const UIDRef& targetSpread) override
    {
        fSource = sourcePage;
        fTarget = targetSpread;
    }
    const UIDRef* GetSource() const override { return &fSource; }
    const UIDRef* GetTarget() const override { return &fTarget; }

private:
    UIDRef fSource;
    UIDRef fTarget;
};

REGISTER_IMPLEMENTATION(DuplicateSpreadCmdData, kDuplicateSpreadCmdDataImpl);
REGISTER_IMPLEMENTATION(DuplicatePageCmdData, kDuplicatePageCmdDataImpl);
