// The data of the duplicate-spread and duplicate-page commands.
#include "host/om/CVokUnknown.h"
#include "module/interfaces/cmddata/IDuplicatePageCmdData.h"
#include "module/interfaces/cmddata/IDuplicateSpreadCmdData.h"
#include "module/interfaces/ids/DuplicateCmdIDs.h"
#include "module/plugin/ImplementationRegistration.h"

/// What both commands' data hold: what is copied, and where to.
template <class I> class SourceAndTargetData : public CVokUnknown<I> {
public:
    explicit SourceAndTargetData(Boss* boss)
        : CVokUnknown<I>(boss)
    {
    }

    // Copies both references, so callers may pass locals that end before the command runs.
    void Set(const UIDRef& source, const UIDRef& target) override
    {
        fSource = source;
        fTarget = target;
    }
    // Points into this object, so it is never null but lasts only as long as the object, and a
    // later Set changes what it shows.
    const UIDRef* GetSource() const override { return &fSource; }
    const UIDRef* GetTarget() const override { return &fTarget; }

private:
    UIDRef fSource;
    UIDRef fTarget;
};

// Adds a flag, which the command passes on with its signal, and a count, which it only compares
// with one.
class DuplicateSpreadCmdData final : public SourceAndTargetData<IDuplicateSpreadCmdData> {
public:
    using SourceAndTargetData::SourceAndTargetData;

    bool16 GetFlag() const override { return fFlag; }
    void SetFlag(const bool16& flag) override { fFlag = flag; }
    const uint32* GetCount() const override { return &fCount; }
    void SetCount(const uint32& count) override { fCount = count; }

private:
    bool16 fFlag = kTrue;
    // At 1, master item links are carried into another document that keeps an item map; a count of
    // 2 turns that off.
    uint32 fCount = 1;
};

/// The source is a page, the target a spread.
class DuplicatePageCmdData final : public SourceAndTargetData<IDuplicatePageCmdData> {
public:
    using SourceAndTargetData::SourceAndTargetData;
};

REGISTER_IMPLEMENTATION(DuplicateSpreadCmdData, kDuplicateSpreadCmdDataImpl);
REGISTER_IMPLEMENTATION(DuplicatePageCmdData, kDuplicatePageCmdDataImpl);
