/*
 * Stores two flags that the set-spread command reads when it hands its target to the layout view.
 */
#include "host/om/CVokUnknown.h"
#include "module/interfaces/cmddata/ISetSpreadCommandData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/plugin/ImplementationRegistration.h"

/// The two flags with which the set-spread command shows its spread.
class SetSpreadCommandData final : public CVokUnknown<ISetSpreadCommandData> {
public:
    explicit SetSpreadCommandData(Boss* boss)
        : CVokUnknown<ISetSpreadCommandData>(boss)
    {
    }

    void Set(bool16 first, bool16 second) override
    {
        fFirst = first;
        fSecond = second;
    }
    bool16 GetFirstFlag() const override { return fFirst; }
    bool16 GetSecondFlag() const override { return fSecond; }

private:
    // These defaults equal the values SetSpreadCmd passes when it finds no flag data, so unset
    // flags and absent data act alike.
    bool16 fFirst = kTrue;
    bool16 fSecond = kFalse;
};

REGISTER_IMPLEMENTATION(SetSpreadCommandData, kSetSpreadCommandDataImpl);
