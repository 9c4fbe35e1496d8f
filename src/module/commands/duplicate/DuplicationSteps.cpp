/*
 * Readies a target document for copied spreads and pages, then fits the copies to it.
 * DocumentFillingMode brackets the work. The edge functions measure pages in spread coordinates,
 * and the two move functions shift copies by distances taken from such measurements. Masters and
 * the binding location travel through commands, whose item lists and UIDs have to belong to the
 * target's database. Several steps report through the global error code, so an error left standing
 * by earlier work shows up in their answers too.
 */
#include "module/commands/duplicate/DuplicationSteps.h"

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IInt32ValueData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentModeData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/items/ItemMover.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/om/Boss.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/MasterMatching.h"
#include "module/commands/duplicate/LayerCopying.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"

#include <cmath>

namespace {

bool IsMasterSpread(const UIDRef& spread)
{
    // Having the interface is the whole test; nothing is read from it.
    InterfacePtr<IMasterSpreadNaming> naming(spread);
    return bool(naming);
}

/// Hands the walk's items to the mover only when they are among the copies.
class OnlyCopies final : public ItemManipulator {
public:
    OnlyCopies(const UIDList& copies, ItemManipulator& mover)
        : fCopies(copies)
        , fMover(mover)
    {
    }
    bool16 Manipulate(IHierarchy* item) override
    {
        // An item that is no copy answers kTrue, so that the walk goes on to the items after it.
        return fCopies.Contains(GetUID(item)) ? fMover.Manipulate(item) : kTrue;
    }

private:
    const UIDList& fCopies;
    ItemManipulator& fMover;
};

} // namespace

DocumentFillingMode::DocumentFillingMode(IDataBase* db)
{
    if (!db)
        return;
    InterfacePtr<IDocumentModeData> mode(db, db->GetRootUID());
    // fMode is set only when this object made the switch. A second holder on the same document
    // finds the filling mode already on, keeps nothing, and leaves the switch back to the first.
    if (mode && mode->GetMode() == kDocumentModeNormal) {
        mode->SetMode(kDocumentModeFilling);
        fMode = mode;
    }
}

DocumentFillingMode::~DocumentFillingMode()
{
    End();
}

void DocumentFillingMode::End()
{
    // The mode is read again, so one that was set by other code in the meantime is not
    // overwritten.
    if (fMode && fMode->GetMode() == kDocumentModeFilling)
        fMode->SetMode(kDocumentModeNormal);
    // Letting go of the interface is what turns the destructor's call into a no-op after an
    // explicit End.
    fMode = InterfacePtr<IDocumentModeData>();
}

InterfacePtr<ISpread> QuerySpreadOf(const UIDRef& spread)
{
    if (!spread.GetDataBase() || spread.GetUID() == kInvalidUID)
        return {};
    return InterfacePtr<ISpread>(spread);
}

VokReal PageLeftEdge(const UIDRef& page)
{
    InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
    // Without the bounds utility both edge functions answer 0.0, so a distance between two such
    // answers is 0 as well.
    return bounds
        ? bounds->GetItemBounds(page, Transform::SpreadCoordinates(), Geometry::BoundsKind::kStroke).left
        : 0.0;
}

VokReal PageTopEdge(const UIDRef& page)
{
    InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
    return bounds
        ? bounds->GetItemBounds(page, Transform::SpreadCoordinates(), Geometry::BoundsKind::kStroke).top
        : 0.0;
}

ErrorCode MoveCopiesDown(const UIDList& copies, VokReal dy)
{
    return MoveItemsBy(copies, {0, dy});
}

ErrorCode MoveCopiesOnto(const UIDRef& target, const UIDList& copies, VokReal dx)
{
    if (std::abs(dx) < kRealTolerance || copies.IsEmpty())
        return kNoError;
    InterfacePtr<ISpread> spread = QuerySpreadOf(target);
    if (!spread)
        return ErrorUtils::VokGetGlobalErrorCode();
    InterfacePtr<IHierarchy> pages(spread->QueryPageContainer());
    ItemMover mover(0.0, dx, dx, ItemMover::kLeftEdge, pages.get());
    // The walk meets the target's own items along with the copies, so the mover is wrapped in the
    // filter rather than handed over directly.
    OnlyCopies only(copies, mover);
    DuplicatePagesLayerMask mask;
    spread->VisitSpreadItems(only, &mask);
    return ErrorUtils::VokGetGlobalErrorCode();
}

ErrorCode CopyPageMaster(const UIDRef& sourcePage, const UIDRef& targetPage)
{
    InterfacePtr<IPageMasterInfo> source(sourcePage);
    if (!source || !source->IsMasterApplied())
        return kNoError;
    IDataBase* from = sourcePage.GetDataBase();
    IDataBase* to = targetPage.GetDataBase();
    // A UID has meaning only within its own database. The source's master UID can be used as it
    // stands in the same document, but has to be matched to a master of the target otherwise.
    const UID master = from == to ? source->GetMasterSpreadUID()
                                  : FindOrCreateMatchingMaster(to, from, source->GetMasterSpreadUID());
    // The search answers just a UID, so its failure shows only in the global error code. This has
    // to be tested before kInvalidUID below, or a failed search would pass for a target without
    // masters and answer kNoError.
    if (ErrorUtils::VokGetGlobalErrorCode() != kNoError)
        return ErrorUtils::VokGetGlobalErrorCode();
    // A target document that keeps no masters leaves its page as it is.
    if (master == kInvalidUID)
        return kNoError;
    const ErrorCode result = RunCommand(kAssignMasterCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(UIDList(to, {targetPage.GetUID()}));
        auto* data = CmdUtils::DataOf<IApplyMasterCmdData>(&cmd);
        data->Set({to, master}, IApplyMasterCmdData::kApplyMasterOption);
        data->SetSecondOption(IApplyMasterCmdData::kKeepOwnMarginsAndColumns);
    });
    if (result != kNoError)
        return result;
    // The overlay matrix is not among the command's data, so it is set on the page directly once
    // the master is applied.
    if (InterfacePtr<IPageMasterInfo> target{targetPage})
        target->SetMasterOverlayMatrix(source->GetMasterOverlayMatrix());
    return kNoError;
}

void CopyBindingLocation(const UIDRef& sourceSpread, const UIDRef& targetSpread)
{
    InterfacePtr<ISpreadBindingLocation> source(sourceSpread);
    InterfacePtr<ISpreadBindingLocation> target(targetSpread);
    // Equal locations leave before any command is made, so a repeated call adds no further step.
    if (!source || !target || source->Get() == target->Get() || IsMasterSpread(targetSpread))
        return;
    RunCommand(kSetBindingLocationCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(UIDList(targetSpread.GetDataBase(), {targetSpread.GetUID()}));
        CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(source->Get());
    });
}
