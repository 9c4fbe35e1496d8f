/*
 * Changes the side on which a document is bound and rearranges its pages to match. The command
 * takes its document and the new binding from its setup data, stores the binding, and compares the
 * binding in force before with the stored one after. Only a difference starts the mirroring, which
 * handles each spread by itself: its pages move one by one with their items, then the spread is
 * recentred. The announcement afterwards names all spreads and master spreads, whether or not they
 * moved.
 */
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/prefs/Preferences.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/subject/ISubject.h"
#include "host/subject/ListLazyNotificationData.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/ItemShifting.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <cmath>
#include <vector>

namespace {

/// Moves the items horizontally by dx in spread coordinates, the locked ones as they are.
ErrorCode MoveHorizontally(const UIDList& items, VokReal dx)
{
    return RunCommand(kTransformItemsCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(items);
        // The options are set only when the command carries them; the matrix data below is
        // required.
        if (auto* options = CmdUtils::DataOf<ITransformCmdOptionsData>(&cmd))
            options->SetOptions(0, 0, Transform::SpreadCoordinates());
        CmdUtils::DataOf<ITransformMatrixData>(&cmd)->SetTransform(Transform::SpreadCoordinates(),
            Transform::TransformOrigin{.space = Transform::InnerCoordinates()},
            ItemTransformRecord{.matrix = VokMatrix::Translation(dx, 0)}, kTransformMovesLockedItems);
    });
}

// A null list visits nothing. The count is read again on each pass and the index only grows, so
// the callback must not add, remove or reorder spreads.
template <class Each> void ForEachSpreadUID(const ISpreadList* list, Each&& each)
{
    for (int32 i = 0; list && i < list->CountSpreads(); ++i)
        each(list->GetSpreadUIDAt(i));
}
template <class Each> void ForEachMasterUID(const IDocMasterSpreads* masters, Each&& each)
{
    for (int32 i = 0; masters && i < masters->CountMasterSpreads(); ++i)
        each(masters->GetMasterSpreadUIDAt(i));
}

} // namespace

/// Stores the document's binding; when the binding in force changes, mirrors every spread
/// and master spread about its vertical axis, each page taking the items on it along.
class SetPageBindingCmd final : public Command {
public:
    explicit SetPageBindingCmd(Boss* boss)
        : Command(boss)
    {
    }

    void SetUpTarget() override
    {
        if (auto* data = static_cast<IDocSetupCmdData*>(QueryInterface(IDocSetupCmdData::kIID))) {
            // Holds the queried reference so that it is released at the end of the block, with or
            // without a target.
            InterfacePtr<IDocSetupCmdData> held(data);
            if (const UIDRef* target = held->GetTarget())
                SetTarget(*target);
        }
    }

    void Execute() override
    {
        const UIDRef* target = Data<IDocSetupCmdData>().GetTarget();
        InterfacePtr<IDocumentNode> document(target ? *target : UIDRef(), IDocumentNode::kIID);
        InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(document.get());
        if (!document || !setup)
            return;
        // Must be read before the new value is stored. The structure utilities report the binding
        // in force for the document, which need not equal the stored setting; that setting serves
        // only when the utilities are absent.
        InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
        const int32 before
            = structure ? structure->GetDocumentBinding(target->GetDataBase()) : setup->GetBinding();
        setup->SetBinding(Data<IDocSetupCmdData>().GetBinding());
        // Compares what the preferences now hold, not what was asked for. The test is essential
        // because mirroring undoes itself: running it again for an unchanged binding would put the
        // pages back on their former sides.
        if (setup->GetBinding() != before)
            MirrorAllSpreads(document.get());
    }

    void DoNotify() override
    {
        const UIDRef* target = Data<IDocSetupCmdData>().GetTarget();
        InterfacePtr<IDocumentNode> document(target ? *target : UIDRef(), IDocumentNode::kIID);
        if (!document)
            return;
        IDataBase* db = target->GetDataBase();
        if (InterfacePtr<IModelChangeUtils> utils = QueryUtils<IModelChangeUtils>())
            utils->AnnounceDatabaseChange(
                db, kSetPageBindingCmdBoss, kPageSizeBroadcastProtocol, this, nullptr);

        InterfacePtr<ISpreadList> spreads(document.get(), ISpreadList::kIID);
        if (InterfacePtr<ISubject> subject(spreads.get(), ISubject::kIID); subject) {
            ListLazyNotificationData<UID> changed;
            // The list is built from the document, not from a record of moved spreads, so it is
            // complete even if the binding stayed the same.
            ForEachSpreadUID(spreads.get(), [&](UID uid) { changed.ItemChanged(uid); });
            subject->ModelChange(kSetPageBindingCmdBoss, ISpreadList::kIID, this, &changed);
        }
        InterfacePtr<IDocMasterSpreads> masters(document.get(), IDocMasterSpreads::kIID);
        if (InterfacePtr<ISubject> subject(masters.get(), ISubject::kIID); subject) {
            ListLazyNotificationData<UID> changed;
            ForEachMasterUID(masters.get(), [&](UID uid) { changed.ItemChanged(uid); });
            subject->ModelChange(kSetPageBindingCmdBoss, ISpreadList::kIID, this, &changed);
        }
    }

    VokString CreateName() override { return VokString::Key("Set Page Binding"); }

    /// Every document spread, then every master spread.
    virtual void MirrorAllSpreads(const IDocumentNode* document)
    {
        if (!document)
            return;
        IDataBase* db = ::GetDataBase(document);
        InterfacePtr<ISpreadList> spreads(document, ISpreadList::kIID);
        // MirrorSpread reports no result, so a spread whose pages cannot move does not keep the
        // following ones from being tried.
        ForEachSpreadUID(spreads.get(), [&](UID uid) { MirrorSpread(InterfacePtr<ISpread>(db, uid).get()); });
        InterfacePtr<IDocMasterSpreads> masters(document, IDocMasterSpreads::kIID);
        ForEachMasterUID(masters.get(), [&](UID uid) { MirrorSpread(InterfacePtr<ISpread>(db, uid).get()); });
    }

    /// Each page with the items on it goes to its mirror place about the spread's vertical
    /// axis; then the whole spread moves to put its reference point at the origin. A page
    /// that cannot move ends the work on its spread.
    virtual void MirrorSpread(const ISpread* spread)
    {
        if (!spread)
            return;
        const int32 count = spread->CountPages();
        if (count < 1)
            return;
        IDataBase* db = ::GetDataBase(spread);
        // Gathered for all pages before the first move. Collected inside the loop, the lists could
        // be wrong, since a page already moved may lie where another still stands. Entry i belongs
        // to the page at index i and must contain that page too, because the move below acts on
        // nothing else.
        const std::vector<UIDList> perPage = ItemsPerPage(*spread, kTrue, count, kTrue);

        InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
        for (int32 i = 0; i < count; ++i) {
            const VokRect page = bounds->GetItemBounds(UIDRef(db, spread->GetPageUIDAt(i)),
                Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
            // Mirroring takes the centre from x to -x, a move of -2x. A page from 0 to 600 has its
            // centre at 300, so dx is -600 and it lands at -600 to 0. This is a plain shift, so
            // the contents are not flipped.
            const VokReal dx = -2 * page.Center().x;
            // A page centred on the axis is its own mirror image, as a single centred page is, and
            // needs no command.
            if (std::abs(dx) < kRealTolerance)
                continue;
            // Returns before the recentring below; this method does not move back the pages
            // already mirrored.
            if (MoveHorizontally(perPage[i], dx) != kNoError)
                return;
        }
        // Read only after the last page has moved, so that the shift fits the new arrangement. A
        // reference at (-600, 0) moves the spread by (600, 0).
        const VokPoint reference = GetSpreadReferencePoint(spread);
        ShiftSpreadItems(GetUIDRef(spread), {-reference.x, -reference.y});
    }
};

REGISTER_IMPLEMENTATION(SetPageBindingCmd, kSetPageBindingCmdImpl);
