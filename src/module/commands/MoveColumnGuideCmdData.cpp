/*
 * Holds the arguments of a column-guide move as one data interface: Set stores all three together
 * and the getters hand them back. A reader that comes before Set sees position 0.0 and index 0.
 */
#include "host/om/CVokUnknown.h"
#include "module/interfaces/cmddata/IMoveColumnGuideCmdData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/plugin/ImplementationRegistration.h"

/// The page, edge index and new position of a column-guide move; it checks nothing.
class MoveColumnGuideCmdData final : public CVokUnknown<IMoveColumnGuideCmdData> {
public:
    explicit MoveColumnGuideCmdData(Boss* boss)
        : CVokUnknown<IMoveColumnGuideCmdData>(boss)
    {
    }

    void Set(const UIDRef& page, int32 guideIndex, const VokReal& position) override
    {
        fTarget = page;
        fGuideIndex = guideIndex;
        fPosition = position;
    }
    // The pointer leads to this object's own field, so it is never null, lasts only as long as the
    // object, and shows the new value after a later Set.
    const UIDRef* GetTarget() const override { return &fTarget; }
    int32 GetGuideIndex() const override { return fGuideIndex; }
    const VokReal* GetPosition() const override { return &fPosition; }

private:
    UIDRef fTarget;
    VokReal fPosition = 0.0;
    int32 fGuideIndex = 0;
};

REGISTER_IMPLEMENTATION(MoveColumnGuideCmdData, kMoveColumnGuideCmdDataImpl);
