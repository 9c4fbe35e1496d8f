/*
 * Holds a single integer option that reads as 1 until Set replaces it, and registers the class
 * under its implementation ID.
 */
#include "module/interfaces/IMovePageOptionData.h"
#include "host/om/CVokUnknown.h"
#include "module/plugin/ImplementationRegistration.h"

class MovePageOptionData final : public CVokUnknown<IMovePageOptionData> {
public:
    using CVokUnknown<IMovePageOptionData>::CVokUnknown;
    void Set(int32 option) override { fOption = option; }
    int32 Get() const override { return fOption; }

private:
    int32 fOption = 1;
};

REGISTER_IMPLEMENTATION(MovePageOptionData, kMovePageOptionDataImpl);
