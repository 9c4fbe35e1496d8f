#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/data/IBoolData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IGeometry.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/ITransform.h"
#include "host/layers/LayerIDs.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/prefs/Preferences.h"
#include "host/subject/ListLazyNotificationData.h"
#include "module/commands/spreads/SpreadCommandUtils.h"
#include "module/interfaces/IApplyMasterCmdData.h"
#include "module/interfaces/INewSpreadCmdData.h"
#include "module/interfaces/IPageCmdData.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/IShuffleCmdData.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <algorithm>
#include <cmath>

namespace {
VokReal XScale(const VokMatrix& m)
{
    return std::hypot(m.a, m.b);
}
VokReal YScale(const VokMatrix& m)
{
    return std::hypot(m.c, m.d);
}
bool IsUnit(VokReal scale)
{
    return std::abs(scale - 1.0) < kRealTolerance;
}

// Scales each spread about its own origin; a new spread has nothing on it yet.
void ScaleSpreads(const UIDList& spreads, VokReal sx, VokReal sy)
{
    for (UID uid : spreads) {
        InterfacePtr<ITransform> transform(spreads.GetDataBase(), uid);
        transform->SetInnerToParentMatrix(VokMatrix::Scale(sx, sy) * transform->GetInnerToParentMatrix());
    }
}

InterfacePtr<IPageSetupPrefs> PageSetupOf(IDataBase* db)
{
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(db));
    return document ? QueryPreferences<IPageSetupPrefs>(document.get()) : InterfacePtr<IPageSetupPrefs>();
}
} // namespace

/// Makes the new spread objects, links them into the spread list at the position, gives them
/// the scale of their neighbours, their layers and, when asked, their pages and master. After
/// a failure the list is as before.
class PrivateInsertSpreadCmd final : public Command {
public:
    explicit PrivateInsertSpreadCmd(Boss* boss)
        : Command(boss)
    {
    }

    void SetUpTarget() override { SetTarget(Data<INewSpreadCmdData>().GetSpreadList()); }

    void Execute() override
    {
        const INewSpreadCmdData& request = Data<INewSpreadCmdData>();
        IDataBase* db = request.GetSpreadList().GetDataBase();
        if (CheckNewSpreadRequest(request) != kNoError)
            return;
        InterfacePtr<ISpreadList> spreads = QueryDocumentSpreadList(db);
        InterfacePtr<IPageSetupPrefs> setup = PageSetupOf(db);
        const int32 position = request.GetPosition();
        const int32 before = spreads->CountSpreads();

        const VokMatrix reference = ReferenceMatrix(*spreads, setup.get(), position);
        fFirstChanged = std::clamp(position == -1 ? before - 1 : position, 0, std::max(before - 1, 0));

        UIDList inserted(db);
        const std::vector<VokMatrix>* scales = request.GetSpreadTransforms();
        int32 at = position;
        for (int32 i = 0; i < request.GetSpreadCount(); ++i) {
            const UID spread = db->NewObject(kSpreadObjectBoss);
            fCreated.push_back(spread);
            inserted.Append(spread);
            if (InterfacePtr<IIslandSpreadData> island = InterfacePtr<IIslandSpreadData>(db, spread))
                island->Set(request.GetOption() != 0 ? kTrue : kFalse);
            spreads->InsertSpreadUID(spread, at);
            if (at != -1)
                ++at;
            if (scales && !scales->empty()) {
                const VokMatrix& m
                    = std::size_t(i) < scales->size() ? (*scales)[std::size_t(i)] : scales->front();
                if (!IsUnit(XScale(m)))
                    ScaleSpreads(UIDList(UIDRef(db, spread)), XScale(m), YScale(m));
            }
        }
        if (!scales && (!IsUnit(XScale(reference)) || !IsUnit(YScale(reference))))
            ScaleSpreads(inserted, XScale(reference), YScale(reference));

        RunCommand(kAddSpreadLayersCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(inserted); });

        const int32 perSpread = request.GetPagesPerSpread() == kDocumentPagesPerSpread && setup
            ? setup->GetPagesPerSpread()
            : request.GetPagesPerSpread();
        if (ErrorUtils::VokGetGlobalErrorCode() != kNoError
            || (perSpread >= 1 && !FillWithPages(inserted, perSpread, request))) {
            DiscardCreated(*spreads);
            return;
        }
        SetItemList(inserted);
        InvalidatePagesFrom(db, fFirstChanged);
    }

    void DoNotify() override
    {
        InterfacePtr<ISubject> subject = QueryDocumentSubject(GetTarget().GetDataBase());
        if (!subject)
            return;
        ListLazyNotificationData<UID> added;
        for (UID spread : GetItemList())
            added.ItemAdded(spread);
        subject->ModelChange(kNewSpreadCmdBoss, ISpreadList::kIID, this, &added);
    }

private:
    // The scale the new spreads take: a neighbour's, or for a document's first spread the
    // scales of its page size.
    static VokMatrix ReferenceMatrix(const ISpreadList& spreads, const IPageSetupPrefs* setup, int32 position)
    {
        const int32 count = spreads.CountSpreads();
        if (count == 0) {
            const VokPageSize size = setup ? setup->GetPageSize() : VokPageSize{};
            if (setup && (!IsUnit(size.horizontalScale) || !IsUnit(size.verticalScale)))
                return VokMatrix::Scale(size.horizontalScale, size.verticalScale);
            return {};
        }
        const int32 neighbour
            = position == 0 ? 0 : (position > 0 && position < count ? position - 1 : count - 1);
        InterfacePtr<ITransform> transform(InterfacePtr<IGeometry>(spreads.QuerySpreadAt(neighbour)).get());
        return transform ? transform->GetInnerToParentMatrix() : VokMatrix{};
    }

    /// Gives each new spread its pages, then the master asked for; false when a command
    /// failed, its error set.
    bool FillWithPages(const UIDList& inserted, int32 count, const INewSpreadCmdData& request)
    {
        IDataBase* db = inserted.GetDataBase();
        UIDList pages(db);
        for (UID spread : inserted) {
            InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kPrivateNewPageCmdBoss));
            if (!cmd) {
                ErrorUtils::VokSetGlobalErrorCode(kCommandNotCreatedError);
                return false;
            }
            CmdUtils::DataOf<IPageCmdData>(cmd.get())->Set(UIDRef(db, spread), count, -1,
                request.GetPageBounds(), request.GetPageTransforms(), request.GetPageSize());
            if (auto* fill = CmdUtils::DataOf<IBoolData>(cmd.get()))
                fill->Set(kFalse);
            if (auto* policy = CmdUtils::DataOf<ISetLayoutPolicyCmdData>(cmd.get()))
                policy->SetLayoutPolicy(Data<ISetLayoutPolicyCmdData>().GetLayoutPolicy());
            if (CmdUtils::ProcessCommand(cmd.get()) != kNoError)
                return false;
            pages.Append(cmd->GetItemList());
        }
        const auto* master = CmdUtils::DataOf<IApplyMasterCmdData>(this);
        if (!master || master->GetMaster().GetUID() == kInvalidUID || pages.IsEmpty())
            return true;
        return RunCommand(kAssignMasterCmdBoss, [&](ICommand& cmd) {
            if (auto* data = CmdUtils::DataOf<IApplyMasterCmdData>(&cmd)) {
                data->Set(master->GetMaster(), master->GetOption());
                data->SetSecondOption(master->GetSecondOption());
            }
            cmd.SetItemList(pages);
        }) == kNoError;
    }

    // Takes the new spreads out of the list again and deletes them.
    void DiscardCreated(ISpreadList& spreads)
    {
        IDataBase* db = GetTarget().GetDataBase();
        for (UID spread : fCreated) {
            const int32 index = spreads.FindSpreadIndex(spread);
            if (index >= 0)
                spreads.RemoveSpreadAt(index);
            db->DeleteObject(spread);
        }
        fCreated.clear();
    }

    std::vector<UID> fCreated;
    int32 fFirstChanged = 0;
};

REGISTER_IMPLEMENTATION(PrivateInsertSpreadCmd, kPrivateInsertSpreadCmdImpl);
