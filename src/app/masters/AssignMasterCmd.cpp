// Applying a master spread to pages. With a master the pages show its margins and columns,
// unless the second option keeps the pages' own; applying none keeps what each page showed,
// now as its own. A master that would come to depend on itself is refused, and then the
// whole command changes nothing.

#include "app/masters/MasterIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/Command.h"
#include "host/db/IDataBase.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/subject/ItemListChange.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"

#include <vector>

namespace {

// The margins and columns the page shows through its master become its own.
void KeepWhatPageShows(IDataBase* db, UID page)
{
    InterfacePtr<IMargins> margins(db, page);
    if (margins && !margins->GetOverridesMaster()) {
        VokReal left = 0, top = 0, right = 0, bottom = 0;
        margins->GetMarginValues(&left, &top, &right, &bottom, kTrue);
        margins->SetMarginValues(left, top, right, bottom);
        margins->SetOverridesMaster(kTrue);
    }
    InterfacePtr<IColumns> columns(db, page);
    if (columns && !columns->GetOverridesMaster()) {
        std::vector<VokReal> edges;
        VokReal gutter = 0;
        int32 direction = 0;
        bool16 custom = kFalse;
        columns->GetColumnSettings(kTrue, &edges, &gutter, &direction, &custom, nullptr);
        columns->SetColumnEdges(edges);
        columns->SetGutterWidth(gutter);
        columns->SetColumnDirection(direction);
        columns->SetCustomColumns(custom);
        columns->SetOverridesMaster(kTrue);
    }
}

void FollowMaster(IDataBase* db, UID page)
{
    if (InterfacePtr<IMargins> margins(db, page); margins)
        margins->SetOverridesMaster(kFalse);
    if (InterfacePtr<IColumns> columns(db, page); columns)
        columns->SetOverridesMaster(kFalse);
}

class AssignMasterCmd final : public Command {
public:
    explicit AssignMasterCmd(Boss* boss)
        : Command(boss)
    {
    }

    void SetUpTarget() override
    {
        if (IDataBase* db = GetItemList().GetDataBase())
            SetTarget(UIDRef(db, db->GetRootUID()));
    }

    void Execute() override
    {
        const UIDList& pages = GetItemList();
        IDataBase* db = pages.GetDataBase();
        const IApplyMasterCmdData& data = Data<IApplyMasterCmdData>();
        const UIDRef master = data.GetMaster();
        const bool none = master.GetUID() == kInvalidUID;
        if (!db || (!none && master.GetDataBase() != db)) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        // Every page is checked before one changes.
        for (UID page : pages) {
            InterfacePtr<IPageMasterInfo> info(db, page);
            if (!info || !info->CanTakeMaster(master.GetUID())) {
                ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
                return;
            }
        }
        for (UID page : pages) {
            if (none)
                KeepWhatPageShows(db, page);
            if (!InterfacePtr<IPageMasterInfo>(db, page)->SetMasterSpreadUID(master.GetUID())) {
                ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
                return;
            }
            if (!none && data.GetSecondOption() == IApplyMasterCmdData::kClearOwnMarginsAndColumns)
                FollowMaster(db, page);
        }
        if (InterfacePtr<IPageList> pageList(db, db->GetRootUID()); pageList) {
            pageList->InvalidateAllMargins();
            pageList->InvalidateAllColumns();
        }
    }

    void DoNotify() override
    {
        AnnounceListedItems(GetItemList(), kAssignMasterCmdBoss, IPageMasterInfo::kIID, this);
    }

    VokString CreateName() override { return VokString::Key("kApplyMasterCmdString"); }
};

} // namespace

HOST_IMPLEMENTATION(AssignMasterCmd, kAssignMasterCmdImpl);
