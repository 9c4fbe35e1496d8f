/*
 * Gives the spread commands their shared access to the document's root object and the rules by
 * which spreads are stacked down the pasteboard. PlaceInStack works out how far one spread is from
 * its place and passes on its bottom edge, from which the next place follows; StandsStacked uses
 * this to test a spread and its follower without moving them. RestackSpreads does not compute
 * places itself but posts a message or runs the adjusting command. CheckNewSpreadRequest is the
 * common gate for both insertion commands.
 */
#include "module/commands/spreads/SpreadCommandUtils.h"

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IInt32ValueData.h"
#include "host/db/IDataBase.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/m2m/M2M.h"
#include "host/om/Boss.h"
#include "host/subject/ISubject.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/ItemShifting.h"
#include "module/commands/PasteboardBounds.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ISpreadUtils.h"
#include "module/interfaces/cmddata/INewSpreadCmdData.h"
#include "module/interfaces/ids/ListenerIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/spread/SpreadBounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The spread list sits on the database's root object. A null database gives a null pointer, so
// callers need only one test.
InterfacePtr<ISpreadList> QueryDocumentSpreadList(IDataBase* db)
{
    return db ? InterfacePtr<ISpreadList>(db, db->GetRootUID()) : InterfacePtr<ISpreadList>();
}

InterfacePtr<ISubject> QueryDocumentSubject(IDataBase* db)
{
    return db ? InterfacePtr<ISubject>(db, db->GetRootUID()) : InterfacePtr<ISubject>();
}

// Does nothing without a database or a page list.
void InvalidatePagesFrom(IDataBase* db, int32 spreadIndex)
{
    InterfacePtr<IPageList> pages
        = db ? InterfacePtr<IPageList>(db, db->GetRootUID()) : InterfacePtr<IPageList>();
    if (pages)
        pages->InvalidatePagesFrom(spreadIndex);
}

void SignalSpreadStructure(IDataBase* db)
{
    if (InterfacePtr<ISpreadUtils> utils = QueryUtils<ISpreadUtils>())
        utils->SignalSpreadStructure(db);
}

namespace {
// The spread's own bounds in its inner coordinates, of the kind the host prefers for path bounds.
VokRect OwnBounds(const IGeometry& geometry)
{
    // The host may answer a request for path bounds with another kind, so the result decides which
    // box is read. A kind other than these two ends in the empty rectangle.
    switch (Geometry::ResolvePreferredBounds(Geometry::BoundsKind::kPath)) {
    case Geometry::BoundsKind::kPath:
        return geometry.GetPathBoundingBox();
    case Geometry::BoundsKind::kStroke:
        return geometry.GetStrokeBoundingBox();
    }
    return kEmptyRect;
}
} // namespace

bool SpreadStackPlace::Moves() const
{
    // Differences below the tolerance count as standing still, so rounding alone does not make a
    // spread look misplaced.
    return std::abs(delta.x) >= kRealTolerance || std::abs(delta.y) >= kRealTolerance;
}

// The reference point goes to x = 0, and for the first spread to y = 0 as well, where prevBottom
// is not used. Later spreads are placed by their top edge: with a previous bottom of 500, a gap
// of, say, 10 and a top at 450, delta.y is 60, and a bottom of 900 is passed on as 960.
SpreadStackPlace PlaceInStack(IGeometry& spread, int32 index, VokReal prevBottom, const VokRect* ownBounds,
    const PasteboardSettings* settings)
{
    InterfacePtr<ITransform> transform(&spread, ITransform::kIID);
    InterfacePtr<ISpread> pages(&spread, ISpread::kIID);
    const VokMatrix toPasteboard = transform ? transform->GetInnerToParentMatrix() : VokMatrix{};
    // Bounds worked out from the spread's pages and items come with its reference point.
    VokRect bounds;
    VokPoint inner;
    // Computing from pages and items is the last choice: bounds given by the caller come first,
    // and a spread that holds its own bounds, or a host that prefers another kind, is measured by
    // its geometry.
    if (!ownBounds && pages && !HoldsOwnSpreadBounds(spread)
        && Geometry::ResolvePreferredBounds(Geometry::BoundsKind::kPath) == Geometry::BoundsKind::kPath) {
        bounds = settings ? CalcSpreadPasteboardBounds(pages.get(), &inner, *settings)
                          : CalcSpreadPasteboardBounds(pages.get(), &inner);
    } else {
        bounds = ownBounds ? *ownBounds : OwnBounds(spread);
        inner = GetSpreadReferencePoint(pages.get());
    }
    // The box and the reference point must go through the same matrix, because the distances below
    // are taken in pasteboard coordinates.
    const VokRect placed = toPasteboard.Transform(bounds);
    const VokPoint ref = toPasteboard.Transform(inner);
    SpreadStackPlace place;
    place.delta = {-ref.x, index == 0 ? -ref.y : prevBottom + kSpreadStackingGap - placed.top};
    // A shift too small to be carried out is left out here too, so that the next spread is
    // measured from where this one really stays.
    place.bottom = placed.bottom + (place.Moves() ? place.delta.y : 0.0);
    return place;
}

// Tests the spread at the index and the one after it, whose place depends on the first one's
// bottom edge. The given bounds stand in for those of the first only. A bad index, a missing
// utility or a missing spread gives false.
bool StandsStacked(const ISpreadList& spreads, int32 index, const VokRect* ownBounds)
{
    const int32 count = spreads.CountSpreads();
    if (index < 0 || index >= count)
        return false;
    VokReal prevBottom = 0;
    if (index > 0) {
        InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
        if (!bounds)
            return false;
        // The spread before is taken as it stands; whether it is itself in place is not tested.
        prevBottom = bounds
                         ->GetItemBounds(UIDRef(GetDataBase(&spreads), spreads.GetSpreadUIDAt(index - 1)),
                             Transform::PasteboardCoordinates(), Geometry::BoundsKind::kPath)
                         .bottom;
    }
    // With 4 spreads, index 2 tests 2 and 3, and index 3 tests only itself.
    for (int32 i = index; i < std::min(index + 2, count); ++i) {
        InterfacePtr<IGeometry> spread(spreads.QuerySpreadAt(i));
        if (!spread)
            return false;
        const SpreadStackPlace place = PlaceInStack(*spread, i, prevBottom, i == index ? ownBounds : nullptr);
        if (place.Moves())
            return false;
        prevBottom = place.bottom;
    }
    return true;
}

// Success with a start of 0 can mean that the restacking is merely due, so callers must not count
// on the new places yet. A start of -1 is not 0 and runs the command at once.
ErrorCode RestackSpreads(const UIDList& spreads, int32 start)
{
    // Restacking from the first spread is left to the end of the transaction, which restacks
    // from the first once a restack is posted to the document, when a listener will do so.
    if (IDataBase* db = spreads.GetDataBase(); db && start == 0) {
        const UIDRef root(db, db->GetRootUID());
        M2M::Post(root, kM2MPosted, kRestackSpreadsMessage);
        // Asked after posting, since only then can it be seen whether the message waits for a
        // listener. If it does not, the command below does the work now.
        if (M2M::IsWaiting(root, kM2MPosted, kRestackSpreadsMessage))
            return kNoError;
    }
    return RunCommand(kAdjustSpreadTransformCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(spreads);
        CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(start);
    });
}

ErrorCode CheckNewSpreadRequest(const INewSpreadCmdData& request)
{
    InterfacePtr<ISpreadList> spreads = QueryDocumentSpreadList(request.GetSpreadList().GetDataBase());
    const int32 position = request.GetPosition();
    // A spread transform that is not finite or cannot be inverted would leave the new spreads
    // where a saved document could not be opened again.
    const std::vector<VokMatrix>* transforms = request.GetSpreadTransforms();
    // An absent or empty list passes; one bad matrix fails the whole request, even if no spread
    // would use it.
    const bool storable = !transforms
        || std::all_of(transforms->begin(), transforms->end(),
            [](const VokMatrix& m) { return m.IsFinite() && m.IsInvertible(); });
    // The list is tested first, because its count is read further on. A count of 0 spreads is
    // accepted, and so is a position equal to the present count, which means the end just as -1
    // does.
    const bool sound = spreads && request.GetSpreadCount() >= 0 && storable
        && (position == -1 || (position >= 0 && position <= spreads->CountSpreads()));
    if (sound)
        return kNoError;
    // Set as well as returned, so callers can simply leave on failure.
    ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
    return kGenericFailure;
}
