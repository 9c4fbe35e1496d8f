// The scrap item of a page: a page that stands in a spread is deleted through the module's
// delete-page command, so that its spread closes up, keeps its binding and goes when emptied.

#include "host/cmd/CmdUtils.h"
#include "host/commands/PageItemScrap.h"
#include "host/data/IBoolData.h"
#include "host/items/IHierarchy.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/plugin/ImplementationRegistration.h"

class PagePageItemScrap final : public PageItemScrap {
public:
    using PageItemScrap::PageItemScrap;
    ~PagePageItemScrap() override = default;

    ICommand* GetDeleteCmd(bool16 withCleanup) override
    {
        InterfacePtr<IHierarchy> node(this, IHierarchy::kIID);
        InterfacePtr<ISpread> spread;
        if (node)
            spread = InterfacePtr<ISpread>(::GetDataBase(this), node->GetRootUID());
        if (!spread)
            return PageItemScrap::GetDeleteCmd(withCleanup);

        ICommand* cmd = CmdUtils::CreateCommand(kDeletePageCmdBoss);
        if (!cmd)
            return nullptr;
        cmd->SetItemList(UIDList(::GetUIDRef(this)));
        // The caller deletes one page: the other pages stay in their spreads.
        if (auto* redistribute = CmdUtils::DataOf<IBoolData>(cmd))
            redistribute->Set(kFalse);
        return cmd;
    }
};

REGISTER_IMPLEMENTATION(PagePageItemScrap, kPagePageItemScrapImpl);
