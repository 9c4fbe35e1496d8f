#include "host/cmd/Command.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/items/IHierarchy.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/subject/ISubject.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

/// Moves the page of ITargetRefData to the index of IInt32ValueData among its spread's pages.
class PrivateMovePageInHierarchyCmd final : public Command {
public:
    explicit PrivateMovePageInHierarchyCmd(Boss* boss)
        : Command(boss)
    {
    }

    void SetUpTarget() override { SetTarget(UIDRef(Data<ITargetRefData>().GetDataBase(), kInvalidUID)); }

    void Execute() override
    {
        const UIDRef page = Data<ITargetRefData>().GetRef();
        const int32 index = Data<IInt32ValueData>().Get();
        InterfacePtr<IHierarchy> node(page);
        if (!node)
            return;
        InterfacePtr<ISpread> spread(page.GetDataBase(), node->GetRootUID());
        InterfacePtr<IHierarchy> pages(spread ? spread->QueryPageContainer() : nullptr);
        // An index outside the spread's pages names no place to go.
        if (!pages || index < 0 || index >= pages->GetChildCount())
            return;
        if (pages->GetChildIndex(node.get()) != index)
            pages->Move(index, node.get());
    }

    // Also announced when the page already stood there: on the page's subject, or on the
    // document's for a page without one.
    void DoNotify() override
    {
        const UIDRef page = Data<ITargetRefData>().GetRef();
        InterfacePtr<ISubject> subject(page);
        InterfacePtr<IModelChangeUtils> utils = QueryUtils<IModelChangeUtils>();
        if (utils)
            utils->AnnounceModelChange(subject.get(), page.GetDataBase(), kPrivateMovePageInHierarchyCmdBoss,
                kHierarchyProtocol, this, nullptr);
    }
};

REGISTER_IMPLEMENTATION(PrivateMovePageInHierarchyCmd, kPrivateMovePageInHierarchyCmdImpl);
