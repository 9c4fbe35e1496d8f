/*
 * Builds the spreads in an order that lets a failure be undone: each object is recorded as soon as
 * it exists, then listed, scaled and given layers and pages, and the master is assigned last.
 * Errors up to the pages are gathered in the global error code and tested once; that test and the
 * master step both lead to DiscardCreated, which works from the recorded spreads and the pages
 * collected so far. Only a complete run sets the item list, from which the notification and the
 * calling command learn the new spreads.
 */
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/data/IBoolData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/layers/LayerIDs.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/prefs/Preferences.h"
#include "host/subject/ListLazyNotificationData.h"
#include "module/commands/spreads/SpreadCommandUtils.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/INewSpreadCmdData.h"
#include "module/interfaces/cmddata/IPageCmdData.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <algorithm>
#include <cmath>

namespace {
// The length of the matrix's first row, so a rotation does not disturb the scale: a = 0 and b = 2,
// a quarter turn at double size, gives 2. The sign of a mirrored axis is lost.
VokReal XScale(const VokMatrix& m)
{
    return std::hypot(m.a, m.b);
}
VokReal YScale(const VokMatrix& m)
{
    return std::hypot(m.c, m.d);
}
// Scales come out of matrix arithmetic, so a tiny rounding difference from 1 must not count as a
// scale.
bool IsUnit(VokReal scale)
{
    return std::abs(scale - 1.0) < kRealTolerance;
}

// Scales each spread about its own origin; a new spread has nothing on it yet.
void ScaleSpreads(const UIDList& spreads, VokReal sx, VokReal sy)
{
    // Each spread must have a transform, as it is used without a test. The scale is multiplied in
    // before the present matrix, which keeps what that matrix already does.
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
/// the scale of their neighbours, their layers, their pages and the master for those pages.
/// After a failure the list is as before.
class PrivateInsertSpreadCmd final : public Command {
public:
    explicit PrivateInsertSpreadCmd(Boss* boss)
        : Command(boss)
    {
    }

    // Both DoNotify and DiscardCreated take the database from this target.
    void SetUpTarget() override { SetTarget(Data<INewSpreadCmdData>().GetSpreadList()); }

    void Execute() override
    {
        const INewSpreadCmdData& request = Data<INewSpreadCmdData>();
        IDataBase* db = request.GetSpreadList().GetDataBase();
        // Checked here as well as in NewSpreadCmd, because the code below uses the spread list
        // without a null test and needs a position between -1 and the count.
        if (CheckNewSpreadRequest(request) != kNoError)
            return;
        InterfacePtr<ISpreadList> spreads = QueryDocumentSpreadList(db);
        InterfacePtr<IPageSetupPrefs> setup = PageSetupOf(db);
        const int32 position = request.GetPosition();
        const int32 before = spreads->CountSpreads();

        // Must be read before the first insertion, which would shift the indices and could make a
        // new spread its own neighbour.
        const VokMatrix reference = ReferenceMatrix(*spreads, setup.get(), position);
        // Appending counts the last old spread as changed too. With 3 spreads, -1 and 3 both give
        // 2, while 1 stays 1; in an empty document the upper bound is held at 0, so the result is
        // 0.
        fFirstChanged = std::clamp(position == -1 ? before - 1 : position, 0, std::max(before - 1, 0));

        UIDList inserted(db);
        const std::vector<VokMatrix>* scales = request.GetSpreadTransforms();
        int32 at = position;
        for (int32 i = 0; i < request.GetSpreadCount(); ++i) {
            const UID spread = db->NewObject(kSpreadObjectBoss);
            // Recorded before any further step, so that DiscardCreated also finds a spread that
            // was only partly set up.
            fCreated.push_back(spread);
            inserted.Append(spread);
            if (InterfacePtr<IIslandSpreadData> island = InterfacePtr<IIslandSpreadData>(db, spread))
                island->Set(request.GetOption() != 0 ? kTrue : kFalse);
            // A real position moves on with each spread to keep them in creation order: two
            // spreads at 1 land at 1 and 2. With -1 it must stay -1, so that each one goes to the
            // end.
            spreads->InsertSpreadUID(spread, at);
            if (at != -1)
                ++at;
            if (scales && !scales->empty()) {
                // A list shorter than the number of spreads falls back to its first matrix: with 3
                // spreads and 2 matrices, the third spread takes matrix 0. Only the scales of the
                // matrix are used, not its rotation or offset.
                const VokMatrix& m
                    = std::size_t(i) < scales->size() ? (*scales)[std::size_t(i)] : scales->front();
                if (!IsUnit(XScale(m)))
                    ScaleSpreads(UIDList(UIDRef(db, spread)), XScale(m), YScale(m));
            }
        }
        // Only an absent list brings in the neighbour's scale; one that is present but empty
        // leaves the spreads unscaled.
        if (!scales && (!IsUnit(XScale(reference)) || !IsUnit(YScale(reference))))
            ScaleSpreads(inserted, XScale(reference), YScale(reference));

        RunCommand(kAddSpreadLayersCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(inserted); });

        // The pages of each new spread, and then their master.
        int32 pages = request.GetPagesPerSpread();
        // Without page setup the count stays -1, and the test for at least 1 then makes no pages.
        if (pages == -1 && setup)
            pages = setup->GetPagesPerSpread();
        const IApplyMasterCmdData& master = Data<IApplyMasterCmdData>();
        const bool hasMaster = master.GetMaster().GetUID() != kInvalidUID;
        UIDList newPages(db);
        if (pages >= 1) {
            for (UID spread : fCreated) {
                InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kPrivateNewPageCmdBoss));
                if (!cmd) {
                    ErrorUtils::VokSetGlobalErrorCode(kCommandNotCreatedError);
                    break;
                }
                CmdUtils::DataOf<IPageCmdData>(cmd.get())->Set(UIDRef(db, spread), pages, -1,
                    request.GetPageBounds(), request.GetPageTransforms(), request.GetPageSize());
                CmdUtils::DataOf<IBoolData>(cmd.get())->Set(kFalse);
                CmdUtils::DataOf<ISetLayoutPolicyCmdData>(cmd.get())->SetLayoutPolicy(
                    Data<ISetLayoutPolicyCmdData>().GetLayoutPolicy());
                if (CmdUtils::ProcessCommand(cmd.get()) != kNoError)
                    break;
                // Collected spread by spread, so that after a break the list still names the pages
                // of the spreads already done.
                newPages.Append(cmd->GetItemList());
            }
        }

        // The page loop merely breaks off and hands out no result, so this test of the global code
        // is what starts the undoing.
        if (ErrorUtils::VokGetGlobalErrorCode() != kNoError) {
            DiscardCreated(*spreads, newPages);
            return;
        }
        if (hasMaster && !newPages.IsEmpty()) {
            const ErrorCode assigned = RunCommand(kAssignMasterCmdBoss, [&](ICommand& cmd) {
                auto* data = CmdUtils::DataOf<IApplyMasterCmdData>(&cmd);
                data->Set(master.GetMaster(), master.GetOption());
                data->SetSecondOption(master.GetSecondOption());
                cmd.SetItemList(newPages);
            });
            if (assigned != kNoError) {
                // A failure that only came back as a return value is made global, or the command
                // would look successful although its spreads are gone. A code that is already set
                // is kept.
                if (ErrorUtils::VokGetGlobalErrorCode() == kNoError)
                    ErrorUtils::VokSetGlobalErrorCode(assigned);
                DiscardCreated(*spreads, newPages);
                return;
            }
        }
        // From here on the insertion counts as done: DoNotify reports these spreads, and
        // NewSpreadCmd binds and restacks them.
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
        // Sent under the id of the public command, which announces itself separately under the
        // page structure protocol. The list is a local, so it lasts only for this call.
        subject->ModelChange(kNewSpreadCmdBoss, ISpreadList::kIID, this, &added);
    }

private:
    // The scale the new spreads take: a neighbour's, or for a document's first spread the
    // scales of its page size.
    static VokMatrix ReferenceMatrix(const ISpreadList& spreads, const IPageSetupPrefs* setup, int32 position)
    {
        const int32 count = spreads.CountSpreads();
        // The first spread has no neighbour. Without page setup, or with both page scales at 1, it
        // gets the identity matrix and so no scaling.
        if (count == 0) {
            const VokPageSize size = setup ? setup->GetPageSize() : VokPageSize{};
            if (setup && (!IsUnit(size.horizontalScale) || !IsUnit(size.verticalScale)))
                return VokMatrix::Scale(size.horizontalScale, size.verticalScale);
            return {};
        }
        // The spread before the position, except at the front, where it is the present first one.
        // With 4 spreads, position 2 gives 1, position 0 gives 0, and both 4 and -1 give 3.
        const int32 neighbour
            = position == 0 ? 0 : (position > 0 && position < count ? position - 1 : count - 1);
        InterfacePtr<ITransform> transform(InterfacePtr<IGeometry>(spreads.QuerySpreadAt(neighbour)).get());
        return transform ? transform->GetInnerToParentMatrix() : VokMatrix{};
    }

    // Takes the new spreads out of the list again and deletes them with the pages made for
    // them, so that no page is left without its spread.
    void DiscardCreated(ISpreadList& spreads, const UIDList& pages)
    {
        IDataBase* db = GetTarget().GetDataBase();
        for (UID page : pages) {
            // A page that no longer exists in the database needs no second deletion.
            if (db->GetClass(page) == kInvalidClass)
                continue;
            // Unlinked before it is deleted, so that the parent keeps no child that is gone.
            if (InterfacePtr<IHierarchy> node(db, page); node)
                if (InterfacePtr<IHierarchy> parent(node->QueryParent()); parent)
                    parent->Remove(node.get());
            db->DeleteObject(page);
        }
        for (UID spread : fCreated) {
            // Looked up anew for each spread, since every removal shifts those behind it: once
            // index 1 is removed, the spread from 2 stands at 1. One that never reached the list
            // is just deleted.
            const int32 index = spreads.FindSpreadIndex(spread);
            if (index >= 0)
                spreads.RemoveSpreadAt(index);
            db->DeleteObject(spread);
        }
        fCreated.clear();
    }

    // The spreads made by this run, in creation order; the basis for undoing it.
    std::vector<UID> fCreated;
    // The lowest spread index from which the page list is invalidated after success.
    int32 fFirstChanged = 0;
};

REGISTER_IMPLEMENTATION(PrivateInsertSpreadCmd, kPrivateInsertSpreadCmdImpl);
