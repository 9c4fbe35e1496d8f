// What the Pages panel's page-size menu does when an item is picked: this headless panel
// keeps the entry the item stands for, so that the choice can be read back.

#include "app/pagesizes/PagesPanelSizeActions.h"

#include "app/resources/FormatsClassIDs.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

namespace {

class PagesPanelSizeActions final : public CVokUnknown<IPagesPanelSizeChoice> {
public:
    using CVokUnknown::CVokUnknown;

    void DoAction(ActionID action) override
    {
        InterfacePtr<IActionIDListData> made(this, IActionIDListData::kIID);
        fChosen = -1;
        for (int32 i = 0; made && i < made->Count(); ++i)
            if (made->GetAt(i) == action)
                fChosen = i;
    }
    int32 GetChosenEntry() const override { return fChosen; }

private:
    int32 fChosen = -1;
};

} // namespace

HOST_IMPLEMENTATION(PagesPanelSizeActions, kPagesPanelSizeActionsImpl);
